// The numbers of a match that the scenarios do not print whole: the target points over time
// and the tray's icons.
#include "Match.h"

#include <gtest/gtest.h>

namespace vostral {
namespace {

TEST(MatchRulesTest, TargetPointsFallAQuarterEachStepAfterTheMargin) {
    TMatchRules rules;
    rules.TargetPoints = 70;
    rules.MarginMs = 96'000;
    rules.MarginStepMs = 16'000;
    struct TCase {
        std::int32_t PlayMs;
        std::int32_t Target;
    };
    const TCase cases[] = {
        {0, 70},       {95'999, 70},  {96'000, 52},   {111'999, 52},
        {112'000, 39}, {128'000, 29}, {1'000'000, 1}, {2'147'483'647, 1},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(rules.TargetAt(c.PlayMs), c.Target) << c.PlayMs;
    // No step: the target stays; a target below one is one.
    rules.MarginStepMs = 0;
    EXPECT_EQ(rules.TargetAt(500'000), 70);
    rules.TargetPoints = 0;
    EXPECT_EQ(rules.TargetAt(0), 1);
}

TEST(MatchRulesTest, TheTrayShowsLargeIconsRowsAndSingles) {
    struct TCase {
        std::int32_t Pieces;
        int Large, Rows, Singles;
    };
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

} // namespace
} // namespace vostral
