// Plays a replay again through the engine on a virtual clock whose every reading comes from
// the replay, and says where the game ended and a hash of its final state. The simulator's
// --replay, the tests and the benchmarks use it.
#pragma once

#include "Game.h"
#include "GameView.h"
#include "Replay.h"

#include <cstdint>
#include <span>
#include <string>

namespace vostral {

// A stable hash (64-bit FNV-1a) of what the player sees: every cell of the board and the
// hidden row (kind, type, facing), the falling slots (the same and their place and offset),
// the next pair, the score, level and time displays, the
// gauge and the game's state, in that order.
std::uint64_t ViewHash(const TGameView& view);

struct TReplayOutcome {
    // Empty when the replay played through and came to its recorded score; otherwise why not.
    std::string Problem;
    TReplaySummary Reached;
    std::uint64_t Hash = 0;
    std::int64_t Commands = 0;
};

// Checks the file, plays it from a first start and compares the end with its summary.
TReplayOutcome PlayReplay(std::span<const std::uint8_t> file);

// What the replay's summary says of a game at its end.
TReplaySummary SummaryOf(const TGame& game);

} // namespace vostral
