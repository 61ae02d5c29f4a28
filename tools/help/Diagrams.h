// The pictures of the help page that explain the rules: where each piece captures, an example
// capture, and a promotion zone. Drawn on a board like the game's, with the pieces from the
// piece sheet.
#pragma once

#include "PieceSheet.h"
#include "PieceType.h"

#include <QColor>
#include <QImage>

namespace vostral::help {

// What a piece reaches in one of its eight directions, relative to its facing: 0 its right,
// 1 forward-right, 2 forward, 3 forward-left, 4 its left, 5 back-left, 6 back, 7 back-right.
enum TReach { None = 0, Step = 1, Slide = 2 };

// The shogi moves of types 0 to 11; the knight (3) jumps instead, two forward and one aside.
TReach MoveOf(int type, int relativeDirection);

namespace diagram {
constexpr int Cell = 72; // a piece drawn twice its size, with a margin
constexpr int Cells = 5; // the piece in the middle, two cells to every side
constexpr QRgb Board = 0xFFEED8A8;
constexpr QRgb Line = 0xFF6B4A2B;
constexpr QRgb Reached = 0xFFF09A3E;      // a cell the piece captures on
constexpr QRgb SlideReached = 0xFFF4B26A; // a cell on a slide, which goes on to the edge
constexpr QRgb Zone = 0xFFF2C25C;         // the promotion zone
constexpr QRgb Arrow = 0xFF9C3D00;
constexpr QRgb Taken = 0xFFFF0000; // the game's colours of a capture
constexpr QRgb Taker = 0xFF0000FF;
} // namespace diagram

// The piece of this type, facing up, in the middle of a 5 x 5 board, with the cells it
// captures on marked.
QImage MoveDiagram(const TPieceSheet& sheet, int type);
// A rook facing left captures a pawn facing right along a row, and the obstruction piece on
// the pawn goes with it.
QImage CaptureDiagram(const TPieceSheet& sheet);
// The promotion zone of pieces facing up: the top three rows of the board.
QImage ZoneDiagram(const TPieceSheet& sheet);

} // namespace vostral::help
