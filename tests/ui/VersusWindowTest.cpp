// A match on one screen in the window, played through its menu, keys and pads: each player's
// keys reach only that player's board, a pad joins as player two, Esc and a box pause the match
// as a whole, a match against the computer is played to its end and started again, and the
// single game waits untouched meanwhile.
#include "GameState.h"
#include "GameView.h"
#include "ImageView.h"
#include "ShownWindow.h"
#include "VersusView.h"
#include "VirtualPad.h"
#include "WindowPads.h"

#include <QAction>
#include <QLabel>
#include <QMessageBox>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace vostral {
namespace {

class VersusWindowTest : public test::TShownWindow {
protected:
    void SetUp() override {
        TShownWindow::SetUp();
        // The match reads the window's clock, which the test moves on.
        Form->Host.ReportedMonotonicMs = [this] { return NowMs; };
    }
    void TearDown() override {
        Form->VersusTimer->stop();
        TShownWindow::TearDown();
    }

    void Choose(const char* item) {
        QAction* action = Form->findChild<QAction*>(QString::fromLatin1(item));
        ASSERT_NE(action, nullptr) << item;
        action->trigger();
    }
    TMatch& Match() { return Form->Versus->Session.Match; }
    // A tick of the match's timer, a tenth of a second on.
    void Tick() {
        NowMs += TTimerModel::PlayInterval;
        Form->VersusTick();
    }
    // Until both players' pairs fall.
    void TickToBothFalling() {
        for (int i = 0; i < 50; ++i) {
            if (Match().Board(0).State() == gsPairFalling &&
                Match().Board(1).State() == gsPairFalling)
                return;
            Tick();
        }
        FAIL() << "the pairs never fell";
    }
    int Column(int player) { return Match().Board(player).Falling(0).X; }

    std::int64_t NowMs = 1000;
};

TEST_F(VersusWindowTest, EachPlayersKeysReachOnlyTheirBoard) {
    Choose("mnVersusTwo");
    ASSERT_TRUE(Form->Versus->isVisible());
    EXPECT_FALSE(Form->Board->isVisible());
    EXPECT_TRUE(Form->VersusTimer->isActive());
    TickToBothFalling();
    const int first = Column(0);
    const int second = Column(1);
    struct TCase {
        Qt::Key Key;
        int Player;
        int Moved;
    };
    // Player one on the left of the keyboard, player two on the arrows and the keypad.
    for (const TCase& c : {TCase{Qt::Key_A, 0, -1}, TCase{Qt::Key_D, 0, 0},
                           TCase{Qt::Key_Left, 1, -1}, TCase{Qt::Key_Right, 1, 0}}) {
        QTest::keyClick(Form.get(), c.Key);
        EXPECT_EQ(Column(c.Player), (c.Player == 0 ? first : second) + c.Moved) << c.Key;
        EXPECT_EQ(Column(1 - c.Player), c.Player == 0 ? second : first) << c.Key;
    }
    // Each player's fast drop is that player's only.
    QTest::keyPress(Form.get(), Qt::Key_S);
    EXPECT_TRUE(Match().Game(0).Figures().FastDrop);
    EXPECT_FALSE(Match().Game(1).Figures().FastDrop);
    QTest::keyRelease(Form.get(), Qt::Key_S);
    EXPECT_FALSE(Match().Game(0).Figures().FastDrop);
}

TEST_F(VersusWindowTest, EscPausesBothBoardsAndABoxHoldsTheMatch) {
    Choose("mnVersusTwo");
    TickToBothFalling();
    QTest::keyClick(Form.get(), Qt::Key_Escape);
    EXPECT_TRUE(Match().View().Paused);
    EXPECT_FALSE(Form->VersusTimer->isActive());
    EXPECT_FALSE(Form->Versus->StatusText().isEmpty());
    // Paused, no key moves either board.
    const int first = Column(0);
    const int second = Column(1);
    QTest::keyClick(Form.get(), Qt::Key_A);
    QTest::keyClick(Form.get(), Qt::Key_Left);
    EXPECT_EQ(Column(0), first);
    EXPECT_EQ(Column(1), second);
    QTest::keyClick(Form.get(), Qt::Key_Escape);
    EXPECT_FALSE(Match().View().Paused);
    EXPECT_TRUE(Form->VersusTimer->isActive());

    // A box over a match under way pauses both boards; they stay paused once it is closed.
    bool pausedWhileOpen = false;
    test::WhenModalOpens([&](QWidget& box) {
        pausedWhileOpen = Match().View().Paused && !Form->VersusTimer->isActive();
        static_cast<QDialog&>(box).reject();
    });
    Choose("mnStatistics");
    EXPECT_TRUE(pausedWhileOpen);
}

TEST_F(VersusWindowTest, TheSingleGameWaitsUntouchedAndCancelGoesBackToIt) {
    QTest::keyClick(Form.get(), Qt::Key_Return);
    for (int i = 0; i < 3 && Form->Game.View().State() != gsPairFalling; ++i)
        Form->TimerTimer();
    ASSERT_EQ(Form->Game.View().State(), gsPairFalling);
    const int column = Form->Game.View().Falling(0).X;
    Choose("mnVersusLevel5");
    // The single game was paused for the match, and the arrows play the match now.
    EXPECT_FALSE(Form->Timer->isActive());
    TickToBothFalling();
    const int mine = Column(0);
    QTest::keyClick(Form.get(), Qt::Key_Left);
    EXPECT_EQ(Column(0), mine - 1) << "alone against the computer, the arrows play player one";
    EXPECT_EQ(Form->Game.View().Falling(0).X, column);
    // Stages and tables wait while a match is on.
    Choose("mnHiScoreNormal");
    EXPECT_EQ(Form->Game.View().State(), gsPairFalling);

    Choose("mnGameCancel");
    EXPECT_EQ(Match().View().Result, TMatchResult::Stopped);
    EXPECT_TRUE(Form->Versus->isVisible()) << "the figures stay on show";
    Choose("mnGameCancel");
    EXPECT_FALSE(Form->Versus->isVisible());
    EXPECT_TRUE(Form->Board->isVisible());
    EXPECT_EQ(Form->Game.View().State(), gsPairFalling);
    EXPECT_EQ(Form->Game.View().Falling(0).X, column);
    // Esc now resumes the single game.
    QTest::keyClick(Form.get(), Qt::Key_Escape);
    EXPECT_TRUE(Form->Timer->isActive());
}

TEST_F(VersusWindowTest, AgainstTheComputerAMatchIsPlayedToItsEndAndAgain) {
    Choose("mnVersusLevel5");
    // The player drops every pair as it comes; the computer at its best wins.
    for (int i = 0; i < 20'000 && Match().View().Result == TMatchResult::Playing; ++i) {
        if (Match().Board(0).State() == gsPairFalling) QTest::keyPress(Form.get(), Qt::Key_Down);
        Tick();
    }
    QTest::keyRelease(Form.get(), Qt::Key_Down);
    ASSERT_EQ(Match().View().Result, TMatchResult::SecondWon);
    EXPECT_FALSE(Form->VersusTimer->isActive());
    const QString status = Form->Versus->StatusText();
    EXPECT_TRUE(status.contains(QStringLiteral("コンピューター（レベル 5）の勝ち")))
        << status.toStdString();
    EXPECT_EQ(status.count(QLatin1Char('\n')), 3) << "the result, each side's figures, the rematch";
    EXPECT_GT(Match().View().Sides[0].Figures.PiecesPlaced, 0);
    EXPECT_GT(Match().View().Sides[0].Figures.Received, 0);

    // Enter starts the rematch against the same level.
    QTest::keyClick(Form.get(), Qt::Key_Return);
    EXPECT_EQ(Match().View().Result, TMatchResult::Playing);
    EXPECT_TRUE(Form->VersusTimer->isActive());
    EXPECT_TRUE(Form->Versus->Session.ComputerPlays());
}

TEST_F(VersusWindowTest, AnotherLanguageReachesAPausedMatchAtOnce) {
    Choose("mnVersusLevel2");
    QTest::keyClick(Form.get(), Qt::Key_Escape);
    ASSERT_TRUE(Match().View().Paused);
    Form->mnLanguageClick(TLanguage::English);
    EXPECT_EQ(Form->Versus->StatusText(), QStringLiteral("Paused (Esc goes on)"));
    EXPECT_EQ(Form->Versus->findChild<QLabel*>(QStringLiteral("lbPlayer2"))->text(),
              QStringLiteral("Computer\nlevel 2"));
    Form->mnLanguageClick(TLanguage::Japanese);
}

class VersusPadTest : public VersusWindowTest {
protected:
    void SetUp() override {
        VersusWindowTest::SetUp();
        ASSERT_TRUE(QTest::qWaitFor([this] { return Form->Gamepads != nullptr; }, 2000));
        ASSERT_TRUE(Form->Gamepads->Pads.Started());
        Form->Gamepads->Pads.SetClock([this] { return NowMs; });
    }
    void TearDown() override {
        Pad.reset();
        VersusWindowTest::TearDown();
    }
    void Click(SDL_GameControllerButton button) {
        for (const bool down : {true, false}) {
            Pad->Set(button, down);
            NowMs += 10;
            Form->Gamepads->Pads.Poll();
        }
    }
    std::unique_ptr<test::TVirtualPad> Pad;
};

TEST_F(VersusPadTest, APadPluggedInDuringAMatchJoinsAsPlayerTwo) {
    Choose("mnVersusTwo");
    TickToBothFalling();
    Pad = std::make_unique<test::TVirtualPad>(test::PadModels[0]);
    Form->Gamepads->Pads.CheckDevices();
    ASSERT_EQ(Form->Gamepads->Pads.Count(), 1);
    const int first = Column(0);
    const int second = Column(1);
    Click(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    EXPECT_EQ(Column(1), second - 1);
    EXPECT_EQ(Column(0), first);
    // Back pauses the match as Esc does.
    Click(SDL_CONTROLLER_BUTTON_BACK);
    EXPECT_TRUE(Match().View().Paused);
}

} // namespace
} // namespace vostral
