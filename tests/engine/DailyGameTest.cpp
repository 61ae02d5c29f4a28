// The day's game: its pairs follow the UTC date alone, and its result goes into the day's
// table, never into the normal one.
#include "DefaultRecord.h"
#include "FakeHost.h"
#include "Game.h"
#include "GameView.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

namespace vostral {
namespace {

constexpr std::int64_t Day = 86400;
// 2023-11-14 00:00:00 UTC.
constexpr std::int64_t Midnight = 1699920000;

struct TPairs {
    std::vector<std::array<int, 4>> Pieces; // type and facing of both halves, pair by pair
    bool operator==(const TPairs&) const = default;
};

// The first pairs a day's game (or an ordinary one) deals when started at this Unix time,
// read from the next pair as each pair enters, the game's timer running untouched by keys.
TPairs PairsDealtAt(std::int64_t seconds, int milliseconds, TCommand start) {
    test::TFakeHost host;
    const auto game = std::make_unique<TGame>(host);
    host.ClockMs = seconds * 1000 + milliseconds;
    game->Command(start);
    TPairs pairs;
    const auto note = [&] {
        const TGameView view = game->View();
        pairs.Pieces.push_back(
            {view.Next(0).Type, view.Next(0).Dir, view.Next(1).Type, view.Next(1).Dir});
    };
    note();
    while (pairs.Pieces.size() < 6 && game->View().State() != gsWaiting) {
        const TGameState before = game->View().State();
        host.ClockMs += game->View().Timer().Interval;
        game->Command(TCommand::Tick);
        if (before != gsPairFalling && game->View().State() == gsPairFalling) note();
    }
    return pairs;
}

TEST(DailyGameTest, SameDateSamePairsAtAnyTimeOfDay) {
    const TPairs morning = PairsDealtAt(Midnight, 0, TCommand::Daily);
    ASSERT_GE(morning.Pieces.size(), 4u);
    EXPECT_EQ(PairsDealtAt(Midnight + 13 * 3600 + 7, 250, TCommand::Daily), morning);
    EXPECT_EQ(PairsDealtAt(Midnight + Day - 1, 999, TCommand::Daily), morning);
}

TEST(DailyGameTest, NextDateOtherPairs) {
    const TPairs today = PairsDealtAt(Midnight + 3600, 0, TCommand::Daily);
    EXPECT_NE(PairsDealtAt(Midnight + Day, 0, TCommand::Daily), today);
    EXPECT_NE(PairsDealtAt(Midnight - 1, 0, TCommand::Daily), today);
}

// Two ordinary games a second apart deal differently; the day's game is none of them.
TEST(DailyGameTest, OrdinaryGamesStillFollowTheSecond) {
    const TPairs daily = PairsDealtAt(Midnight, 0, TCommand::Daily);
    const TPairs ordinary = PairsDealtAt(Midnight, 0, TCommand::Start);
    EXPECT_NE(ordinary, daily);
    EXPECT_NE(PairsDealtAt(Midnight + 1, 0, TCommand::Start), ordinary);
}

class DailyResultTest : public ::testing::Test {
protected:
    DailyResultTest() {
        Game.ChangeRecord([](THiScore& record) { ClearHiScore(record); });
        Host.ClockMs = (Midnight + 3600) * 1000;
    }

    // Starts a day's game, stops it at once and lets the ranking tick come.
    void PlayAndStop(TCommand start) {
        Game.Command(start);
        Game.Command(TCommand::Cancel);
        Host.ClockMs += 100;
        Game.Command(TCommand::Tick);
    }

    test::TFakeHost Host;
    TGame Game{Host};
};

TEST_F(DailyResultTest, GoesIntoTheDayTableOnlyAndIsKeptAtOnce) {
    const THiScore before = Game.Record();
    PlayAndStop(TCommand::Daily);
    EXPECT_TRUE(Host.NameTitles.empty()) << "the day's game asks no name";
    ASSERT_EQ(Game.Record().Daily.Count, 1);
    EXPECT_EQ(Game.Record().Daily.Rows[0], (TDailyResult{UtcDay(Midnight), 0, 0}));
    EXPECT_EQ(Host.HiScoreSaves, 1);
    EXPECT_EQ(Game.Record().Point, before.Point);
    EXPECT_EQ(Game.Record().Name, before.Name);
    ASSERT_FALSE(Host.Messages.empty());
    EXPECT_EQ(Host.Messages.back(), "今日のゲーム（最近の7日） | 23/11/14\t0点\t0秒  ←\n");
    EXPECT_EQ(Game.View().State(), gsWaiting);
}

// A day's game leaves the stage the menu had chosen for the next Start, and an ordinary game
// afterwards is ranked in the normal table again.
TEST_F(DailyResultTest, NextStartIsOrdinaryAgain) {
    Game.Command(TCommand::Stage, 1);
    PlayAndStop(TCommand::Daily);
    Game.Command(TCommand::Start);
    EXPECT_EQ(Game.Figures().StartStage, 1);
    Game.Command(TCommand::Cancel);
    Game.Command(TCommand::Stage, 0);
    Host.ClockMs += 100;
    Game.Command(TCommand::Tick);
    PlayAndStop(TCommand::Start);
    EXPECT_EQ(Host.NameTitles.size(), 0u) << "a score of 0 is no place in the normal table";
    EXPECT_EQ(Game.Record().Daily.Count, 1);
    EXPECT_EQ(Host.Messages.back().rfind("ハイスコア（通常モード）", 0), 0u);
}

} // namespace
} // namespace vostral
