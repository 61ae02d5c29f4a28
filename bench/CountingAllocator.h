// Counts the heap allocations of the benchmark binary, so a benchmark can show that a game
// allocates nothing while it runs.
#pragma once

#include <cstdint>

namespace vostral::bench {

std::uint64_t AllocationCount();

} // namespace vostral::bench
