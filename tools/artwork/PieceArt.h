// The piece sheet, laid out as the frame plan says: a column per piece type, a row per facing
// (up, left, down, right). Each tile's top-left pixel is the background colour, which the game
// draws transparent.
#pragma once

#include "FramePlan.h"
#include "PieceType.h"

#include <QFont>
#include <QImage>

namespace vostral::artwork {

inline constexpr int TileSide = frame::SpriteSide;
inline constexpr int PieceTypes = frame::SheetColumns;
inline constexpr int Facings = frame::SheetRows;

// Magenta appears nowhere in a piece, so every pixel of it is background.
inline constexpr QRgb Background = qRgb(255, 0, 255);

// brush is the face for the characters on the pieces (a Mincho face).
QImage DrawPieceSheet(const QFont& brush);

// One tile: the piece of this type facing up.
QImage DrawPieceFacingUp(TPieceType type, const QFont& brush);

} // namespace vostral::artwork
