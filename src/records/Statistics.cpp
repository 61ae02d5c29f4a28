/*
 * Turns one run's figures into the statistics of a single game, which can then be merged into a
 * total like any other set.
 */
#include "Statistics.h"

#include <algorithm>
#include <limits>

namespace vostral {

namespace {

// Negative operands count as 0, and the sum is made in 64 bits so it cannot overflow before the
// clamp: 2147483647 and 5 give 2147483647.
std::int32_t Added(std::int32_t a, std::int32_t b) {
    constexpr std::int64_t Max = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(
        std::clamp(std::int64_t{std::max(a, 0)} + std::max(b, 0), std::int64_t{0}, Max));
}

} // namespace

TStatistics StatisticsOfRun(const TRunFigures& run) {
    TStatistics one;
    one.Games = 1;
    // Halves round up: 1499 ms gives 1, 1500 gives 2.
    one.PlaySeconds =
        static_cast<std::int32_t>((std::int64_t{std::max(run.PlayTimeMs, 0)} + 500) / 1000);
    one.BestScore = std::max(run.Point, 0);
    one.LongestChain = std::max(run.LongestChain, 0);
    for (std::size_t i = 0; i < one.Captures.size(); ++i)
        one.Captures[i] = std::max(run.Captures[i], 0);
    return one;
}

void AddStatistics(TStatistics& into, const TStatistics& more) {
    into.Games = Added(into.Games, more.Games);
    into.PlaySeconds = Added(into.PlaySeconds, more.PlaySeconds);
    // Unlike the sums, a maximum leaves negatives as they are: -5 and -2 give -2.
    into.BestScore = std::max(into.BestScore, more.BestScore);
    into.LongestChain = std::max(into.LongestChain, more.LongestChain);
    for (std::size_t i = 0; i < into.Captures.size(); ++i)
        into.Captures[i] = Added(into.Captures[i], more.Captures[i]);
}

} // namespace vostral
