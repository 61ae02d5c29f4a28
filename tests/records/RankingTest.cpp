// Where a finished run enters a table, and how the rows below it move down.
#include "Ranking.h"
#include "DefaultRecord.h"

#include <gtest/gtest.h>

#include <string>

namespace vostral {
namespace {

// Marks every row of both tables with its place, so that moved rows can be followed.
THiScore Marked() {
    THiScore record = test::DefaultRecord();
    for (std::size_t m = 0; m < 2; ++m) {
        for (std::size_t r = 0; r < 10; ++r) {
            record.Date[m][r] = 40000.0 + static_cast<double>(r);
            record.Name[m][r].fill('-');
            const std::string name = "row" + std::to_string(r);
            std::copy(name.begin(), name.end(), record.Name[m][r].begin());
            record.Name[m][r][name.size()] = '\0';
        }
    }
    return record;
}

std::string NameAt(const THiScore& record, int m, int r) {
    const auto& field = record.Name[static_cast<std::size_t>(m)][static_cast<std::size_t>(r)];
    return {field.data()};
}

struct TPlaceCase {
    const char* Title;
    int Table;
    std::int32_t Point, Seconds;
    int Place;
};

class PlaceRunTest : public ::testing::TestWithParam<TPlaceCase> {};

TEST_P(PlaceRunTest, FindsThePlaceOnTheDefaultTables) {
    const auto& c = GetParam();
    THiScore record = Marked();
    EXPECT_EQ(PlaceRun(record, c.Table, c.Point, c.Seconds), c.Place);
}

INSTANTIATE_TEST_SUITE_P(
    Edges, PlaceRunTest,
    ::testing::Values(
        TPlaceCase{"ThousandPointsEnterTenth", 0, 1000, 99999, 9},
        TPlaceCase{"NineHundredNinetyNineDoNotEnter", 0, 999, 0, 10},
        TPlaceCase{"EqualToTheFirstTakesFirst", 0, 10000, 99999, 0},
        TPlaceCase{"MoreThanTheFirstTakesFirst", 0, 2000000000, 0, 0},
        TPlaceCase{"BetweenSecondAndThird", 0, 8500, 0, 2},
        // The normal table looks at the score alone, the stage table at the seconds alone.
        TPlaceCase{"TenThousandSecondsEnterTenth", 1, 0, 10000, 9},
        TPlaceCase{"TenThousandAndOneSecondsDoNot", 1, 99999, 10001, 10},
        TPlaceCase{"EqualToTheFastestTakesFirst", 1, 0, 1000, 0},
        TPlaceCase{"FasterThanAllTakesFirst", 1, 0, 0, 0}),
    [](const auto& testInfo) { return std::string(testInfo.param.Title); });

TEST(RankingTest, ARunInThirdPlaceMovesTheRowsBelowDownAndTheTenthFallsOut) {
    THiScore record = Marked();
    ASSERT_EQ(PlaceRun(record, 0, 8000, 0), 2);
    EXPECT_EQ(NameAt(record, 0, 0), "row0");
    EXPECT_EQ(NameAt(record, 0, 1), "row1");
    for (int r = 3; r < 10; ++r) {
        EXPECT_EQ(NameAt(record, 0, r), "row" + std::to_string(r - 1));
        EXPECT_EQ(record.Point[0][static_cast<std::size_t>(r)], 10000 - 1000 * (r - 1));
        EXPECT_EQ(record.Time[0][static_cast<std::size_t>(r)], 1000 + 1000 * (r - 1));
        EXPECT_EQ(record.Date[0][static_cast<std::size_t>(r)], 40000.0 + (r - 1));
    }
    // The old third row is still in place 3 until the new row is written; the old tenth
    // row (1000 points) is gone.
    EXPECT_EQ(NameAt(record, 0, 2), "row2");
    for (int r = 0; r < 10; ++r)
        EXPECT_NE(record.Point[0][static_cast<std::size_t>(r)], 1000);
    // The other table is untouched.
    EXPECT_EQ(NameAt(record, 1, 3), "row3");
}

TEST(RankingTest, AnEqualResultRanksAboveTheOlderRow) {
    THiScore record = Marked();
    ASSERT_EQ(PlaceRun(record, 0, 10000, 0), 0);
    EXPECT_EQ(record.Point[0][1], 10000);
    EXPECT_EQ(NameAt(record, 0, 1), "row0");
}

TEST(RankingTest, ARunThatDoesNotPlaceMovesNothing) {
    THiScore record = Marked();
    const THiScore before = record;
    ASSERT_EQ(PlaceRun(record, 0, 999, 0), 10);
    EXPECT_EQ(record.Point, before.Point);
    EXPECT_EQ(record.Name, before.Name);
}

TEST(RankingTest, ANameMovesWithItsNulAndLeavesTheBytesBehindIt) {
    THiScore record = Marked();
    // Row 8 holds "ab" with "zz" behind its NUL, row 9 "row9" with a NUL and dashes.
    record.Name[0][8] = {'a', 'b', '\0', 'z', 'z'};
    PlaceRun(record, 0, 2500, 0);
    EXPECT_EQ(std::string(record.Name[0][9].data(), 20), std::string("ab\0"
                                                                     "9\0",
                                                                     5) +
                                                             std::string(15, '-'));
}

TEST(RankingTest, ADamagedNameWithoutANulMovesWhole) {
    THiScore record = Marked();
    record.Name[0][8].fill('q');
    PlaceRun(record, 0, 2500, 0);
    EXPECT_EQ(std::string(record.Name[0][9].data(), 20), std::string(20, 'q'));
}

TEST(RankingTest, WritingARowFillsScoreDateAndTime) {
    THiScore record = Marked();
    WriteRow(record, 1, 4, 1230, 45000.5, 777);
    EXPECT_EQ(record.Point[1][4], 1230);
    EXPECT_EQ(record.Date[1][4], 45000.5);
    EXPECT_EQ(record.Time[1][4], 777);
    EXPECT_EQ(NameAt(record, 1, 4), "row4");
}

} // namespace
} // namespace vostral
