// The board tile: one cell of light wood with its top and left grid line. The game repeats it
// every 35 pixels, so every cell gets the same grain and the lines join up into the grid.
#pragma once

#include <QImage>

namespace vostral::artwork {

inline constexpr int BoardTileSide = 35;

// At scale 2 or 3 the tile has two or three times the pixels, its grid line as many wide and
// its grain drawn finer, for scaled screens.
QImage DrawBoardTile(int scale = 1);

} // namespace vostral::artwork
