// Computer against computer: a whole match on a virtual clock, each player a TComputerPlayer of
// its level, for vostral-sim --match and the self-play that chose the match's numbers.
#pragma once

#include "Match.h"
#include "MatchReplay.h"

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace vostral::sim {

struct TComputerMatchEnd {
    TMatchResult Result = TMatchResult::NotStarted; // Stopped: the time limit came first
    std::int32_t LengthMs = 0;                      // the longer play time of the two
    std::array<TMatchFigures, TMatch::Players> Figures{};
};

// A match that lasts longer than this is stopped (a draw by time in the table).
inline constexpr std::int64_t ComputerMatchLimitMs = 20LL * 60 * 1000;

// Plays one match between the levels, its pairs dealt from the seed (the wall clock's seconds)
// and the computers' slips drawn from it too.
TComputerMatchEnd PlayComputerMatch(int firstLevel, int secondLevel, std::int64_t seed,
                                    const TMatchRules& rules = {},
                                    TMatchRecording* recording = nullptr,
                                    std::vector<std::uint8_t>* file = nullptr,
                                    std::string* lines = nullptr);

// vostral-sim --match ... --record OUT: the match of the seed recorded into OUT, and where it
// ended printed as --replay prints it.
int RecordComputerMatch(std::ostream& out, int firstLevel, int secondLevel, std::int64_t seed,
                        const TMatchRules& rules, const char* path);

// vostral-sim --match: count matches from seed on, on up to threads threads, and the table of
// their results printed.
int RunComputerMatches(std::ostream& out, int firstLevel, int secondLevel, int count,
                       std::int64_t seed, int threads, const TMatchRules& rules);

} // namespace vostral::sim
