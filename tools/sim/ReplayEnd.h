// Where a replayed or recorded game ended, as one line: the simulator's --record and --replay
// print it, and the page's test module returns it, so that equal lines mean equal games
// whichever engine played them.
#pragma once

#include "Replay.h"

#include <cstdint>
#include <string>

namespace vostral::sim {

// "replay score S total T time MS stage N start M hash H", H in 16 hexadecimal digits.
std::string ReplayEndLine(const TReplaySummary& end, std::uint64_t hash);

} // namespace vostral::sim
