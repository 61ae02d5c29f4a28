// What the game asks the world tables' server (docs/server.md): the paths of its requests,
// built here once for the window and the page, whose transports send them. Whatever comes from
// the player or from an answer and goes into a path is encoded or checked first, so that it can
// never name another request.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vostral::online {

// The three world tables, in the order the menu lists them.
enum class TWorldTableKind : int { Normal = 0, Stage = 1, Daily = 2 };
inline constexpr int WorldTableKinds = 3;

// The server's address as the player typed it, made the base of every request: "http://" or
// "https://", a host, maybe a port, and no trailing '/'. None for anything else (another
// scheme, a path, a query, spaces or control characters): then no server is configured.
std::optional<std::string> ServerBase(std::string_view typed);

// "/table/normal?offset=0&limit=20" and the like.
std::string TablePath(TWorldTableKind kind, int offset, int limit);

// A run's submission: "/replay" under a token, or "/replay?name=..." for a player's first, the
// name percent-encoded whole (every byte but the unreserved ones). A name far longer than any
// the server takes goes cut to SentNameBytes (at a character's start), still too long for it:
// whole, it could swell the request past the server's limit on headers, and the run would be
// refused for the request in place of the name.
inline constexpr std::size_t SentNameBytes = 512;
std::string SubmitPath(std::optional<std::string_view> firstName);

// The seed of a ranked game.
inline constexpr std::string_view SeedPath = "/seed";
// A page of a hundred rows is some twenty kilobytes: an answer far beyond that is no table's, and
// both editions give it up as it comes.
inline constexpr long MaxAnswerBytes = 1L << 20;

// A row's replay path from an answer, if it is one: "/replay/" and digits, nothing else.
bool IsReplayPath(std::string_view path);

// The Authorization header's value for a token.
std::string BearerValue(std::string_view token);

// Every byte but A-Z a-z 0-9 - . _ ~ as %XX.
std::string PercentEncoded(std::string_view text);

} // namespace vostral::online
