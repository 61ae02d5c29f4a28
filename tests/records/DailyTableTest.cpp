// The day's games' table: one row a day, the best of that day, newest day first, only the
// week before the day kept last and the days after it; merged between windows as the other
// tables are; read back whatever a damaged value holds.
#include "DailyTable.h"
#include "DefaultRecord.h"
#include "HiScoreMerge.h"

#include <gtest/gtest.h>

#include <cctype>
#include <ostream>
#include <vector>

namespace vostral {

// Stands outside the unnamed namespace because gtest finds PrintTo through the namespace of its
// argument's type, and that lookup does not enter unnamed ones.
void PrintTo(const TDailyResult& row, std::ostream* out) {
    *out << "{day " << row.Day << ", " << row.Point << " points, " << row.Time << " s}";
}

namespace {

// A table as it is kept, its newest day the day kept last unless lastDay says otherwise.
TDailyTable TableOf(const std::vector<TDailyResult>& rows, std::int32_t lastDay = 0) {
    TDailyTable table;
    for (const TDailyResult& row : rows)
        table.Rows[static_cast<std::size_t>(table.Count++)] = row;
    table.LastDay = lastDay != 0 || rows.empty() ? lastDay : rows.front().Day;
    return table;
}

// Returns the used rows only; what lies past Count has to be checked separately.
std::vector<TDailyResult> RowsOf(const TDailyTable& table) {
    return {table.Rows.begin(), table.Rows.begin() + table.Count};
}

// The division has to round down, not towards zero: −1 second belongs to day −1, where plain
// integer division would give 0.
TEST(DailyTableTest, UtcDayCountsWholeDaysOnEitherSideOfTheEpoch) {
    EXPECT_EQ(UtcDay(0), 0);
    EXPECT_EQ(UtcDay(86399), 0);
    EXPECT_EQ(UtcDay(86400), 1);
    EXPECT_EQ(UtcDay(-1), -1);
    EXPECT_EQ(UtcDay(-86400), -1);
    EXPECT_EQ(UtcDay(-86401), -2);
    EXPECT_EQ(UtcDay(1699999199), 19675); // 2023-11-14 21:59:59
}

struct TKeepCase {
    const char* Name;
    std::vector<TDailyResult> Before;
    TDailyResult Result;
    std::vector<TDailyResult> After;
    // What KeepDailyResult must return: true if the result went into the table, false if the table
    // stayed as it was.
    bool Changed;
};

void PrintTo(const TKeepCase& c, std::ostream* out) {
    *out << c.Name;
}

class KeepDailyResultTest : public ::testing::TestWithParam<TKeepCase> {};

TEST_P(KeepDailyResultTest, KeepsTheBestOfEachDayInTheNewestWeek) {
    const TKeepCase& c = GetParam();
    TDailyTable table = TableOf(c.Before);
    EXPECT_EQ(KeepDailyResult(table, c.Result), c.Changed);
    EXPECT_EQ(RowsOf(table), c.After);
    // Rows past Count must be blank again. After the gap case Count is 2, so the last row down to
    // row 2 is checked. The comparison comes before the decrement, so the loop also ends properly
    // for a Count of 0.
    for (std::size_t i = table.Rows.size(); i-- > static_cast<std::size_t>(table.Count);)
        EXPECT_EQ(table.Rows[i], TDailyResult{}) << "row " << i << " is left over";
}

// A full table: seven days in a row, from 100 down to 94, the oldest that still shares a week with
// 100.
const std::vector<TDailyResult> Week{{100, 70, 7}, {99, 60, 6}, {98, 50, 5}, {97, 40, 4},
                                     {96, 30, 3},  {95, 20, 2}, {94, 10, 1}};

INSTANTIATE_TEST_SUITE_P(
    Cases, KeepDailyResultTest,
    ::testing::Values(
        TKeepCase{"first", {}, {100, 5, 9}, {{100, 5, 9}}, true},
        TKeepCase{"better score", {{100, 5, 9}}, {100, 6, 99}, {{100, 6, 99}}, true},
        TKeepCase{"worse score", {{100, 5, 9}}, {100, 4, 1}, {{100, 5, 9}}, false},
        TKeepCase{"same score quicker", {{100, 5, 9}}, {100, 5, 8}, {{100, 5, 8}}, true},
        TKeepCase{"same score slower", {{100, 5, 9}}, {100, 5, 10}, {{100, 5, 9}}, false},
        TKeepCase{"the same again", {{100, 5, 9}}, {100, 5, 9}, {{100, 5, 9}}, false},
        TKeepCase{"a day's best in the middle",
                  Week,
                  {97, 41, 4},
                  {{100, 70, 7},
                   {99, 60, 6},
                   {98, 50, 5},
                   {97, 41, 4},
                   {96, 30, 3},
                   {95, 20, 2},
                   {94, 10, 1}},
                  true},
        TKeepCase{"new day rolls off the oldest",
                  Week,
                  {101, 1, 1},
                  {{101, 1, 1},
                   {100, 70, 7},
                   {99, 60, 6},
                   {98, 50, 5},
                   {97, 40, 4},
                   {96, 30, 3},
                   {95, 20, 2}},
                  true},
        TKeepCase{"a day after a gap rolls off the days before its week",
                  {{100, 1, 1}, {96, 2, 2}, {90, 3, 3}},
                  {103, 4, 4},
                  {{103, 4, 4}, {100, 1, 1}},
                  true},
        TKeepCase{"a missing day goes in its place",
                  {{100, 1, 1}, {98, 2, 2}},
                  {99, 3, 3},
                  {{100, 1, 1}, {99, 3, 3}, {98, 2, 2}},
                  true},
        // A result older than the table's newest day is today's after a clock that was ahead:
        // it is kept, and the days after it stay while there is room.
        TKeepCase{"today after a day a year ahead",
                  {{465, 1, 1}},
                  {100, 9, 9},
                  {{465, 1, 1}, {100, 9, 9}},
                  true},
        TKeepCase{"today below a full table of days ahead",
                  Week,
                  {93, 9, 9},
                  {{100, 70, 7},
                   {99, 60, 6},
                   {98, 50, 5},
                   {97, 40, 4},
                   {96, 30, 3},
                   {95, 20, 2},
                   {93, 9, 9}},
                  true},
        TKeepCase{"a new day after a day ahead rolls off the days before its week",
                  {{465, 1, 1}, {101, 2, 2}, {100, 3, 3}, {95, 4, 4}},
                  {102, 5, 5},
                  {{465, 1, 1}, {102, 5, 5}, {101, 2, 2}, {100, 3, 3}},
                  true}),
    [](const auto& param) {
        std::string name = param.param.Name;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

// Day 100 goes to 20 points although they took longer, and 98 comes from the one table that has
// it. The newest day is 101, so the week starts at 95 and day 90 is dropped.
TEST(DailyTableTest, MergeKeepsTheBetterRowOfEachDayWhicheverWindowHeldIt) {
    const TDailyTable held = TableOf({{100, 10, 5}, {98, 1, 1}});
    const TDailyTable stored = TableOf({{101, 3, 3}, {100, 20, 9}, {99, 7, 7}, {90, 8, 8}});
    const std::vector<TDailyResult> expected{{101, 3, 3}, {100, 20, 9}, {99, 7, 7}, {98, 1, 1}};
    EXPECT_EQ(RowsOf(MergeDailyTables(held, stored)), expected);
    // Swapping the two tables must not change the outcome, as either window may be the one that
    // merges.
    EXPECT_EQ(RowsOf(MergeDailyTables(stored, held)), expected);
}

// A window that kept today's result after a day a year ahead was stored, by itself or by
// another window: the merge keeps both, whichever side is which, and a window that still holds
// the day ahead takes in the other's days since.
TEST(DailyTableTest, MergeKeepsTodayBesideADayAhead) {
    const TDailyTable ahead = TableOf({{465, 1, 1}});
    const TDailyTable today = TableOf({{465, 1, 1}, {101, 2, 2}, {100, 3, 3}}, 101);
    const std::vector<TDailyResult> expected{{465, 1, 1}, {101, 2, 2}, {100, 3, 3}};
    for (const auto& [held, stored] : {std::pair{today, ahead}, std::pair{ahead, today}}) {
        const TDailyTable merged = MergeDailyTables(held, stored);
        EXPECT_EQ(RowsOf(merged), expected);
        EXPECT_EQ(merged.LastDay, 101);
    }
}

TEST(DailyTableTest, TheRecordsMergeCarriesTheDayTable) {
    THiScore held = test::DefaultRecord();
    THiScore stored = test::DefaultRecord();
    // Each side holds a day the other lacks, so taking over just one side's table would fail.
    held.Daily = TableOf({{100, 10, 5}});
    stored.Daily = TableOf({{99, 4, 4}});
    EXPECT_EQ(RowsOf(MergeHiScores(held, stored).Daily),
              (std::vector<TDailyResult>{{100, 10, 5}, {99, 4, 4}}));
}

TEST(DailyTableTest, StoredFormRoundTrips) {
    // Covers a row of zero points and seconds and the largest 32-bit score. Day 19670 is five days
    // before the newest, so decoding must not drop it as too old.
    const TDailyTable table = TableOf({{19675, 1234, 56}, {19674, 0, 0}, {19670, 2147483647, 7}});
    TDailyImage image{};
    const std::size_t length = EncodeDailyTable(table, image);
    ASSERT_EQ(length, 3 * DailyRowBytes);
    EXPECT_EQ(image[0], 0xDB); // 19675 = 0x4CDB, lowest byte first
    EXPECT_EQ(image[1], 0x4C);
    // Only the bytes written are handed on, as the length is what tells the decoder how many rows
    // there are.
    EXPECT_EQ(DecodeDailyTable(std::span(image).first(length)), table);
    EXPECT_EQ(EncodeDailyTable(TDailyTable{}, image), 0u);
}

// The day kept last is stored first, so that a table read again still counts its week from
// today and not from a day a clock that was ahead left above it.
TEST(DailyTableTest, TheStoredFormKeepsTheDayKeptLast) {
    TDailyTable table = TableOf({{465, 1, 1}});
    KeepDailyResult(table, {100, 2, 2});
    KeepDailyResult(table, {99, 3, 3}); // the clock set back once more
    TDailyImage image{};
    const std::size_t length = EncodeDailyTable(table, image);
    ASSERT_EQ(length, 3 * DailyRowBytes);
    EXPECT_EQ(image[0], 99);
    const TDailyTable read = DecodeDailyTable(std::span(image).first(length));
    EXPECT_EQ(read, table);
    EXPECT_EQ(RowsOf(read), (std::vector<TDailyResult>{{465, 1, 1}, {100, 2, 2}, {99, 3, 3}}));
}

struct TDamagedCase {
    const char* Name;
    std::vector<std::uint8_t> Bytes;
    std::vector<TDailyResult> Rows;
};

// Builds the stored form without EncodeDailyTable, so rows no proper table would hold can be
// written too. Each row is 12 bytes: day, points and time, four bytes each, lowest first. The cast
// to unsigned turns −1 into four 0xFF bytes.
std::vector<std::uint8_t> BytesOf(const std::vector<TDailyResult>& rows) {
    std::vector<std::uint8_t> bytes;
    for (const TDailyResult& row : rows)
        for (const std::int32_t value : {row.Day, row.Point, row.Time})
            for (int i = 0; i < 4; ++i)
                bytes.push_back(
                    static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> (8 * i)));
    return bytes;
}

// Works on its own copy. Of two rows' 24 bytes, a size of 20 leaves one whole row and 8 bytes of
// the next.
std::vector<std::uint8_t> Cut(std::vector<std::uint8_t> bytes, std::size_t size) {
    bytes.resize(size);
    return bytes;
}

// Whatever a damaged value holds, what is read is a table as KeepDailyResult leaves one.
TEST(DailyTableTest, DamagedValuesGiveWhatSenseTheyHold) {
    const std::vector<TDamagedCase> cases{
        {"empty", {}, {}},
        {"cut inside the first row", Cut(BytesOf({{100, 1, 1}}), 11), {}},
        {"cut inside the second row", Cut(BytesOf({{100, 1, 1}, {99, 2, 2}}), 20), {{100, 1, 1}}},
        {"out of order",
         BytesOf({{98, 1, 1}, {100, 2, 2}, {99, 3, 3}}),
         {{100, 2, 2}, {99, 3, 3}, {98, 1, 1}}},
        {"a day twice", BytesOf({{100, 1, 9}, {100, 5, 9}}), {{100, 5, 9}}},
        {"negative score or time", BytesOf({{100, -1, 1}, {99, 1, -1}, {98, 1, 1}}), {{98, 1, 1}}},
        {"days older than the newest week", BytesOf({{100, 1, 1}, {50, 1, 1}}), {{100, 1, 1}}},
        {"a day kept last below a day ahead",
         BytesOf({{50, 1, 1}, {100, 2, 2}, {45, 3, 3}, {40, 4, 4}}),
         {{100, 2, 2}, {50, 1, 1}, {45, 3, 3}}},
    };
    for (const TDamagedCase& c : cases)
        EXPECT_EQ(RowsOf(DecodeDailyTable(c.Bytes)), c.Rows) << c.Name;
}

} // namespace
} // namespace vostral
