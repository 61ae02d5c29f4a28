// vostral-server: the world tables of Vostral (docs/server.md).
#include "Config.h"
#include "DatabasePool.h"
#include "HttpServer.h"
#include "Metrics.h"
#include "Routes.h"
#include "RunNotices.h"
#include "Schema.h"
#include "Site.h"

#include <csignal>
#include <iostream>
#include <string_view>
#include <thread>
#include <vector>

// Reads the arguments, brings the schema up to date, then builds metrics, pool, routes, feed,
// listener and HTTP server in the order in which each needs the ones before it. It runs until a
// signal stops the server. The exit status is 2 for bad arguments, 1 for a failure while starting
// or running, and 0 otherwise.
int main(int argc, char** argv) {
    namespace server = vostral::server;
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    const server::TConfigResult read = server::ReadConfig(args);
    if (read.Error) {
        std::cerr << "vostral-server: " << *read.Error << '\n';
        return 2;
    }
    if (read.Help) {
        std::cout << server::ConfigHelp();
        return 0;
    }
    if (read.Version) {
        std::cout << "vostral-server " VOSTRAL_VERSION "\n";
        return 0;
    }
    const server::TConfig& config = read.Config;
    // Stopped by a signal: the connections are dropped, the pools finish what they hold. Blocked
    // before any thread starts, so that every thread inherits the mask and one waits for it.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    try {
        {
            // The migration has a connection and a scope of its own: the schema is ready, and this
            // connection closed, before the pool below is made.
            pqxx::connection connection(config.Database);
            const int version = server::MigrateSchema(connection);
            std::cerr << "vostral-server: the database's schema is at version " << version << '\n';
        }
        server::TSite site;
        // With no site configured the default TSite stays, and the routes still get a valid
        // reference.
        if (!config.Site.empty()) {
            site = server::TSite::Load(config.Site);
            std::cerr << "vostral-server: serving " << site.Count() << " files of the site "
                      << config.Site << '\n';
        }
        server::TMetrics metrics;
        server::TDatabasePool database(config.Database, config.DatabaseThreads, metrics);
        server::TRoutes routes(config, database, metrics, site);
        server::TLiveFeed live(metrics);
        // Its callbacks hold references to routes and live, so it is declared after both and
        // destroyed before them.
        const server::TRunListener listener(
            config.Database,
            [&](const server::TRunNotice& run) {
                // The routes hear of the run before the feed does, since a client told of it may
                // ask for the table at once.
                routes.HeardRun(run.Kind, run.Day);
                live.Publish("{\"run\":" + run.Json + "}");
            },
            [&] { routes.MissedRuns(); });
        server::THttpServer http(config, routes, live, metrics);
        // sigwait takes the blocked signal on an ordinary thread, so Stop is not bound by what a
        // signal handler may call.
        std::thread waiter([&] {
            int signal = 0;
            sigwait(&signals, &signal);
            http.Stop();
        });
        std::cerr << "vostral-server: listening on http://" << config.Address << ':' << http.Port()
                  << '\n';
        http.Run();
        waiter.join();
    } catch (const pqxx::broken_connection& error) {
        // broken_connection derives from std::exception, so its handler has to stand first to be
        // reached.
        std::cerr << "vostral-server: cannot reach the database " << config.Database << ": "
                  << error.what() << '\n';
        return 1;
    } catch (const std::exception& error) {
        std::cerr << "vostral-server: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
