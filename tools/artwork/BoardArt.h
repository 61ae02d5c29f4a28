// The board tile: one cell of light wood with its top and left grid line. The game repeats it
// every 35 pixels, so every cell gets the same grain and the lines join up into the grid.
#pragma once

#include <QImage>

namespace vostral::artwork {

inline constexpr int BoardTileSide = 35;

QImage DrawBoardTile();

} // namespace vostral::artwork
