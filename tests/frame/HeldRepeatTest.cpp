// The held side move's repeat that the window's keyboard and pads run, and the timing the store
// keeps for it.
#include "HeldRepeat.h"

#include <gtest/gtest.h>

#include <vector>

namespace vostral::frame {
namespace {

TEST(RepeatTimingTest, AStoredValueOutsideWhatTheSettingsOfferIsTheDefault) {
    struct TCase {
        int Delay, Interval;
        TRepeatTiming Expected;
    };
    const std::vector<TCase> cases{
        {0, 0, {250, 50}},          // none kept
        {400, 30, {400, 30}},       // chosen
        {50, 16, {50, 16}},         // the least offered
        {1000, 500, {1000, 500}},   // the most offered
        {49, 15, {250, 50}},        // below
        {1001, 501, {250, 50}},     // above
        {-300, 2000000, {250, 50}}, // damaged
        {300, -1, {300, 50}},       // each value on its own
    };
    for (const TCase& c : cases)
        EXPECT_EQ(RepeatTimingOf(c.Delay, c.Interval), c.Expected) << c.Delay << " " << c.Interval;
}

// Presses due at each look of a clock, for a key pressed at 1000 ms.
std::vector<std::int64_t> RepeatsUntil(std::int64_t endMs, std::int64_t stepMs,
                                       const TRepeatTiming& timing) {
    THeldMove held;
    held.Press(VirtualKey::Left, 1000, timing);
    std::vector<std::int64_t> due;
    for (std::int64_t now = 1000; now <= endMs; now += stepMs)
        if (held.Due(now, timing) == VirtualKey::Left) due.push_back(now);
    return due;
}

TEST(HeldMoveTest, RepeatsAfterTheDelayThenAtTheInterval) {
    EXPECT_EQ(RepeatsUntil(1400, 1, {}), (std::vector<std::int64_t>{1250, 1300, 1350, 1400}));
    EXPECT_EQ(RepeatsUntil(1700, 1, {500, 100}), (std::vector<std::int64_t>{1500, 1600, 1700}));
    // A look that comes late sends one repeat, not those it missed.
    EXPECT_EQ(RepeatsUntil(1600, 120, {}), (std::vector<std::int64_t>{1360, 1480, 1600}));
}

TEST(HeldMoveTest, OnlyTheSideMovesRepeatAndTheLastPressedTakesOver) {
    const TRepeatTiming timing;
    THeldMove held;
    for (const int key : {VirtualKey::Up, VirtualKey::X, VirtualKey::Down, VirtualKey::InstantDrop})
        held.Press(key, 0, timing);
    EXPECT_EQ(held.Held(), 0);
    EXPECT_EQ(held.Due(10000, timing), 0);

    held.Press(VirtualKey::Left, 0, timing);
    held.Press(VirtualKey::Right, 100, timing);
    EXPECT_EQ(held.Due(300, timing), 0);
    EXPECT_EQ(held.Due(350, timing), VirtualKey::Right);
    // Letting go of the other key changes nothing; of the one repeating, ends it.
    held.Release(VirtualKey::Left);
    EXPECT_EQ(held.Due(400, timing), VirtualKey::Right);
    held.Release(VirtualKey::Right);
    EXPECT_EQ(held.Due(450, timing), 0);
    EXPECT_EQ(held.Held(), 0);
}

} // namespace
} // namespace vostral::frame
