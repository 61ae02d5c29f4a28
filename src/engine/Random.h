// The piece generator: PCG32 (O'Neill's permuted congruential generator, XSH RR variant) with
// an unbiased draw. Defined here bit for bit, so that the same clock gives the same game with
// every compiler and standard library.
#pragma once

#include <cstdint>

namespace vostral {

class TRandom {
public:
    // The game uses one fixed stream; other streams exist for checking against PCG32's
    // published reference output.
    static constexpr std::uint64_t GameStream = 721347520444481703ULL;
    // The day's game draws from a stream of its own, seeded with the day: its pairs are no
    // ordinary game's that happened to start at that second.
    static constexpr std::uint64_t DailyStream = 3141592653589793238ULL;
    // A match deals its pairs from a stream of their own, apart from the obstruction pieces'
    // facings and steps, so that both players get the same pairs whatever drops on either.
    static constexpr std::uint64_t MatchPairStream = 2718281828459045235ULL;

    void Seed(std::uint64_t seed, std::uint64_t stream = GameStream) {
        Increment = (stream << 1U) | 1U;
        State = 0;
        Next();
        State += seed;
        Next();
    }

    std::uint32_t Next() {
        const std::uint64_t old = State;
        State = old * Multiplier + Increment;
        const auto xorShifted = static_cast<std::uint32_t>(((old >> 18U) ^ old) >> 27U);
        const auto rotation = static_cast<std::uint32_t>(old >> 59U);
        return (xorShifted >> rotation) | (xorShifted << ((32U - rotation) & 31U));
    }

    // A number from 0 to n - 1, each equally likely (n >= 1): draws that fall into the
    // incomplete last cycle of n are rejected instead of folded onto the small values.
    int Draw(int n) {
        const auto range = static_cast<std::uint32_t>(n);
        const std::uint32_t threshold = (0U - range) % range;
        for (;;) {
            const std::uint32_t r = Next();
            if (r >= threshold) return static_cast<int>(r % range);
        }
    }

private:
    static constexpr std::uint64_t Multiplier = 6364136223846793005ULL;
    std::uint64_t Increment = (GameStream << 1U) | 1U;
    std::uint64_t State = 0;
};

} // namespace vostral
