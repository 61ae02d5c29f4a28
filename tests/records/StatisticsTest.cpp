// A finished game's figures as statistics, and statistics gathered.
#include "Statistics.h"

#include <gtest/gtest.h>

namespace vostral {
namespace {

struct TTimeCase {
    std::int32_t PlayTimeMs;
    std::int32_t Seconds;
};

// Milliseconds round to the nearest second with halves going up: 499 gives 0, 500 gives 1 and 7600
// gives 8. A negative time counts as 0 seconds, yet the game itself is still counted.
TEST(StatisticsTest, AGameCountsOnceWithItsTimeInWholeSeconds) {
    for (const TTimeCase c : {TTimeCase{0, 0}, TTimeCase{499, 0}, TTimeCase{500, 1},
                              TTimeCase{7600, 8}, TTimeCase{-3000, 0}}) {
        const TStatistics one = StatisticsOfRun({.PlayTimeMs = c.PlayTimeMs});
        EXPECT_EQ(one.Games, 1) << c.PlayTimeMs;
        EXPECT_EQ(one.PlaySeconds, c.Seconds) << c.PlayTimeMs;
    }
}

TEST(StatisticsTest, AGamesFiguresAreItsBestsAndItsCaptures) {
    TRunFigures run{.Point = 1230, .PlayTimeMs = 61000, .LongestChain = 3, .PiecesPlaced = 40};
    run.Captures[ObstructionCaptures] = 4;
    run.Captures[1] = 2;
    const TStatistics one = StatisticsOfRun(run);
    EXPECT_EQ(one.BestScore, 1230);
    EXPECT_EQ(one.LongestChain, 3);
    // The whole table is compared, so the entries left unset must come through unchanged too.
    EXPECT_EQ(one.Captures, run.Captures);
}

TEST(StatisticsTest, GatheringAddsCountsAndKeepsTheBetterBests) {
    TStatistics total = StatisticsOfRun({.Point = 500, .PlayTimeMs = 2000, .LongestChain = 4});
    TRunFigures second{.Point = 900, .PlayTimeMs = 3000, .LongestChain = 1};
    second.Captures[7] = 2;
    // The better score is the second game's and the longer chain the first's, so taking both from
    // one game would fail; the times add up as 2 + 3 seconds.
    AddStatistics(total, StatisticsOfRun(second));
    EXPECT_EQ(total.Games, 2);
    EXPECT_EQ(total.PlaySeconds, 5);
    EXPECT_EQ(total.BestScore, 900);
    EXPECT_EQ(total.LongestChain, 4);
    EXPECT_EQ(total.Captures[7], 2);
}

} // namespace
} // namespace vostral
