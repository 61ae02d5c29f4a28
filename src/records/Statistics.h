// The statistics kept over all games: how many were played and for how long, the best score,
// the longest chain and the captured pieces by kind. A finished game adds its figures; a
// practice game, played on from a replay, adds nothing (the engine tells no such game).
#pragma once

#include "RunFigures.h"

#include <array>
#include <cstdint>

namespace vostral {

struct TStatistics {
    std::int32_t Games = 0;
    std::int32_t PlaySeconds = 0; // each game's play time rounded to whole seconds
    std::int32_t BestScore = 0;
    std::int32_t LongestChain = 0;
    std::array<std::int32_t, CaptureKinds> Captures{}; // by kind, as RunFigures.h numbers them

    constexpr bool operator==(const TStatistics&) const = default;
};

// A finished game's figures as statistics of one game.
TStatistics StatisticsOfRun(const TRunFigures& run);

// The games of more gathered into into counts and times added, stopping at the largest 32-bit
// value, the bests the better of the two.
void AddStatistics(TStatistics& into, const TStatistics& more);

} // namespace vostral
