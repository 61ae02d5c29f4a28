// A held button, a pad's or a touch screen's, repeats as a keyboard's key does: for the
// window's pads and the page's touch buttons alike.
#pragma once

#include "VirtualKeys.h"

#include <array>

namespace vostral::frame {

// ---- A held button: a pad's or a touch screen's.

// A held side move repeats as a keyboard's key does: after the delay, then at the interval.
// A held drop already drops fast, and a held turn turns once, so only the side moves repeat.
struct THeldRepeat {
    std::array<int, 2> Keys{VirtualKey::Left, VirtualKey::Right};
    int DelayMs = 250;
    int IntervalMs = 50;

    constexpr bool Repeats(int key) const {
        for (const int repeating : Keys)
            if (repeating == key) return true;
        return false;
    }
};

inline constexpr THeldRepeat HeldRepeat{};

} // namespace vostral::frame
