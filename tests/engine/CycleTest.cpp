// The game cycle: levels, the clock, the music calls and the end of a game. The scenarios
// cover the tick's steps; these tests look at what a scenario cannot print.
#include "FakeHost.h"
#include "Game.h"
#include "GameProbe.h"
#include "GameView.h"
#include "VirtualKeys.h"

#include <gtest/gtest.h>

#include <set>

namespace vostral {
namespace {

class CycleTest : public ::testing::Test {
protected:
    // Lets the timer's interval pass and delivers one event, as the window's timer would.
    void Tick() {
        Host.ClockMs += Game.View().Timer().Interval;
        Game.Command(TCommand::Tick);
    }

    test::TFakeHost Host;
    TGame Game{Host};
};

struct TLevelCase {
    int Level, FallWait, JamaWait;
};

class LevelTest : public CycleTest, public ::testing::WithParamInterface<TLevelCase> {};

TEST_P(LevelTest, DerivesTheIntervalsNeverBelowOneMillisecond) {
    const auto& c = GetParam();
    test::Probe(Game).SetLevel(c.Level);
    EXPECT_EQ(Game.Figures().FallWait, c.FallWait);
    EXPECT_EQ(Game.Figures().JamaWait, c.JamaWait);
    EXPECT_EQ(Game.Figures().TurnWait, 1000);
    EXPECT_EQ(Game.View().Level(), std::to_string(c.Level));
}

INSTANTIATE_TEST_SUITE_P(Levels, LevelTest,
                         ::testing::Values(TLevelCase{1, 75, 1000}, TLevelCase{2, 37, 500},
                                           TLevelCase{3, 25, 333}, TLevelCase{5, 15, 200},
                                           TLevelCase{10, 7, 100}, TLevelCase{38, 1, 26},
                                           TLevelCase{76, 1, 13}),
                         [](const auto& testInfo) {
                             return "Level" + std::to_string(testInfo.param.Level);
                         });

// A game is at level 1 as it is made, with that level's intervals: no front end sets it.
TEST_F(CycleTest, ANewGameIsAtLevelOne) {
    EXPECT_EQ(Game.Figures().Level, 1);
    EXPECT_EQ(Game.Figures().FallWait, 75);
    EXPECT_EQ(Game.Figures().JamaWait, 1000);
    EXPECT_EQ(Game.View().Level(), "1");
}

TEST_F(CycleTest, SettingTheCurrentLevelAgainTouchesNothing) {
    test::Probe(Game).SetLevel(3);
    test::Probe(Game).FallWait() = 99; // a value SetLevel would never give
    test::Probe(Game).SetLevel(3);
    EXPECT_EQ(Game.Figures().FallWait, 99);
}

TEST_F(CycleTest, AClockSetBackNeverTakesPlayTimeBackwards) {
    Game.Command(TCommand::Start);
    Tick();
    Tick();
    const int before = Game.Figures().PlayTime;
    Host.ClockMs -= 3'600'000; // the wall clock is set back an hour
    Game.Command(TCommand::Tick);
    EXPECT_EQ(Game.Figures().PlayTime, before);
    EXPECT_EQ(Game.Figures().Level, 1);
    Tick();
    EXPECT_EQ(Game.Figures().PlayTime, before + 100);
}

TEST_F(CycleTest, MusicPlaysThroughTheGameAndStopsAtItsEnd) {
    Game.Command(TCommand::Start);
    Tick();
    Tick();
    EXPECT_EQ(Host.MusicKeptAlive, 2);
    Game.Command(TCommand::Pause);
    EXPECT_EQ(Host.MusicToggled, 1);
    Game.Command(TCommand::Pause);
    EXPECT_EQ(Host.MusicToggled, 2);
    Game.Command(TCommand::Cancel);
    EXPECT_EQ(Host.MusicStopped, 1);
    ASSERT_EQ(Game.View().State(), 10);
    Tick(); // the ranking tick keeps the music off
    EXPECT_EQ(Host.MusicKeptAlive, 2);
}

TEST_F(CycleTest, CancelWhileTheResultWaitsForRankingCountsTheScoreOnce) {
    Game.Command(TCommand::Start);
    Tick();
    Tick();
    Game.SetScore(470);
    Game.Command(TCommand::Cancel);
    ASSERT_EQ(Game.View().State(), 10);
    ASSERT_EQ(Game.Figures().TotalPoint, 470);
    Game.Command(TCommand::Cancel);
    EXPECT_EQ(Game.Figures().TotalPoint, 470);
    EXPECT_EQ(Host.Messages.size(), 1U);
    EXPECT_EQ(Game.View().State(), 10);
}

// Plays long random games and checks after every event that each of the 132 objects is held
// by exactly one slot and that every grid object knows its own cell.
TEST_F(CycleTest, RandomPlayKeepsEveryObjectInExactlyOneSlot) {
    TRandom keys;
    keys.Seed(7);
    constexpr int Keys[] = {VirtualKey::Left, VirtualKey::Right, VirtualKey::Up,     VirtualKey::Z,
                            VirtualKey::X,    VirtualKey::Down,  VirtualKey::Numpad4};
    int games = 0;
    for (int event = 0; event < 60000 && games < 5; ++event) {
        if (Game.View().State() == 0) {
            Game.Command(TCommand::Start);
            ++games;
        }
        if (keys.Draw(3) == 0) {
            const int key = Keys[keys.Draw(7)];
            if (keys.Draw(2) == 0)
                Game.Command(TCommand::KeyDown, key);
            else
                Game.Command(TCommand::KeyUp, key);
        } else {
            Tick();
        }
        std::set<const TGame::TChara*> seen;
        for (const auto* slot : test::Probe(Game).Falling())
            seen.insert(slot);
        for (const auto* slot : test::Probe(Game).Nexts())
            seen.insert(slot);
        for (int x = 0; x < TGame::GridSize; ++x) {
            for (int y = 0; y < TGame::GridSize; ++y) {
                seen.insert(test::Probe(Game).Cells()[x][y]);
                ASSERT_EQ(test::Probe(Game).Cells()[x][y]->X, x) << "event " << event;
                ASSERT_EQ(test::Probe(Game).Cells()[x][y]->Y, y) << "event " << event;
            }
        }
        ASSERT_EQ(seen.size(), 132U) << "event " << event;
    }
    EXPECT_GE(games, 2);
}

} // namespace
} // namespace vostral
