// Which ended games go to the world tables: what the server ranks, as the game ranks it. A
// normal game or the day's that is over, and a stage run from the first stage cleared to its
// credits; never a game stopped before its end (it was not over), a stage run's game over
// (it ranks nothing) or a run from a later stage.
#pragma once

#include "GameState.h"

#include <cstdint>

namespace vostral::online {

// state: the game's as its recording closed; startStage: the run's (TGameFigures::StartStage).
constexpr bool WorldRanks(int state, std::int32_t startStage) {
    return (state == gsRankingDue && startStage == 0) ||
           (state == gsCredits && (startStage == 0 || startStage == 1));
}

} // namespace vostral::online
