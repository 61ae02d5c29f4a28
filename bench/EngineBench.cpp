// The engine's tick, measured state by state, with the heap allocations made meanwhile.
#include "CountingAllocator.h"
#include "Game.h"

#include <benchmark/benchmark.h>

namespace vostral {
namespace {

// A host that does nothing but keep time.
class TQuietHost final : public TGameHost {
public:
    std::int64_t ClockMs = 1'000'000'000;
    TWallClock WallClock() override { return {ClockMs / 1000, static_cast<int>(ClockMs % 1000)}; }
    std::int64_t MonotonicMs() override { return ClockMs; }
    void DrawBoard() override {}
    void ShowMessage(std::string_view, std::string_view) override {}
    std::string EnterName(std::string_view) override { return {}; }
    void PlaySound(TSound) override {}
    void KeepMusicAlive() override {}
    void StopMusic() override {}
    void PauseResumeMusic() override {}
    void HiScoreChanged() override {}
};

// A pair falling under control: one tick of State 2, the pair lifted back up whenever it
// has come down, so every measured tick is a falling one.
void TickFallingPair(benchmark::State& state) {
    TQuietHost host;
    TGame game(host);
    game.SetLevel(1);
    game.mnStartClick();
    while (game.State != 2) {
        host.ClockMs += 100;
        game.TimerTimer();
    }
    const std::uint64_t before = bench::AllocationCount();
    for (auto _ : state) {
        host.ClockMs += 100;
        game.TimerTimer();
        if (game.Falling[0]->Y > 5) {
            game.Falling[0]->Y = 0;
            game.Falling[1]->Y = 0;
        }
        benchmark::DoNotOptimize(game.Falling[0]->Offset);
    }
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(bench::AllocationCount() - before));
}
BENCHMARK(TickFallingPair);

// The capture scan on a board filled, hidden row included, with long-range pieces (lances,
// rooks, bishops, dragons, horses) in every facing, so that most pieces have opposite-facing
// neighbours to mark.
void CaptureScanFullBoard(benchmark::State& state) {
    TQuietHost host;
    TGame game(host);
    game.SetLevel(1);
    game.InitBoard();
    constexpr int LongRange[] = {4, 5, 6, 9, 10};
    int n = 0;
    for (int x = 1; x <= 9; ++x) {
        for (int y = 0; y <= 9; ++y, ++n) {
            TGame::TChara& piece = *game.Cells[x][y];
            piece.Kind = TGame::Piece;
            piece.Type = LongRange[n % 5];
            piece.Dir = 2 * ((n / 5 + x) % 4);
        }
    }
    const std::uint64_t before = bench::AllocationCount();
    for (auto _ : state) {
        game.CheckTake();
        benchmark::DoNotOptimize(game.Cells[5][5]->Taken);
    }
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(bench::AllocationCount() - before));
}
BENCHMARK(CaptureScanFullBoard);

} // namespace
} // namespace vostral

BENCHMARK_MAIN();
