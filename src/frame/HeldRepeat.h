// A held side move repeats at the game's own pace, never the system's: after the delay, then at
// the interval, both the player's settings. One rule for every way of holding a move: the
// window's keyboard and pads, the page's keyboard and touch buttons.
#pragma once

#include "VirtualKeys.h"

#include <array>
#include <cstdint>

namespace vostral::frame {

// How long a held side move waits before it repeats, and how often it repeats then.
struct TRepeatTiming {
    static constexpr int DefaultDelayMs = 250;
    static constexpr int DefaultIntervalMs = 50;
    // What the settings offer; a stored value outside (damaged, or none kept: 0) is the default.
    static constexpr int MinDelayMs = 50;
    static constexpr int MaxDelayMs = 1000;
    static constexpr int MinIntervalMs = 16;
    static constexpr int MaxIntervalMs = 500;

    int DelayMs = DefaultDelayMs;
    int IntervalMs = DefaultIntervalMs;

    constexpr bool operator==(const TRepeatTiming&) const = default;
};

// The timing a store holds, each value outside what the settings offer taken as the default.
constexpr TRepeatTiming RepeatTimingOf(std::int32_t delayMs, std::int32_t intervalMs) {
    TRepeatTiming timing;
    if (delayMs >= TRepeatTiming::MinDelayMs && delayMs <= TRepeatTiming::MaxDelayMs)
        timing.DelayMs = delayMs;
    if (intervalMs >= TRepeatTiming::MinIntervalMs && intervalMs <= TRepeatTiming::MaxIntervalMs)
        timing.IntervalMs = intervalMs;
    return timing;
}

// Which of the game's keys repeat when held. A held drop already drops fast, a held turn turns
// once and a held instant drop drops one pair, so only the side moves repeat.
struct THeldRepeat {
    std::array<int, 2> Keys{VirtualKey::Left, VirtualKey::Right};

    constexpr bool Repeats(int key) const {
        for (const int repeating : Keys)
            if (repeating == key) return true;
        return false;
    }
};

inline constexpr THeldRepeat HeldRepeat{};

// The repeat of the side move held last, on a clock in milliseconds: the front end tells it of
// presses and releases of the game's keys (its own, never the system's repeated ones), and asks
// when to look again and what is due then. A move pressed while another is held takes the
// repeat over, as a keyboard does; letting go of the one repeating ends it.
class THeldMove {
public:
    void Press(int key, std::int64_t nowMs, const TRepeatTiming& timing) {
        if (!HeldRepeat.Repeats(key)) return;
        Key = key;
        DueMs = nowMs + timing.DelayMs;
    }
    void Release(int key) {
        if (key == Key) Key = 0;
    }
    void ReleaseAll() { Key = 0; }

    // The key repeating, 0 for none.
    int Held() const { return Key; }
    // When its next repeat is due; only while a key repeats.
    std::int64_t NextMs() const { return DueMs; }

    // The key to press again now, or 0: at most one repeat per look, so a late look does not
    // make up for the ones it missed.
    int Due(std::int64_t nowMs, const TRepeatTiming& timing) {
        if (Key == 0 || nowMs < DueMs) return 0;
        DueMs += timing.IntervalMs;
        if (DueMs <= nowMs) DueMs = nowMs + timing.IntervalMs;
        return Key;
    }

private:
    int Key = 0;
    std::int64_t DueMs = 0;
};

} // namespace vostral::frame
