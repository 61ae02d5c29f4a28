#include "PieceArt.h"

#include "MoveMarks.h"
#include "MoveTable.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QRadialGradient>
#include <QTransform>

#include <array>

namespace vostral::artwork {

namespace {

// King to pawn, then the promoted silver/knight/lance, dragon, horse and tokin, which are
// written in red as on real pieces.
const std::array<QString, ptObstruction> Characters = {
    QStringLiteral("王"), QStringLiteral("金"), QStringLiteral("銀"), QStringLiteral("桂"),
    QStringLiteral("香"), QStringLiteral("飛"), QStringLiteral("角"), QStringLiteral("歩"),
    QStringLiteral("全"), QStringLiteral("龍"), QStringLiteral("馬"), QStringLiteral("と")};

const QColor Ink(24, 16, 8);
const QColor PromotedInk(200, 16, 16);
const QColor PieceEdge(92, 54, 20);

// The shield-like outline of a shogi piece, pointing up: narrow at the tip, wide at the foot.
QPolygonF PieceOutline() {
    return QPolygonF({{16.0, 1.0}, {25.5, 5.5}, {29.0, 31.0}, {3.0, 31.0}, {6.5, 5.5}});
}

// Outlines are drawn without smoothing, so no pixel at a piece's edge mixes with the
// background colour that the game cuts away.
void DrawWood(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing, false);
    QLinearGradient wood(0, 2, 0, 31);
    wood.setColorAt(0.0, QColor(255, 240, 198));
    wood.setColorAt(1.0, QColor(234, 196, 124));
    painter.setPen(QPen(PieceEdge, 1));
    painter.setBrush(wood);
    painter.drawPolygon(PieceOutline());
}

bool IsPromoted(TPieceType type) {
    return type >= ptPromotedSilverKnightLance;
}

void DrawCharacter(QPainter& painter, TPieceType type, const QFont& brush, int pixelSize,
                   const QRectF& place) {
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    QFont font = brush;
    font.setPixelSize(pixelSize);
    font.setWeight(QFont::Black);
    painter.setFont(font);
    painter.setPen(IsPromoted(type) ? PromotedInk : Ink);
    painter.drawText(place, Qt::AlignHCenter | Qt::AlignVCenter,
                     Characters[static_cast<std::size_t>(type)]);
}

void DrawKanjiPiece(QPainter& painter, TPieceType type, const QFont& brush) {
    DrawWood(painter);
    DrawCharacter(painter, type, brush, type == ptTokin ? 21 : 19, QRectF(3.0, 8.0, 26.0, 23.0));
}

QPointF At(TPoint point) {
    return {point.X, point.Y};
}

// The reach of the move table around the character: a dot for a step, a line for a slide; the
// knight's two jumps as dots on its shoulders. A promoted piece's marks and tip are red.
void DrawMoveMarks(QPainter& painter, TPieceType type) {
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QColor ink(IsPromoted(type) ? PromotedMarkInk : MarkInk);
    if (IsPromoted(type)) {
        const QPolygonF outline = PieceOutline();
        painter.setPen(Qt::NoPen);
        painter.setBrush(ink);
        painter.drawPolygon(QPolygonF({outline[0],
                                       outline[1],
                                       {outline[1].x(), PromotedTipBottom},
                                       {outline[4].x(), PromotedTipBottom},
                                       outline[4]}));
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(ink);
    const auto dot = [&](TPoint centre) { painter.drawEllipse(At(centre), DotRadius, DotRadius); };
    if (type == JumpingPiece)
        for (const TPoint jump : KnightJumpDots)
            dot(jump);
    const auto& reaches = ShogiMoves[static_cast<std::size_t>(type)];
    for (int direction = 0; direction < MoveDirections; ++direction) {
        const TMarkPlace place = MarkPlace(direction);
        switch (reaches[static_cast<std::size_t>(direction)]) {
        case rStep:
            dot(place.Dot);
            break;
        case rSlide:
            painter.setPen(QPen(ink, SlideWidth, Qt::SolidLine, Qt::FlatCap));
            painter.drawLine(At(place.SlideFrom), At(place.SlideTo));
            painter.setPen(Qt::NoPen);
            break;
        case rNone:
            break;
        }
    }
}

void DrawMoveMarkPiece(QPainter& painter, TPieceType type, const QFont& brush) {
    DrawWood(painter);
    DrawMoveMarks(painter, type);
    const double side = FaceCharacterSide;
    DrawCharacter(painter, type, brush, static_cast<int>(side),
                  QRectF(FaceCentre.X - side / 2, FaceCentre.Y - side / 2, side, side));
}

// The plain obstruction piece: a grey block of stone with a notch on the side it faces.
void DrawStone(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing, false);
    QLinearGradient rock(4, 4, 28, 28);
    rock.setColorAt(0.0, QColor(176, 178, 184));
    rock.setColorAt(1.0, QColor(92, 94, 102));
    painter.setPen(QPen(QColor(40, 40, 46), 1));
    painter.setBrush(rock);
    painter.drawRect(3, 3, 25, 25);

    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(QColor(58, 58, 64), 1.2));
    painter.drawLine(QPointF(8, 14), QPointF(14, 19));
    painter.drawLine(QPointF(14, 19), QPointF(12, 25));
    painter.drawLine(QPointF(14, 19), QPointF(22, 21));
    painter.drawLine(QPointF(22, 21), QPointF(25, 17));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(236, 236, 240));
    painter.drawPolygon(QPolygonF({{16.0, 5.5}, {21.5, 11.5}, {10.5, 11.5}}));
}

// The wandering obstruction piece: a purple drop with its tip and its one eye turned the way
// it faces.
void DrawWanderer(QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing, false);
    QPainterPath drop;
    drop.moveTo(16.0, 1.0);
    drop.cubicTo(19.0, 7.0, 29.0, 11.0, 29.0, 19.0);
    drop.cubicTo(29.0, 26.5, 23.0, 31.0, 16.0, 31.0);
    drop.cubicTo(9.0, 31.0, 3.0, 26.5, 3.0, 19.0);
    drop.cubicTo(3.0, 11.0, 13.0, 7.0, 16.0, 1.0);
    QRadialGradient glow(QPointF(12, 14), 20);
    glow.setColorAt(0.0, QColor(230, 176, 252));
    glow.setColorAt(1.0, QColor(96, 28, 146));
    // A rim, then the body a little smaller on top of it: both filled, so the rim stays even.
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(44, 8, 70));
    painter.drawPath(drop);
    const QTransform inset = QTransform::fromTranslate(16.0, 17.0)
                                 .scale(26.0 / 30.0, 28.0 / 30.0)
                                 .translate(-16.0, -17.0);
    painter.setBrush(glow);
    painter.drawPath(inset.map(drop));

    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(QColor(44, 8, 70), 1));
    painter.setBrush(QColor(255, 255, 236));
    painter.drawEllipse(QRectF(8.5, 13.5, 15.0, 12.0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(16, 8, 24));
    painter.drawEllipse(QRectF(12.5, 13.5, 7.0, 7.0));
}

} // namespace

QImage DrawPieceFacingUp(TPieceType type, const QFont& brush, TPieceFaces faces, int scale) {
    QImage tile(TileSide * scale, TileSide * scale, QImage::Format_RGB32);
    tile.fill(Background);
    QPainter painter(&tile);
    // Every length is given at the game's size; the larger tiles draw the same shapes finer.
    if (scale != 1) painter.scale(scale, scale);
    if (!IsObstruction(type) && faces == TPieceFaces::MoveMarks)
        DrawMoveMarkPiece(painter, type, brush);
    else if (!IsObstruction(type))
        DrawKanjiPiece(painter, type, brush);
    else if (type == ptObstruction)
        DrawStone(painter);
    else
        DrawWanderer(painter);
    return tile;
}

QImage DrawPieceSheet(const QFont& brush, TPieceFaces faces, int scale) {
    const int tileSide = TileSide * scale;
    QImage sheet(tileSide * PieceTypes, tileSide * Facings, QImage::Format_RGB32);
    sheet.fill(Background);
    QPainter painter(&sheet);
    for (int type = ptKing; type < PieceTypes; ++type) {
        const QImage up = DrawPieceFacingUp(static_cast<TPieceType>(type), brush, faces, scale);
        // Rows: facing up, left, down, right. A quarter turn is an exact pixel permutation.
        for (int row = 0; row < Facings; ++row) {
            const QImage turned = up.transformed(QTransform().rotate(-90.0 * row));
            painter.drawImage(type * tileSide, row * tileSide, turned);
        }
    }
    return sheet;
}

} // namespace vostral::artwork
