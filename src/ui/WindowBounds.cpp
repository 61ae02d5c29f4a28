#include "WindowBounds.h"

#include <algorithm>

namespace vostral {
namespace {

bool WithinReach(std::int32_t coordinate) {
    return coordinate >= -FarthestCoordinate && coordinate <= FarthestCoordinate;
}

int SizeOrDesign(std::int32_t size, std::int32_t design) {
    return size > 0 && size <= FarthestCoordinate ? size : design;
}

// How much of the rectangle lies in the area.
qint64 Overlap(const QRect& rect, const QRect& area) {
    const QRect common = rect.intersected(area);
    return common.isEmpty() ? 0 : qint64{common.width()} * common.height();
}

// The area that holds most of the rectangle, or else the one nearest to its centre.
const QRect& LandingArea(const QRect& rect, const QList<QRect>& areas) {
    const QRect* best = &areas.first();
    qint64 bestOverlap = -1;
    for (const QRect& area : areas) {
        const qint64 overlap = Overlap(rect, area);
        if (overlap > bestOverlap) {
            best = &area;
            bestOverlap = overlap;
        }
    }
    if (bestOverlap > 0) return *best;
    const auto distance = [&](const QRect& area) {
        const QPoint centre = rect.center();
        const int dx = std::max({area.left() - centre.x(), 0, centre.x() - area.right()});
        const int dy = std::max({area.top() - centre.y(), 0, centre.y() - area.bottom()});
        return qint64{dx} * dx + qint64{dy} * dy;
    };
    return *std::min_element(areas.begin(), areas.end(), [&](const QRect& a, const QRect& b) {
        return distance(a) < distance(b);
    });
}

// Moves one edge's coordinate so that at least `shown` pixels of a span of `length` starting
// there lie in [low, low + room).
int BringInto(int start, int length, int low, int room, int shown) {
    const int least = low + shown - length; // the span's end just `shown` inside at the left
    const int most = low + room - shown;    // its start just `shown` inside at the right
    return std::clamp(start, std::min(least, most), std::max(least, most));
}

} // namespace

QRect ClampOuterBounds(const TFormBounds& stored, const QList<QRect>& availableAreas) {
    const int left = WithinReach(stored.Left) ? stored.Left : TFormBounds::DesignLeft;
    const int top = WithinReach(stored.Top) ? stored.Top : TFormBounds::DesignTop;
    QSize size(SizeOrDesign(stored.Width, TFormBounds::DesignWidth),
               SizeOrDesign(stored.Height, TFormBounds::DesignHeight));
    size = size.expandedTo(SmallestOuterSize);
    QRect rect(QPoint(left, top), size);
    if (availableAreas.isEmpty()) return rect;

    const QRect& area = LandingArea(rect, availableAreas);
    // Never larger than the screen; on a screen smaller than the smallest window, the screen.
    size = size.boundedTo(area.size()).expandedTo(SmallestOuterSize.boundedTo(area.size()));
    rect.setSize(size);
    const QSize shown = SmallestOuterSize.boundedTo(size);
    rect.moveLeft(BringInto(rect.left(), size.width(), area.left(), area.width(), shown.width()));
    // The top edge, where the title bar is, stays on the screen: a window can be dragged back
    // only by it.
    rect.moveTop(std::clamp(rect.top(), area.top(),
                            std::max(area.top(), area.top() + area.height() - shown.height())));
    return rect;
}

QSize InnerSize(QSize outer, const QMargins& frame) {
    return (outer - QSize(frame.left() + frame.right(), frame.top() + frame.bottom()))
        .expandedTo(QSize(1, 1));
}

QSize OuterSize(QSize inner, const QMargins& frame) {
    return inner + QSize(frame.left() + frame.right(), frame.top() + frame.bottom());
}

} // namespace vostral
