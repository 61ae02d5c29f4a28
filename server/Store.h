// The server's queries, each run on a database thread with its connection. Every value from
// outside reaches PostgreSQL as a parameter, never as SQL text.
#pragma once

#include "Config.h"
#include "HotTables.h"
#include "ReplayCheck.h"
#include "Tokens.h"

#include <pqxx/pqxx>

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace vostral::server {

struct TPlayer {
    std::int64_t Id = 0;
    std::string Name;
};

// A new player of that name; refused when the name is taken in any case.
std::variant<TPlayer, TRefusal> CreatePlayer(pqxx::connection& db, const std::string& name,
                                             const TDigest& tokenHash);
std::optional<TPlayer> FindPlayer(pqxx::connection& db, const TDigest& tokenHash);

// Issues the second now as a seed to the player, and remembers when; forgets the player's
// seeds issued before forgetBefore.
std::int64_t IssueSeed(pqxx::connection& db, std::int64_t playerId, std::int64_t now,
                       std::int64_t forgetBefore);

struct TSubmitted {
    std::int64_t Id = 0;
    bool Duplicate = false;
    bool Offline = false;
};

// Who submits: a known player, or a new one made in the same transaction as the run's row, so
// that a refused first submission leaves no player behind.
struct TSubmitter {
    std::optional<std::int64_t> Id;
    std::string NewName;
    TDigest NewTokenHash{};
};

// Writes the checked run unless its replay is there already; refuses it when its times cannot
// be.
std::variant<TSubmitted, TRefusal> SubmitRun(pqxx::connection& db, const TSubmitter& submitter,
                                             const TCheckedRun& run,
                                             std::span<const std::uint8_t> replay, std::int64_t now,
                                             const TConfig& config);

struct TTableQuery {
    TRunKind Kind = TRunKind::Normal;
    std::int32_t Day = 0; // for the day's game
    int Offset = 0;
    int Limit = 20;
    std::optional<std::int64_t> PlayerId; // whose place to give as well
};
// The table's rows as JSON, and the player's own best row and place when asked.
std::string ReadTable(pqxx::connection& db, const TTableQuery& query);
// The player's own row as its ',"mine":...' member, for a page cut from a table's top kept hot.
std::string ReadOwnRow(pqxx::connection& db, const TTableQuery& query);
// The table's name in paths and answers: normal, stage, daily.
const char* KindName(TRunKind kind);
// A page's opening up to its rows' bracket: '{"table":"normal","rows":['.
std::string TableHead(TRunKind kind, std::int32_t day);
// The table's first rows, each with its place (THotTables).
TTableTop ReadTableTop(pqxx::connection& db, TRunKind kind, std::int32_t day, int depth);

std::optional<std::vector<std::uint8_t>> ReadReplay(pqxx::connection& db, std::int64_t id);

} // namespace vostral::server
