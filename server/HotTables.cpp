/*
 * Keeps the first rows of tables in memory and cuts pages from them. Look answers with a page,
 * asks its caller to read the top again, or leaves the page to the caller. A caller asked to
 * refresh must end with Keep or Abandon, or Refreshing stays set and nobody else is asked. Drop
 * and DropAll empty the tops and raise Drops, by which Keep refuses rows read before the drop.
 */
#include "HotTables.h"

namespace vostral::server {

std::optional<std::string> PageOf(const TTableTop& top, int offset, int limit) {
    const std::size_t first = static_cast<std::size_t>(offset);
    const std::size_t end = first + static_cast<std::size_t>(limit);
    // With 1100 rows kept, offset 1090 and limit 20 end at 1110: none, unless the table is whole,
    // when the page is the 10 rows left.
    if (end > top.Rows.size() && !top.Whole) return std::nullopt;
    std::string page;
    for (std::size_t i = first; i < end && i < top.Rows.size(); ++i) {
        if (i > first) page += ',';
        page += top.Rows[i];
    }
    return page;
}

// Call with Lock held: it may add or erase entries, and the reference points into Tables.
THotTables::TKept& THotTables::Table(TRunKind kind, std::int32_t day) {
    const TKey key{static_cast<int>(kind), kind == TRunKind::Daily ? day : 0};
    // A new day: the day before's table of the day's game is no longer today's.
    if (kind == TRunKind::Daily)
        std::erase_if(Tables, [&](const auto& kept) {
            return kept.first.first == static_cast<int>(TRunKind::Daily) &&
                   kept.first.second != day;
        });
    return Tables[key];
}

THotTables::TLook THotTables::Look(TRunKind kind, std::int32_t day, int offset, int limit,
                                   TClock::time_point now) {
    const std::lock_guard guard(Lock);
    TKept& kept = Table(kind, day);
    if (offset >= Depth) return {};
    const bool fresh = kept.Have && now - kept.Kept < TimeToLive;
    if (!fresh && !kept.Refreshing) {
        kept.Refreshing = true;
        return {std::nullopt, true, kept.Drops};
    }
    if (!kept.Have) return {};
    return {PageOf(kept.Top, offset, limit)};
}

void THotTables::Keep(TRunKind kind, std::int32_t day, TTableTop top, std::uint64_t dropsBefore,
                      TClock::time_point now) {
    const std::lock_guard guard(Lock);
    TKept& kept = Table(kind, day);
    // Cleared before the check below, so that a refused top does not block the next refresh.
    kept.Refreshing = false;
    // Read before a run was taken: it lacks the run.
    if (dropsBefore != kept.Drops) return;
    kept.Top = std::move(top);
    kept.Have = true;
    kept.Kept = now;
}

void THotTables::Abandon(TRunKind kind, std::int32_t day) {
    const std::lock_guard guard(Lock);
    Table(kind, day).Refreshing = false;
}

void THotTables::Drop(TRunKind kind, std::int32_t day) {
    const std::lock_guard guard(Lock);
    TKept& kept = Table(kind, day);
    ++kept.Drops;
    kept.Have = false;
    kept.Top = {};
}

void THotTables::DropAll() {
    const std::lock_guard guard(Lock);
    for (auto& [key, kept] : Tables) {
        ++kept.Drops;
        kept.Have = false;
        kept.Top = {};
    }
}

} // namespace vostral::server
