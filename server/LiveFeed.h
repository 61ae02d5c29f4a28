// The live feed: a WebSocket at /live on which the server tells each client of every run taken,
// by any server, as a line of JSON ({"run":{"table":"normal","id":..,"score":..,...}}), so that
// a world table on show can be read again when it changed. The client sends nothing; a client
// too slow to take what it is sent is let go rather than kept in memory.
#pragma once

#include "Metrics.h"

#include <utility> // before Asio: Boost 1.74's awaitable.hpp needs std::exchange

#include <boost/asio/awaitable.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/http/message.hpp>
#include <boost/beast/http/vector_body.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace vostral::server {

class TLiveFeed {
public:
    using TUpgrade = boost::beast::http::request<boost::beast::http::vector_body<std::uint8_t>>;
    explicit TLiveFeed(TMetrics& metrics) : Metrics(metrics) {}

    // Takes a place for a client from the address, unless it holds MostPerAddress already:
    // the feed's connections stay open, so that one address could otherwise hold them all.
    bool Enter(const std::string& address);
    // Takes over the connection that asked for the upgrade, having entered, until either side
    // closes it; then gives the address's place back.
    boost::asio::awaitable<void> Serve(boost::beast::tcp_stream stream, TUpgrade upgrade,
                                       std::string address);
    // Sends the message to every client; never waits for one.
    void Publish(const std::string& message);

    // Messages a client may have waiting before it is let go.
    static constexpr std::size_t MostWaiting = 64;
    static constexpr int MostPerAddress = 8;

private:
    struct TClient;
    TMetrics& Metrics;
    std::mutex Lock;
    std::vector<std::weak_ptr<TClient>> Clients;
    std::map<std::string, int> ByAddress;
};

} // namespace vostral::server
