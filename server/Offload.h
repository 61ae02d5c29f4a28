// A coroutine of a network thread hands work to another thread and waits for its result
// without holding the thread: the database's pool, or the threads that play replays. These are
// plain functions that return what the coroutine awaits, not coroutines themselves: GCC 12
// destroys a coroutine's by-value closure parameters twice.
#pragma once

#include "DatabasePool.h"

#include <boost/asio/associated_executor.hpp>
#include <boost/asio/async_result.hpp>
#include <boost/asio/awaitable.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <utility> // before Asio: Boost 1.74's awaitable.hpp needs std::exchange

#include <exception>
#include <memory>

namespace vostral::server {

// Runs work(connection) on the database's pool; its result, or what it threw, comes back to
// the awaiting coroutine on its own executor.
template <typename T, typename F>
auto OnDatabase(TDatabasePool& pool, F work) {
    namespace asio = boost::asio;
    auto start = [&pool, work](auto handler) {
        const auto executor = asio::get_associated_executor(handler);
        const auto done = std::make_shared<decltype(handler)>(std::move(handler));
        const auto answer = [done, executor](std::exception_ptr error, T value) {
            asio::post(executor, [done, error, value = std::move(value)]() mutable {
                (*done)(error, std::move(value));
            });
        };
        pool.Post({[work, answer](pqxx::connection& connection) {
                       std::exception_ptr error;
                       T value{};
                       try {
                           value = work(connection);
                       } catch (const pqxx::broken_connection&) {
                           throw; // the pool tries once more on a new connection
                       } catch (...) {
                           error = std::current_exception();
                       }
                       answer(error, std::move(value));
                   },
                   [answer](const std::string& why) {
                       answer(std::make_exception_ptr(pqxx::broken_connection(why)), T{});
                   }});
    };
    return asio::async_initiate<decltype(asio::use_awaitable), void(std::exception_ptr, T)>(
        std::move(start), asio::use_awaitable);
}

// Runs work() on the thread pool and comes back with its result.
template <typename T, typename F>
auto OnPool(boost::asio::thread_pool& pool, F work) {
    namespace asio = boost::asio;
    auto start = [&pool, work](auto handler) {
        const auto executor = asio::get_associated_executor(handler);
        asio::post(pool, [handler = std::move(handler), work, executor]() mutable {
            T value = work();
            asio::post(executor,
                       [handler = std::move(handler), value = std::move(value)]() mutable {
                           handler(std::move(value));
                       });
        });
    };
    return asio::async_initiate<decltype(asio::use_awaitable), void(T)>(std::move(start),
                                                                        asio::use_awaitable);
}

} // namespace vostral::server
