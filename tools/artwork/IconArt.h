// The game's icon: the king piece standing in a cell of the wood board. It is described once,
// as filled and edged outlines on a square of 256 units, and drawn from that description both
// as pictures at the sizes of the desktop's icon theme and as a scalable SVG file.
#pragma once

#include <QBrush>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QPen>

#include <vector>

namespace vostral::artwork {

inline constexpr int IconDesignSide = 256;

struct TIconShape {
    QPainterPath Outline;
    QBrush Fill; // none, a colour, or a linear gradient in design units
    QPen Edge;   // none, or a solid line with round joins and caps
};

// Small icons (32 pixels and less) leave out the grain, the grid and the shadow, enlarge the
// piece and draw its edge and its character heavier, so they stay readable.
enum class TIconDetail { Small, Full };

// brush is the face for the character on the piece (a Mincho face).
std::vector<TIconShape> IconShapes(TIconDetail detail, const QFont& brush);

// The shapes drawn in order on a transparent square of side × side pixels.
QImage DrawIcon(const std::vector<TIconShape>& shapes, int side);

// The shapes drawn at scale (1 fills the square), centred on a square filled with background:
// an icon that a phone may cut to a circle or a rounded square keeps the whole picture inside
// the middle circle of four fifths of its side at a scale of 0.6.
QImage DrawIconOn(const std::vector<TIconShape>& shapes, int side, const QColor& background,
                  double scale);

} // namespace vostral::artwork
