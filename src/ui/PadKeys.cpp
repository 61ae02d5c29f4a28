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

void TPadKeys::Update(const TPadState& pad, std::int64_t nowMs, const frame::TKeyBindings& bindings,
                      const frame::TRepeatTiming& timing, TPadKeySink& sink) {
    StickLeft = StickHolds(StickLeft, -static_cast<int>(pad.LeftX));
    StickRight = StickHolds(StickRight, pad.LeftX);
    StickDown = StickHolds(StickDown, pad.LeftY);

    const std::array<bool, Controls.size()> wanted{
        pad.Start,                   // Return: start
        pad.Back,                    // Escape: pause, resume
        pad.DpadLeft || StickLeft,   // the stick counts as the D-pad
        pad.DpadRight || StickRight, //
        pad.DpadDown || StickDown,   //
        pad.DpadUp,                  // pushed up, the stick turns nothing
        pad.South,
        pad.East,
        pad.West,
        pad.North,
        pad.LeftShoulder,
        pad.RightShoulder,
    };
    for (std::size_t i = 0; i < Controls.size(); ++i) {
        const frame::TPadButton button = Controls[i];
        if (wanted[i] && HeldKey[i] == 0) {
            const int key = i == 0   ? VirtualKey::Return
                            : i == 1 ? VirtualKey::Escape
                                     : bindings.GameKeyOf(button);
            if (key == 0) continue;
            HeldKey[i] = key;
            Repeat.Press(key, nowMs, timing);
            sink.PadKeyDown(key, button);
        } else if (!wanted[i] && HeldKey[i] != 0) {
            const int key = HeldKey[i];
            HeldKey[i] = 0;
            Repeat.Release(key);
            sink.PadKeyUp(key, button);
        }
    }
    if (const int key = Repeat.Due(nowMs, timing)) {
        for (std::size_t i = 0; i < Controls.size(); ++i) {
            if (HeldKey[i] != key) continue;
            sink.PadKeyDown(key, Controls[i]);
            break;
        }
    }
}

void TPadKeys::ReleaseAll(TPadKeySink& sink) {
    for (std::size_t i = 0; i < Controls.size(); ++i) {
        if (HeldKey[i] == 0) continue;
        const int key = HeldKey[i];
        HeldKey[i] = 0;
        sink.PadKeyUp(key, Controls[i]);
    }
    Repeat.ReleaseAll();
    StickLeft = StickRight = StickDown = false;
}

} // namespace vostral
