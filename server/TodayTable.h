// Today's table of the day's game kept hot: the day's game is what every player reads at once,
// so its pages (without a player's own row, which each reader asks for apart) are kept a short
// while and dropped when this server takes a run of the day. Another server's run reaches this
// server's readers within the time to live: the servers still share nothing but the database.
#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

namespace vostral::server {

class TTodayTable {
public:
    using TClock = std::chrono::steady_clock;
    explicit TTodayTable(TClock::duration timeToLive) : TimeToLive(timeToLive) {}

    // The page kept for the day, its offset and its limit, if it is young enough.
    std::optional<std::string> Find(std::int32_t day, int offset, int limit,
                                    TClock::time_point now = TClock::now());
    // How many times the pages were dropped: taken before a page is read from the database,
    // and given back to Keep, so that a page read before a run was taken is not kept after it.
    std::uint64_t Drops();
    void Keep(std::int32_t day, int offset, int limit, std::string page, std::uint64_t dropsBefore,
              TClock::time_point now = TClock::now());
    // A run of the day was taken: every page kept is out of date.
    void Drop();

private:
    struct TPage {
        std::string Text;
        TClock::time_point Kept;
    };
    TClock::duration TimeToLive;
    std::mutex Lock;
    std::int32_t Day = 0;
    std::uint64_t DropCount = 0;
    // By offset and limit; a reader choosing pages at will fills it at most to its bound.
    std::map<std::pair<int, int>, TPage> Pages;
    static constexpr std::size_t MostPages = 64;
};

} // namespace vostral::server
