// The piece sheets, laid out as the frame plan says: a column per piece type, a row per facing
// (up, left, down, right). Each tile's top-left pixel is the background colour, which the game
// draws transparent. Two sets of faces share the layout: the kanji of real pieces, and the same
// pieces with their move range marked around a smaller character, for players who do not read
// kanji. Each is drawn at the game's size and at two and three times it, for scaled screens.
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

enum class TPieceFaces { Kanji, MoveMarks };

// The marks: dark blue on plain pieces; red on promoted ones, whose tip is red too.
inline constexpr QRgb MarkInk = qRgb(24, 64, 200);
inline constexpr QRgb PromotedMarkInk = qRgb(200, 16, 16);

// brush is the face for the characters on the pieces (a Mincho face); scale multiplies every
// length, a tile being TileSide × scale pixels.
QImage DrawPieceSheet(const QFont& brush, TPieceFaces faces = TPieceFaces::Kanji, int scale = 1);

// One tile: the piece of this type facing up.
QImage DrawPieceFacingUp(TPieceType type, const QFont& brush, TPieceFaces faces, int scale);

} // namespace vostral::artwork
