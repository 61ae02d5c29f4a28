// Qt ends a program whose window system cannot be reached (no X server, no Wayland compositor)
// with a page of explanation and an abort that leaves a core dump. While the guard lives, the
// platform's messages are held back, and that failure ends the game with one line on standard
// error, "vostral: cannot open the display: ...", and status 1.
#pragma once

#include <QtGlobal>

namespace vostral {

inline constexpr int DisplayFailureStatus = 1;

class TDisplayFailureGuard {
public:
    TDisplayFailureGuard();
    ~TDisplayFailureGuard();
    TDisplayFailureGuard(const TDisplayFailureGuard&) = delete;
    TDisplayFailureGuard& operator=(const TDisplayFailureGuard&) = delete;

private:
    QtMessageHandler Previous;
};

} // namespace vostral
