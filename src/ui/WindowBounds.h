// The window's place and size from the store, made safe to use: the stored values may come
// from another machine, another screen layout or a damaged file.
#pragma once

#include "Settings.h"

#include <QList>
#include <QMargins>
#include <QRect>

namespace vostral {

// The smallest window kept: a quarter of the design size, in which the board and the panel
// can still be used.
inline constexpr QSize SmallestOuterSize{(TFormBounds::DesignWidth + 3) / 4,
                                         (TFormBounds::DesignHeight + 3) / 4};
// Beyond this no window system can place or size a window: such values are not a place or a
// size at all, and the design value stands in for them.
inline constexpr int FarthestCoordinate = 32767;

// The outer rectangle (frame included) for stored bounds on screens with these available
// areas (the first being the primary screen's):
// - a width or height that is not positive or beyond reach, or a place beyond reach, gives way
//   to its design value;
// - the size is kept between SmallestOuterSize and the available area of the screen the
//   window lands on;
// - a window that would lie (almost) off every screen is brought onto the nearest one, so
//   that a part of at least SmallestOuterSize (or the whole window, if smaller) shows.
// Without any screen the bounds are only checked for reach and size.
QRect ClampOuterBounds(const TFormBounds& stored, const QList<QRect>& availableAreas);

// The window's own size (inside the frame) that gives this outer size with these frame
// margins, and back. Without a frame (margins of 0) both are the same.
QSize InnerSize(QSize outer, const QMargins& frame);
QSize OuterSize(QSize inner, const QMargins& frame);

} // namespace vostral
