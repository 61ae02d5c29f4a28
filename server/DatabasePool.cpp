/*
 * Runs posted jobs on a fixed set of threads that share one queue, guarded by Lock. Post appends a
 * job and wakes one thread; Serve takes jobs from the front and runs each outside the lock on its
 * thread's own connection, opened only when a job needs it. Destruction lets the queued jobs run
 * first, then joins the threads.
 */
#include "DatabasePool.h"

#include <iostream>
#include <memory>

namespace vostral::server {

TDatabasePool::TDatabasePool(std::string url, int threads, TMetrics& metrics)
    : Url(std::move(url)), Counters(metrics) {
    for (int i = 0; i < threads; ++i)
        Threads.emplace_back([this] { Serve(); });
}

TDatabasePool::~TDatabasePool() {
    {
        const std::lock_guard guard(Lock);
        Stopping = true;
    }
    Wake.notify_all();
    for (std::thread& thread : Threads)
        thread.join();
}

void TDatabasePool::Post(TJob job) {
    // Counted before a thread can see the job, so that Serve's decrement cannot come first.
    ++Counters.DatabaseQueue;
    {
        const std::lock_guard guard(Lock);
        Jobs.push_back(std::move(job));
    }
    Wake.notify_one();
}

void TDatabasePool::Serve() {
    std::unique_ptr<pqxx::connection> connection;
    for (;;) {
        TJob job;
        {
            std::unique_lock guard(Lock);
            Wake.wait(guard, [this] { return Stopping || !Jobs.empty(); });
            // Stopping alone does not end the thread: it leaves only once the queue is empty.
            if (Jobs.empty()) return;
            job = std::move(Jobs.front());
            Jobs.pop_front();
        }
        for (int attempt = 0; attempt < 2; ++attempt) {
            try {
                if (!connection || !connection->is_open())
                    connection = std::make_unique<pqxx::connection>(Url);
                job.Run(*connection);
                break;
            } catch (const pqxx::broken_connection& error) {
                connection.reset();
                ++Counters.DatabaseErrors;
                std::cerr << "vostral-server: the database cannot be reached: " << error.what()
                          << '\n';
                // The first break is only counted and logged, then Run is tried again; Fail hears
                // of the second.
                if (attempt == 1) job.Fail(error.what());
            } catch (const std::exception& error) {
                // A connection that cannot even be tried (the job catches its own faults).
                connection.reset();
                ++Counters.DatabaseErrors;
                job.Fail(error.what());
                break;
            }
        }
        --Counters.DatabaseQueue;
    }
}

} // namespace vostral::server
