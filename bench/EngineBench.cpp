// The engine's tick, measured in each busy state, with the heap allocations made meanwhile
// (the "allocations" counter, which must stay 0: nothing is allocated during play).
#include "CountingAllocator.h"
#include "Game.h"
#include "GameProbe.h"
#include "GameView.h"
#include "VirtualClockHost.h"
#include "VirtualKeys.h"

#include <benchmark/benchmark.h>

#include <array>

namespace vostral {
namespace {

// A game on its host, started, and the allocations counted from the first measured tick.
class TBenchGame {
public:
    TBenchGame() { Game.Command(TCommand::Start); }

    void Tick(int ms) {
        Host.ClockMs += ms;
        Game.Command(TCommand::Tick);
    }

    void Put(int x, int y, TPieceType type, TFacing facing) { Game.PutPiece(x, y, type, facing); }

    void StartCounting() { AllocationsBefore = bench::AllocationCount(); }
    void Report(benchmark::State& state) const {
        state.counters["allocations"] =
            benchmark::Counter(static_cast<double>(bench::AllocationCount() - AllocationsBefore));
    }

    TVirtualClockHost Host; // keeps time and nothing else
    TGame Game{Host};
    test::TGameProbe Probe{Game};

private:
    std::uint64_t AllocationsBefore = 0;
};

// A crowded board: rows 3 to 9 full of pieces of every kind in every facing, so that a scan
// finds many captures and a removal lifts many cells.
void FillCrowded(TBenchGame& bench) {
    int n = 0;
    for (int x = 1; x <= 9; ++x)
        for (int y = 3; y <= 9; ++y, ++n)
            bench.Put(x, y, static_cast<TPieceType>(n % (ptObstruction + 1)),
                      FacingOfQuarter(n / 3 + x));
}

// State 2: a pair falling under control, lifted back up whenever it has come down, so every
// measured tick is a falling one.
void TickFallingPair(benchmark::State& state) {
    TBenchGame bench;
    while (bench.Game.View().State() != gsPairFalling)
        bench.Tick(100);
    bench.StartCounting();
    for (auto _ : state) {
        bench.Tick(100);
        if (bench.Probe.Falling()[0]->Y > 5)
            bench.Probe.Falling()[0]->Y = bench.Probe.Falling()[1]->Y = 0;
    }
    bench.Report(state);
}
BENCHMARK(TickFallingPair);

// State 4: a row of nine obstruction pieces dropping, lifted back up as it comes down.
void TickDroppingRow(benchmark::State& state) {
    TBenchGame bench;
    bench.Game.SetGauge(100);
    bench.Tick(100); // the row drops instead of a pair
    bench.StartCounting();
    for (auto _ : state) {
        bench.Tick(100);
        for (TGame::TChara* piece : bench.Probe.Falling())
            if (piece->Y > 5) piece->Y = 0;
    }
    bench.Report(state);
}
BENCHMARK(TickDroppingRow);

// State 6: the capture scan on the crowded board.
void TickCaptureScan(benchmark::State& state) {
    TBenchGame bench;
    FillCrowded(bench);
    bench.StartCounting();
    for (auto _ : state) {
        bench.Probe.State() = gsCaptureScan;
        bench.Tick(500);
    }
    bench.Report(state);
}
BENCHMARK(TickCaptureScan);

// State 7: the removal step on the crowded board, after its capture scan; the board is laid
// out again between the measured ticks.
void TickRemoval(benchmark::State& state) {
    TBenchGame bench;
    bench.StartCounting();
    for (auto _ : state) {
        state.PauseTiming();
        FillCrowded(bench);
        test::Probe(bench.Game).CheckTake();
        state.ResumeTiming();
        bench.Tick(500);
    }
    bench.Report(state);
}
BENCHMARK(TickRemoval);

// A tick with the turning pass, on a board of 40 wandering obstruction pieces set like a
// chequerboard, so that each has room to step.
void TickTurningPass(benchmark::State& state) {
    TBenchGame bench;
    for (int x = 1; x <= 9; ++x)
        for (int y = 1; y <= 9; ++y)
            if ((x + y) % 2 == 0) bench.Put(x, y, ptWanderingObstruction, fcUp);
    bench.StartCounting();
    for (auto _ : state) {
        bench.Probe.State() = gsCaptureScan; // the scan finds no piece to capture
        bench.Tick(1000);                    // a full second: the pass runs
    }
    bench.Report(state);
}
BENCHMARK(TickTurningPass);

// The capture scan alone on a board filled, hidden row included, with long-range pieces
// (lances, rooks, bishops, dragons, horses) in every facing.
void CaptureScanFullBoard(benchmark::State& state) {
    TBenchGame bench;
    constexpr std::array LongRange{ptLance, ptRook, ptBishop, ptDragon, ptHorse};
    int n = 0;
    for (int x = 1; x <= 9; ++x)
        for (int y = 0; y <= 9; ++y, ++n)
            bench.Put(x, y, LongRange[static_cast<std::size_t>(n % 5)], FacingOfQuarter(n / 5 + x));
    bench.StartCounting();
    for (auto _ : state) {
        test::Probe(bench.Game).CheckTake();
        benchmark::DoNotOptimize(bench.Probe.Cells()[5][5]->Taken);
    }
    bench.Report(state);
}
BENCHMARK(CaptureScanFullBoard);

// Whole games of random play, each tick counted: the time is per tick, averaged over every
// state that play passes through, and no tick may allocate.
void TickRandomPlay(benchmark::State& state) {
    TBenchGame bench;
    TRandom player;
    player.Seed(1);
    constexpr std::array Keys{VirtualKey::Left, VirtualKey::Right, VirtualKey::Up,
                              VirtualKey::X,    VirtualKey::Down,  VirtualKey::Down};
    bench.StartCounting();
    for (auto _ : state) {
        if (bench.Game.View().State() == gsWaiting) bench.Game.Command(TCommand::Start);
        bench.Tick(bench.Game.View().Timer().Interval);
        const int key = player.Draw(12);
        if (key < 5)
            bench.Game.Command(TCommand::KeyDown, Keys[static_cast<std::size_t>(key)]);
        else if (key == 5)
            bench.Game.Command(TCommand::KeyUp, VirtualKey::Down);
    }
    bench.Report(state);
}
BENCHMARK(TickRandomPlay);

} // namespace
} // namespace vostral

BENCHMARK_MAIN();
