// The counters /metrics shows in Prometheus's text format. Atomic: every thread counts.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <string>

namespace vostral::server {

struct TMetrics {
    std::atomic<std::uint64_t> Requests{0};
    // By the status's first digit: 1xx .. 5xx.
    std::array<std::atomic<std::uint64_t>, 6> ByClass{};
    std::atomic<std::uint64_t> RequestMicroseconds{0};
    std::atomic<std::int64_t> OpenConnections{0};
    std::atomic<std::int64_t> LiveClients{0};
    std::atomic<std::uint64_t> RefusedConnections{0};
    std::atomic<std::uint64_t> Accepted{0};
    std::atomic<std::uint64_t> Duplicates{0};
    std::atomic<std::uint64_t> Refused{0};
    std::atomic<std::uint64_t> RateLimited{0};
    std::atomic<std::int64_t> DatabaseQueue{0};
    std::atomic<std::uint64_t> DatabaseErrors{0};

    void CountRequest(unsigned status, std::uint64_t microseconds);
    std::string Text() const;
};

} // namespace vostral::server
