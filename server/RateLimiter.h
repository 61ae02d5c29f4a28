// Token buckets by key (an address, a player's token hash): each key may spend Burst at once
// and earns Rate a period back. Shared by the network threads behind one lock; keys that have
// earned their whole burst back are forgotten when the table grows large.
#pragma once

#include <chrono>
#include <cstddef>
#include <mutex>
#include <string>
#include <unordered_map>

namespace vostral::server {

class TRateLimiter {
public:
    using TClock = std::chrono::steady_clock;
    TRateLimiter(double rate, double burst, TClock::duration period)
        : Rate(rate), Burst(burst), Period(period) {}

    // Zero when the key may go on (and it is counted), otherwise the whole seconds to wait.
    int Take(const std::string& key, TClock::time_point now = TClock::now());

private:
    struct TBucket {
        double Level = 0;
        TClock::time_point Last{};
    };
    void Prune(TClock::time_point now);
    double Rate;
    double Burst;
    TClock::duration Period;
    std::mutex Lock;
    std::unordered_map<std::string, TBucket> Buckets;
    static constexpr std::size_t PruneAbove = 100'000;
};

} // namespace vostral::server
