/*
 * Draws the four board pictures of the help as images, from a piece sheet and, for the move
 * picture, a move table. Each starts from an empty grid, tints cells, lays arrows or lines over
 * the tints and puts the pieces on last. Later painting covers earlier, so that order matters.
 * Positions are cells counted from the top left, column first, and small helpers turn them into
 * pixels for a given cell size.
 */
#include "Diagrams.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <array>
#include <cmath>

namespace vostral::help {
namespace {

using namespace diagram;

// The step of each relative direction on screen for a piece facing up (x right, y down).
constexpr std::array<QPoint, MoveDirections> Steps{
    {{1, 0}, {1, -1}, {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}, {0, 1}, {1, 1}}};

constexpr int Up = 0, Left = 1, Down = 2, Right = 3; // rows of the piece sheet

// The extra pixel holds the closing line on the right and at the bottom: 9 columns of 40 pixels
// give a width of 361, with lines at 0, 40 and so on up to 360.
QImage EmptyBoard(int columns, int rows, int cell) {
    QImage image(columns * cell + 1, rows * cell + 1, QImage::Format_ARGB32);
    image.fill(Board);
    QPainter painter(&image);
    painter.setPen(QColor(Line));
    for (int x = 0; x <= columns; ++x)
        painter.drawLine(x * cell, 0, x * cell, rows * cell);
    for (int y = 0; y <= rows; ++y)
        painter.drawLine(0, y * cell, columns * cell, y * cell);
    return image;
}

// Leaves the grid lines standing: with a size of 40, cell 1 is filled from pixel 41 to 79, between
// the lines at 40 and 80.
void FillCell(QPainter& painter, QPoint cell, int size, QRgb colour) {
    painter.fillRect(cell.x() * size + 1, cell.y() * size + 1, size - 1, size - 1, QColor(colour));
}

// Centres the picture without scaling it, so a 32 pixel piece in a 40 pixel cell starts 4 pixels
// in.
void DrawPiece(QPainter& painter, const QImage& piece, QPoint cell, int size) {
    painter.drawImage(cell.x() * size + (size - piece.width()) / 2,
                      cell.y() * size + (size - piece.height()) / 2, piece);
}

QPointF CentreOf(QPoint cell, int size) {
    return {(cell.x() + 0.5) * size, (cell.y() + 0.5) * size};
}

// A thick arrow from one point to another, its head at the second.
void DrawArrow(QPainter& painter, QPointF from, QPointF to) {
    // A unit vector, so the two ends must differ: equal ones would divide by zero.
    const QPointF direction = (to - from) / std::hypot(to.x() - from.x(), to.y() - from.y());
    const QPointF across(-direction.y(), direction.x());
    constexpr double Head = 16;
    painter.setPen(QPen(QColor(Arrow), 6, Qt::SolidLine, Qt::FlatCap));
    // The shaft stops 16 pixels short of the tip, while the head reaches back 22.4, so the shaft's
    // flat end is hidden in the head and does not blunt the point.
    painter.drawLine(from, to - direction * Head);
    QPainterPath head;
    head.moveTo(to);
    head.lineTo(to - direction * Head * 1.4 + across * Head * 0.8);
    head.lineTo(to - direction * Head * 1.4 - across * Head * 0.8);
    head.closeSubpath();
    painter.fillPath(head, QColor(Arrow));
}

bool Inside(QPoint cell) {
    return cell.x() >= 0 && cell.x() < Cells && cell.y() >= 0 && cell.y() < Cells;
}

} // namespace

QImage MoveDiagram(const TPieceSheet& sheet, const TMoveTable& moves, TPieceType type) {
    QImage image = EmptyBoard(Cells, Cells, Cell);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPoint centre(Cells / 2, Cells / 2);
    if (type == ptKnight) {
        // The knight jumps two forward and one to the side, over anything in between.
        FillCell(painter, centre + QPoint(1, -2), Cell, Reached);
        FillCell(painter, centre + QPoint(-1, -2), Cell, Reached);
    }
    // The knight's jumps are none of the eight directions, so it skips the table altogether.
    for (int direction = 0; direction < MoveDirections && type != ptKnight; ++direction) {
        const QPoint step = Steps[static_cast<std::size_t>(direction)];
        const TReach reach =
            moves[static_cast<std::size_t>(type)][static_cast<std::size_t>(direction)];
        if (reach == rStep) FillCell(painter, centre + step, Cell, Reached);
        if (reach != rSlide) continue;
        QPoint cell = centre + step;
        for (; Inside(cell); cell += step)
            FillCell(painter, cell, Cell, SlideReached);
        // The arrow runs out of the board: the slide goes on until it meets a piece.
        const QPointF start = CentreOf(centre, Cell) + QPointF(step) * (Cell * 0.55);
        const QPointF end = CentreOf(centre, Cell) + QPointF(step) * (Cell * 2.45);
        DrawArrow(painter, start, end);
    }
    DrawPiece(painter, sheet.Piece(type, Up, 2), centre, Cell);
    return image;
}

QImage CaptureDiagram(const TPieceSheet& sheet) {
    QImage image = EmptyBoard(4, 2, Cell);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPoint obstruction(0, 0), pawn(0, 1), rook(3, 1);
    FillCell(painter, pawn, Cell, Taken);
    FillCell(painter, rook, Cell, Taker);
    FillCell(painter, QPoint(1, 1), Cell, SlideReached);
    FillCell(painter, QPoint(2, 1), Cell, SlideReached);
    // Runs from 2.95 to 1.05 cells across, over just the two empty cells between rook and pawn.
    DrawArrow(painter, CentreOf(rook, Cell) - QPointF(Cell * 0.55, 0),
              CentreOf(pawn, Cell) + QPointF(Cell * 0.55, 0));
    // The obstruction piece next to the captured pawn is removed with it.
    painter.setPen(QPen(QColor(Taken), 4, Qt::DashLine));
    painter.drawRect(
        QRectF(obstruction.x() * Cell + 4, obstruction.y() * Cell + 4, Cell - 8, Cell - 8));
    DrawPiece(painter, sheet.Piece(ptObstruction, Up, 2), obstruction, Cell);
    DrawPiece(painter, sheet.Piece(ptPawn, Right, 2), pawn, Cell);
    DrawPiece(painter, sheet.Piece(ptRook, Left, 2), rook, Cell);
    return image;
}

QImage ZoneDiagram(const TPieceSheet& sheet) {
    // This Board is a count of cells and hides the colour of the same name, which EmptyBoard still
    // uses.
    constexpr int Size = 40, Board = 9;
    QImage image = EmptyBoard(Board, Board, Size);
    QPainter painter(&image);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < Board; ++x)
            FillCell(painter, QPoint(x, y), Size, Zone);
    painter.setPen(QPen(QColor(Arrow), 3));
    // Drawn after the tint, since the 3 pixel line spreads into the cells on both sides.
    painter.drawLine(0, 3 * Size, Board * Size, 3 * Size);
    // A pawn on its way, and one that arrived: a tokin.
    DrawPiece(painter, sheet.Piece(ptPawn, Up, 1), QPoint(4, 6), Size);
    DrawPiece(painter, sheet.Piece(ptTokin, Up, 1), QPoint(2, 1), Size);
    return image;
}

QImage LessonDiagram(const TPieceSheet& sheet) {
    QImage image = EmptyBoard(5, 3, Cell);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // The gold stands on the bottom row, so its step straight back falls off the board and five
    // cells remain. They are written out here, not read from a move table.
    const QPoint gold(2, 2), pawn(2, 0);
    for (const QPoint reached :
         {QPoint(1, 1), QPoint(2, 1), QPoint(3, 1), QPoint(1, 2), QPoint(3, 2)})
        FillCell(painter, reached, Cell, LessonReach);
    // Shifted 0.45 of a cell to the right, so the pawn, painted later, does not cover the arrow's
    // start.
    DrawArrow(painter, CentreOf(pawn, Cell) + QPointF(Cell * 0.45, 0),
              CentreOf(QPoint(2, 1), Cell) + QPointF(Cell * 0.45, 0));
    DrawPiece(painter, sheet.Piece(ptGold, Up, 2), gold, Cell);
    DrawPiece(painter, sheet.Piece(ptPawn, Down, 2), pawn, Cell);
    return image;
}

} // namespace vostral::help
