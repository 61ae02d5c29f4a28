// The day's game: every player gets the same pairs on the same UTC date. Its results are kept
// in a short table of their own, one row a day (the best of that day), newest day first, for
// the last days only; no name, since it is the player's own diary of the days' games.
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
    bool operator==(const TDailyTable&) const = default;
};

// The UTC date of a moment of Unix time, as a count of days (before 1970 negative).
std::int32_t UtcDay(std::int64_t unixSeconds);

// Keeps result in the table: the better of it and the day's row (the higher score, at equal
// score the shorter time), the rows in order, newest day first, and only the days within a week
// of the newest. Returns whether the table changed.
bool KeepDailyResult(TDailyTable& table, const TDailyResult& result);

// The table that keeps both: for each day the better row, within a week of the newest day.
TDailyTable MergeDailyTables(const TDailyTable& held, const TDailyTable& stored);

// The stored form: for each row its day, score and seconds as little-endian 32-bit integers,
// newest day first; nothing for an empty table.
inline constexpr std::size_t DailyRowBytes = 12;
inline constexpr std::size_t DailyTableBytes = DailyRowBytes * TDailyTable::Days;
using TDailyImage = std::array<std::uint8_t, DailyTableBytes>;
// Returns how many bytes of image are the table's.
std::size_t EncodeDailyTable(const TDailyTable& table, TDailyImage& image);
// A damaged value gives what it holds of sense: the whole rows it has, rows with a negative
// score or time left out, each kept as KeepDailyResult keeps it; the bytes of a cut-off row
// are ignored.
TDailyTable DecodeDailyTable(std::span<const std::uint8_t> bytes);

} // namespace vostral
