// The day's game: every player gets the same pairs on the same UTC date. Its results are kept
// in a short table of their own, one row a day (the best of that day), newest day first, for
// the last days only; no name, since it is the player's own diary of the days' games.
//
// The week is counted back from the day of the result kept last, not from the newest day in the
// table: a clock that was a year ahead leaves a row of a day "after" today, and today's result
// must not give way to it. Such a row stays (it was played) until it is a week older than the
// day kept last.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace vostral {

struct TDailyResult {
    std::int32_t Day = 0;   // days since 1970-01-01, in UTC
    std::int32_t Point = 0; // the score
    std::int32_t Time = 0;  // whole seconds of play
    bool operator==(const TDailyResult&) const = default;
};

struct TDailyTable {
    // A week of days: the table keeps only results of the newest day's last seven dates.
    static constexpr int Days = 7;
    std::array<TDailyResult, Days> Rows{};
    int Count = 0; // rows in use, from the first
    // The day of the result kept last (one of the rows' days when there are rows): the week
    // the table keeps ends on it, and the rows of any days after it stay too.
    std::int32_t LastDay = 0;
    bool operator==(const TDailyTable&) const = default;
};

// The UTC date of a moment of Unix time, as a count of days (before 1970 negative).
std::int32_t UtcDay(std::int64_t unixSeconds);

// Keeps result, the result of the day just played, in the table: the better of it and the
// day's row (the higher score, at equal score the shorter time), the rows in order, newest day
// first; the days within a week before the result's day and any days after it stay, and when
// that is more than seven days the oldest other than the result's goes. Returns whether the
// table changed.
bool KeepDailyResult(TDailyTable& table, const TDailyResult& result);

// The table that keeps both: for each day the better row; the day kept last the earlier of the
// two, so that neither window's latest result gives way to a day the other thinks newer.
TDailyTable MergeDailyTables(const TDailyTable& held, const TDailyTable& stored);

// The stored form: for each row its day, score and seconds as little-endian 32-bit integers,
// the row of the day kept last first, then the others newest day first (a table kept before
// the day kept last was known has its newest day first, which was the day its week ended on);
// nothing for an empty table.
inline constexpr std::size_t DailyRowBytes = 12;
inline constexpr std::size_t DailyTableBytes = DailyRowBytes * TDailyTable::Days;
using TDailyImage = std::array<std::uint8_t, DailyTableBytes>;
// Returns how many bytes of image are the table's.
std::size_t EncodeDailyTable(const TDailyTable& table, TDailyImage& image);
// A damaged value gives what it holds of sense: the whole rows it has, rows with a negative
// score or time left out, the first of the others the day kept last, and a table as
// KeepDailyResult leaves one; the bytes of a cut-off row are ignored.
TDailyTable DecodeDailyTable(std::span<const std::uint8_t> bytes);

} // namespace vostral
