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

// A ranked game's board is made at a second the server issued (POST /seed: the server's own
// clock), which the front end fetched ahead, so that a start never waits for the network. A
// seed held for ageSeconds is used for a game starting at now only while it is fresh and of the
// same UTC day, so that the game's pieces, and the day's game's day, are those of its start;
// otherwise the game plays on its own seed, offline.
inline constexpr std::int64_t SeedFreshSeconds = 300;
// The server's seed is its clock's second, so a seed asked for in the second a game took the
// last one is that game's again, and would be refused as used: only a later one is kept.
constexpr bool SeedAfterTaken(std::int64_t seed, std::int64_t lastTaken) {
    return seed > lastTaken;
}
constexpr bool SeedUsable(std::int64_t seed, std::int64_t ageSeconds, std::int64_t now) {
    constexpr std::int64_t Slack = 5; // the two clocks may disagree a little
    return ageSeconds >= 0 && ageSeconds <= SeedFreshSeconds && seed <= now + Slack &&
           now - seed <= SeedFreshSeconds + Slack && seed >= 0 && now >= 0 &&
           seed / 86400 == now / 86400;
}

} // namespace vostral::online
