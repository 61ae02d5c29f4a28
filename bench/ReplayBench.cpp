// Replays of random play: their size per minute of play (the "bytes_per_minute" counter, goal
// at most 1024), the allocations made while recording (must stay 0), the time to play a
// ten-minute game back from its replay, and the time a watch takes to seek to the end of one
// (goal under 50 ms), with the allocations of watching it frame by frame (must stay 0).
#include "Catalogues.h"
#include "CountingAllocator.h"
#include "Render.h"
#include "Replay.h"
#include "ReplayPlayer.h"
#include "ReplayWatch.h"
#include "Scenario.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace vostral {
namespace {

constexpr int Minutes = 10;

// Why a replay was refused, as the simulator says it.
std::string InEnglish(const TReplayProblem& problem) {
    return RenderReplayProblem(problem, TranslatorFor(TLanguage::English));
}

struct TRecordedPlay {
    std::vector<std::uint8_t> File;
    std::uint64_t Allocations = 0;
};

// Ten minutes of the simulator's random player (a key at every other tick, games started one
// after another), recorded.
TRecordedPlay RecordRandomPlay(int seed) {
    std::ostringstream quiet;
    sim::TSimulation simulation(quiet);
    const auto recorder = std::make_unique<TReplayRecorder>();
    simulation.Execute("clock 1700000000 0");
    simulation.Game().SetRecorder(recorder.get());
    const std::string autoplay =
        "autoplay " + std::to_string(Minutes * 60000) + " " + std::to_string(seed);
    TRecordedPlay play;
    const std::uint64_t before = bench::AllocationCount();
    simulation.Execute(autoplay);
    play.Allocations = bench::AllocationCount() - before;
    simulation.Game().SetRecorder(nullptr);
    play.File.resize(TReplayFormat::MaxFileBytes);
    play.File.resize(recorder->WriteFile(SummaryOf(simulation.Game()), play.File));
    return play;
}

void ReplaySizeOfRandomPlay(benchmark::State& state) {
    TRecordedPlay play;
    for (auto _ : state) {
        play = RecordRandomPlay(static_cast<int>(state.range(0)));
        benchmark::DoNotOptimize(play.File.data());
    }
    state.counters["bytes_per_minute"] =
        benchmark::Counter(static_cast<double>(play.File.size()) / Minutes);
    // Everything allocated during the recorded ten minutes, the simulated player included.
    state.counters["allocations"] = benchmark::Counter(static_cast<double>(play.Allocations));
}
BENCHMARK(ReplaySizeOfRandomPlay)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMillisecond);

void PlayBackTenMinutes(benchmark::State& state) {
    const TRecordedPlay play = RecordRandomPlay(1);
    for (auto _ : state) {
        const TReplayOutcome outcome = PlayReplay(play.File);
        if (outcome.Problem) state.SkipWithError(InEnglish(outcome.Problem).c_str());
        benchmark::DoNotOptimize(outcome.Hash);
    }
    state.counters["bytes"] = benchmark::Counter(static_cast<double>(play.File.size()));
}
BENCHMARK(PlayBackTenMinutes)->Unit(benchmark::kMillisecond);

void SeekToTheEndOfTenMinutes(benchmark::State& state) {
    const TRecordedPlay play = RecordRandomPlay(1);
    const auto watch = std::make_unique<TReplayWatch>();
    if (const TReplayProblem problem = watch->Open(play.File)) {
        state.SkipWithError(InEnglish(problem).c_str());
        return;
    }
    for (auto _ : state) {
        watch->SeekStart();
        watch->SeekEnd();
        benchmark::DoNotOptimize(watch->Pair());
    }
    // The whole game watched at the normal speed in frames of 16 ms, after the first frame.
    watch->SeekStart();
    watch->Advance(16);
    const std::uint64_t before = bench::AllocationCount();
    while (!watch->AtEnd())
        watch->Advance(16);
    state.counters["frame_allocations"] =
        benchmark::Counter(static_cast<double>(bench::AllocationCount() - before));
    state.counters["pairs"] = benchmark::Counter(watch->Pairs());
    state.counters["length_s"] = benchmark::Counter(static_cast<double>(watch->Length()) / 1000);
}
BENCHMARK(SeekToTheEndOfTenMinutes)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace vostral

BENCHMARK_MAIN();
