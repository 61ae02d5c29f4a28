#include "LiveFeed.h"

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/this_coro.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket.hpp>

#include <deque>

namespace vostral::server {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;

// One client: its socket, what waits to be sent, and a timer the writer sleeps on until
// something does. Every member is touched only on the connection's strand (each connection is
// served on a strand of its own: the network threads are several).
struct TLiveFeed::TClient {
    TClient(beast::tcp_stream stream, asio::any_io_executor strand)
        : Socket(std::move(stream)), Strand(strand), Wake(strand) {}
    websocket::stream<beast::tcp_stream> Socket;
    asio::any_io_executor Strand;
    asio::steady_timer Wake;
    std::deque<std::string> Waiting;
    bool Closed = false;

    void Close() {
        Closed = true;
        Wake.cancel();
    }
};

namespace {

asio::awaitable<void> Write(std::shared_ptr<void> keep,
                            websocket::stream<beast::tcp_stream>& socket, asio::steady_timer& wake,
                            std::deque<std::string>& waiting, const bool& closed) {
    boost::system::error_code error;
    while (!closed) {
        if (waiting.empty()) {
            wake.expires_at(asio::steady_timer::time_point::max());
            co_await wake.async_wait(asio::redirect_error(asio::use_awaitable, error));
            continue;
        }
        co_await socket.async_write(asio::buffer(waiting.front()),
                                    asio::redirect_error(asio::use_awaitable, error));
        if (error) break;
        waiting.pop_front();
    }
    (void)keep;
}

} // namespace

bool TLiveFeed::Enter(const std::string& address) {
    const std::lock_guard guard(Lock);
    int& count = ByAddress[address];
    if (count >= MostPerAddress) return false;
    ++count;
    return true;
}

asio::awaitable<void> TLiveFeed::Serve(beast::tcp_stream stream, TUpgrade upgrade,
                                       std::string address) {
    struct TLeave {
        TLiveFeed& Feed;
        const std::string& Address;
        ~TLeave() {
            const std::lock_guard guard(Feed.Lock);
            if (--Feed.ByAddress[Address] <= 0) Feed.ByAddress.erase(Address);
        }
    } leave{*this, address};
    // The reader (here) and the writer take turns on the connection's strand.
    const asio::any_io_executor strand = co_await asio::this_coro::executor;
    auto client = std::make_shared<TClient>(std::move(stream), strand);
    beast::get_lowest_layer(client->Socket).expires_never();
    // Pings when idle, and a client that answers none within the idle time is closed.
    websocket::stream_base::timeout timeouts =
        websocket::stream_base::timeout::suggested(beast::role_type::server);
    timeouts.idle_timeout = std::chrono::seconds(60);
    client->Socket.set_option(timeouts);
    client->Socket.read_message_max(1024);
    client->Socket.text(true);
    boost::system::error_code error;
    co_await client->Socket.async_accept(upgrade, asio::redirect_error(asio::use_awaitable, error));
    if (error) co_return;
    {
        const std::lock_guard guard(Lock);
        std::erase_if(Clients, [](const std::weak_ptr<TClient>& gone) { return gone.expired(); });
        Clients.push_back(client);
    }
    ++Metrics.LiveClients;
    asio::co_spawn(strand,
                   Write(client, client->Socket, client->Wake, client->Waiting, client->Closed),
                   asio::detached);
    // Reading answers the pings and hears the close; what the client sends is dropped.
    beast::flat_buffer buffer;
    while (!client->Closed) {
        co_await client->Socket.async_read(buffer,
                                           asio::redirect_error(asio::use_awaitable, error));
        if (error) break;
        buffer.consume(buffer.size());
    }
    client->Close();
    --Metrics.LiveClients;
}

void TLiveFeed::Publish(const std::string& message) {
    std::vector<std::shared_ptr<TClient>> clients;
    {
        const std::lock_guard guard(Lock);
        for (const auto& weak : Clients)
            if (auto client = weak.lock()) clients.push_back(std::move(client));
    }
    for (auto& client : clients) {
        asio::post(client->Strand, [client, message] {
            if (client->Closed) return;
            if (client->Waiting.size() >= MostWaiting) {
                // Too slow to read: let go, the socket's close ends its reader too.
                client->Close();
                beast::get_lowest_layer(client->Socket).cancel();
                return;
            }
            client->Waiting.push_back(message);
            client->Wake.cancel();
        });
    }
}

} // namespace vostral::server
