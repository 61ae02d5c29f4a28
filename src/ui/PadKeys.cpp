#include "PadKeys.h"

#include <cstddef>

namespace vostral {

namespace {

// A stick half that holds its key once past the press mark and until back under the release
// mark; value is signed towards that half (positive means pushed that way).
bool StickHolds(bool holding, int value) {
    return holding ? value >= TPadKeys::StickRelease : value >= TPadKeys::StickPress;
}

} // namespace

void TPadKeys::Update(const TPadState& pad, std::int64_t nowMs, TPadKeySink& sink) {
    StickLeft = StickHolds(StickLeft, -static_cast<int>(pad.LeftX));
    StickRight = StickHolds(StickRight, pad.LeftX);
    StickDown = StickHolds(StickDown, pad.LeftY);

    const std::array<bool, Keys.size()> wanted{
        pad.Start,                   // Return: start
        pad.Back,                    // Escape: pause, resume
        pad.DpadLeft || StickLeft,   // Left
        pad.DpadRight || StickRight, // Right
        pad.DpadDown || StickDown,   // Down: fast drop while held
        pad.DpadUp,                  // Up: turn counter-clockwise
        pad.South,                   // Z: turn counter-clockwise
        pad.East,                    // X: turn clockwise
    };
    for (std::size_t i = 0; i < Keys.size(); ++i) {
        const int key = Keys[i];
        if (wanted[i] && !Held[i]) {
            Held[i] = true;
            NextRepeat[i] = nowMs + RepeatDelayMs;
            sink.PadKeyDown(key);
        } else if (!wanted[i] && Held[i]) {
            Held[i] = false;
            sink.PadKeyUp(key);
        } else if (Held[i] && frame::HeldRepeat.Repeats(key) && nowMs >= NextRepeat[i]) {
            NextRepeat[i] += RepeatIntervalMs;
            if (NextRepeat[i] <= nowMs) NextRepeat[i] = nowMs + RepeatIntervalMs;
            sink.PadKeyDown(key);
        }
    }
}

void TPadKeys::ReleaseAll(TPadKeySink& sink) {
    for (std::size_t i = 0; i < Keys.size(); ++i) {
        if (!Held[i]) continue;
        Held[i] = false;
        sink.PadKeyUp(Keys[i]);
    }
    StickLeft = StickRight = StickDown = false;
}

} // namespace vostral
