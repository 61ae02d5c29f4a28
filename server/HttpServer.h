// The network side: accepts connections up to the limit, reads each request within the read
// timeout and the body limit, hands it to the routes and writes one log line per request.
#pragma once

#include "Config.h"
#include "LiveFeed.h"
#include "Metrics.h"
#include "Routes.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <utility> // before Asio: Boost 1.74's awaitable.hpp needs std::exchange

#include <cstdint>
#include <string>
#include <string_view>

namespace vostral::server {

class THttpServer {
public:
    // A request to upgrade at /live becomes a client of the live feed.
    THttpServer(const TConfig& config, TRoutes& routes, TLiveFeed& live, TMetrics& metrics);
    // The port it listens on (the one the system chose when the configuration said 0).
    std::uint16_t Port() const { return Acceptor.local_endpoint().port(); }
    // Serves on the configured number of threads until Stop.
    void Run();
    void Stop() { Context.stop(); }

private:
    // The client's address: the peer's, or the one a trusted proxy names in X-Real-IP.
    std::string ClientAddress(const std::string& peer, std::string_view realIp) const;
    boost::asio::awaitable<void> Accept();
    boost::asio::awaitable<void> Serve(boost::asio::ip::tcp::socket socket);

    const TConfig& Config;
    TRoutes& Routes;
    TLiveFeed& Live;
    TMetrics& Metrics;
    boost::asio::io_context Context;
    boost::asio::ip::tcp::acceptor Acceptor;
};

} // namespace vostral::server
