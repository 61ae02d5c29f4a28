// Merging the record a window holds with the one the store holds: both windows' rows are kept,
// ranked as the entry rule ranks them, cut to ten; the higher unlocked stage wins.
#include "HiScoreMerge.h"
#include "DefaultRecord.h"
#include "Ranking.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <string_view>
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
                      TMergeCase{"AnEqualScoreThatIsNewerGoesAboveTheStoredRow",
                                 0,
                                 {{700, 9, "young"}},
                                 {{700, 4, "older"}},
                                 TenOf({"young", "older"}, "h")},
                      TMergeCase{"AnEqualStoredScoreThatIsNewerGoesAboveTheHeldRow",
                                 0,
                                 {{700, 4, "older"}},
                                 {{700, 9, "young"}},
                                 TenOf({"young", "older"}, "h")},
                      TMergeCase{"AtTheSameScoreAndDateTheHeldRowComesFirst",
                                 0,
                                 {{700, 4, "held"}},
                                 {{700, 4, "stored"}},
                                 TenOf({"held", "stored"}, "h")},
                      TMergeCase{"ARowBothHoldCountsOnceWhereverItStands",
                                 0,
                                 {{800, 2, "both"}, {100, 8, "h1"}},
                                 {{900, 3, "s1"}, {800, 2, "both"}},
                                 TenOf({"s1", "both", "h1"}, "h")},
                      TMergeCase{"SameScoreAndDateButAnotherNameIsAnotherRow",
                                 0,
                                 {{800, 2, "Taro"}},
                                 {{800, 2, "Jiro"}},
                                 TenOf({"Taro", "Jiro"}, "h")},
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
                      TMergeCase{"StageTableEqualSecondsPutTheNewerRowAbove",
                                 1,
                                 {{200, 8, "young"}},
                                 {{200, 2, "older"}},
                                 TenOf({"young", "older"}, "h")}),
    [](const auto& testInfo) { return std::string(testInfo.param.Title); });

// The merge against the entry rule itself: runs entered one after another, some in the window
// that saves (held), some in another window that saved first (stored), some in both (runs that
// the saving window had already saved, before the others). The saving window's unsaved runs
// had their places announced after everything the store holds, so entering every run into one
// record with PlaceRun, those of both windows first, then the other window's, then the saving
// window's unsaved ones, each in the order they were entered, gives the table that the merge
// must give, whatever the clock dated the saving window's runs.
enum class TWindow { Held, Stored, Both };

struct TEntry {
    TWindow Into;
    std::int32_t Result; // score in table 0, seconds in table 1
    double Date;         // never earlier than the stored run entered before
    const char* Name;
};

struct TEntryCase {
    const char* Title;
    int Table;
    std::vector<TEntry> Entries; // in the order they were entered
};

void PrintTo(const TEntryCase& c, std::ostream* out) {
    *out << c.Title;
}

void Enter(THiScore& record, int table, const TEntry& entry) {
    const std::int32_t point = table == 0 ? entry.Result : 0;
    const std::int32_t seconds = table == 0 ? 0 : entry.Result;
    const int place = PlaceRun(record, table, point, seconds);
    if (place == THiScore::Rows) return;
    WriteRow(record, table, place, point, entry.Date, seconds);
    auto& name = record.Name[static_cast<std::size_t>(table)][static_cast<std::size_t>(place)];
    const std::string_view text = entry.Name;
    std::copy(text.begin(), text.end(), name.begin());
    name[text.size()] = '\0';
}

// The rows of a table as text, one per place, so that a failure shows the whole table.
std::vector<std::string> Rows(const THiScore& record, int table) {
    const auto m = static_cast<std::size_t>(table);
    std::vector<std::string> rows;
    for (std::size_t r = 0; r < THiScore::Rows; ++r)
        rows.push_back(std::to_string(table == 0 ? record.Point[m][r] : record.Time[m][r]) + " " +
                       std::to_string(record.Date[m][r]) + " " + record.Name[m][r].data());
    return rows;
}

class MergeAsEnteredTest : public ::testing::TestWithParam<TEntryCase> {};

TEST_P(MergeAsEnteredTest, RanksTheRowsAsTheEntryRuleWould) {
    const auto& c = GetParam();
    THiScore held = test::DefaultRecord();
    THiScore stored = test::DefaultRecord();
    THiScore entered = test::DefaultRecord();
    double lastDate = 0;
    bool savedOnly = true;
    for (const TEntry& entry : c.Entries) {
        if (entry.Into == TWindow::Both) {
            ASSERT_TRUE(savedOnly) << entry.Name << ": the runs both hold come first";
            Enter(held, c.Table, entry);
            Enter(stored, c.Table, entry);
            Enter(entered, c.Table, entry);
            MarkSaved(held);
            continue;
        }
        savedOnly = false;
        if (entry.Into == TWindow::Held) {
            Enter(held, c.Table, entry);
            continue;
        }
        ASSERT_GE(entry.Date, lastDate) << entry.Name << ": the runs must be in the order entered";
        lastDate = entry.Date;
        Enter(stored, c.Table, entry);
        Enter(entered, c.Table, entry);
    }
    MarkSaved(stored); // as the file gives it back
    for (const TEntry& entry : c.Entries)
        if (entry.Into == TWindow::Held) Enter(entered, c.Table, entry);
    EXPECT_EQ(Rows(MergeHiScores(held, stored), c.Table), Rows(entered, c.Table));
}

// The made-up rows of a first start are dated 2000-01-01 (36526); the runs come later, save
// those that a clock set back to 1968 dated earlier.
INSTANTIATE_TEST_SUITE_P(
    Cases, MergeAsEnteredTest,
    ::testing::Values(
        TEntryCase{"ARunThatTiesTheTenthRowStays", 0, {{TWindow::Held, 1000, 46000, "TIE"}}},
        TEntryCase{
            "AStoredRunThatTiesTheTenthRowStays", 0, {{TWindow::Stored, 1000, 46000, "TIE"}}},
        TEntryCase{"EqualScoresTheNewerHeldAbove",
                   0,
                   {{TWindow::Stored, 5000, 46000, "S"}, {TWindow::Held, 5000, 46001, "H"}}},
        TEntryCase{"EqualScoresTheUnsavedHeldAboveANewerStored",
                   0,
                   {{TWindow::Held, 5000, 46000, "H"}, {TWindow::Stored, 5000, 46001, "S"}}},
        TEntryCase{"EqualScoresAndDates",
                   0,
                   {{TWindow::Stored, 5000, 46000, "S"}, {TWindow::Held, 5000, 46000, "H"}}},
        TEntryCase{"EqualScoresAndDatesTwoHeld",
                   0,
                   {{TWindow::Stored, 2000, 46000, "S"},
                    {TWindow::Held, 2000, 46000, "H1"},
                    {TWindow::Held, 2000, 46000, "H2"}}},
        TEntryCase{"BothWindowsTieTheTenthRow",
                   0,
                   {{TWindow::Stored, 1000, 46000, "S"}, {TWindow::Held, 1000, 46001, "H"}}},
        TEntryCase{"ARowBothHoldCountsOnce",
                   0,
                   {{TWindow::Both, 3000, 46000, "A"},
                    {TWindow::Held, 3000, 46001, "H"},
                    {TWindow::Stored, 3000, 46002, "S"}}},
        TEntryCase{"ASavedRowBelowTwoNewerTies",
                   0,
                   {{TWindow::Both, 1000, 46000, "A"},
                    {TWindow::Stored, 1000, 46001, "S"},
                    {TWindow::Held, 1000, 46002, "H"}}},
        TEntryCase{"AClockSetBackKeepsThePlaceItWasGiven",
                   0,
                   {{TWindow::Held, 5000, 25000, "H"}, {TWindow::Stored, 9000, 46000, "S"}}},
        TEntryCase{"AClockSetBackTieKeepsThePlaceItWasGiven",
                   0,
                   {{TWindow::Both, 5000, 46000, "A"},
                    {TWindow::Stored, 5000, 46001, "S"},
                    {TWindow::Held, 5000, 25000, "H"}}},
        TEntryCase{"EqualTimesTheNewerHeldAbove",
                   1,
                   {{TWindow::Stored, 3000, 46000, "S"}, {TWindow::Held, 3000, 46001, "H"}}},
        TEntryCase{"EqualTimesTheUnsavedHeldAboveANewerStored",
                   1,
                   {{TWindow::Held, 10000, 46000, "H"}, {TWindow::Stored, 10000, 46001, "S"}}},
        TEntryCase{"EqualTimesAndDates",
                   1,
                   {{TWindow::Stored, 3000, 46000, "S"}, {TWindow::Held, 3000, 46000, "H"}}}),
    [](const auto& testInfo) { return std::string(testInfo.param.Title); });

// The saving window's run keeps the place its name dialog announced, whether the clock dated
// it before, at or after the rows the store holds: a first start's rows (2000-01-01, 36526)
// and another window's run (46000), entered and saved before. Only a better result that the
// store holds goes above it.
struct TAnnouncedCase {
    const char* Title;
    int Table;
    std::vector<TEntry> StoredRuns; // entered by another window and saved, in this order
    std::int32_t Run;               // the saving window's run: score, or seconds in table 1
    int Announced;                  // the place its name dialog said, from 0
    int Kept;                       // its place in the merged table
};

void PrintTo(const TAnnouncedCase& c, std::ostream* out) {
    *out << c.Title;
}

class MergeKeepsTheAnnouncedPlaceTest : public ::testing::TestWithParam<TAnnouncedCase> {};

TEST_P(MergeKeepsTheAnnouncedPlaceTest, WhateverTheRunIsDated) {
    const auto& c = GetParam();
    const auto m = static_cast<std::size_t>(c.Table);
    THiScore stored = test::DefaultRecord();
    for (const TEntry& entry : c.StoredRuns)
        Enter(stored, c.Table, entry);
    MarkSaved(stored); // read back from the file
    for (const double date : {25000.0, 36526.0, 46000.0, 46001.0}) {
        THiScore held = test::DefaultRecord();
        const int place =
            PlaceRun(held, c.Table, c.Table == 0 ? c.Run : 0, c.Table == 0 ? 0 : c.Run);
        ASSERT_EQ(place, c.Announced);
        Enter(held, c.Table, {TWindow::Held, c.Run, date, "RUN"});
        const THiScore merged = MergeHiScores(held, stored);
        const std::vector<std::string> rows = Rows(merged, c.Table);
        EXPECT_EQ(rows[static_cast<std::size_t>(c.Kept)],
                  Rows(held, c.Table)[static_cast<std::size_t>(c.Announced)])
            << "run dated " << date << "; merged table:\n"
            << ::testing::PrintToString(rows);
        EXPECT_TRUE(merged.Unsaved[m][static_cast<std::size_t>(c.Kept)]) << "run dated " << date;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MergeKeepsTheAnnouncedPlaceTest,
    ::testing::Values(
        TAnnouncedCase{"FirstPlaceTyingAnotherWindowsFirstRow",
                       0,
                       {{TWindow::Stored, 12000, 46000, "S"}},
                       12000,
                       0,
                       0},
        TAnnouncedCase{"TiesTheFirstStartsFirstRow", 0, {}, 10000, 0, 0},
        TAnnouncedCase{"TiesTheTenthRowItPushedOut", 0, {}, 1000, 9, 9},
        TAnnouncedCase{"TiesAnotherWindowsRowThatPushedTheTenthOut",
                       0,
                       {{TWindow::Stored, 1500, 46000, "S"}},
                       1500,
                       9,
                       9},
        TAnnouncedCase{
            "BelowAnotherWindowsBetterRow", 0, {{TWindow::Stored, 13000, 46000, "S"}}, 12000, 0, 1},
        TAnnouncedCase{"StageTableFirstPlaceTyingAnotherWindowsFirstRow",
                       1,
                       {{TWindow::Stored, 500, 46000, "S"}},
                       500,
                       0,
                       0},
        TAnnouncedCase{"StageTableTiesTheTenthRowItPushedOut", 1, {}, 10000, 9, 9}),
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
