#include "Gauge.h"

#include "PanelPlan.h"

#include <QPainter>

#include <algorithm>

namespace vostral {

namespace {

// A bright blue bar in a dark blue well with a black frame, so the level reads at a glance.
QColor Colour(frame::TRgb colour) {
    return {colour.Red, colour.Green, colour.Blue};
}

const QColor BarColour = Colour(frame::GaugeBarColour);
const QColor WellColour = Colour(frame::GaugeWellColour);
const QColor FrameColour = Colour(frame::GaugeFrameColour);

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
