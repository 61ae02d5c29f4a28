#include "Gauge.h"

#include <QPainter>

#include <algorithm>

namespace vostral {

namespace {

// A bright blue bar in a dark blue well with a black frame, so the level reads at a glance.
const QColor BarColour(0, 0, 255);
const QColor WellColour(0, 0, 96);
const QColor FrameColour(0, 0, 0);

} // namespace

TGaugeBar::TGaugeBar(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TGaugeBar::SetProgress(int value) {
    value = std::clamp(value, Min, Max);
    if (value == Value) return;
    Value = value;
    update();
}

int TGaugeBar::FilledHeight() const {
    const int inner = std::max(0, height() - 2);
    return inner * (Value - Min) / (Max - Min);
}

void TGaugeBar::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), FrameColour);
    const QRect inner = rect().adjusted(1, 1, -1, -1);
    painter.fillRect(inner, WellColour);
    const int filled = FilledHeight();
    painter.fillRect(QRect(inner.left(), inner.bottom() + 1 - filled, inner.width(), filled),
                     BarColour);
}

} // namespace vostral
