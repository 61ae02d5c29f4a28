// Plays a replay again through the engine on a virtual clock whose every reading comes from
// the replay, and says where the game ended and a hash of its final state. The simulator's
// --replay, the watcher of replays (ReplayWatch.h), the tests and the benchmarks use it.
#pragma once

#include "Game.h"
#include "GameView.h"
#include "Replay.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace vostral {

// Answers the game's questions from the replay; a question the replay did not record at
// that point means the game has gone out of step with it. Nothing is shown and no record is
// kept: the game played back is only looked at, and heard only by an audience when there is
// one (someone watching it at its pace).
class TReplayHost final : public TGameHost, public TVersusLink {
public:
    explicit TReplayHost(TReplayReader& reader) : Reader(reader) {}

    std::int64_t MonotonicMs() override;
    TWallClock WallClock() override;
    std::string EnterName(const TMessage& title) override;
    void DrawBoard() override {}
    // The game-over box is kept, so that its figures can be held to those the player saw.
    void ShowMessage(const TMessage& message) override {
        if (message.Id != TMessageId::GameOver) return;
        GameOver = message;
        GameOverShown = true;
    }
    void PlaySound(TSound sound) override {
        if (Audience != nullptr) Audience->PlaySound(sound);
    }
    void KeepMusicAlive() override {}
    void StopMusic() override {}
    void PauseResumeMusic() override {}
    void HiScoreChanged(THiScore& /*record*/) override {}

    // A player's record of a match: the obstruction that dropped at each turn comes from it.
    int ObstructionDue() override;
    void Scored(std::int32_t points, std::int32_t chainStep) override;
    void ToppedOut() override { Topped = true; }
    // What the game played back did in its match: lost it, its chains, the longest, and the
    // obstruction pieces that dropped on it.
    bool Topped = false;
    std::int32_t Chains = 0;
    std::int32_t LongestChain = 0;
    std::int32_t Received = 0;

    // Back to the replay's first event, in step again.
    void Restart() {
        Reader.Rewind();
        OutOfStep = false;
        Topped = false;
        Chains = LongestChain = Received = 0;
        ClockMs = 0;
        GameOverShown = false;
    }
    // The clock as the game last read it (0 before its first reading).
    std::int64_t LastClock() const { return ClockMs; }

    bool OutOfStep = false;
    TGameHost* Audience = nullptr; // who hears the game's sounds, if anyone
    // The last game-over box the game played back showed, if it showed one.
    bool GameOverShown = false;
    TMessage GameOver{};

private:
    TReplayEvent Expect(TReplayEvent::TKind kind);
    TReplayReader& Reader;
    std::int64_t ClockMs = 0;
};

// A stable hash (64-bit FNV-1a) of what the player sees: every cell of the board and the
// hidden row (kind, type, facing), the falling slots (the same and their place and offset),
// the next pair, the score, level and time displays, the
// gauge and the game's state, in that order.
std::uint64_t ViewHash(const TGameView& view);

struct TReplayOutcome {
    // None when the replay played through and came to its recorded score; otherwise why not.
    TReplayProblem Problem;
    TReplaySummary Reached;
    std::uint64_t Hash = 0;
    std::int64_t Commands = 0;
    // The game-over box the game played back showed last, with the run's figures; none for a
    // run that ended otherwise (the credits).
    bool GameOverShown = false;
    TMessage GameOver{};
    // The game was played with an assist on at some moment (TGameView::RunAssisted).
    bool Assisted = false;
};

// Checks the file, plays it from a first start and compares the end with its summary.
TReplayOutcome PlayReplay(std::span<const std::uint8_t> file);

// The first figure of a recorded summary (score, total, time, stage) that a game played back
// did not come to, named with both values; none if it came to all of them (ReplayWatch.cpp).
TReplayProblem FigureNotReproduced(const TReplaySummary& recorded, const TReplaySummary& reached);

// What the replay's summary says of a game at its end, as the format's version has it: from
// version 2 a stopped game's score and play time as they were when it was stopped, in version
// 1 the cleared board's.
TReplaySummary SummaryOf(const TGame& game, std::uint8_t version = TReplayFormat::Version);

} // namespace vostral
