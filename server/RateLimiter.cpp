/*
 * Limits how often a key may act. Take refills the key's bucket for the time since its last call,
 * then spends one token or tells the wait.
 */
#include "RateLimiter.h"

#include <algorithm>
#include <cmath>

namespace vostral::server {

int TRateLimiter::Take(const std::string& key, TClock::time_point now) {
    const std::lock_guard guard(Lock);
    // Pruned before the lookup, so that the reference taken below stays valid.
    if (Buckets.size() > PruneAbove) Prune(now);
    auto [bucket, added] = Buckets.try_emplace(key, TBucket{Burst, now});
    TBucket& b = bucket->second;
    const double periods = std::chrono::duration<double>(now - b.Last).count() /
                           std::chrono::duration<double>(Period).count();
    b.Level = std::min(Burst, b.Level + periods * Rate);
    b.Last = now;
    if (b.Level >= 1) {
        b.Level -= 1;
        return 0;
    }
    // With a level of 0.5 and 6 a minute: 0.5 / 6 * 60 = 5 seconds.
    const double wait = (1 - b.Level) / Rate * std::chrono::duration<double>(Period).count();
    return std::max(1, static_cast<int>(std::ceil(wait)));
}

void TRateLimiter::Prune(TClock::time_point now) {
    // The time an empty bucket needs to fill; after it, a forgotten key and a kept one start
    // alike.
    const double full = Burst / Rate * std::chrono::duration<double>(Period).count();
    std::erase_if(Buckets, [&](const auto& entry) {
        return std::chrono::duration<double>(now - entry.second.Last).count() >= full;
    });
}

} // namespace vostral::server
