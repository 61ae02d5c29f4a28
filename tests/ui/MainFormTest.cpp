// The window: its menu, the keys that reach the game, the square board, the focus, the timer
// around modal boxes, and the frames it shows. Each test runs the window in a folder of its own
// that holds a test piece sheet and no board picture.
#include "MainForm.h"
#include "GameProbe.h"
#include "GameView.h"
#include "Gauge.h"
#include "ImageView.h"
#include "InputBox.h"
#include "InputFrm.h"
#include "ShownWindow.h"
#include "UiTestSupport.h"
#include "VirtualKeys.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDir>
#include <QFocusEvent>
#include <QFontInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace vostral {
namespace {

QStringList Captions(const QList<QAction*>& actions) {
    QStringList captions;
    for (const QAction* action : actions)
        captions << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return captions;
}

class MainFormTest : public test::TShownWindow {
protected:
    TGame& Game() { return Form->Game; }

    // Starts a game with Enter and ticks until the first pair is under control.
    void StartWithAPair() {
        QTest::keyClick(Form.get(), Qt::Key_Return);
        ASSERT_EQ(Game().View().State(), 1);
        for (int i = 0; i < 3 && Game().View().State() != 2; ++i)
            Form->TimerTimer();
        ASSERT_EQ(Game().View().State(), 2);
    }

    void SendKey(QEvent::Type type, int key, bool autoRepeat,
                 Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QKeyEvent event(type, key, modifiers, QString(), autoRepeat);
        QApplication::sendEvent(Form.get(), &event);
    }

    bool ResizeClient(QSize client) {
        Form->resize(Form->WindowSizeForClient(client));
        return QTest::qWaitFor([&] { return Form->Client->size() == client; }, 2000);
    }
};

TEST_F(MainFormTest, MenuHasTheDesignCaptionsInOrder) {
    EXPECT_EQ(Form->windowTitle(), QStringLiteral("Vostral"));
    const QList<QAction*> top = Form->menuBar()->actions();
    EXPECT_EQ(Captions(top),
              QStringList({"ゲーム(&G)", "開始ステージ(&S)", "表示(&V)", "ヘルプ(&H)"}));
    ASSERT_EQ(top.size(), 4);
    const QList<QAction*> game = top[0]->menu()->actions();
    EXPECT_EQ(Captions(game),
              QStringList({"開始(&S)", "一時停止(&P)", "中止(&C)", "今日のゲーム(&D)",
                           "対戦 (2人)(&V)", "コンピューターと対戦(&O)", "キー設定(&Y)...",
                           "リプレイを開く(&R)...", "保存したリプレイ(&K)...", "リプレイの再生(&W)",
                           "-", "終了(&X)"}));
    ASSERT_NE(game[5]->menu(), nullptr);
    EXPECT_EQ(Captions(game[5]->menu()->actions()),
              QStringList({"レベル &1", "レベル &2", "レベル &3", "レベル &4", "レベル &5"}));
    ASSERT_NE(game[9]->menu(), nullptr);
    EXPECT_EQ(Captions(game[9]->menu()->actions()),
              QStringList({"一時停止(&P)", "遅く(&L)", "速く(&F)", "一手戻る(&B)", "一手進む(&N)",
                           "最初へ(&S)", "最後へ(&E)", "時刻へ移動(&J)...", "ここから遊ぶ(&H)",
                           "視聴をやめる(&Q)"}));
    QStringList stages{"なし(&N) "};
    for (int i = 1; i <= 9; ++i)
        stages << QStringLiteral("ステージ &%1").arg(i);
    stages << QStringLiteral("ステージ 1&0");
    EXPECT_EQ(Captions(top[1]->menu()->actions()), stages);
    const QList<QAction*> view = top[2]->menu()->actions();
    EXPECT_EQ(Captions(view),
              QStringList({"ハイスコア(&H)", "統計(&T)...", "世界ランキング(&W)", "駒(&P)", "-",
                           "標準サイズ(&N)", "音量(&V)...", "消音(&U)", "全画面(&F)",
                           "ハイコントラスト(&C)", "補助表示(&A)", "-", "言語(&L)"}));
    ASSERT_NE(view[12]->menu(), nullptr);
    EXPECT_EQ(Captions(view[12]->menu()->actions()), QStringList({"日本語(&J)", "&English"}));
    for (const int toggle : {7, 8, 9})
        EXPECT_TRUE(view[toggle]->isCheckable()) << view[toggle]->text().toStdString();
    ASSERT_NE(view[10]->menu(), nullptr);
    EXPECT_EQ(Captions(view[10]->menu()->actions()),
              QStringList({"落ちる場所(&F)", "駒の動き(&M)", "成りの線(&P)"}));
    ASSERT_NE(view[2]->menu(), nullptr);
    EXPECT_EQ(Captions(view[2]->menu()->actions()),
              QStringList({"通常モード(&N)...", "ステージモード(&S)...", "今日のゲーム(&D)...", "-",
                           "記録を送る(&E)...", "サーバー(&A)..."}));
    ASSERT_NE(view[0]->menu(), nullptr);
    EXPECT_EQ(Captions(view[0]->menu()->actions()),
              QStringList({"通常モード(&N)", "ステージモード(&S)", "今日のゲーム(&D)"}));
    ASSERT_NE(view[3]->menu(), nullptr);
    EXPECT_EQ(Captions(view[3]->menu()->actions()), QStringList({"漢字(&K)", "動き(&M)"}));
    EXPECT_EQ(Captions(top[3]->menu()->actions()),
              QStringList({"目次(&C)", "レッスン(&L)", "バージョン情報(&A)"}));
}

TEST_F(MainFormTest, EnterEscF1F2AndTheOptionsF8AndF11AreTheOnlyShortcuts) {
    EXPECT_EQ(Form->mnStart->shortcuts(),
              QList<QKeySequence>({QKeySequence(Qt::Key_Enter), QKeySequence(Qt::Key_Return)}));
    // The menu names the key as the player knows it.
    EXPECT_EQ(Form->mnStart->shortcut().toString(QKeySequence::NativeText),
              QStringLiteral("Enter"));
    EXPECT_EQ(Form->mnPause->shortcuts(), QList<QKeySequence>({QKeySequence(Qt::Key_Escape)}));
    EXPECT_EQ(Form->mnHelpContents->shortcuts(), QList<QKeySequence>({QKeySequence(Qt::Key_F1)}));
    // Keys that no game key and no watching key uses.
    EXPECT_EQ(Form->mnMute->shortcuts(), QList<QKeySequence>({QKeySequence(Qt::Key_F8)}));
    EXPECT_EQ(Form->mnFullScreen->shortcuts(), QList<QKeySequence>({QKeySequence(Qt::Key_F11)}));
    const QAction* lesson = Form->findChild<QAction*>(QStringLiteral("mnLesson"));
    ASSERT_NE(lesson, nullptr);
    EXPECT_EQ(lesson->shortcuts(), QList<QKeySequence>({QKeySequence(Qt::Key_F2)}));
    int withShortcut = 0;
    for (const QAction* action : Form->findChildren<QAction*>())
        if (!action->shortcuts().isEmpty()) ++withShortcut;
    EXPECT_EQ(withShortcut, 6);
}

TEST_F(MainFormTest, StageItemsAreOneRadioGroupThatFollowsTheGame) {
    const auto checked = [&] {
        std::vector<int> tags;
        for (const QAction* item : Form->mnStageItems)
            if (item->isChecked()) tags.push_back(item->data().toInt());
        return tags;
    };
    for (const QAction* item : Form->mnStageItems) {
        EXPECT_TRUE(item->isCheckable());
        EXPECT_EQ(item->actionGroup(), Form->mnStageGroup);
    }
    EXPECT_TRUE(Form->mnStageGroup->isExclusive());
    EXPECT_EQ(checked(), std::vector<int>{0});
    EXPECT_TRUE(Form->mnStageItems[0]->isVisible());
    EXPECT_TRUE(Form->mnStageItems[1]->isVisible());
    for (int tag = 2; tag <= 10; ++tag)
        EXPECT_FALSE(Form->mnStageItems[static_cast<std::size_t>(tag)]->isVisible()) << tag;

    Form->mnStageItems[1]->trigger();
    EXPECT_EQ(checked(), std::vector<int>{1});
    EXPECT_EQ(Game().Figures().Stage, 1);

    // While a game runs the game refuses another stage, and the check stays where it was.
    QTest::keyClick(Form.get(), Qt::Key_Return);
    Form->mnStageItems[0]->trigger();
    EXPECT_EQ(checked(), std::vector<int>{1});
    EXPECT_EQ(Game().Figures().Stage, 1);

    // A stage the game unlocks appears in the menu with the next event.
    Game().ChangeRecord([](THiScore& record) { record.MaxStage = 4; });
    Form->FormKeyUp(VirtualKey::Left);
    EXPECT_TRUE(Form->mnStageItems[4]->isVisible());
}

TEST_F(MainFormTest, EnterStartsAGameAndEscPausesAndResumesIt) {
    EXPECT_EQ(Game().View().State(), 0);
    EXPECT_FALSE(Form->Timer->isActive());
    QTest::keyClick(Form.get(), Qt::Key_Return);
    EXPECT_EQ(Game().View().State(), 1);
    EXPECT_TRUE(Form->Timer->isActive());
    EXPECT_EQ(Form->Timer->interval(), 100);

    QTest::keyClick(Form.get(), Qt::Key_Escape);
    EXPECT_EQ(Game().View().State(), 1);
    EXPECT_FALSE(Form->Timer->isActive());
    QTest::keyClick(Form.get(), Qt::Key_Escape);
    EXPECT_TRUE(Form->Timer->isActive());
}

TEST_F(MainFormTest, KeypadEnterStartsAGameToo) {
    QTest::keyClick(Form.get(), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(Game().View().State(), 1);
}

TEST_F(MainFormTest, KeysMoveAndTurnThePair) {
    StartWithAPair();
    const TGame::TChara& pivot = *test::Probe(Game()).Falling()[0];
    const int column = pivot.X;
    QTest::keyClick(Form.get(), Qt::Key_Left);
    EXPECT_EQ(pivot.X, column - 1);
    QTest::keyClick(Form.get(), Qt::Key_6, Qt::KeypadModifier);
    EXPECT_EQ(pivot.X, column);
    // The system's repeated presses count for nothing: the game repeats a held move itself.
    SendKey(QEvent::KeyPress, Qt::Key_Right, false);
    SendKey(QEvent::KeyPress, Qt::Key_Right, true);
    SendKey(QEvent::KeyPress, Qt::Key_Right, true);
    SendKey(QEvent::KeyRelease, Qt::Key_Right, false);
    EXPECT_EQ(pivot.X, column + 1);
    // X turns the pair clockwise: the partner goes from the right to below the pivot.
    const int facing = pivot.Dir;
    QTest::keyClick(Form.get(), Qt::Key_X);
    EXPECT_EQ(test::Probe(Game()).Falling()[1]->X, pivot.X);
    EXPECT_EQ(test::Probe(Game()).Falling()[1]->Y, pivot.Y + 1);
    EXPECT_EQ(pivot.Dir, (facing + 6) % 8);
    // Space drops the pair at once.
    QTest::keyClick(Form.get(), Qt::Key_Space);
    EXPECT_EQ(Game().View().State(), gsPairReleased);
}

// A held side move repeats at the game's pace, on the window's own timer: the first repeat after
// the delay, then one each interval, with the system's repeated presses ignored; a changed
// setting changes the pace from the next press on. The clock is the test's.
TEST_F(MainFormTest, AHeldSideMoveRepeatsAtTheChosenPace) {
    std::int64_t now = 0;
    Form->SetRepeatClock([&] { return now; });
    struct TCase {
        frame::TRepeatTiming Timing;
        std::vector<std::int64_t> Looks; // when the timer fires
        int Moves;                       // columns moved by then, the press's own included
    };
    const std::vector<TCase> cases{
        {{}, {100, 249, 250, 299, 300, 350}, 4},    // 250 ms, then every 50 ms
        {{400, 100}, {250, 399, 400, 499, 500}, 3}, // a slower pace
        {{50, 16}, {50, 66, 82}, 4},                // the quickest the settings offer
    };
    StartWithAPair(); // no events are handled: no tick lets the pair fall meanwhile
    const TGame::TChara& pivot = *test::Probe(Game()).Falling()[0];
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Timing.DelayMs);
        Form->ChangeHandling(Form->Bindings(), c.Timing);
        // To the left wall, so that every repeat has room.
        for (int i = 0; i < 8; ++i)
            QTest::keyClick(Form.get(), Qt::Key_Left);
        ASSERT_EQ(pivot.X, 1);
        const int column = pivot.X;
        now = 0;
        SendKey(QEvent::KeyPress, Qt::Key_Right, false);
        EXPECT_TRUE(Form->RepeatTimer->isActive());
        EXPECT_EQ(Form->RepeatTimer->interval(), c.Timing.DelayMs);
        for (const std::int64_t at : c.Looks) {
            now = at;
            SendKey(QEvent::KeyPress, Qt::Key_Right, true); // the system's repeat
            Form->RepeatHeldMove();
        }
        EXPECT_EQ(pivot.X, column + c.Moves);
        SendKey(QEvent::KeyRelease, Qt::Key_Right, false);
        EXPECT_FALSE(Form->RepeatTimer->isActive());
        now += 1000;
        Form->RepeatHeldMove();
        EXPECT_EQ(pivot.X, column + c.Moves);
    }
}

// A turn, a fast drop and an instant drop held do not repeat.
TEST_F(MainFormTest, OnlyTheSideMovesRepeat) {
    StartWithAPair();
    for (const Qt::Key key : {Qt::Key_X, Qt::Key_Down, Qt::Key_Z, Qt::Key_Space}) {
        SendKey(QEvent::KeyPress, key, false);
        EXPECT_FALSE(Form->RepeatTimer->isActive()) << key;
        SendKey(QEvent::KeyRelease, key, false);
    }
}

TEST_F(MainFormTest, FastDropLastsUntilTheRealRelease) {
    SendKey(QEvent::KeyPress, Qt::Key_Down, false);
    EXPECT_TRUE(Game().Figures().FastDrop);
    // X11 sends a release before every repeated press; the key is still held.
    SendKey(QEvent::KeyRelease, Qt::Key_Down, true);
    EXPECT_TRUE(Game().Figures().FastDrop);
    SendKey(QEvent::KeyPress, Qt::Key_Down, true);
    SendKey(QEvent::KeyRelease, Qt::Key_Down, false);
    EXPECT_FALSE(Game().Figures().FastDrop);
    SendKey(QEvent::KeyPress, Qt::Key_2, false, Qt::KeypadModifier);
    EXPECT_TRUE(Game().Figures().FastDrop);
    SendKey(QEvent::KeyRelease, Qt::Key_2, false, Qt::KeypadModifier);
    EXPECT_FALSE(Game().Figures().FastDrop);
}

// A key held when the window loses the keyboard (the menu opens, another window is chosen)
// has its release sent elsewhere: the window lets it go itself, through the game's commands,
// so that the recording has it.
TEST_F(MainFormTest, AKeyHeldWhenTheWindowLosesTheKeyboardIsLetGo) {
    StartWithAPair();
    for (const Qt::FocusReason reason : {Qt::PopupFocusReason, Qt::ActiveWindowFocusReason}) {
        SendKey(QEvent::KeyPress, Qt::Key_Down, false);
        ASSERT_TRUE(Game().Figures().FastDrop);
        QFocusEvent out(QEvent::FocusOut, reason);
        QApplication::sendEvent(Form.get(), &out);
        EXPECT_FALSE(Game().Figures().FastDrop) << reason;
        // Its own release, should it come after all, changes nothing.
        SendKey(QEvent::KeyRelease, Qt::Key_Down, false);
        EXPECT_FALSE(Game().Figures().FastDrop) << reason;
    }
}

TEST_F(MainFormTest, ClickedDisplayGivesTheFocusBack) {
    StartWithAPair();
    for (QLineEdit* display : {Form->edPoint, Form->edLevel, Form->edTime}) {
        QTest::mouseClick(display, Qt::LeftButton);
        EXPECT_EQ(QApplication::focusWidget(), Form.get()) << display->objectName().toStdString();
    }
    const int column = test::Probe(Game()).Falling()[0]->X;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    EXPECT_EQ(test::Probe(Game()).Falling()[0]->X, column - 1);
}

TEST_F(MainFormTest, BoardStaysTheLargestSquareBesideThePanel) {
    ASSERT_TRUE(ResizeClient({800, 200}));
    EXPECT_EQ(Form->Board->size(), QSize(200, 200));
    EXPECT_EQ(Form->Panel->geometry(), QRect(712, 0, 88, 200));
    EXPECT_EQ(Form->ggJama->geometry(), QRect(71, 0, 17, 200));

    ASSERT_TRUE(ResizeClient({300, 600}));
    EXPECT_EQ(Form->Board->size(), QSize(212, 212));
    EXPECT_EQ(Form->Board->Picture().size(), QSize(212, 212));

    Form->mnNomalSize->trigger();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Form->Client->size() == QSize(408, 316); }, 2000));
    EXPECT_EQ(Form->Board->size(), QSize(316, 316));
    EXPECT_EQ(Form->Board->Picture().size(), QSize(316, 316));
}

TEST_F(MainFormTest, WindowOpensCentredAtTheNormalSize) {
    EXPECT_EQ(Form->Client->size(), QSize(408, 316));
    EXPECT_EQ(Form->Board->geometry(), QRect(0, 0, 316, 316));
    const QPoint offCentre =
        Form->geometry().center() - QApplication::primaryScreen()->availableGeometry().center();
    EXPECT_LE(offCentre.manhattanLength(), 4) << offCentre.x() << "," << offCentre.y();
}

TEST_F(MainFormTest, DesignFontIsDrawnWithIpaPGothic) {
    const QFontInfo font(Form->font());
    EXPECT_EQ(font.family(), QStringLiteral("IPAPGothic"));
    EXPECT_EQ(font.pixelSize(), 16);
    EXPECT_EQ(QFontInfo(Form->dlgInput->Font).family(), QStringLiteral("IPAPGothic"));
}

TEST_F(MainFormTest, NoTickRunsWhileTheGameOverBoxIsOpen) {
    QTest::keyClick(Form.get(), Qt::Key_Return);
    ASSERT_TRUE(Form->Timer->isActive());
    test::Probe(Game()).Cells()[5][0]->Kind =
        TGame::Piece; // the entry cell is taken: the game is over
    int ticks = 0;
    QObject::connect(Form->Timer, &QTimer::timeout, Form.get(), [&] { ++ticks; });

    bool timerActive = true;
    int ticksWhileOpen = -1;
    QString caption, text;
    test::WhenModalOpens([&](QWidget& modal) {
        timerActive = Form->Timer->isActive();
        // Should a tick run now after all, the box it opens is closed, so that the test ends.
        test::WhenModalOpens([](QWidget& nested) { nested.close(); }, Form.get(), &modal);
        QTest::qWait(350);
        ticksWhileOpen = ticks;
        auto* box = qobject_cast<QMessageBox*>(&modal);
        ASSERT_NE(box, nullptr);
        caption = box->windowTitle();
        text = box->text();
        EXPECT_EQ(box->buttons().size(), 1);
        box->button(QMessageBox::Ok)->click();
    });
    Form->TimerTimer();

    EXPECT_FALSE(timerActive);
    EXPECT_EQ(ticksWhileOpen, 0);
    EXPECT_EQ(caption, QStringLiteral("ゲームオーバー"));
    EXPECT_TRUE(text.startsWith(QStringLiteral("0 点でした\n\n最長連鎖：0\n")))
        << text.toStdString();
    // Normal mode: the result is ranked at the next tick, so the timer runs again.
    EXPECT_EQ(Game().View().State(), 10);
    EXPECT_TRUE(Form->Timer->isActive());
}

TEST_F(MainFormTest, NameDialogAsksWithTheTimerStopped) {
    QTest::keyClick(Form.get(), Qt::Key_Return);
    ASSERT_TRUE(Form->Timer->isActive());
    test::Probe(Game()).Timer().Enabled = false; // as the game does before it asks

    bool timerActive = true;
    QString title, prompt;
    test::WhenModalOpens([&](QWidget& modal) {
        timerActive = Form->Timer->isActive();
        auto& form = dynamic_cast<TfmIpt&>(modal);
        title = form.windowTitle();
        prompt = form.lbCaption->text();
        QTest::keyClicks(form.edText, QStringLiteral("Taro"));
        QTest::keyClick(form.edText, Qt::Key_Return);
    });
    EXPECT_EQ(Form->Host.EnterName({.Id = TMessageId::Place, .Number = 3}), "Taro");
    EXPECT_FALSE(timerActive);
    EXPECT_EQ(title, QStringLiteral("3位です！！！"));
    EXPECT_EQ(prompt, QStringLiteral("名前を入力してください。"));

    // After a cancel the name confirmed last is the answer.
    test::WhenModalOpens([](QWidget& modal) { dynamic_cast<TfmIpt&>(modal).reject(); });
    EXPECT_EQ(Form->Host.EnterName({.Id = TMessageId::FirstPlace}), "Taro");
}

// A name is shown as the player typed it: the box takes no markup from a first-place name
// such as "<b>x</b>", and keeps its tabs.
TEST_F(MainFormTest, HiScoreTableShowsMarkupInANameLiterally) {
    for (const char* name : {"<b>x</b>", "<img src=/dev/zero>"}) {
        Game().ChangeRecord(
            [&](THiScore& record) { TShiftJisCodec().EncodeName(name, record.Name[0][0]); });
        Qt::TextFormat format = Qt::AutoText;
        QString text;
        test::WhenModalOpens([&](QWidget& modal) {
            auto& box = dynamic_cast<QMessageBox&>(modal);
            format = box.textFormat();
            text = box.text();
            box.button(QMessageBox::Ok)->click();
        });
        Form->mnHiScoreNormal->trigger();
        EXPECT_EQ(format, Qt::PlainText) << name;
        EXPECT_TRUE(text.startsWith(QStringLiteral("第1位：\t10000点\t1000秒\t00/01/01   ") +
                                    QString::fromUtf8(name) + QStringLiteral("\n第2位：\t")))
            << text.toStdString();
    }
}

// The day's game's two items reach the game: one starts it, the other shows its table.
TEST_F(MainFormTest, DayItemsStartTheDaysGameAndShowItsTable) {
    QAction* daily = Form->findChild<QAction*>(QStringLiteral("mnDaily"));
    QAction* table = Form->findChild<QAction*>(QStringLiteral("mnHiScoreDaily"));
    ASSERT_NE(daily, nullptr);
    ASSERT_NE(table, nullptr);
    QString title;
    QString text;
    test::WhenModalOpens([&](QWidget& modal) {
        auto& box = dynamic_cast<QMessageBox&>(modal);
        title = box.windowTitle();
        text = box.text();
        box.button(QMessageBox::Ok)->click();
    });
    table->trigger();
    EXPECT_EQ(title, QStringLiteral("今日のゲーム（最近の7日）"));
    EXPECT_EQ(text, QStringLiteral("まだ記録がありません\n"));
    daily->trigger();
    EXPECT_EQ(Game().View().State(), 1);
    EXPECT_TRUE(Form->Timer->isActive());
    EXPECT_EQ(Game().Figures().StartStage, 0);
}

// Line breaks, tabs and escapes pasted into the name dialog never reach the record.
TEST_F(MainFormTest, ControlCharactersInTheNameAreNotStored) {
    Game().AwaitRanking(0, 30000, 0);
    test::WhenModalOpens([](QWidget& modal) {
        auto& dialog = dynamic_cast<TfmIpt&>(modal);
        dialog.edText->setText(QStringLiteral("Ta\tr\x1b[2Jo\u0085"));
        // The table box that follows is closed too.
        test::WhenModalOpens([](QWidget& box) { box.close(); });
        dialog.accept();
    });
    Form->TimerTimer();
    EXPECT_EQ(Game().View().State(), 0);
    EXPECT_EQ(std::string(Game().Record().Name[0][0].data()), "Tar[2Jo");
}

TEST_F(MainFormTest, FrameAndPreviewReachTheWindow) {
    StartWithAPair();
    Form->Host.DrawBoard();
    const TGame::TChara& pivot = *test::Probe(Game()).Falling()[0];
    const QImage shown = Form->Board->Picture();
    ASSERT_EQ(shown.size(), QSize(316, 316));
    // Just entered, the pair lies above the frame; the plain board shows.
    EXPECT_EQ(test::ColourAt(shown, 178, 17), rendering::PlainBoardColour);

    test::Probe(Game()).Falling()[0]->Offset = 0;
    test::Probe(Game()).Falling()[0]->Y = 4;
    Form->Host.DrawBoard();
    EXPECT_EQ(test::ColourAt(Form->Board->Picture(), 35 * pivot.X - 31, 35 * 4 - 31),
              test::SpriteColour(pivot.Type, pivot.Dir));
    const TGame::TChara& waiting = *test::Probe(Game()).Nexts()[0];
    EXPECT_EQ(test::ColourAt(Form->imgNext->Picture(), 4, 4),
              test::SpriteColour(waiting.Type, waiting.Dir));
}

// Before the first game the preview is the window's green, not black: no pair waits yet.
TEST_F(MainFormTest, ThePreviewIsGreenFromTheFirstFrame) {
    const QImage preview = Form->imgNext->grab().toImage();
    ASSERT_EQ(preview.size(), rendering::NextSize);
    for (int y = 0; y < preview.height(); ++y)
        for (int x = 0; x < preview.width(); ++x)
            ASSERT_EQ(test::ColourAt(preview, x, y), rendering::WindowColour) << x << "," << y;
}

// An image view without a picture, or with a smaller one, shows the window's colour where the
// picture does not reach.
TEST_F(MainFormTest, AViewShowsTheWindowsColourWhereThePictureDoesNotReach) {
    TImageView view(Form->Panel);
    view.resize(40, 30);
    const QImage empty = view.grab().toImage();
    EXPECT_EQ(test::ColourAt(empty, 0, 0), rendering::WindowColour);
    EXPECT_EQ(test::ColourAt(empty, 39, 29), rendering::WindowColour);
    QImage small(20, 10, QImage::Format_RGB32);
    small.fill(Qt::red);
    view.SetPicture(small);
    const QImage shown = view.grab().toImage();
    EXPECT_EQ(test::ColourAt(shown, 19, 9), qRgb(255, 0, 0));
    EXPECT_EQ(test::ColourAt(shown, 20, 9), rendering::WindowColour);
    EXPECT_EQ(test::ColourAt(shown, 5, 10), rendering::WindowColour);
}

TEST_F(MainFormTest, CreditsAreDrawnIntoTheFrameWhileTheyRoll) {
    test::Probe(Game()).Credits()[0] = TFixedText<48>("#Victory!!!");
    test::Probe(Game()).CreditsTop() = 100;
    const auto navyPixels = [&] {
        const QImage shown = Form->Board->Picture();
        int count = 0;
        for (int y = 100; y < 131; ++y)
            for (int x = 0; x < 316; ++x)
                if (test::ColourAt(shown, x, y) == rendering::EndingColour) ++count;
        return count;
    };
    Form->Host.DrawBoard();
    EXPECT_EQ(navyPixels(), 0);
    test::Probe(Game()).CreditsShown() = true;
    Form->Host.DrawBoard();
    EXPECT_GT(navyPixels(), 50);
}

TEST_F(MainFormTest, DisplaysGaugeAndTimerFollowTheGame) {
    QTest::keyClick(Form.get(), Qt::Key_Return);
    Game().SetScore(1230);
    test::Probe(Game()).TimeDisplay().SetNumber(75);
    Game().SetGauge(40);
    test::Probe(Game()).Timer().Interval = 500;
    Form->FormKeyUp(VirtualKey::Left); // any event hands the models over
    EXPECT_EQ(Form->edPoint->text(), QStringLiteral("1230"));
    EXPECT_EQ(Form->edTime->text(), QStringLiteral("75"));
    EXPECT_EQ(Form->edLevel->text(), QStringLiteral("1"));
    EXPECT_EQ(Form->ggJama->Progress(), 40);
    EXPECT_EQ(Form->Timer->interval(), 500);
    EXPECT_TRUE(Form->Timer->isActive());
}

// The pads and the sound open once the board's first frame has been painted, without waiting
// for the fallback meant for a window that is not painted at once.
TEST(MainFormStart, PadsAndSoundOpenAfterTheBoardsFirstFrame) {
    test::WindowFolder folder;
    TfmMain form;
    form.DevicesWithoutPaint = std::chrono::hours(1);
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_TRUE(QTest::qWaitFor([&] { return form.Gamepads != nullptr; }, 10000));
}

TEST(MainFormStart, MissingPieceSheetIsAnErrorThatNamesTheFile) {
    test::WindowFolder folder(false);
    try {
        TfmMain form;
        FAIL() << "the window was built without its pieces";
    } catch (const rendering::TPictureError& error) {
        EXPECT_NE(std::string(error.what()).find("\"Shogi.bmp\""), std::string::npos)
            << error.what();
    }
}

} // namespace
} // namespace vostral
