// One game controller as a second keyboard: what its buttons and left stick hold, turned into
// the key presses and releases the keyboard would make, with the keyboard's auto-repeat for a
// held side move. Plain logic, no toolkit and no controller library.
#pragma once

#include "HeldRepeat.h"
#include "VirtualKeys.h"

#include <array>
#include <cstdint>

namespace vostral {

// The controls of a pad that the game uses, read once per look at the pad.
struct TPadState {
    bool DpadLeft = false;
    bool DpadRight = false;
    bool DpadUp = false;
    bool DpadDown = false;
    bool South = false; // A on most pads
    bool East = false;  // B on most pads
    bool Start = false;
    bool Back = false;      // Back, Select, Share
    std::int16_t LeftX = 0; // −32768 (left) .. 32767 (right)
    std::int16_t LeftY = 0; // −32768 (up) .. 32767 (down)
};

// Where the keys go: the window, which hands them to the game, a menu command or a dialog.
class TPadKeySink {
public:
    virtual void PadKeyDown(int key) = 0;
    virtual void PadKeyUp(int key) = 0;

protected:
    ~TPadKeySink() = default;
};

class TPadKeys {
public:
    // The stick counts once pushed past half-way, and lets go only when back under
    // three-eighths, so a stick resting near the mark does not flutter.
    static constexpr int StickPress = 16384;
    static constexpr int StickRelease = 12288;
    // A held side move repeats as a keyboard does (the window plan's rule, the touch screen's too).
    static constexpr std::int64_t RepeatDelayMs = frame::HeldRepeat.DelayMs;
    static constexpr std::int64_t RepeatIntervalMs = frame::HeldRepeat.IntervalMs;

    // Compares the pad with the last look and sends every key that went down or up; a side
    // move held long enough is pressed again. At most one repeat per look: a late look does
    // not make up for the ones it missed.
    void Update(const TPadState& pad, std::int64_t nowMs, TPadKeySink& sink);
    // Lets go of every held key (the pad went away, or nobody looks at it for a while).
    void ReleaseAll(TPadKeySink& sink);

    // The keys in the order they are sent when several change at once.
    static constexpr std::array<int, 8> Keys{
        VirtualKey::Return, VirtualKey::Escape, VirtualKey::Left, VirtualKey::Right,
        VirtualKey::Down,   VirtualKey::Up,     VirtualKey::Z,    VirtualKey::X};

private:
    std::array<bool, Keys.size()> Held{};
    std::array<std::int64_t, Keys.size()> NextRepeat{};
    bool StickLeft = false;
    bool StickRight = false;
    bool StickDown = false;
};

} // namespace vostral
