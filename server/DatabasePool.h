// The database's own threads, each with its connection: every query runs here, never on a
// network thread. A job that finds its connection broken gets a new one and runs once more
// (a restarted PostgreSQL costs the requests of that moment a retry, not the server).
#pragma once

#include "Metrics.h"

#include <pqxx/pqxx>

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace vostral::server {

class TDatabasePool {
public:
    // Run does the work and catches what it throws, except pqxx::broken_connection, after
    // which it is run once more on a new connection; Fail hears why when that breaks too.
    struct TJob {
        std::function<void(pqxx::connection&)> Run;
        std::function<void(const std::string& why)> Fail;
    };

    TDatabasePool(std::string url, int threads, TMetrics& metrics);
    ~TDatabasePool();
    TDatabasePool(const TDatabasePool&) = delete;
    TDatabasePool& operator=(const TDatabasePool&) = delete;

    // Runs job on one of the pool's threads.
    void Post(TJob job);

private:
    void Serve();
    std::string Url;
    TMetrics& Counters;
    std::mutex Lock;
    std::condition_variable Wake;
    std::deque<TJob> Jobs;
    bool Stopping = false;
    std::vector<std::thread> Threads;
};

} // namespace vostral::server
