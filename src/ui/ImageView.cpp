#include "ImageView.h"

#include <QPainter>
#include <QRegion>

#include <algorithm>
#include <cstring>

namespace vostral {

TImageView::TImageView(QWidget* parent) : QWidget(parent) {
    // The picture covers the whole area: nothing needs painting beneath it.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_NoSystemBackground);
}

void TImageView::SetPicture(const QImage& picture) {
    if (picture.size() != Shown.size() || picture.format() != Shown.format() ||
        picture.devicePixelRatio() != Shown.devicePixelRatio() || picture.depth() != 32) {
        Shown = picture.copy();
        update();
        return;
    }
    const QRect changed = CopyChanges(picture, Shown);
    if (changed.isEmpty()) return;
    // A picture made for a screen of several device pixels to a point covers fewer points.
    const qreal ratio = Shown.devicePixelRatio();
    if (ratio == 1.0) {
        update(changed);
        return;
    }
    update(QRectF(changed.x() / ratio, changed.y() / ratio, changed.width() / ratio,
                  changed.height() / ratio)
               .toAlignedRect());
}

QRect TImageView::CopyChanges(const QImage& picture, QImage& shown) {
    const int width = picture.width();
    const auto rowBytes = static_cast<std::size_t>(width) * sizeof(QRgb);
    int left = width;
    int right = -1;
    int top = -1;
    int bottom = -1;
    for (int y = 0; y < picture.height(); ++y) {
        const auto* from = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        const auto* to = reinterpret_cast<const QRgb*>(shown.constScanLine(y));
        if (std::memcmp(from, to, rowBytes) == 0) continue;
        int first = 0;
        while (from[first] == to[first])
            ++first;
        int last = width - 1;
        while (from[last] == to[last])
            --last;
        std::memcpy(shown.scanLine(y), from, rowBytes);
        left = std::min(left, first);
        right = std::max(right, last);
        if (top < 0) top = y;
        bottom = y;
    }
    if (top < 0) return {};
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

void TImageView::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    // Where the picture does not reach (before the first one comes, or while the area grows),
    // the area shows the window's colour rather than whatever was on the screen.
    const QRect covered(QPoint(0, 0), Shown.deviceIndependentSize().toSize());
    if (!covered.contains(rect())) {
        for (const QRect& rest : QRegion(rect()).subtracted(covered))
            painter.fillRect(rest, palette().color(QPalette::Window));
    }
    painter.drawImage(0, 0, Shown);
}

} // namespace vostral
