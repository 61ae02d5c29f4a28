// Versus: the computer player's decision time per pair at each level (the "median_ms" counter,
// goal under 5 ms at level 5; a decision uses one core) with the allocations of its decisions
// (must stay 0), and the size of a match's replay per minute of play ("bytes_per_minute", goal
// at most 2048).
#include "Computer.h"
#include "ComputerMatch.h"
#include "CountingAllocator.h"
#include "MatchReplay.h"
#include "VirtualClockHost.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

namespace vostral {
namespace {

// Every pair that enters player 0's board in matches between two level-3 computers: the
// computer of the level measured decides there, as if it played (the match plays on as the
// level-3 computer plays it), each decision timed on its own.
void DecisionPerPair(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    const auto timed = std::make_unique<TComputerPlayer>(level, 9);
    std::vector<double> times;
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        for (std::int64_t seed = 1; seed <= 8; ++seed) {
            TVirtualClockHost host;
            host.ClockMs = seed * 1000;
            const auto match = std::make_unique<TMatch>(host);
            const auto first = std::make_unique<TComputerPlayer>(3, 1);
            const auto second = std::make_unique<TComputerPlayer>(3, 2);
            match->Command(0, TCommand::Start);
            TGameState before = gsWaiting;
            while (match->View().Result == TMatchResult::Playing) {
                host.ClockMs += TTimerModel::PlayInterval;
                match->Command(0, TCommand::Tick);
                const TGameState now = match->Board(0).State();
                if (now == gsPairFalling && before != gsPairFalling) {
                    const std::uint64_t allocated = bench::AllocationCount();
                    const auto start = std::chrono::steady_clock::now();
                    benchmark::DoNotOptimize(timed->Decide(match->Board(0)));
                    const auto took = std::chrono::steady_clock::now() - start;
                    allocations += bench::AllocationCount() - allocated;
                    times.push_back(std::chrono::duration<double, std::milli>(took).count());
                }
                before = now;
                first->Act(*match, 0, host.ClockMs);
                second->Act(*match, 1, host.ClockMs);
            }
        }
    }
    std::sort(times.begin(), times.end());
    state.counters["median_ms"] = times.empty() ? 0 : times[times.size() / 2];
    state.counters["max_ms"] = times.empty() ? 0 : times.back();
    state.counters["pairs"] = static_cast<double>(times.size());
    state.counters["allocations"] = static_cast<double>(allocations);
}
BENCHMARK(DecisionPerPair)->DenseRange(1, 5)->Iterations(1)->Unit(benchmark::kMillisecond);

void MatchReplaySize(benchmark::State& state) {
    const int level = static_cast<int>(state.range(0));
    const auto recording = std::make_unique<TMatchRecording>();
    std::vector<std::uint8_t> file;
    sim::TComputerMatchEnd end;
    for (auto _ : state) {
        end = sim::PlayComputerMatch(level, level, state.range(1), {}, recording.get(), &file);
        benchmark::DoNotOptimize(file.data());
    }
    state.counters["bytes"] = static_cast<double>(file.size());
    state.counters["minutes"] = end.LengthMs / 60000.0;
    state.counters["bytes_per_minute"] =
        end.LengthMs > 0 ? static_cast<double>(file.size()) * 60000.0 / end.LengthMs : 0;
}
BENCHMARK(MatchReplaySize)
    ->ArgsProduct({{1, 3, 5}, {1, 2}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace vostral

BENCHMARK_MAIN();
