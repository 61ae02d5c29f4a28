// The numbers of a match that the scenarios do not print whole: the target points over time
// and the tray's icons.
#include "Match.h"
#include "VirtualClockHost.h"
#include "VirtualKeys.h"

#include <array>
#include <memory>

#include <gtest/gtest.h>

namespace vostral {
namespace {

// Checks a match's arithmetic through tables, then drives small two-board matches by hand on a
// virtual clock. The table tests call the rules and the tray split directly, without a match. The
// others each build their own match, start it, and move the clock one play interval before each
// tick, since the boards measure play by that clock. They then look at how a command given for one
// player shows on both boards.
TEST(MatchRulesTest, TargetPointsFallAQuarterEachStepAfterTheMargin) {
    TMatchRules rules;
    rules.TargetPoints = 70;
    rules.MarginMs = 96'000;
    rules.MarginStepMs = 16'000;
    struct TCase {
        std::int32_t PlayMs;
        std::int32_t Target;
    };
    // The first cut falls at the margin itself and one more at each full step after it, rounded
    // down: 70 gives 52 at 96,000 ms, 52 gives 39 at 112,000, and 39 gives 29 at 128,000. The last
    // two rows show that the target stops at one, up to the largest time the type can hold.
    const TCase cases[] = {
        {0, 70},       {95'999, 70},  {96'000, 52},   {111'999, 52},
        {112'000, 39}, {128'000, 29}, {1'000'000, 1}, {2'147'483'647, 1},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(rules.TargetAt(c.PlayMs), c.Target) << c.PlayMs;
    // No step: the target stays; a target below one is one.
    rules.MarginStepMs = 0;
    // This time is far past the margin of 96,000 ms, so a step of zero switches the fall off
    // altogether, the first cut included.
    EXPECT_EQ(rules.TargetAt(500'000), 70);
    rules.TargetPoints = 0;
    EXPECT_EQ(rules.TargetAt(0), 1);
}

TEST(MatchRulesTest, TheTrayShowsLargeIconsRowsAndSingles) {
    struct TCase {
        std::int32_t Pieces;
        int Large, Rows, Singles;
    };
    // A row stands for 9 pieces and a large icon for 45, the largest taken first: 100 is two large
    // (90), one row (9) and one single. So there are at most four rows and eight singles, and a
    // negative count shows nothing.
    const TCase cases[] = {
        {-3, 0, 0, 0}, {0, 0, 0, 0},  {1, 0, 0, 1},  {8, 0, 0, 8},
        {9, 0, 1, 0},  {44, 0, 4, 8}, {45, 1, 0, 0}, {100, 2, 1, 1},
    };
    for (const TCase& c : cases) {
        const TTray tray = TrayOf(c.Pieces);
        EXPECT_EQ(tray.Large, c.Large) << c.Pieces;
        EXPECT_EQ(tray.Rows, c.Rows) << c.Pieces;
        EXPECT_EQ(tray.Singles, c.Singles) << c.Pieces;
    }
}

TEST(MatchRulesTest, APlayersKeysReachOnlyThatPlayersBoard) {
    TVirtualClockHost host;
    const auto match = std::make_unique<TMatch>(host);
    match->Command(0, TCommand::Start);
    // Two ticks bring both boards from the start to a falling pair. The column checks below need
    // that state, so the asserts end the test if it is not reached.
    for (int i = 0; i < 2; ++i) {
        host.ClockMs += TTimerModel::PlayInterval;
        match->Command(0, TCommand::Tick);
    }
    ASSERT_EQ(match->Board(0).State(), gsPairFalling);
    ASSERT_EQ(match->Board(1).State(), gsPairFalling);
    EXPECT_TRUE(match->Command(1, TCommand::KeyDown, VirtualKey::Left));
    // The key moves the pair within the command itself, with no tick between, and both boards are
    // read after each key to catch one that leaks across.
    EXPECT_EQ(match->Board(1).Falling(0).X, TGame::EntryColumn - 1);
    EXPECT_EQ(match->Board(0).Falling(0).X, TGame::EntryColumn);
    EXPECT_TRUE(match->Command(0, TCommand::KeyDown, VirtualKey::Right));
    EXPECT_EQ(match->Board(0).Falling(0).X, TGame::EntryColumn + 1);
    EXPECT_EQ(match->Board(1).Falling(0).X, TGame::EntryColumn - 1);
    // No third player: the key is refused and moves neither pair.
    for (const int nobody : {2, -1}) {
        EXPECT_FALSE(match->Command(nobody, TCommand::KeyDown, VirtualKey::Left));
        EXPECT_EQ(match->Board(0).Falling(0).X, TGame::EntryColumn + 1);
        EXPECT_EQ(match->Board(1).Falling(0).X, TGame::EntryColumn - 1);
    }
    // The same pairs for both, and the same next pair.
    for (int slot = 0; slot < TGame::NextSlots; ++slot) {
        // The falling pairs stand in different columns by now, so just their types are compared;
        // the next pairs are untouched and must agree in direction too.
        EXPECT_EQ(match->Board(0).Falling(slot).Type, match->Board(1).Falling(slot).Type);
        EXPECT_EQ(match->Board(0).Next(slot).Type, match->Board(1).Next(slot).Type);
        EXPECT_EQ(match->Board(0).Next(slot).Dir, match->Board(1).Next(slot).Dir);
    }
}

TEST(MatchRulesTest, PauseHoldsBothBoards) {
    TVirtualClockHost host;
    const auto match = std::make_unique<TMatch>(host);
    match->Command(0, TCommand::Start);
    host.ClockMs += TTimerModel::PlayInterval;
    match->Command(0, TCommand::Tick);
    // Player 1 pauses and player 0 resumes below: the pause belongs to the match, not to the
    // player who asked for it.
    match->Command(1, TCommand::Pause);
    EXPECT_TRUE(match->View().Paused);
    const std::int32_t first = match->Game(0).Figures().PlayTime;
    const std::int32_t second = match->Game(1).Figures().PlayTime;
    for (int i = 0; i < 20; ++i) {
        host.ClockMs += TTimerModel::PlayInterval;
        match->Command(0, TCommand::Tick);
    }
    EXPECT_EQ(match->Game(0).Figures().PlayTime, first);
    EXPECT_EQ(match->Game(1).Figures().PlayTime, second);
    // The same command lifts the pause. The twenty intervals that went by on the clock meanwhile
    // must not be added to the play time at the next tick.
    match->Command(0, TCommand::Pause);
    host.ClockMs += TTimerModel::PlayInterval;
    match->Command(0, TCommand::Tick);
    // Resumed, each board counts only the time since.
    EXPECT_EQ(match->Game(0).Figures().PlayTime, first + TTimerModel::PlayInterval);
    EXPECT_EQ(match->Game(1).Figures().PlayTime, second + TTimerModel::PlayInterval);
}

TEST(MatchRulesTest, AMatchStoppedWhilePausedRedrawsBothBoardsWithoutThePause) {
    TVirtualClockHost host;
    const auto match = std::make_unique<TMatch>(host);
    match->Command(0, TCommand::Start);
    host.ClockMs += TTimerModel::PlayInterval;
    match->Command(0, TCommand::Tick);
    match->Command(0, TCommand::Pause);
    std::array<TViewLook, TMatch::Players> looks;
    for (int player = 0; player < TMatch::Players; ++player) {
        ASSERT_TRUE(match->Board(player).Paused());
        // The first call gives the look its starting point, the paused board, and its return value
        // is not needed. The call after the stop reports what differs from it.
        looks[static_cast<std::size_t>(player)].Changes(match->Board(player));
    }
    match->Command(0, TCommand::Cancel);
    EXPECT_EQ(match->View().Result, TMatchResult::Stopped);
    for (int player = 0; player < TMatch::Players; ++player) {
        EXPECT_FALSE(match->Board(player).Paused());
        // Both boards must report a change in the board part, or a screen that redraws just what
        // changed would go on showing the pause.
        EXPECT_NE(looks[static_cast<std::size_t>(player)].Changes(match->Board(player), vcBoard),
                  0U)
            << "player " << player;
    }
}

} // namespace
} // namespace vostral
