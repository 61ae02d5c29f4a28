// Merging the record a window holds with the one the store holds: both windows' rows are kept,
// ranked by the table's order, cut to ten; the higher unlocked stage wins.
#include "HiScoreMerge.h"
#include "DefaultRecord.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace vostral {
namespace {

struct TRow {
    std::int32_t Result; // score in table 0, seconds in table 1
    double Date;
    std::string Name;
};

// A record whose table holds rows from the first place on; the places they leave free hold
// rows that rank below any of them and are named by filler, those of the record with
// fillerRank 1 going above those of the record with fillerRank 2.
THiScore RecordOf(int table, const std::vector<TRow>& rows, const std::string& filler,
                  std::int32_t fillerRank) {
    THiScore record = test::DefaultRecord();
    const auto m = static_cast<std::size_t>(table);
    for (std::size_t r = 0; r < THiScore::Rows; ++r) {
        const std::int32_t fill = fillerRank * 1000 + static_cast<std::int32_t>(r);
        const TRow row =
            r < rows.size() ? rows[r] : TRow{table == 0 ? -fill : 1000000 + fill, 1.0, filler};
        record.Point[m][r] = table == 0 ? row.Result : 0;
        record.Time[m][r] = table == 0 ? 0 : row.Result;
        record.Date[m][r] = row.Date;
        record.Name[m][r].fill('#');
        std::copy(row.Name.begin(), row.Name.end(), record.Name[m][r].begin());
        record.Name[m][r][row.Name.size()] = '\0';
    }
    return record;
}

std::vector<std::string> Names(const THiScore& record, int table) {
    std::vector<std::string> names;
    for (const auto& field : record.Name[static_cast<std::size_t>(table)])
        names.emplace_back(field.data());
    return names;
}

struct TMergeCase {
    const char* Title;
    int Table;
    std::vector<TRow> Held, Stored;
    std::vector<std::string> Expected; // the names from the first place on, all ten
};

class MergeHiScoresTest : public ::testing::TestWithParam<TMergeCase> {};

TEST_P(MergeHiScoresTest, KeepsTheRowsOfBothRankedAndCutToTen) {
    const auto& c = GetParam();
    const THiScore held = RecordOf(c.Table, c.Held, "h", 1);
    const THiScore stored = RecordOf(c.Table, c.Stored, "s", 2);
    const THiScore merged = MergeHiScores(held, stored);
    EXPECT_EQ(Names(merged, c.Table), c.Expected);
    // Every row moves whole: its result, date and name stay together.
    for (std::size_t r = 0; r < THiScore::Rows; ++r) {
        const auto m = static_cast<std::size_t>(c.Table);
        bool found = false;
        for (const THiScore* from : {&held, &stored})
            for (std::size_t i = 0; i < THiScore::Rows; ++i)
                found = found || (from->Point[m][i] == merged.Point[m][r] &&
                                  from->Time[m][i] == merged.Time[m][r] &&
                                  from->Date[m][i] == merged.Date[m][r] &&
                                  from->Name[m][i] == merged.Name[m][r]);
        EXPECT_TRUE(found) << "place " << r + 1;
    }
}

std::vector<std::string> TenOf(std::vector<std::string> first, const std::string& rest) {
    while (first.size() < THiScore::Rows)
        first.push_back(rest);
    return first;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MergeHiScoresTest,
    ::testing::Values(TMergeCase{"TheSameRecordStaysAsItIs",
                                 0,
                                 {{500, 3, "new"}, {500, 2, "old"}, {400, 1, "c"}},
                                 {{500, 3, "new"}, {500, 2, "old"}, {400, 1, "c"}},
                                 TenOf({"new", "old", "c"}, "h")},
                      TMergeCase{"EachWindowsNewRowIsKept",
                                 0,
                                 {{900, 5, "a"}, {300, 1, "x"}},
                                 {{600, 6, "b"}, {300, 1, "x"}},
                                 TenOf({"a", "b", "x"}, "h")},
                      TMergeCase{"AnEqualScoreKeepsTheOlderRowAbove",
                                 0,
                                 {{700, 9, "young"}},
                                 {{700, 4, "older"}},
                                 TenOf({"older", "young"}, "h")},
                      TMergeCase{"AnOlderHeldRowStaysAboveAStoredOne",
                                 0,
                                 {{700, 4, "older"}},
                                 {{700, 9, "young"}},
                                 TenOf({"older", "young"}, "h")},
                      TMergeCase{"AtTheSameScoreAndDateTheStoredRowComesFirst",
                                 0,
                                 {{700, 4, "held"}},
                                 {{700, 4, "stored"}},
                                 TenOf({"stored", "held"}, "h")},
                      TMergeCase{"ARowBothHoldCountsOnceWhereverItStands",
                                 0,
                                 {{800, 2, "both"}, {100, 8, "h1"}},
                                 {{900, 3, "s1"}, {800, 2, "both"}},
                                 TenOf({"s1", "both", "h1"}, "h")},
                      TMergeCase{"SameScoreAndDateButAnotherNameIsAnotherRow",
                                 0,
                                 {{800, 2, "Taro"}},
                                 {{800, 2, "Jiro"}},
                                 TenOf({"Jiro", "Taro"}, "h")},
                      TMergeCase{
                          "MoreThanTenRowsAreCutToTheBestTen",
                          0,
                          {{20, 1, "h20"},
                           {18, 1, "h18"},
                           {16, 1, "h16"},
                           {14, 1, "h14"},
                           {12, 1, "h12"},
                           {10, 1, "h10"},
                           {8, 1, "h8"},
                           {6, 1, "h6"},
                           {4, 1, "h4"},
                           {2, 1, "h2"}},
                          {{19, 1, "s19"},
                           {17, 1, "s17"},
                           {15, 1, "s15"},
                           {13, 1, "s13"},
                           {11, 1, "s11"},
                           {9, 1, "s9"},
                           {7, 1, "s7"},
                           {5, 1, "s5"},
                           {3, 1, "s3"},
                           {1, 1, "s1"}},
                          {"h20", "s19", "h18", "s17", "h16", "s15", "h14", "s13", "h12", "s11"}},
                      TMergeCase{"StageTableRanksTheFewestSecondsFirst",
                                 1,
                                 {{100, 7, "fast"}, {300, 5, "slow"}},
                                 {{200, 6, "mid"}},
                                 TenOf({"fast", "mid", "slow"}, "h")},
                      TMergeCase{"StageTableEqualSecondsKeepTheOlderRowAbove",
                                 1,
                                 {{200, 8, "young"}},
                                 {{200, 2, "older"}},
                                 TenOf({"older", "young"}, "h")}),
    [](const auto& testInfo) { return std::string(testInfo.param.Title); });

TEST(MergeHiScoresTest, TheHigherUnlockedStageWins) {
    for (const auto [held, stored, merged] :
         {std::array{1, 1, 1}, std::array{7, 3, 7}, std::array{2, 10, 10}}) {
        THiScore a = test::DefaultRecord();
        THiScore b = test::DefaultRecord();
        a.MaxStage = held;
        b.MaxStage = stored;
        EXPECT_EQ(MergeHiScores(a, b).MaxStage, merged) << held << " " << stored;
    }
}

TEST(MergeHiScoresTest, TheOtherTableIsMergedToo) {
    THiScore held = test::DefaultRecord();
    THiScore stored = test::DefaultRecord();
    held.Point[0][9] = 1500;  // a new tenth place in normal mode, held only
    stored.Time[1][9] = 9500; // a new tenth place in stage mode, stored only
    const THiScore merged = MergeHiScores(held, stored);
    EXPECT_EQ(merged.Point[0][9], 1500);
    EXPECT_EQ(merged.Time[1][9], 9500);
    EXPECT_EQ(merged.Point[0][8], 2000);
    EXPECT_EQ(merged.Time[1][8], 9000);
}

} // namespace
} // namespace vostral
