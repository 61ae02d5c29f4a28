// Watching a replay in the window: a file opened by path or from the menu, the watch's keys,
// the panel's line, playing on from the position on show, the window's own game left alone,
// and files that cannot be watched refused in a box that says which and why.
#include "MainForm.h"

#include "GameView.h"
#include "RecordedGame.h"
#include "ReplayPlayer.h"
#include "ReplayProblemText.h"
#include "ReplayShelf.h"
#include "SettingsFile.h"
#include "ShownWindow.h"
#include "UiTestSupport.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string_view>
#include <vector>

namespace vostral {
namespace {

// The game is recorded once, at the first call, and shared by the tests that follow. It is const,
// so a test that wants a damaged file alters a copy of the bytes.
const test::TRecordedGame& Recorded() {
    static const test::TRecordedGame recorded = test::RecordScriptedGame();
    return recorded;
}

class WatchWindowTest : public test::TShownWindow {
protected:
    QString Write(const QString& name, const std::vector<std::uint8_t>& bytes) {
        const QString path = QDir(Folder.Path()).filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
        return path;
    }
    std::uint64_t WatchedHash() const { return ViewHash(Form->Watched()->Game().View()); }
    std::uint64_t GameHash() const { return ViewHash(Form->Game.View()); }
    // Opens the file (by its name as text, or as the system's bytes) expecting a box: returns
    // its caption and text, and whether it opened.
    template <typename TPath>
    std::pair<QString, bool> Refusal(const TPath& path) {
        QString said;
        test::WhenModalOpens([&](QWidget& modal) {
            auto* box = qobject_cast<QMessageBox*>(&modal);
            ASSERT_NE(box, nullptr);
            said = box->windowTitle() + QStringLiteral(" | ") + box->text();
            box->button(QMessageBox::Ok)->click();
        });
        const bool opened = Form->WatchFile(path);
        return {said, opened};
    }
    void Key(Qt::Key key) { QTest::keyClick(Form.get(), key); }
    // Game > 保存したリプレイ, the one at index chosen from the list: returns the list's labels
    // once the chosen replay is on show.
    QStringList ChooseKept(qsizetype index) {
        QStringList offered;
        test::WhenModalOpens([&](QWidget& modal) {
            auto* dialog = qobject_cast<QInputDialog*>(&modal);
            ASSERT_NE(dialog, nullptr);
            offered = dialog->comboBoxItems();
            dialog->setTextValue(offered.value(index));
            dialog->done(QDialog::Accepted);
        });
        Form->mnKeptReplays->trigger();
        EXPECT_TRUE(QTest::qWaitFor([&] { return Form->IsWatching(); }, 3000));
        return offered;
    }
};

TEST_F(WatchWindowTest, AFileIsWatchedWithItsKeysAndSaysWhoseAndWhen) {
    ASSERT_TRUE(Form->WatchFile(Write(QStringLiteral("best.vsrp"), Recorded().File)));
    ASSERT_TRUE(Form->IsWatching());
    EXPECT_TRUE(Form->WatchTimer->isActive());
    EXPECT_FALSE(Form->Timer->isActive());
    EXPECT_TRUE(Form->lbWatch->text().startsWith(QStringLiteral("リプレイ ×1\n名前なし\n")))
        << Form->lbWatch->text().toStdString();
    EXPECT_TRUE(Form->windowTitle().contains(QStringLiteral("リプレイ")));

    // Forward three pairs and back three: the same positions, as the engine's watch shows.
    TReplayWatch same;
    ASSERT_EQ(test::InEnglish(same.Open(Recorded().File)), "");
    std::vector<std::uint64_t> seen{WatchedHash()};
    for (int i = 0; i < 3; ++i) {
        Key(Qt::Key_Right);
        seen.push_back(WatchedHash());
    }
    EXPECT_EQ(Form->Watched()->Pair(), 4);
    EXPECT_TRUE(Form->Watched()->Paused());
    EXPECT_TRUE(Form->lbWatch->text().startsWith(QStringLiteral("リプレイ 停止中")));
    same.SeekPair(4);
    EXPECT_EQ(WatchedHash(), ViewHash(same.Game().View()));
    for (int i = 2; i >= 0; --i) {
        Key(Qt::Key_Left);
        EXPECT_EQ(WatchedHash(), seen[static_cast<std::size_t>(i)]) << i;
    }
    // The panel shows the watched game's displays.
    Key(Qt::Key_End);
    EXPECT_EQ(WatchedHash(), Recorded().FinalHash);
    EXPECT_EQ(Form->edTime->text().toStdString(), Form->Watched()->Game().View().Time());
    EXPECT_EQ(Form->edPoint->text().toStdString(), Form->Watched()->Game().View().Score());
    Key(Qt::Key_Home);
    Key(Qt::Key_Space); // runs again
    Key(Qt::Key_Up);
    Key(Qt::Key_Up);
    EXPECT_TRUE(Form->lbWatch->text().startsWith(QStringLiteral("リプレイ ×4")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return Form->Watched()->Now() > 400; }, 3000));

    Key(Qt::Key_Q);
    EXPECT_FALSE(Form->IsWatching());
    EXPECT_EQ(Form->lbWatch->text(), QString());
    EXPECT_EQ(Form->windowTitle(), QStringLiteral("Vostral"));
    // The arrows are the game's keys again.
    for (const QAction* item : Form->mnWatchItems)
        EXPECT_TRUE(item->shortcuts().isEmpty());
}

// A name with a NUL, line breaks and a line separator in it is shown on one line: the title
// goes on to the time, and the panel's date keeps its own line.
TEST_F(WatchWindowTest, ANameIsShownOnOneLine) {
    using namespace std::string_view_literals;
    const test::TRecordedGame named = test::RecordScriptedGame(0, 0, "A\0B\nC\r\u2028D"sv);
    ASSERT_TRUE(Form->WatchFile(Write(QStringLiteral("named.vsrp"), named.File)));
    const QString title = Form->windowTitle();
    EXPECT_TRUE(title.contains(QStringLiteral(": A B C  D 20"))) << title.toStdString();
    EXPECT_TRUE(title.endsWith(QLatin1Char(')'))) << title.toStdString();
    const QStringList lines = Form->lbWatch->text().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 3) << Form->lbWatch->text().toStdString();
    EXPECT_EQ(lines[1], QStringLiteral("A B C  D"));
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("20"))) << lines[2].toStdString();
}

TEST_F(WatchWindowTest, PlayFromHereStartsPracticeAtThePositionOnShow) {
    ASSERT_TRUE(Form->WatchFile(Write(QStringLiteral("best.vsrp"), Recorded().File)));
    // Each Right also pauses, so the Space after the loop sets the watch running and the one after
    // the wait stops it again. The position taken over then lies somewhere after a pair's start,
    // not exactly on it.
    for (int i = 0; i < 5; ++i)
        Key(Qt::Key_Right);
    Key(Qt::Key_Space);
    EXPECT_TRUE(QTest::qWaitFor([&] { return Form->Watched()->Now() > 2000; }, 5000));
    Key(Qt::Key_Space);
    // Taken while paused, so the position cannot move between this line and the P key.
    const std::uint64_t shown = WatchedHash();
    Key(Qt::Key_P);
    EXPECT_FALSE(Form->IsWatching());
    // Compared straight after the key, before the event loop can give the new game a tick.
    EXPECT_EQ(GameHash(), shown);
    EXPECT_TRUE(Form->Game.View().Practice());
    EXPECT_EQ(Form->lbWatch->text(), QStringLiteral("練習"));
    EXPECT_TRUE(Form->Timer->isActive());
}

// After practice the day's game is the player's own: the panel says nothing of practice,
// playing on from a replay is refused, what it scored is today's result, and its replay is
// kept whole among the last games.
TEST_F(WatchWindowTest, TheDaysGameAfterPracticeIsThePlayersOwn) {
    const QString path = Write(QStringLiteral("best.vsrp"), Recorded().File);
    const auto answerBox = [](QString& said) {
        test::WhenModalOpens([&said](QWidget& modal) {
            auto* box = qobject_cast<QMessageBox*>(&modal);
            ASSERT_NE(box, nullptr);
            said = box->windowTitle() + QStringLiteral(" | ") + box->text();
            box->button(QMessageBox::Ok)->click();
        });
    };
    QAction* cancel = Form->findChild<QAction*>(QStringLiteral("mnGameCancel"));
    QAction* daily = Form->findChild<QAction*>(QStringLiteral("mnDaily"));
    ASSERT_NE(cancel, nullptr);
    ASSERT_NE(daily, nullptr);

    ASSERT_TRUE(Form->WatchFile(path));
    for (int i = 0; i < 8; ++i)
        Key(Qt::Key_Right);
    Key(Qt::Key_P);
    ASSERT_TRUE(Form->Game.View().Practice());
    const std::int32_t practiceTime = Form->Game.Figures().PlayTime;
    ASSERT_GE(practiceTime, 2000);
    QString said;
    answerBox(said); // game over
    cancel->trigger();
    answerBox(said); // the normal table, which the practice did not enter
    Form->TimerTimer();
    ASSERT_EQ(Form->Game.View().State(), gsWaiting);

    daily->trigger();
    EXPECT_FALSE(Form->Game.View().Practice());
    EXPECT_EQ(Form->lbWatch->text(), QString());
    for (int i = 0; i < 3; ++i)
        Form->TimerTimer();

    Form->activateWindow(); // after the boxes, as the player's click on the window does
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
    ASSERT_TRUE(Form->WatchFile(path));
    said.clear();
    answerBox(said);
    Key(Qt::Key_P);
    EXPECT_TRUE(said.contains(QStringLiteral("進行中"))) << said.toStdString();
    ASSERT_TRUE(Form->IsWatching());
    Form->activateWindow(); // after the box, as the player's click on the window does
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
    Key(Qt::Key_Q);
    EXPECT_FALSE(Form->Game.View().Practice());

    answerBox(said); // game over
    cancel->trigger();
    const std::int32_t dayTime = Form->Game.Figures().TotalTime;
    ASSERT_LT(dayTime, practiceTime);
    answerBox(said); // the day's table
    Form->TimerTimer();
    EXPECT_TRUE(said.startsWith(QStringLiteral("今日のゲーム"))) << said.toStdString();
    const TDailyResult today = Form->Game.Record().Daily.Rows[0];
    EXPECT_EQ(today.Time, dayTime / 1000);
    EXPECT_EQ(today.Point, 0);

    std::string why;
    const auto shelf = TReplayShelf::Open(Folder.ReplayFolder().toStdString(), why);
    ASSERT_TRUE(shelf) << why;
    const std::vector<TKeptReplay> kept = shelf->List(Form->Game.Record());
    ASSERT_EQ(kept.size(), 1U);
    const auto bytes = shelf->Read(kept[0], why);
    ASSERT_TRUE(bytes) << why;
    EXPECT_EQ(test::InEnglish(PlayReplay(*bytes).Problem), "");
}

// Practice, played on from a replay, adds nothing to the statistics; the next real game does.
TEST_F(WatchWindowTest, PracticeAddsNothingToTheStatistics) {
    ASSERT_TRUE(Form->WatchFile(Write(QStringLiteral("best.vsrp"), Recorded().File)));
    Key(Qt::Key_Right);
    Key(Qt::Key_P);
    ASSERT_TRUE(Form->Game.View().Practice());
    test::OkEveryBox([this] {
        Form->findChild<QAction*>(QStringLiteral("mnGameCancel"))->trigger();
        Form->TimerTimer(); // ranks nothing: the table's box alone
    });
    ASSERT_EQ(Form->Game.View().State(), gsWaiting);
    EXPECT_EQ(ReadStatisticsFile(Folder.StoreFile().toStdString()).Games, 0);
    Form->findChild<QAction*>(QStringLiteral("mnStart"))->trigger();
    ASSERT_FALSE(Form->Game.View().Practice());
    test::OkEveryBox(
        [this] { Form->findChild<QAction*>(QStringLiteral("mnGameCancel"))->trigger(); });
    EXPECT_EQ(ReadStatisticsFile(Folder.StoreFile().toStdString()).Games, 1);
}

TEST_F(WatchWindowTest, TheWindowsOwnGameWaitsUntouched) {
    QTest::keyClick(Form.get(), Qt::Key_Return);
    for (int i = 0; i < 3; ++i)
        Form->TimerTimer();
    ASSERT_EQ(Form->Game.View().State(), gsPairFalling);
    const std::uint64_t before = GameHash();
    const std::int32_t playTime = Form->Game.Figures().PlayTime;
    ASSERT_TRUE(Form->WatchFile(Write(QStringLiteral("best.vsrp"), Recorded().File)));
    EXPECT_FALSE(Form->Game.View().Timer().Enabled); // paused
    Key(Qt::Key_Escape);                             // pauses the watch
    EXPECT_TRUE(Form->Watched()->Paused());
    Key(Qt::Key_Escape);
    EXPECT_FALSE(Form->Watched()->Paused());
    Key(Qt::Key_Right);
    Key(Qt::Key_Left);
    Key(Qt::Key_Return); // starts nothing while watching
    QTest::qWait(200);
    // Play from here would throw the game away: refused with a box.
    QString said;
    test::WhenModalOpens([&](QWidget& modal) {
        said = qobject_cast<QMessageBox*>(&modal)->text();
        qobject_cast<QMessageBox*>(&modal)->button(QMessageBox::Ok)->click();
    });
    Key(Qt::Key_P);
    EXPECT_TRUE(said.contains(QStringLiteral("進行中")));
    EXPECT_TRUE(Form->IsWatching());
    Form->activateWindow(); // after the box, as the player's click on the window does
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
    Key(Qt::Key_Q);
    EXPECT_FALSE(Form->IsWatching());
    EXPECT_EQ(GameHash(), before);
    EXPECT_EQ(Form->Game.Figures().PlayTime, playTime);
    EXPECT_FALSE(Form->Game.View().Practice());
    // Back from the replay, the panel says why the board stands still, until it goes on.
    EXPECT_EQ(Form->lbWatch->text(), QStringLiteral("停止中"));
    Key(Qt::Key_Escape); // the player's own game goes on
    EXPECT_TRUE(Form->Timer->isActive());
    EXPECT_EQ(Form->lbWatch->text(), QString());
}

// Two games in one window: the board and the panel follow the watched game, the Stage menu
// the window's own; each changes only with its game, and the window's game is all on show
// again the moment the watch ends.
TEST_F(WatchWindowTest, TwoGamesInOneWindowEachChangeOnlyTheirOwnControls) {
    ASSERT_TRUE(Form->WatchFile(Write(QStringLiteral("best.vsrp"), Recorded().File)));
    const auto watchedScore = [&] {
        return QString::fromUtf8(
            Form->Watched()->Game().View().Score().data(),
            static_cast<qsizetype>(Form->Watched()->Game().View().Score().size()));
    };
    EXPECT_EQ(Form->edPoint->text(), watchedScore());
    THiScore record = Form->Game.Record();
    record.MaxStage = 3;
    Form->Game.ReplaceRecord(record);
    Form->Game.SetScore(990);
    Key(Qt::Key_End); // the watched game to its end, where it scored
    ASSERT_NE(watchedScore(), QStringLiteral("0"));
    EXPECT_EQ(Form->edPoint->text(), watchedScore());
    EXPECT_TRUE(Form->mnStageItems[3]->isVisible());
    Key(Qt::Key_Q);
    ASSERT_FALSE(Form->IsWatching());
    EXPECT_EQ(Form->edPoint->text(), QStringLiteral("990"));
}

TEST_F(WatchWindowTest, TheMenuOpensAReplayThroughAFileDialog) {
    const QString path = Write(QStringLiteral("from menu.vsrp"), Recorded().File);
    test::WhenModalOpens([&](QWidget& modal) {
        auto* dialog = qobject_cast<QFileDialog*>(&modal);
        ASSERT_NE(dialog, nullptr);
        // Typed into the dialog's name box, as a player does: selecting the file instead would
        // depend on the dialog having listed its folder yet, and would not reach a name box that
        // already has the focus.
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        name->setText(path);
        static_cast<QDialog*>(dialog)->accept(); // as its Open button does
    });
    Form->mnOpenReplay->trigger();
    EXPECT_TRUE(QTest::qWaitFor([&] { return Form->IsWatching(); }, 3000));
}

TEST_F(WatchWindowTest, AReplayIsChosenFromAListByItsLabel) {
    const QString good = Write(QStringLiteral("good.vsrp"), Recorded().File);
    const std::vector<TfmMain::TReplayChoice> replays{
        {QStringLiteral("1位 missing"), Folder.Path() + QStringLiteral("/gone.vsrp")},
        {QStringLiteral("2位 good"), good}};
    QStringList offered;
    QStringList buttons;
    test::WhenModalOpens([&](QWidget& modal) {
        auto* dialog = qobject_cast<QInputDialog*>(&modal);
        ASSERT_NE(dialog, nullptr);
        offered = dialog->comboBoxItems();
        buttons = {dialog->okButtonText(), dialog->cancelButtonText()};
        dialog->setTextValue(QStringLiteral("2位 good"));
        dialog->done(QDialog::Accepted);
    });
    EXPECT_TRUE(Form->ChooseAndWatch(replays));
    EXPECT_EQ(offered, QStringList({QStringLiteral("1位 missing"), QStringLiteral("2位 good")}));
    // The game's own buttons, as in the name dialog, not Qt's English ones.
    EXPECT_EQ(buttons, QStringList({QStringLiteral("OK"), QStringLiteral("ｷｬﾝｾﾙ")}));
    EXPECT_TRUE(Form->IsWatching());
    EXPECT_FALSE(Form->ChooseAndWatch({}));
}

TEST_F(WatchWindowTest, KeptReplaysAreListedByWhatTheyAreAndTheChosenOneIsWatched) {
    // None kept yet: a box says so, and nothing is watched.
    QString said;
    test::WhenModalOpens([&](QWidget& modal) {
        auto* box = qobject_cast<QMessageBox*>(&modal);
        ASSERT_NE(box, nullptr);
        said = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    Form->mnKeptReplays->trigger();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !said.isEmpty(); }, 3000));
    EXPECT_EQ(said, QStringLiteral("保存したリプレイはまだありません。"));
    EXPECT_FALSE(Form->IsWatching());

    std::string why;
    const auto shelf = TReplayShelf::Open(Folder.ReplayFolder().toStdString(), why);
    ASSERT_TRUE(shelf) << why;
    ASSERT_TRUE(shelf->KeepLastGame(Recorded().File, 1000, why)) << why;
    ASSERT_TRUE(shelf->KeepLastGame(Recorded().File, 2000, why)) << why;
    const QStringList offered = ChooseKept(1);
    EXPECT_EQ(offered,
              QStringList({QStringLiteral("最近のゲーム 1"), QStringLiteral("最近のゲーム 2")}));
    // The kept game is the one watched: at its end it is where the recorded game ended.
    Form->findChild<QAction*>(QStringLiteral("mnWatchEnd"))->trigger();
    EXPECT_EQ(WatchedHash(), Recorded().FinalHash);
}

TEST_F(WatchWindowTest, ARowsKeptReplayThatGivesNoNameIsNamedAfterItsRow) {
    std::string why;
    const auto shelf = TReplayShelf::Open(Folder.ReplayFolder().toStdString(), why);
    ASSERT_TRUE(shelf) << why;
    // The first row of a first start's table is "なし"; the replay was given no name.
    ASSERT_TRUE(shelf->KeepRow(Recorded().File, Form->Game.Record(), 0, 0, why)) << why;
    const QStringList offered = ChooseKept(0);
    EXPECT_EQ(offered, QStringList({QStringLiteral("通常モード 第1位 10000点 なし")}));
    EXPECT_TRUE(Form->lbWatch->text().startsWith(QStringLiteral("リプレイ ×1\nなし\n")))
        << Form->lbWatch->text().toStdString();
}

// A data folder whose name is no UTF-8 (a byte 0xFF in it): the kept replay is read by its
// name in the shelf's folder, never through its path as text, and is watched.
TEST_F(WatchWindowTest, AKeptReplayInAFolderWhoseNameIsNotUtf8IsWatched) {
    const std::string data = QFile::encodeName(Folder.Path()).toStdString() + "/dat\xff";
    ASSERT_EQ(::mkdir(data.c_str(), 0700), 0);
    qputenv("XDG_DATA_HOME", QByteArray::fromStdString(data));
    // A window started in it, as the player starts the game with that folder.
    test::Probe(Form->Game).Timer().Enabled = false;
    Form.reset();
    Form = std::make_unique<TfmMain>();
    Form->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
    std::string why;
    const auto shelf = TReplayShelf::Open(std::filesystem::path(data) / "vostral" / "replays", why);
    ASSERT_TRUE(shelf) << why;
    ASSERT_TRUE(shelf->KeepLastGame(Recorded().File, 1000, why)) << why;
    QString refused;
    test::WhenModalOpens([&](QWidget& modal) {
        if (auto* dialog = qobject_cast<QInputDialog*>(&modal)) {
            dialog->setTextValue(dialog->comboBoxItems().value(0));
            dialog->done(QDialog::Accepted);
            // A refusal would come as a box after the list.
            test::WhenModalOpens(
                [&](QWidget& box) {
                    if (auto* message = qobject_cast<QMessageBox*>(&box)) {
                        refused = message->text();
                        message->button(QMessageBox::Ok)->click();
                    }
                },
                nullptr, dialog);
        }
    });
    Form->mnKeptReplays->trigger();
    EXPECT_TRUE(QTest::qWaitFor([&] { return Form->IsWatching() || !refused.isEmpty(); }, 3000));
    EXPECT_EQ(refused.toStdString(), "");
    ASSERT_TRUE(Form->IsWatching());
    Form->findChild<QAction*>(QStringLiteral("mnWatchEnd"))->trigger();
    EXPECT_EQ(WatchedHash(), Recorded().FinalHash);
    // Qt's own removal of the test's folder goes through names as text.
    std::filesystem::remove_all(data);
}

// A replay named on the command line by a name that is no UTF-8 (a byte 0xFF, as a Linux file
// name may hold): the file of those very bytes is watched, and one that cannot be is refused
// naming it as near as text can and saying why.
TEST_F(WatchWindowTest, AReplayWhoseNameIsNotUtf8IsWatchedByThatName) {
    const std::filesystem::path folder = QFile::encodeName(Folder.Path()).toStdString();
    const std::filesystem::path named = folder / "best\xff.vsrp";
    const std::filesystem::path missing = folder / "gone\xff.vsrp";
    const std::filesystem::path notAFile = folder / "dir\xff.vsrp";
    // Qt's own removal of the test's folder goes through names as text.
    const std::shared_ptr<void> removed(nullptr, [&](void*) {
        std::filesystem::remove(named);
        std::filesystem::remove(notAFile);
    });
    {
        std::ofstream file(named, std::ios::binary);
        file.write(reinterpret_cast<const char*>(Recorded().File.data()),
                   static_cast<std::streamsize>(Recorded().File.size()));
    }
    ASSERT_TRUE(std::filesystem::create_directory(notAFile));
    bool watched = false;
    const QStringList boxes = test::OkEveryBox([&] { watched = Form->WatchFile(named); });
    EXPECT_EQ(boxes.join('\n').toStdString(), "");
    ASSERT_TRUE(watched);
    ASSERT_TRUE(Form->IsWatching());
    Form->findChild<QAction*>(QStringLiteral("mnWatchEnd"))->trigger();
    EXPECT_EQ(WatchedHash(), Recorded().FinalHash);

    struct TCase {
        std::filesystem::path File;
        QString Why;
    };
    for (const TCase& c : {TCase{missing, QStringLiteral("ファイルがありません")},
                           TCase{notAFile, QStringLiteral("ファイルではありません")}}) {
        const auto [said, opened] = Refusal(c.File);
        EXPECT_FALSE(opened);
        // The byte that is no UTF-8 is shown as the replacement character.
        EXPECT_EQ(said, QStringLiteral("リプレイを再生できません | ") +
                            QFile::decodeName(c.File.c_str()) + QStringLiteral("：") + c.Why);
        EXPECT_TRUE(said.contains(QChar(0xfffd))) << said.toStdString();
    }
}

TEST_F(WatchWindowTest, FilesThatCannotBeWatchedAreRefusedSayingWhichAndWhy) {
    std::vector<std::uint8_t> cut = Recorded().File;
    cut.resize(cut.size() - 7);
    std::vector<std::uint8_t> version = Recorded().File;
    version[4] = 9;
    // A versus match's version: the window watches one game's replay.
    std::vector<std::uint8_t> match = Recorded().File;
    match[4] = TReplayFormat::MatchVersion;
    std::vector<std::uint8_t> huge(TReplayFormat::MaxFileBytes * 20, 'V');
    struct TCase {
        QString Path;
        QString Why; // in Japanese, the window's own language
        QString WhyInEnglish;
    };
    const std::vector<TCase> cases{
        {Write(QStringLiteral("cut.vsrp"), cut), QStringLiteral("途中で切れています"),
         QStringLiteral("cut short")},
        {Write(QStringLiteral("version.vsrp"), version),
         QStringLiteral("版がこのゲームと合いません"), QStringLiteral("version")},
        {Write(QStringLiteral("match.vsrp"), match), QStringLiteral("対戦のリプレイです"),
         QStringLiteral("versus match")},
        {Write(QStringLiteral("huge.vsrp"), huge), QStringLiteral("大きすぎて"),
         QStringLiteral("too large")},
        {Folder.Path(), QStringLiteral("ファイルではありません"), QStringLiteral("not a file")},
        {Folder.Path() + QStringLiteral("/missing.vsrp"), QStringLiteral("ファイルがありません"),
         QStringLiteral("no such file")},
    };
    for (const TCase& c : cases) {
        const auto [said, opened] = Refusal(c.Path);
        EXPECT_FALSE(opened);
        EXPECT_FALSE(Form->IsWatching());
        EXPECT_TRUE(said.startsWith(QStringLiteral("リプレイを再生できません | ") + c.Path))
            << said.toStdString();
        EXPECT_TRUE(said.contains(c.Why)) << said.toStdString();
    }
    // The same in English, the reasons too.
    Form->findChild<QAction*>(QStringLiteral("mnLanguageEn"))->trigger();
    for (const TCase& c : cases) {
        const auto [said, opened] = Refusal(c.Path);
        EXPECT_FALSE(opened);
        EXPECT_TRUE(said.startsWith(QStringLiteral("The replay cannot be played | ") + c.Path +
                                    QStringLiteral(": ")))
            << said.toStdString();
        EXPECT_TRUE(said.contains(c.WhyInEnglish)) << said.toStdString();
    }
}

} // namespace
} // namespace vostral
