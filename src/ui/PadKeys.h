// One game controller as a second keyboard: what its buttons and left stick hold, turned into
// the presses and releases of the game's keys that the player's bindings give them, with the
// game's own repeat for a held side move. Plain logic, no toolkit and no controller library.
#pragma once

#include "HeldRepeat.h"
#include "KeyBindings.h"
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
    bool West = false;  // X
    bool North = false; // Y
    bool LeftShoulder = false;
    bool RightShoulder = false;
    bool Start = false;
    bool Back = false;      // Back, Select, Share
    std::int16_t LeftX = 0; // −32768 (left) .. 32767 (right)
    std::int16_t LeftY = 0; // −32768 (up) .. 32767 (down)
};

// Where the keys go: the window, which hands them to the game, a menu command or a dialog. The
// button is the one pressed (None for Start and Back, which send Enter and Esc), for a dialog
// that answers to the button whatever the game would make of it.
class TPadKeySink {
public:
    virtual void PadKeyDown(int key, frame::TPadButton button) = 0;
    virtual void PadKeyUp(int key, frame::TPadButton button) = 0;

protected:
    ~TPadKeySink() = default;
};

class TPadKeys {
public:
    // The stick counts once pushed past half-way, and lets go only when back under
    // three-eighths, so a stick resting near the mark does not flutter.
    static constexpr int StickPress = 16384;
    static constexpr int StickRelease = 12288;

    // Compares the pad with the last look and sends every key that went down or up; a side
    // move held long enough is pressed again, at most once per look (a late look does not
    // make up for the ones it missed). A button bound to nothing sends nothing.
    void Update(const TPadState& pad, std::int64_t nowMs, const frame::TKeyBindings& bindings,
                const frame::TRepeatTiming& timing, TPadKeySink& sink);
    // Lets go of every held key (the pad went away, or nobody looks at it for a while).
    void ReleaseAll(TPadKeySink& sink);

    // The controls in the order they are sent when several change at once: Start and Back,
    // then the buttons that may be bound.
    static constexpr std::array<frame::TPadButton, 12> Controls{
        frame::TPadButton::None,         frame::TPadButton::None,
        frame::TPadButton::DpadLeft,     frame::TPadButton::DpadRight,
        frame::TPadButton::DpadDown,     frame::TPadButton::DpadUp,
        frame::TPadButton::South,        frame::TPadButton::East,
        frame::TPadButton::West,         frame::TPadButton::North,
        frame::TPadButton::LeftShoulder, frame::TPadButton::RightShoulder};

private:
    std::array<int, Controls.size()> HeldKey{}; // the key each control sent when pressed, or 0
    frame::THeldMove Repeat;
    bool StickLeft = false;
    bool StickRight = false;
    bool StickDown = false;
};

} // namespace vostral
