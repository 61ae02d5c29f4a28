/*
 * Answers the HTTP requests. Answer serves metrics and site files first, then spends from the
 * address's bucket and hands the request to its endpoint's coroutine. These check the input and
 * the token, and send SQL to the database's pool and replays to Checkers, so that a network thread
 * waits for neither. Table pages are cut from Hot, which RefreshTop fills and an accepted run
 * drops. Refusals travel as values and become JSON errors; a broken database connection travels as
 * an exception, which Answer turns into a 503.
 */
#include "Routes.h"

#include "Json.h"
#include "Offload.h"
#include "PlayerName.h"
#include "Query.h"
#include "ReplayCheck.h"
#include "Schema.h"
#include "Store.h"
#include "Tokens.h"

#include <charconv>
#include <chrono>
#include <variant>

namespace vostral::server {

namespace asio = boost::asio;

namespace {

TResponse Error(unsigned status, std::string_view code, std::string_view message) {
    return {status, "application/json", JsonError(code, message)};
}

TResponse Refusal(const TRefusal& refusal) {
    return Error(refusal.Status, refusal.Code, refusal.Message);
}

// 429 with the limit that was reached and when to come back.
TResponse Limited(TMetrics& metrics, int wait, const std::string& limit) {
    // Counted here, so that a caller refusing for a limit need not remember to.
    ++metrics.RateLimited;
    TResponse limited = Error(
        429, "rate_limited", "too many " + limit + "; try again in " + std::to_string(wait) + " s");
    limited.RetryAfter = wait;
    return limited;
}

TResponse DatabaseDown() {
    return Error(503, "database_unavailable", "the database cannot be reached; try again later");
}

// Seconds since 1970 by the wall clock, as days and start times are reckoned from it. The rate
// limiters use the steady clock instead.
std::int64_t Now() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

// The whole text must be the number: an empty text, "12a", " 12", "+12" and a value too large for
// T all give none.
template <typename T>
std::optional<T> Number(std::string_view text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// YYYY-MM-DD as a UTC day number.
std::optional<std::int32_t> DayOf(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    const auto year = Number<int>(text.substr(0, 4));
    const auto month = Number<unsigned>(text.substr(5, 2));
    const auto day = Number<unsigned>(text.substr(8, 2));
    if (!year || !month || !day) return std::nullopt;
    const std::chrono::year_month_day date{std::chrono::year{*year}, std::chrono::month{*month},
                                           std::chrono::day{*day}};
    // The parts may be numbers and still no date: 2023-02-30 is refused here.
    if (!date.ok()) return std::nullopt;
    // Counted from 1970-01-01 as day 0, so 1970-02-01 is 31.
    return static_cast<std::int32_t>(std::chrono::sys_days{date}.time_since_epoch().count());
}

using TFound = std::optional<TPlayer>;

} // namespace

// The address's rate is per second and the token's per minute. ByToken holds the buckets for new
// players as well, under keys of their own.
TRoutes::TRoutes(const TConfig& config, TDatabasePool& database, TMetrics& metrics,
                 const TSite& site)
    : Config(config), Database(database), Metrics(metrics), Site(site),
      Checkers(static_cast<std::size_t>(config.CheckThreads)),
      ByAddress(config.AddressRate, config.AddressBurst, std::chrono::seconds(1)),
      ByToken(config.TokenRate, config.TokenBurst, std::chrono::minutes(1)),
      // A second: what a reader of another server's run may wait for it.
      Hot(std::chrono::seconds(1)) {}

TRoutes::~TRoutes() {
    // Waits for the replay checks already posted, before any member is destroyed.
    Checkers.join();
}

// The coroutines keep a reference to the request while they are suspended, so the caller must hold
// it until the answer is there. A known path with the wrong method falls through to the 404 at the
// end.
asio::awaitable<TResponse> TRoutes::Answer(const TRequest& request) {
    const TTarget target = SplitTarget(request.Target);
    const std::string& path = target.Path;
    // The metrics answer whoever asks, so that a flood cannot hide itself from them; they cost
    // no query. Everything else, the health's query too, spends from the address's bucket.
    if (path == "/metrics" && request.Method == "GET")
        co_return TResponse{200, "text/plain; version=0.0.4", Metrics.Text()};
    // The site's files cost a lookup and no query, and a first visit asks for a score of them
    // at once: they spend from no bucket.
    if (request.Method == "GET" || request.Method == "HEAD")
        if (const TSiteFile* file = Site.Find(path)) co_return SiteFile(request, *file);
    // Take gives 0 when the request may go on, so any other value is the seconds to wait.
    if (const int wait = ByAddress.Take(request.Address))
        co_return Limited(Metrics, wait,
                          "requests from your address (" +
                              std::to_string(static_cast<int>(Config.AddressRate)) + " a second)");
    // The endpoints are awaited inside the try, not just called: their exceptions come out at the
    // co_await. Only a broken connection is answered here; other exceptions go on to the caller.
    try {
        if (request.Method == "GET" && path == "/health") co_return co_await Health();
        if (request.Method == "POST" && path == "/player") co_return co_await CreatePlayer(request);
        if (request.Method == "POST" && path == "/seed") co_return co_await Seed(request);
        if (request.Method == "POST" && path == "/replay")
            co_return co_await Submit(request, target.Query);
        // "/table/" has 7 characters, so "/table/daily" leaves "daily". The temporary string lives
        // until the awaited call is done, which is what lets Table take it by reference.
        if (request.Method == "GET" && path.starts_with("/table/"))
            co_return co_await Table(path.substr(7), target.Query, request);
        if (request.Method == "GET" && path.starts_with("/replay/"))
            co_return co_await Replay(path.substr(8));
    } catch (const pqxx::broken_connection&) {
        co_return DatabaseDown();
    }
    co_return Error(404, "not_found", "no such endpoint: " + request.Method + " " + path);
}

TResponse TRoutes::SiteFile(const TRequest& request, const TSiteFile& file) const {
    TResponse answer;
    answer.ContentType = file.ContentType;
    // A client may keep the file, but must ask again before each use; the ETag then lets it be
    // told that nothing changed.
    answer.CacheControl = "no-cache";
    // The body depends on the Accept-Encoding sent, and a shared cache has to know that.
    answer.VaryEncoding = true;
    const TSiteAnswer chosen = Represent(file, request.AcceptEncoding);
    answer.ETag = chosen.ETag;
    if (chosen.Encoding != TEncoding::Identity)
        answer.ContentEncoding = EncodingName(chosen.Encoding);
    // The ETag and the other headers are set before this, so that a 304 carries them too, without
    // a body.
    if (NotModified(request.IfNoneMatch, file)) {
        answer.Status = 304;
        return answer;
    }
    answer.SiteBody = chosen.Body;
    return answer;
}

asio::awaitable<TResponse> TRoutes::Health() {
    // Any failure counts as down here, not just a lost connection: a missing schema_versions table
    // gives a 503 as well.
    try {
        const auto work = [](pqxx::connection& db) {
            pqxx::read_transaction read(db);
            return read.exec1("select coalesce(max(version), 0) from schema_versions")[0].as<int>();
        };
        const int version = co_await OnDatabase<int>(Database, work);
        co_return TResponse{200, "application/json",
                            "{\"status\":\"ok\",\"schema\":" + std::to_string(version) + "}"};
    } catch (const std::exception&) {
        co_return DatabaseDown();
    }
}

// New players from one address spend from a bucket of the writes' size, so that nobody takes a
// world of names in a day.
std::optional<TResponse> TRoutes::NewPlayerLimited(const TRequest& request) {
    // The words before the address keep this bucket apart from those of the writes, whose keys are
    // a token's hash in hex.
    const int wait = ByToken.Take("new players from " + request.Address);
    if (wait == 0) return std::nullopt;
    return Limited(Metrics, wait,
                   "new players from your address (" +
                       std::to_string(static_cast<int>(Config.TokenRate)) + " a minute)");
}

asio::awaitable<TResponse> TRoutes::CreatePlayer(const TRequest& request) {
    const std::string name =
        TrimmedName({reinterpret_cast<const char*>(request.Body.data()), request.Body.size()});
    // The name is checked before the bucket, so a mistyped name costs none of the address's new
    // players.
    if (auto problem = NameProblem(name)) co_return Error(400, "bad_name", *problem);
    if (auto limited = NewPlayerLimited(request)) co_return *limited;
    // The work gets only the hash. The token itself goes out in the answer below and nowhere else
    // from here.
    const std::string token = NewToken();
    const TDigest hash = TokenHash(token);
    const auto work = [name, hash](pqxx::connection& db) {
        // Qualified, because the member of the same name would hide the free function.
        return server::CreatePlayer(db, name, hash);
    };
    const auto made = co_await OnDatabase<std::variant<TPlayer, TRefusal>>(Database, work);
    if (const auto* refusal = std::get_if<TRefusal>(&made)) co_return Refusal(*refusal);
    const TPlayer& player = std::get<TPlayer>(made);
    co_return TResponse{201, "application/json",
                        "{\"id\":" + std::to_string(player.Id) + ",\"name\":" +
                            JsonString(player.Name) + ",\"token\":" + JsonString(token) + "}"};
}

// In each coroutine below the work handed to another thread is a named local: GCC 12
// destroys a closure made inside a co_await's expression twice.

// The player whose token the request carries: none when it carries none. Refusals for a token
// that is no token, one that writes too often, or one no player has.
struct TWho {
    // At most one of the two is set, and neither when the request carries no token. Callers look
    // at Refused first.
    std::optional<TPlayer> Player;
    std::optional<TResponse> Refused;
};

static asio::awaitable<TWho> Identify(const TRequest& request, TDatabasePool& database,
                                      TRateLimiter& limiter, TMetrics& metrics,
                                      const TConfig& config, bool write) {
    if (request.Authorization.empty()) co_return TWho{};
    const auto token = BearerToken(request.Authorization);
    if (!token)
        co_return TWho{{},
                       Error(401, "bad_authorization",
                             "the Authorization header is not \"Bearer\" and a token")};
    const TDigest hash = TokenHash(*token);
    if (write) {
        // Spent before the player is looked up, so a token over its limit costs no query.
        if (const int wait = limiter.Take(Hex(hash)))
            co_return TWho{{},
                           Limited(metrics, wait,
                                   "writes under your token (" +
                                       std::to_string(static_cast<int>(config.TokenRate)) +
                                       " a minute)")};
    }
    const auto work = [hash](pqxx::connection& db) { return FindPlayer(db, hash); };
    const TFound found = co_await OnDatabase<TFound>(database, work);
    if (!found) co_return TWho{{}, Error(401, "unknown_token", "no player has this token")};
    co_return TWho{found, {}};
}

// Counts as a write, so seeds and submissions spend from the same bucket of the token.
asio::awaitable<TResponse> TRoutes::Seed(const TRequest& request) {
    const TWho who = co_await Identify(request, Database, ByToken, Metrics, Config, true);
    if (who.Refused) co_return *who.Refused;
    if (!who.Player)
        co_return Error(401, "token_needed", "a seed is issued to a player: send your token");
    const std::int64_t playerId = who.Player->Id;
    const std::int64_t now = Now();
    // The oldest start still of use, with the clock's slack allowed for. For example, with now at
    // 1000000, an age of 86400 and a slack of 300, it is 913300.
    const std::int64_t forgetBefore = now - Config.MaxStartAgeSeconds - Config.ClockSlackSeconds;
    const auto work = [playerId, now, forgetBefore](pqxx::connection& db) {
        return IssueSeed(db, playerId, now, forgetBefore);
    };
    const std::int64_t seed = co_await OnDatabase<std::int64_t>(Database, work);
    co_return TResponse{200, "application/json", "{\"seed\":" + std::to_string(seed) + "}"};
}

// Finds or prepares the submitter, has the replay played again, writes the run, then answers. The
// cheap refusals come first, so that a request without a usable token or name does not reach the
// replay check.
asio::awaitable<TResponse> TRoutes::Submit(const TRequest& request, const std::string& query) {
    const TWho who = co_await Identify(request, Database, ByToken, Metrics, Config, true);
    if (who.Refused) co_return *who.Refused;
    TSubmitter submitter;
    std::string token;
    if (who.Player) {
        submitter.Id = who.Player->Id;
    } else {
        // A first submission makes the player: its name comes with it.
        const auto name = QueryValue(query, "name");
        // None also when the name's escapes are broken, so that gets the same answer as no name.
        if (!name)
            co_return Error(401, "token_needed",
                            "send your token, or a name (?name=) for your first submission");
        submitter.NewName = TrimmedName(*name);
        if (auto problem = NameProblem(submitter.NewName))
            co_return Error(400, "bad_name", *problem);
        if (auto limited = NewPlayerLimited(request)) co_return *limited;
        token = NewToken();
        // Nothing is written yet: the new player's name and hash travel in submitter to SubmitRun,
        // after the replay has passed.
        submitter.NewTokenHash = TokenHash(token);
    }
    const std::vector<std::uint8_t>& body = request.Body;
    // Held by reference, not copied: the body belongs to the request, which outlives this
    // suspended coroutine.
    const auto check = [&body] { return CheckReplay(body); };
    const auto checked = co_await OnPool<std::variant<TCheckedRun, TRefusal>>(Checkers, check);
    if (const auto* refusal = std::get_if<TRefusal>(&checked)) {
        ++Metrics.Refused;
        co_return Refusal(*refusal);
    }
    const TCheckedRun run = std::get<TCheckedRun>(checked);
    const std::int64_t now = Now();
    const TConfig& config = Config;
    // The references point into this coroutine's frame, which waits for the result. The pool may
    // run the work a second time after a broken connection, so it must not use up what it refers
    // to.
    const auto work = [&](pqxx::connection& db) {
        return SubmitRun(db, submitter, run, body, now, config);
    };
    const auto written = co_await OnDatabase<std::variant<TSubmitted, TRefusal>>(Database, work);
    if (const auto* refusal = std::get_if<TRefusal>(&written)) {
        ++Metrics.Refused;
        co_return Refusal(*refusal);
    }
    const TSubmitted& row = std::get<TSubmitted>(written);
    ++(row.Duplicate ? Metrics.Duplicates : Metrics.Accepted);
    // The kept top no longer holds what the table does. A duplicate changed no table and leaves
    // it.
    if (!row.Duplicate) Hot.Drop(run.Kind, static_cast<std::int32_t>(run.Day));
    // The time is given in whole seconds, rounded down: 61999 ms is sent as 61.
    std::string answer = "{\"id\":" + std::to_string(row.Id) + ",\"replay\":\"/replay/" +
                         std::to_string(row.Id) +
                         "\",\"duplicate\":" + (row.Duplicate ? "true" : "false") +
                         ",\"offline\":" + (row.Offline ? "true" : "false") +
                         ",\"score\":" + std::to_string(run.Score) +
                         ",\"time\":" + std::to_string(run.TotalTimeMs / 1000);
    // A duplicate made no player: the row is its first submitter's.
    if (!token.empty() && !row.Duplicate) answer += ",\"token\":" + JsonString(token);
    answer += "}";
    co_return TResponse{row.Duplicate ? 200U : 201U, "application/json", answer};
}

// Checks the table's name and parameters, then the token, and only then reads. The page comes
// either from the top in Hot, with the reader's own row added, or whole from ReadTable.
asio::awaitable<TResponse> TRoutes::Table(const std::string& kind, const std::string& query,
                                          const TRequest& request) {
    TTableQuery table;
    if (kind == "normal") {
        table.Kind = TRunKind::Normal;
    } else if (kind == "stage") {
        table.Kind = TRunKind::Stage;
    } else if (kind == "daily") {
        table.Kind = TRunKind::Daily;
    } else {
        co_return Error(404, "not_found", "no such table: " + kind + " (normal, stage, daily)");
    }
    // Today in UTC unless the query names a day: 172800 seconds after the epoch is day 2.
    table.Day = static_cast<std::int32_t>(Now() / 86400);
    if (const auto day = QueryValue(query, "day")) {
        const auto parsed = DayOf(*day);
        if (!parsed) co_return Error(400, "bad_day", "the day is not a date YYYY-MM-DD");
        table.Day = *parsed;
    }
    if (const auto offset = QueryValue(query, "offset")) {
        const auto parsed = Number<int>(*offset);
        // Deeper pages read the index that far: a player's own place comes with "mine".
        if (!parsed || *parsed < 0 || *parsed > 100'000)
            co_return Error(400, "bad_offset", "the offset is not a count from 0 to 100000");
        table.Offset = *parsed;
    }
    if (const auto limit = QueryValue(query, "limit")) {
        const auto parsed = Number<int>(*limit);
        if (!parsed || *parsed < 1 || *parsed > 100)
            co_return Error(400, "bad_limit", "the limit is not a count from 1 to 100");
        table.Limit = *parsed;
    }
    // Not a write, so reading spends nothing from the token's bucket. A token is optional here,
    // but a bad one is still refused.
    const TWho who = co_await Identify(request, Database, ByToken, Metrics, Config, false);
    if (who.Refused) co_return *who.Refused;
    if (who.Player) table.PlayerId = who.Player->Id;
    // The normal and stage tables and today's table of the day's game are cut from their top
    // kept hot (one reader reads it again when it is old); other days and deep pages are read.
    const bool hot = table.Kind != TRunKind::Daily || table.Day == Now() / 86400;
    // Stays empty when the kept top cannot give the page; the table is then read directly below.
    std::optional<std::string> rows;
    if (hot) {
        THotTables::TLook look = Hot.Look(table.Kind, table.Day, table.Offset, table.Limit);
        rows = std::move(look.Rows);
        // The reader told to refresh gets the rows just read in place of those looked up.
        // DropsBefore was taken before the read and goes along, to be handed back to Hot with the
        // new top.
        if (look.Refresh) rows = co_await RefreshTop(table, look.DropsBefore);
    }
    if (!rows) {
        const auto work = [table](pqxx::connection& db) { return ReadTable(db, table); };
        std::string body = co_await OnDatabase<std::string>(Database, work);
        co_return TResponse{200, "application/json", std::move(body)};
    }
    std::string body = TableHead(table.Kind, table.Day) + *rows + "]";
    // The kept rows are shared by all readers, so what belongs to one player is read for that
    // player and put after the rows' closing bracket.
    if (table.PlayerId) {
        const auto work = [table](pqxx::connection& db) { return ReadOwnRow(db, table); };
        body += co_await OnDatabase<std::string>(Database, work);
    }
    co_return TResponse{200, "application/json", body + "}"};
}

// Reads the top for the reader whom Look chose, and must end in either Keep or Abandon for that
// table. None means that the page lies outside the top, and Table then reads it directly.
asio::awaitable<std::optional<std::string>> TRoutes::RefreshTop(const TTableQuery& table,
                                                                std::uint64_t dropsBefore) {
    const TRunKind kind = table.Kind;
    const std::int32_t day = table.Day;
    const auto work = [kind, day](pqxx::connection& db) {
        return ReadTableTop(db, kind, day, THotTables::Depth);
    };
    TTableTop top;
    try {
        top = co_await OnDatabase<TTableTop>(Database, work);
    } catch (...) {
        // Gives the refresh up, so that the table does not go on waiting for a reader that failed.
        // The exception still goes on to Answer.
        Hot.Abandon(kind, day);
        throw;
    }
    // This reader's page from the top just read, then the top kept for the others.
    std::optional<std::string> rows = PageOf(top, table.Offset, table.Limit);
    // Comes after the page is cut, because the top is moved away here.
    Hot.Keep(kind, day, std::move(top), dropsBefore);
    co_return rows;
}

asio::awaitable<TResponse> TRoutes::Replay(const std::string& id) {
    const auto number = Number<std::int64_t>(id);
    // Something that is no positive number gets the same 404 as an id that has no replay, and
    // costs no query.
    if (!number || *number <= 0) co_return Error(404, "not_found", "no replay " + id);
    using TBytes = std::optional<std::vector<std::uint8_t>>;
    const std::int64_t wanted = *number;
    const auto work = [wanted](pqxx::connection& db) { return ReadReplay(db, wanted); };
    const TBytes bytes = co_await OnDatabase<TBytes>(Database, work);
    if (!bytes) co_return Error(404, "not_found", "no replay " + id);
    // The string is made with its length, so zero bytes in the replay are kept.
    co_return TResponse{200, "application/vnd.vostral.replay",
                        std::string(bytes->begin(), bytes->end())};
}

} // namespace vostral::server
