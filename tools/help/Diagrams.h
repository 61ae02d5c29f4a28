// The pictures of the help page that explain the rules: where each piece captures, an example
// capture, and a promotion zone. Drawn on a board like the game's, with the pieces from the
// piece sheet.
#pragma once

#include "FramePlan.h"
#include "MoveTable.h"
#include "PieceSheet.h"
#include "PieceType.h"

#include <QColor>
#include <QImage>

namespace vostral::help {

namespace diagram {
constexpr int Cell = 72; // a piece drawn twice its size, with a margin
constexpr int Cells = 5; // the piece in the middle, two cells to every side
constexpr QRgb Board = 0xFFEED8A8;
constexpr QRgb Line = 0xFF6B4A2B;
constexpr QRgb Reached = 0xFFF09A3E;      // a cell the piece captures on
constexpr QRgb SlideReached = 0xFFF4B26A; // a cell on a slide, which goes on to the edge
constexpr QRgb Zone = 0xFFF2C25C;         // the promotion zone
constexpr QRgb Arrow = 0xFF9C3D00;
// The game's colours of a capture.
constexpr QRgb Taken =
    qRgb(frame::TakenColour.Red, frame::TakenColour.Green, frame::TakenColour.Blue);
constexpr QRgb Taker =
    qRgb(frame::TakerColour.Red, frame::TakerColour.Green, frame::TakerColour.Blue);
// The lesson's colour of a move range, as the board draws it.
constexpr QRgb LessonReach =
    qRgb(frame::ReachColour.Red, frame::ReachColour.Green, frame::ReachColour.Blue);
} // namespace diagram

// The piece of this type (king to tokin), facing up, in the middle of a 5 x 5 board, with the
// cells it captures on marked as the move table says; the knight jumps instead, two forward
// and one aside.
QImage MoveDiagram(const TPieceSheet& sheet, const TMoveTable& moves, TPieceType type);
// A rook facing left captures a pawn facing right along a row, and the obstruction piece on
// the pawn goes with it.
QImage CaptureDiagram(const TPieceSheet& sheet);
// The promotion zone of pieces facing up: the top three rows of the board.
QImage ZoneDiagram(const TPieceSheet& sheet);
// The lesson's second step: the gold at the bottom with its move range in the lesson's colour,
// and a pawn turned to face down dropping into it.
QImage LessonDiagram(const TPieceSheet& sheet);

} // namespace vostral::help
