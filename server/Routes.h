// What each request asks and what it is answered: the endpoints of docs/server.md. The
// answers are worked out on the network thread that read the request, except that replays
// are played on the checking threads and every query runs on the database's threads.
#pragma once

#include "Config.h"
#include "DatabasePool.h"
#include "HotTables.h"
#include "Metrics.h"
#include "RateLimiter.h"
#include "Site.h"
#include "Store.h"

#include <boost/asio/awaitable.hpp>
#include <boost/asio/thread_pool.hpp>
#include <utility> // before Asio: Boost 1.74's awaitable.hpp needs std::exchange

#include <optional>
#include <string>
#include <vector>

namespace vostral::server {

struct TRequest {
    std::string Method;
    std::string Target;
    std::string Authorization;
    std::string Address;
    std::string AcceptEncoding;
    std::string IfNoneMatch;
    std::vector<std::uint8_t> Body;
};

struct TResponse {
    unsigned Status = 200;
    std::string ContentType = "application/json";
    std::string Body;
    int RetryAfter = 0;
    // The site's files: revalidated on every visit (their names stay when their content
    // changes), in the encoding the request takes.
    std::string CacheControl = "no-store";
    std::string ContentEncoding = {};
    std::string ETag = {};
    bool VaryEncoding = false;
    // A site file's bytes, in place of Body: the site outlives every answer.
    const std::string* SiteBody = nullptr;
};

class TRoutes {
public:
    TRoutes(const TConfig& config, TDatabasePool& database, TMetrics& metrics, const TSite& site);
    ~TRoutes();
    boost::asio::awaitable<TResponse> Answer(const TRequest& request);
    // A run taken by any server, heard from the database: that table's top is read again.
    void HeardRun(TRunKind kind, std::int32_t day) { Hot.Drop(kind, day); }
    // Runs may have been taken unheard (the listener's connection broke).
    void MissedRuns() { Hot.DropAll(); }

private:
    TResponse SiteFile(const TRequest& request, const TSiteFile& file) const;
    std::optional<TResponse> NewPlayerLimited(const TRequest& request);
    boost::asio::awaitable<TResponse> Health();
    boost::asio::awaitable<TResponse> CreatePlayer(const TRequest& request);
    boost::asio::awaitable<TResponse> Seed(const TRequest& request);
    boost::asio::awaitable<TResponse> Submit(const TRequest& request, const std::string& query);
    boost::asio::awaitable<TResponse> Table(const std::string& kind, const std::string& query,
                                            const TRequest& request);
    boost::asio::awaitable<TResponse> Replay(const std::string& id);
    // Reads a table's top again for the hot tables; gives this reader's page when it lies in it.
    boost::asio::awaitable<std::optional<std::string>> RefreshTop(const TTableQuery& table,
                                                                  std::uint64_t dropsBefore);

    const TConfig& Config;
    TDatabasePool& Database;
    TMetrics& Metrics;
    const TSite& Site;
    boost::asio::thread_pool Checkers;
    TRateLimiter ByAddress;
    TRateLimiter ByToken;
    THotTables Hot;
};

} // namespace vostral::server
