/*
 * Keeps one day's pages in a map under a single mutex. A reader that finds no page takes the drop
 * count, reads the database, then offers the page with that count.
 */
#include "TodayTable.h"

namespace vostral::server {

std::optional<std::string> TTodayTable::Find(std::int32_t day, int offset, int limit,
                                             TClock::time_point now) {
    const std::lock_guard guard(Lock);
    if (day != Day) return std::nullopt;
    const auto page = Pages.find({offset, limit});
    // A page exactly TimeToLive old already counts as expired; it stays until replaced or cleared.
    if (page == Pages.end() || now - page->second.Kept >= TimeToLive) return std::nullopt;
    return page->second.Text;
}

std::uint64_t TTodayTable::Drops() {
    const std::lock_guard guard(Lock);
    return DropCount;
}

void TTodayTable::Keep(std::int32_t day, int offset, int limit, std::string page,
                       std::uint64_t dropsBefore, TClock::time_point now) {
    const std::lock_guard guard(Lock);
    // Count 3 before the read and 4 now means a run came between, so the page may lack it.
    if (dropsBefore != DropCount) return;
    // A new day: yesterday's pages are no longer today's.
    if (day != Day) {
        Pages.clear();
        Day = day;
    }
    if (Pages.size() >= MostPages && !Pages.contains({offset, limit})) Pages.clear();
    Pages[{offset, limit}] = {std::move(page), now};
}

void TTodayTable::Drop() {
    const std::lock_guard guard(Lock);
    ++DropCount;
    Pages.clear();
}

} // namespace vostral::server
