// The piece sheet: 14 columns, one per piece type, by 4 rows, one per facing (up, left, down,
// right), of 32 × 32 tiles. Each tile's top-left pixel is the background colour, which the
// game draws transparent.
#pragma once

#include "PieceType.h"

#include <QFont>
#include <QImage>

namespace vostral::artwork {

inline constexpr int TileSide = 32;
inline constexpr int PieceTypes = ptWanderingObstruction + 1;
inline constexpr int Facings = 4;

// Magenta appears nowhere in a piece, so every pixel of it is background.
inline constexpr QRgb Background = qRgb(255, 0, 255);

// brush is the face for the characters on the pieces (a Mincho face).
QImage DrawPieceSheet(const QFont& brush);

// One tile: the piece of this type facing up.
QImage DrawPieceFacingUp(TPieceType type, const QFont& brush);

} // namespace vostral::artwork
