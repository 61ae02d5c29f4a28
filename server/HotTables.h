// The top of each table kept hot. Nearly every read is of a table's first pages, and the day's
// game is what every player reads at once, so the first rows of each table (the normal table,
// the stage table, today's table of the day's game) are kept a short while, each already
// written with its place, and any page that lies among them is cut from them. They are dropped
// when this server takes a run of that table, so its submitter sees the run at once; another
// server's run reaches this server's readers within the time to live: the servers still share
// nothing but the database. A player's own row is never kept: each reader asks for it apart.
#pragma once

#include "ReplayCheck.h"

#include <chrono>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vostral::server {

// The first rows of one table, as JSON objects with their places.
struct TTableTop {
    std::vector<std::string> Rows;
    bool Whole = false; // the table has no more rows than these
};

// The rows of a page cut from a table's top, comma-separated; none when the page goes deeper
// than the top and the table has more rows.
std::optional<std::string> PageOf(const TTableTop& top, int offset, int limit);

class THotTables {
public:
    using TClock = std::chrono::steady_clock;
    // How deep the kept rows go: every page that starts among the first thousand places.
    static constexpr int Depth = 1'100;

    explicit THotTables(TClock::duration timeToLive) : TimeToLive(timeToLive) {}

    // What a reader of a page does: serve the page given, read the top again (and then Keep or
    // Abandon it), or read the page itself from the database.
    struct TLook {
        std::optional<std::string> Rows; // the page's rows, comma-separated, when kept
        bool Refresh = false;            // this reader reads the top again for everyone
        std::uint64_t DropsBefore = 0;   // to give back to Keep
    };
    // Only normal and stage tables and today's table of the day's game are kept (day 0 for the
    // first two). While one reader reads the top again, the others are served the top it
    // replaces, unless a run taken has dropped it.
    TLook Look(TRunKind kind, std::int32_t day, int offset, int limit,
               TClock::time_point now = TClock::now());
    void Keep(TRunKind kind, std::int32_t day, TTableTop top, std::uint64_t dropsBefore,
              TClock::time_point now = TClock::now());
    // The reading of the top failed: the next reader tries again.
    void Abandon(TRunKind kind, std::int32_t day);
    // A run of that table was taken: its top is out of date.
    void Drop(TRunKind kind, std::int32_t day);
    // Runs may have been taken unheard: every top is out of date.
    void DropAll();

private:
    struct TKept {
        TTableTop Top;
        bool Have = false;
        bool Refreshing = false;
        TClock::time_point Kept{};
        std::uint64_t Drops = 0;
    };
    using TKey = std::pair<int, std::int32_t>;
    TKept& Table(TRunKind kind, std::int32_t day);

    TClock::duration TimeToLive;
    std::mutex Lock;
    std::map<TKey, TKept> Tables;
};

} // namespace vostral::server
