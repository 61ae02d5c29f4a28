#include "ImageView.h"

#include <QPainter>

namespace vostral {

TImageView::TImageView(QWidget* parent) : QWidget(parent) {}

void TImageView::SetPicture(const QImage& picture) {
    Shown = picture;
    update();
}

void TImageView::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.drawImage(0, 0, Shown);
}

} // namespace vostral
