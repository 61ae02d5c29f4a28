/*
 * Answers a played-back game's questions from its replay and digests the state it ends in. Each
 * question takes one event from the reader, so the game must ask in the recorded order; a mismatch
 * sets OutOfStep, which makes TReplayWatch stop applying commands. PlayReplay leaves the
 * play-through to that watch, which calls SummaryOf and ViewHash once the commands have run out.
 */
#include "ReplayPlayer.h"

#include "ReplayWatch.h"

#include <algorithm>
#include <memory>

namespace vostral {

std::int64_t TReplayHost::MonotonicMs() {
    const TReplayEvent event = Expect(TReplayEvent::Clock);
    // On a mismatch the last reading is repeated, so the clock stands still for the rest of the
    // command.
    if (event.Kind == TReplayEvent::Clock) ClockMs = event.Ms;
    return ClockMs;
}

TWallClock TReplayHost::WallClock() {
    const TReplayEvent event = Expect(TReplayEvent::Wall);
    if (event.Kind != TReplayEvent::Wall) return {};
    return {event.Ms, event.Milliseconds};
}

std::string TReplayHost::EnterName(const TMessage&) {
    const TReplayEvent event = Expect(TReplayEvent::Name);
    return std::string(event.Kind == TReplayEvent::Name ? event.Text : std::string_view());
}

int TReplayHost::ObstructionDue() {
    const TReplayEvent event = Expect(TReplayEvent::Obstruction);
    const int pieces = event.Kind == TReplayEvent::Obstruction ? event.Milliseconds : 0;
    Received += pieces;
    return pieces;
}

void TReplayHost::Scored(std::int32_t /*points*/, std::int32_t chainStep) {
    // A chain is counted at its first step only: steps 1, 2, 3 add one chain and raise
    // LongestChain to at least 3.
    if (chainStep == 1) ++Chains;
    LongestChain = std::max(LongestChain, chainStep);
}

// The event is used up even if its kind is wrong, and OutOfStep stays set until Restart rewinds
// the reader.
TReplayEvent TReplayHost::Expect(TReplayEvent::TKind kind) {
    const TReplayEvent event = Reader.Next();
    if (event.Kind != kind) OutOfStep = true;
    return event;
}

namespace {

void Mix(std::uint64_t& hash, std::int64_t value) {
    for (int i = 0; i < 8; ++i) {
        // Low byte first by shifting, so the machine's byte order does not alter the hash; -1 goes
        // in as eight 0xFF bytes.
        hash ^= static_cast<std::uint64_t>(value >> (8 * i)) & 0xFFU;
        hash *= 1099511628211ULL;
    }
}

void Mix(std::uint64_t& hash, std::string_view text) {
    // The length goes first to keep neighbouring texts apart: "1", "23" must not hash as "12",
    // "3".
    Mix(hash, static_cast<std::int64_t>(text.size()));
    for (const char c : text)
        Mix(hash, static_cast<unsigned char>(c));
}

void Mix(std::uint64_t& hash, const TGame::TChara& cell) {
    Mix(hash, cell.Kind);
    Mix(hash, cell.Type);
    Mix(hash, cell.Dir);
}

} // namespace

std::uint64_t ViewHash(const TGameView& view) {
    std::uint64_t hash = 14695981039346656037ULL;
    for (int y = TGame::EntryRow; y <= TGame::BottomRow; ++y)
        for (int x = TGame::FirstColumn; x <= TGame::LastColumn; ++x)
            Mix(hash, view.Cell(x, y));
    for (int slot = 0; slot < TGame::FallingSlots; ++slot) {
        const TGame::TChara& piece = view.Falling(slot);
        Mix(hash, piece);
        Mix(hash, piece.X);
        Mix(hash, piece.Y);
        Mix(hash, piece.Offset);
    }
    for (int slot = 0; slot < TGame::NextSlots; ++slot)
        Mix(hash, view.Next(slot));
    Mix(hash, view.Score());
    Mix(hash, view.Level());
    Mix(hash, view.Time());
    Mix(hash, view.Gauge());
    Mix(hash, view.State());
    return hash;
}

TReplaySummary SummaryOf(const TGame& game, std::uint8_t version) {
    const TGameFigures figures = game.Figures();
    const bool stopped = figures.Stopped && version >= 2;
    return {figures.StartStage, stopped ? figures.StoppedPoint : figures.Point, figures.TotalPoint,
            stopped ? figures.StoppedTime : figures.PlayTime, figures.Stage};
}

TReplayOutcome PlayReplay(std::span<const std::uint8_t> file) {
    // The watch is large (its game's 132 pieces): it lives on the heap, made before play.
    const auto watch = std::make_unique<TReplayWatch>();
    // The returned problem can be dropped, since Outcome carries it too.
    watch->Open(file);
    return watch->Outcome();
}

} // namespace vostral
