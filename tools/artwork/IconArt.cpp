#include "IconArt.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPolygonF>
#include <QTransform>

namespace vostral::artwork {

namespace {

// The colours of the piece sheet and the board tile.
const QColor Ink(24, 16, 8);
const QColor PieceEdge(92, 54, 20);
const QColor PieceLight(255, 240, 198);
const QColor PieceDark(234, 196, 124);
const QColor GridLine(52, 32, 14);
const QColor BoardLight(228, 180, 104);
const QColor BoardDark(200, 148, 76);
const QColor BoardEdge(112, 70, 30);
const QColor Grain(164, 112, 50, 110);
const QColor Shadow(40, 20, 0, 80);

// The board: a rounded square of wood filling the icon but for a small margin.
constexpr double BoardMargin = 8.0;
constexpr double BoardCorner = 26.0;
// The lines of the cell the piece stands in, and the board's dots where they cross.
constexpr double CellNear = 36.0;
constexpr double CellFar = 220.0;

QPen Line(const QColor& colour, double width) {
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// The shield-like outline of the piece sheet's pieces (32 units high), scaled by scale and
// centred on centre.
QPainterPath PieceOutline(double scale, QPointF centre) {
    QPainterPath outline;
    outline.addPolygon(
        QPolygonF({{16.0, 1.0}, {25.5, 5.5}, {29.0, 31.0}, {3.0, 31.0}, {6.5, 5.5}, {16.0, 1.0}}));
    outline.closeSubpath();
    return QTransform::fromTranslate(centre.x(), centre.y())
        .scale(scale, scale)
        .translate(-16.0, -16.0)
        .map(outline);
}

// 王 as glyph outlines, centred where the piece sheet writes it (below the tip).
QPainterPath KingCharacter(const QFont& brush, double scale, QPointF centre) {
    QFont font = brush;
    font.setPixelSize(static_cast<int>(19.0 * scale));
    QPainterPath glyph;
    glyph.addText(QPointF(0.0, 0.0), font, QStringLiteral("王"));
    // The piece sheet centres the character in the box from y 8 to 31 of the tile.
    const QPointF target(centre.x(), centre.y() + (19.5 - 16.0) * scale);
    const QPointF middle = glyph.boundingRect().center();
    return QTransform::fromTranslate(target.x() - middle.x(), target.y() - middle.y()).map(glyph);
}

QLinearGradient Gradient(QPointF from, QPointF to, const QColor& start, const QColor& end) {
    QLinearGradient gradient(from, to);
    gradient.setColorAt(0.0, start);
    gradient.setColorAt(1.0, end);
    return gradient;
}

void AddBoard(std::vector<TIconShape>& shapes, TIconDetail detail) {
    const double side = IconDesignSide - 2.0 * BoardMargin;
    QPainterPath board;
    board.addRoundedRect(QRectF(BoardMargin, BoardMargin, side, side), BoardCorner, BoardCorner);
    const QLinearGradient wood =
        Gradient({BoardMargin, BoardMargin}, {BoardMargin + side, BoardMargin + side}, BoardLight,
                 BoardDark);
    const double edge = detail == TIconDetail::Full ? 6.0 : 14.0;
    shapes.push_back({board, QBrush(wood), Line(BoardEdge, edge)});
    if (detail == TIconDetail::Small) return;

    // Grain running across the board, as on the board tile, each line a little different.
    QPainterPath grain;
    for (int line = 0; line < 7; ++line) {
        const double y = 30.0 + 32.0 * line;
        const double sway = (line % 2 == 0 ? 5.0 : -4.0) + line * 0.5;
        grain.moveTo(24.0, y);
        grain.cubicTo(80.0, y - sway, 150.0, y + sway * 1.4, 232.0, y - sway * 0.3);
    }
    shapes.push_back({grain, Qt::NoBrush, Line(Grain, 2.5)});

    // The grid lines round the piece's cell, running on to the board's edge.
    const double from = BoardMargin + edge / 2.0 + 2.0;
    const double to = IconDesignSide - from;
    QPainterPath grid;
    for (const double at : {CellNear, CellFar}) {
        grid.moveTo(at, from);
        grid.lineTo(at, to);
        grid.moveTo(from, at);
        grid.lineTo(to, at);
    }
    shapes.push_back({grid, Qt::NoBrush, Line(GridLine, 3.0)});
    QPainterPath dots;
    for (const double x : {CellNear, CellFar})
        for (const double y : {CellNear, CellFar})
            dots.addEllipse(QPointF(x, y), 6.5, 6.5);
    shapes.push_back({dots, QBrush(GridLine), Qt::NoPen});
}

void AddKing(std::vector<TIconShape>& shapes, TIconDetail detail, const QFont& brush) {
    const bool full = detail == TIconDetail::Full;
    const double scale = full ? 5.6 : 7.6;
    const QPointF centre(128.0, full ? 130.0 : 128.0);
    const QPainterPath piece = PieceOutline(scale, centre);
    if (full) shapes.push_back({piece.translated(5.0, 7.0), QBrush(Shadow), Qt::NoPen});
    const QRectF box = piece.boundingRect();
    const QLinearGradient wood = Gradient(box.topLeft(), box.bottomLeft(), PieceLight, PieceDark);
    shapes.push_back({piece, QBrush(wood), Line(PieceEdge, full ? 5.0 : 12.0)});
    // The glyph edged in its own ink: the weight of the brush strokes on the piece sheet.
    shapes.push_back(
        {KingCharacter(brush, scale, centre), QBrush(Ink), Line(Ink, full ? 4.0 : 12.0)});
}

} // namespace

std::vector<TIconShape> IconShapes(TIconDetail detail, const QFont& brush) {
    std::vector<TIconShape> shapes;
    AddBoard(shapes, detail);
    AddKing(shapes, detail, brush);
    return shapes;
}

QImage DrawIcon(const std::vector<TIconShape>& shapes, int side) {
    return DrawIconOn(shapes, side, Qt::transparent, 1.0);
}

QImage DrawIconOn(const std::vector<TIconShape>& shapes, int side, const QColor& background,
                  double scale) {
    QImage icon(side, side, QImage::Format_ARGB32_Premultiplied);
    icon.fill(background);
    QPainter painter(&icon);
    painter.setRenderHint(QPainter::Antialiasing, true);
    const double pixels = side / static_cast<double>(IconDesignSide);
    const double margin = side * (1.0 - scale) / 2.0;
    painter.translate(margin, margin);
    painter.scale(pixels * scale, pixels * scale);
    for (const TIconShape& shape : shapes) {
        painter.setPen(shape.Edge);
        painter.setBrush(shape.Fill);
        painter.drawPath(shape.Outline);
    }
    return icon;
}

} // namespace vostral::artwork
