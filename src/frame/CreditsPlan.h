// The credits over the frame as data: their type and how they stand still, for the window's
// drawing and the page's alike.
#pragma once

#include "FramePlan.h"
#include "Game.h"

namespace vostral::frame {

// ---- The credits over the frame.

// A line is a fifteenth of the frame's height (FramePlan.h); a heading, marked by a leading
// '#', is one and a half times that.
inline constexpr double CreditHeadingScale = 1.5;
inline constexpr char CreditHeadingMark = TGame::CreditHeadingMark;
// Standing still (for a player who asks for less motion): every line on the frame at once,
// a line and a half apart.
inline constexpr double StillCreditSpacing = 1.5;

} // namespace vostral::frame
