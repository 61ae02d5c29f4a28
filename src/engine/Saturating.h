// Sums of scores and of play time that stop at the largest 32-bit value instead of
// overflowing. A chain long enough, or weeks of unpaused play, are out of reach in practice,
// but the arithmetic stays defined all the same.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace vostral {

inline std::int32_t SaturatingAdd(std::int32_t a, std::int64_t b) {
    constexpr std::int64_t Min = std::numeric_limits<std::int32_t>::min();
    constexpr std::int64_t Max = std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(std::clamp(std::int64_t{a} + b, Min, Max));
}

// The chain rate doubles with every step up to the largest power of two that fits.
inline std::int32_t DoubledChainRate(std::int32_t rate) {
    constexpr std::int32_t Largest = std::int32_t{1} << 30;
    return rate >= Largest ? Largest : rate * 2;
}

} // namespace vostral
