// The piece generator must give the same numbers everywhere, and fair ones.
#include "Random.h"

#include <gtest/gtest.h>

#include <array>

namespace vostral {
namespace {

TEST(RandomTest, SameSeedSameSequence) {
    TRandom a;
    TRandom b;
    a.Seed(1'000'000);
    b.Seed(1'000'000);
    for (int i = 0; i < 100; ++i)
        ASSERT_EQ(a.Next(), b.Next());
    b.Seed(1'000'001);
    EXPECT_NE(a.Next(), b.Next());
}

// The generator is PCG32 itself, bit for bit: seeded with 42 on stream 54 it gives the
// numbers of PCG's reference demo, so no compiler or library can change the pieces a clock
// deals.
TEST(RandomTest, MatchesPcg32ReferenceOutput) {
    TRandom random;
    random.Seed(42, 54);
    std::array<std::uint32_t, 6> first{};
    for (auto& value : first)
        value = random.Next();
    EXPECT_EQ(first, (std::array<std::uint32_t, 6>{0xa15c02b7, 0x7b47f409, 0xba1d3330, 0x83d2f293,
                                                   0xbfa4784b, 0xcbed606e}));
}

TEST(RandomTest, DrawsAreFairAndInRange) {
    TRandom random;
    random.Seed(42);
    std::array<int, 20> counts{};
    constexpr int Draws = 200000;
    for (int i = 0; i < Draws; ++i) {
        const int r = random.Draw(20);
        ASSERT_GE(r, 0);
        ASSERT_LT(r, 20);
        ++counts[static_cast<std::size_t>(r)];
    }
    // Each bucket expects 10000; five standard deviations (about 97 each) is 500.
    for (const int count : counts)
        EXPECT_NEAR(count, Draws / 20, 500);
}

} // namespace
} // namespace vostral
