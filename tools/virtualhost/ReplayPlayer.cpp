/*
 * Replays a recorded game by feeding its commands to a fresh game and its recorded answers to the
 * host that the game questions. The command loop and the host take events from one reader, so the
 * answers must be used up in exactly the order they were recorded. A mismatch on either side sets
 * the host's OutOfStep flag, which ends the run. The final figures and the hash are filled in even
 * then; only a file that fails to open leaves them at their defaults.
 */
#include "ReplayPlayer.h"

#include "VirtualClockHost.h"

#include <memory>

namespace vostral {

namespace {

// Answers the game's questions from the replay; a question the replay did not record at
// that point means the game has gone out of step with it.
class TReplayHost final : public TVirtualClockHost {
public:
    explicit TReplayHost(TReplayReader& reader) : Reader(reader) {}

    // On a mismatch the clock stands at its last reading, so that the command in progress can
    // still run to its end.
    std::int64_t MonotonicMs() override {
        const TReplayEvent event = Expect(TReplayEvent::Clock);
        if (event.Kind == TReplayEvent::Clock) ClockMs = event.Ms;
        return ClockMs;
    }
    // Without a recorded answer the time is derived from ClockMs, the last monotonic reading.
    TWallClock WallClock() override {
        const TReplayEvent event = Expect(TReplayEvent::Wall);
        if (event.Kind != TReplayEvent::Wall) return TVirtualClockHost::WallClock();
        return {event.Ms, event.Milliseconds};
    }
    std::string EnterName(const TMessage&) override {
        const TReplayEvent event = Expect(TReplayEvent::Name);
        return std::string(event.Kind == TReplayEvent::Name ? event.Text : std::string_view());
    }

    bool OutOfStep = false;

private:
    TReplayEvent Expect(TReplayEvent::TKind kind) {
        // The event is used up even when it is of the wrong kind, and OutOfStep is never cleared
        // again.
        const TReplayEvent event = Reader.Next();
        if (event.Kind != kind) OutOfStep = true;
        return event;
    }
    TReplayReader& Reader;
};

// Every value goes in as 8 bytes, lowest first, so the hash depends neither on the machine's byte
// order nor on the width of the original type.
void Mix(std::uint64_t& hash, std::int64_t value) {
    for (int i = 0; i < 8; ++i) {
        hash ^= static_cast<std::uint64_t>(value >> (8 * i)) & 0xFFU;
        hash *= 1099511628211ULL;
    }
}

void Mix(std::uint64_t& hash, std::string_view text) {
    // The length goes in first so that neighbouring texts cannot run together: "1" and "23" hash
    // differently from "12" and "3".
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
    // Row by row, left to right. The order of everything mixed in here is part of the result:
    // moving a line changes the hashes, and ones noted earlier no longer match.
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

TReplaySummary SummaryOf(const TGame& game) {
    const TGameFigures figures = game.Figures();
    // The values are passed by position, so their order must follow that of TReplaySummary.
    return {figures.StartStage, figures.Point, figures.TotalPoint, figures.PlayTime, figures.Stage};
}

TReplayOutcome PlayReplay(std::span<const std::uint8_t> file) {
    TReplayOutcome outcome;
    TReplayReader reader;
    const std::string_view problem = reader.Open(file);
    if (!problem.empty()) {
        outcome.Problem = problem;
        return outcome;
    }
    TReplayHost host(reader);
    // The game is large (its 132 pieces): it lives on the heap, made before play.
    const auto game = std::make_unique<TGame>(host);
    game->SetLevel(1); // as a window does when it is first shown
    for (TReplayEvent event = reader.Next(); event.Kind != TReplayEvent::End;
         event = reader.Next()) {
        // An answer where a command is due means that the game asked fewer questions than when it
        // was recorded.
        if (event.Kind != TReplayEvent::Command) {
            host.OutOfStep = true;
            break;
        }
        game->Command(event.Command_, event.Argument);
        // Counted before the check, so that the message names the command during which the game
        // went astray.
        ++outcome.Commands;
        if (host.OutOfStep) break;
    }
    outcome.Reached = SummaryOf(*game);
    outcome.Hash = ViewHash(game->View());
    // Only the score and the total points decide; the other figures reached are reported but not
    // compared.
    const TReplaySummary& recorded = reader.Summary();
    if (host.OutOfStep)
        outcome.Problem = "the game went out of step with the replay after command " +
                          std::to_string(outcome.Commands);
    else if (outcome.Reached.Score != recorded.Score ||
             outcome.Reached.TotalPoint != recorded.TotalPoint)
        outcome.Problem = "the replay does not reproduce its recorded score: recorded " +
                          std::to_string(recorded.Score) + ", replayed " +
                          std::to_string(outcome.Reached.Score);
    return outcome;
}

} // namespace vostral
