#include "HttpServer.h"

#include "Json.h"
#include "Query.h"

#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/redirect_error.hpp>
#include <boost/asio/strand.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

#include <chrono>
#include <ctime>
#include <iostream>
#include <mutex>
#include <thread>
#include <vector>

namespace vostral::server {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

namespace {

std::mutex LogLock;

// One line a request: when, who, what, the answer and how long it took. The path only: the
// query may hold a name, and no header (a token travels in one) is ever written.
void LogRequest(const std::string& address, const std::string& method, const std::string& path,
                unsigned status, std::size_t bytes, std::chrono::microseconds took) {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char when[32];
    std::strftime(when, sizeof when, "%Y-%m-%dT%H:%M:%SZ", &utc);
    const std::lock_guard guard(LogLock);
    std::cout << when << ' ' << address << ' ' << method << ' ' << path << ' ' << status << ' '
              << bytes << ' ' << took.count() / 1000.0 << "ms\n"
              << std::flush;
}

// Uncounts a connection, counted when it was accepted, once it closes.
struct TOpenConnection {
    explicit TOpenConnection(TMetrics& metrics) : Metrics(metrics) {}
    ~TOpenConnection() { --Metrics.OpenConnections; }
    TOpenConnection(const TOpenConnection&) = delete;
    TOpenConnection& operator=(const TOpenConnection&) = delete;
    TMetrics& Metrics;
};

} // namespace

std::string THttpServer::ClientAddress(const std::string& peer, std::string_view realIp) const {
    if (realIp.empty()) return peer;
    bool trusted = false;
    for (const std::string& proxy : Config.TrustedProxies)
        trusted = trusted || proxy == peer;
    if (!trusted) return peer;
    boost::system::error_code error;
    const auto client = asio::ip::make_address(std::string(realIp), error);
    return error ? peer : client.to_string();
}

THttpServer::THttpServer(const TConfig& config, TRoutes& routes, TLiveFeed& live, TMetrics& metrics)
    : Config(config), Routes(routes), Live(live), Metrics(metrics), Context(config.NetworkThreads),
      Acceptor(Context, {asio::ip::make_address(config.Address), config.Port}) {}

void THttpServer::Run() {
    asio::co_spawn(Context, Accept(), asio::detached);
    std::vector<std::thread> threads;
    for (int i = 1; i < Config.NetworkThreads; ++i)
        threads.emplace_back([this] { Context.run(); });
    Context.run();
    for (std::thread& thread : threads)
        thread.join();
}

asio::awaitable<void> THttpServer::Accept() {
    for (;;) {
        boost::system::error_code error;
        tcp::socket socket =
            co_await Acceptor.async_accept(asio::redirect_error(asio::use_awaitable, error));
        if (error) {
            // Out of descriptors, say: wait a moment rather than spin.
            asio::steady_timer pause(Context, std::chrono::milliseconds(50));
            co_await pause.async_wait(asio::use_awaitable);
            continue;
        }
        // Counted here, before its coroutine runs, so that a burst of connections cannot pass
        // the limit while none of them has started.
        if (++Metrics.OpenConnections > Config.MaxConnections) {
            --Metrics.OpenConnections;
            // Closed at once: a client holding thousands of connections holds no more.
            ++Metrics.RefusedConnections;
            socket.close(error);
            continue;
        }
        // A strand for each connection: a live client's reader and writer take turns on it.
        asio::co_spawn(asio::make_strand(socket.get_executor()), Serve(std::move(socket)),
                       asio::detached);
    }
}

asio::awaitable<void> THttpServer::Serve(tcp::socket socket) {
    const TOpenConnection open(Metrics);
    boost::system::error_code error;
    const std::string address = socket.remote_endpoint(error).address().to_string();
    beast::tcp_stream stream(std::move(socket));
    beast::flat_buffer buffer;
    for (;;) {
        http::request_parser<http::vector_body<std::uint8_t>> parser;
        parser.body_limit(Config.MaxBody);
        parser.header_limit(8 * 1024);
        // The whole request, headers and body, within the timeout: a client that sends a byte
        // a second is closed when it runs out.
        stream.expires_after(std::chrono::seconds(Config.ReadTimeoutSeconds));
        co_await http::async_read(stream, buffer, parser,
                                  asio::redirect_error(asio::use_awaitable, error));
        const auto started = std::chrono::steady_clock::now();
        TResponse answer;
        bool keepAlive = false;
        TRequest request;
        request.Address = address;
        if (error == http::error::end_of_stream || error == beast::error::timeout ||
            error == asio::error::connection_reset || error == asio::error::eof) {
            break;
        } else if (error == http::error::body_limit) {
            answer = {413, "application/json",
                      JsonError("too_large", "the body is larger than " +
                                                 std::to_string(Config.MaxBody) +
                                                 " bytes, the largest replay")};
        } else if (error) {
            answer = {400, "application/json",
                      JsonError("malformed", "the request is not HTTP/1.1: " + error.message())};
        } else {
            auto& message = parser.get();
            request.Address = ClientAddress(address, message["X-Real-IP"]);
            request.Method = std::string(message.method_string());
            request.Target = std::string(message.target());
            request.Authorization = std::string(message[http::field::authorization]);
            request.AcceptEncoding = std::string(message[http::field::accept_encoding]);
            request.IfNoneMatch = std::string(message[http::field::if_none_match]);
            request.Body = std::move(message.body());
            keepAlive = message.keep_alive();
            const bool live =
                websocket::is_upgrade(message) && SplitTarget(request.Target).Path == "/live";
            if (live && Live.Enter(request.Address)) {
                LogRequest(request.Address, request.Method, "/live", 101, 0,
                           std::chrono::microseconds(0));
                co_await Live.Serve(std::move(stream), std::move(message), request.Address);
                co_return;
            }
            if (live) {
                answer = {429, "application/json",
                          JsonError("too_many_live", "this address has " +
                                                         std::to_string(TLiveFeed::MostPerAddress) +
                                                         " live connections open already")};
            } else {
                // Not in a conditional expression: GCC 12 miscompiles a co_await there.
                answer = co_await Routes.Answer(request);
            }
        }
        // The body is the answer's own or a site file's, sent from where it is: a thousand
        // clients slow to read a picture hold no copies of it.
        http::response<http::span_body<const char>> response{
            static_cast<http::status>(answer.Status), 11};
        response.set(http::field::server, "vostral-server/" VOSTRAL_VERSION);
        response.set(http::field::content_type, answer.ContentType);
        response.set(http::field::cache_control, answer.CacheControl);
        if (answer.VaryEncoding) response.set(http::field::vary, "Accept-Encoding");
        if (!answer.ContentEncoding.empty())
            response.set(http::field::content_encoding, answer.ContentEncoding);
        if (!answer.ETag.empty()) response.set(http::field::etag, answer.ETag);
        if (answer.RetryAfter > 0)
            response.set(http::field::retry_after, std::to_string(answer.RetryAfter));
        response.keep_alive(keepAlive);
        const std::string_view body =
            answer.SiteBody ? std::string_view(*answer.SiteBody) : std::string_view(answer.Body);
        const std::size_t bytes = body.size();
        if (request.Method == "HEAD") {
            // The length the body would have, and no body.
            response.content_length(bytes);
        } else {
            response.body() = {body.data(), body.size()};
            response.prepare_payload();
        }
        stream.expires_after(std::chrono::seconds(Config.ReadTimeoutSeconds));
        co_await http::async_write(stream, response,
                                   asio::redirect_error(asio::use_awaitable, error));
        const auto took = std::chrono::duration_cast<std::chrono::microseconds>(
            std::chrono::steady_clock::now() - started);
        Metrics.CountRequest(answer.Status, static_cast<std::uint64_t>(took.count()));
        LogRequest(request.Address, request.Method.empty() ? "-" : request.Method,
                   request.Target.empty() ? "-" : SplitTarget(request.Target).Path, answer.Status,
                   bytes, took);
        if (error || !keepAlive) break;
    }
    stream.socket().shutdown(tcp::socket::shutdown_send, error);
}

} // namespace vostral::server
