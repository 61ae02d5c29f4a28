/*
 * Keeps the best result of each day in a small sorted table and converts it to and from bytes.
 * Merging and decoding both pass their rows one by one through KeepDailyResult, which keeps days
 * unique, newest first and within a week. Rows past Count stay zeroed, because comparing tables
 * compares the whole array.
 */
#include "DailyTable.h"

#include "LittleEndian.h"

#include <algorithm>

namespace vostral {

namespace {

constexpr std::int64_t SecondsPerDay = 86400;

// The better of two results of one day: the higher score, at equal score the quicker game.
bool Better(const TDailyResult& a, const TDailyResult& b) {
    return a.Point != b.Point ? a.Point > b.Point : a.Time < b.Time;
}

} // namespace

std::int32_t UtcDay(std::int64_t unixSeconds) {
    // Division truncates towards zero, so a negative remainder takes one day more: second -1 gives
    // 0 - 1 = day -1, while -86400 gives exactly -1.
    const std::int64_t day =
        unixSeconds / SecondsPerDay - (unixSeconds % SecondsPerDay < 0 ? 1 : 0);
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(day, INT32_MIN, INT32_MAX));
}

bool KeepDailyResult(TDailyTable& table, const TDailyResult& result) {
    // A row can be inserted and trimmed again below, so only comparing with the old table tells
    // whether anything changed.
    const TDailyTable before = table;
    auto rows = std::span(table.Rows).first(static_cast<std::size_t>(table.Count));
    const auto same = std::find_if(rows.begin(), rows.end(),
                                   [&](const TDailyResult& row) { return row.Day == result.Day; });
    if (same != rows.end()) {
        if (Better(result, *same)) *same = result;
        return table != before;
    }
    // Newest day first: the new day goes before the first older one, and the oldest row falls
    // off a full table.
    const auto place = std::find_if(rows.begin(), rows.end(),
                                    [&](const TDailyResult& row) { return row.Day < result.Day; });
    const auto at = static_cast<std::size_t>(place - rows.begin());
    // Older than all rows of a full table; writing at this index would run past the array.
    if (at == TDailyTable::Days) return false;
    table.Count = std::min(table.Count + 1, TDailyTable::Days);
    // Count has already grown. With two rows and at = 0, rows 0 and 1 move to 1 and 2, last one
    // first since the ranges overlap.
    std::copy_backward(table.Rows.begin() + static_cast<std::ptrdiff_t>(at),
                       table.Rows.begin() + table.Count - 1, table.Rows.begin() + table.Count);
    table.Rows[at] = result;
    // Only the newest day's week stays.
    const std::int64_t oldest = std::int64_t{table.Rows[0].Day} - (TDailyTable::Days - 1);
    // With newest day 100, day 94 stays and 93 goes. The 64-bit subtraction can't overflow, and
    // row 0 always ends the loop.
    while (table.Count > 0 && table.Rows[static_cast<std::size_t>(table.Count - 1)].Day < oldest)
        table.Rows[static_cast<std::size_t>(--table.Count)] = TDailyResult{};
    return table != before;
}

TDailyTable MergeDailyTables(const TDailyTable& held, const TDailyTable& stored) {
    TDailyTable merged = held;
    // The week is counted from the newest day of either table, so held rows may drop out too.
    for (int i = 0; i < stored.Count; ++i)
        KeepDailyResult(merged, stored.Rows[static_cast<std::size_t>(i)]);
    return merged;
}

std::size_t EncodeDailyTable(const TDailyTable& table, TDailyImage& image) {
    // Bytes after the returned length are zero; three rows use 36 of the 84.
    image = {};
    std::size_t at = 0;
    for (int i = 0; i < table.Count; ++i, at += DailyRowBytes) {
        const TDailyResult& row = table.Rows[static_cast<std::size_t>(i)];
        PutInt32(image, at, row.Day);
        PutInt32(image, at + 4, row.Point);
        PutInt32(image, at + 8, row.Time);
    }
    return at;
}

TDailyTable DecodeDailyTable(std::span<const std::uint8_t> bytes) {
    TDailyTable table;
    // From 30 bytes two rows are read, as the third would need 36. Input may be unsorted, repeat
    // days or exceed seven rows.
    for (std::size_t at = 0; at + DailyRowBytes <= bytes.size(); at += DailyRowBytes) {
        const TDailyResult row{GetInt32(bytes, at), GetInt32(bytes, at + 4),
                               GetInt32(bytes, at + 8)};
        if (row.Point >= 0 && row.Time >= 0) KeepDailyResult(table, row);
    }
    return table;
}

} // namespace vostral
