/*
 * Keeps a small table of daily results and packs it into bytes and back. KeepDailyResult,
 * MergeDailyTables and DecodeDailyTable gather rows into a local array and hand them to Settled,
 * which decides what stays and in what order. LastDay steers that choice but has no field in the
 * stored form: EncodeDailyTable writes that day's row first, and DecodeDailyTable takes the day
 * from the first row it accepts.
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

// The table of lastDay from rows in any order, a day perhaps more than once: each day's best,
// newest first, none older than a week before lastDay, at most Days rows (the oldest going
// first, never lastDay's own).
TDailyTable Settled(std::span<const TDailyResult> rows, std::int32_t lastDay) {
    // Room for the largest input even if no two days are alike: a merge brings up to 14 rows, a
    // new result 8, a decoding 7.
    std::array<TDailyResult, 2 * TDailyTable::Days + 1> days{};
    std::size_t count = 0;
    // Worked out in 64 bits so that a lastDay near the lowest 32-bit value cannot overflow. With
    // lastDay 100 the oldest day kept is 94; days after 100 are not limited here.
    const std::int64_t oldest = std::int64_t{lastDay} - (TDailyTable::Days - 1);
    for (const TDailyResult& row : rows) {
        if (row.Day < oldest) continue;
        const auto in = std::span(days).first(count);
        const auto same = std::find_if(in.begin(), in.end(),
                                       [&](const TDailyResult& r) { return r.Day == row.Day; });
        if (same == in.end())
            days[count++] = row;
        else if (Better(row, *same))
            *same = row;
    }
    const auto in = std::span(days).first(count);
    std::sort(in.begin(), in.end(),
              [](const TDailyResult& a, const TDailyResult& b) { return a.Day > b.Day; });
    TDailyTable table;
    table.LastDay = lastDay;
    const std::size_t keep = std::min<std::size_t>(count, TDailyTable::Days);
    // Beyond seven days the oldest go, except the day kept last, which then takes the last row.
    const bool lastDayBeyond = std::any_of(in.begin() + static_cast<std::ptrdiff_t>(keep), in.end(),
                                           [&](const TDailyResult& r) { return r.Day == lastDay; });
    for (std::size_t i = 0; i < keep; ++i)
        table.Rows[i] = in[i];
    // With lastDay 100 and rows for days 100 to 107, the first seven are 107 to 101. Day 100 then
    // replaces 101 in the last row, and the order still runs newest first.
    if (lastDayBeyond)
        table.Rows[keep - 1] = *std::find_if(
            in.begin(), in.end(), [&](const TDailyResult& r) { return r.Day == lastDay; });
    table.Count = static_cast<int>(keep);
    return table;
}

std::span<const TDailyResult> RowsOf(const TDailyTable& table) {
    return std::span(table.Rows).first(static_cast<std::size_t>(table.Count));
}

} // namespace

std::int32_t UtcDay(std::int64_t unixSeconds) {
    // Division rounds toward zero, so a moment before 1970 with a remainder needs one day less: -1
    // second gives day -1, not 0, while -86400 divides evenly and is -1 already.
    const std::int64_t day =
        unixSeconds / SecondsPerDay - (unixSeconds % SecondsPerDay < 0 ? 1 : 0);
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(day, INT32_MIN, INT32_MAX));
}

bool KeepDailyResult(TDailyTable& table, const TDailyResult& result) {
    std::array<TDailyResult, TDailyTable::Days + 1> rows{};
    const auto held = RowsOf(table);
    std::copy(held.begin(), held.end(), rows.begin());
    rows[held.size()] = result;
    const TDailyTable kept = Settled(std::span(rows).first(held.size() + 1), result.Day);
    // The comparison takes in LastDay, so a result that beats no row still counts as a change when
    // it moves the week.
    const bool changed = kept != table;
    table = kept;
    return changed;
}

TDailyTable MergeDailyTables(const TDailyTable& held, const TDailyTable& stored) {
    // An empty table's LastDay means nothing, and its default of 0 would win the minimum below, so
    // the other table is returned untouched.
    if (stored.Count == 0) return held;
    if (held.Count == 0) return stored;
    std::array<TDailyResult, 2 * TDailyTable::Days> rows{};
    std::copy(RowsOf(held).begin(), RowsOf(held).end(), rows.begin());
    std::copy(RowsOf(stored).begin(), RowsOf(stored).end(),
              rows.begin() + static_cast<std::ptrdiff_t>(held.Count));
    // With last days 100 and 98 the week ends on 98: rows before day 92 go, and day 100 stays as a
    // later one.
    return Settled(std::span(rows).first(static_cast<std::size_t>(held.Count + stored.Count)),
                   std::min(held.LastDay, stored.LastDay));
}

std::size_t EncodeDailyTable(const TDailyTable& table, TDailyImage& image) {
    image = {};
    std::size_t at = 0;
    const auto put = [&](const TDailyResult& row) {
        PutInt32(image, at, row.Day);
        PutInt32(image, at + 4, row.Point);
        PutInt32(image, at + 8, row.Time);
        at += DailyRowBytes;
    };
    for (const TDailyResult& row : RowsOf(table))
        if (row.Day == table.LastDay) put(row);
    for (const TDailyResult& row : RowsOf(table))
        if (row.Day != table.LastDay) put(row);
    return at;
}

TDailyTable DecodeDailyTable(std::span<const std::uint8_t> bytes) {
    std::array<TDailyResult, TDailyTable::Days> rows{};
    std::size_t count = 0;
    // Only whole rows are read: 30 bytes give two, and the last 6 are ignored.
    for (std::size_t at = 0; at + DailyRowBytes <= bytes.size() && count < rows.size();
         at += DailyRowBytes) {
        const TDailyResult row{GetInt32(bytes, at), GetInt32(bytes, at + 4),
                               GetInt32(bytes, at + 8)};
        if (row.Point >= 0 && row.Time >= 0) rows[count++] = row;
    }
    if (count == 0) return {};
    return Settled(std::span(rows).first(count), rows[0].Day);
}

} // namespace vostral
