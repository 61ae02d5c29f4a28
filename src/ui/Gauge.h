// The obstruction gauge: a vertical bar from 0 to 100 that fills from the bottom. Every value
// written to it is clamped to that range.
#pragma once

#include <QWidget>

namespace vostral {

class TGaugeBar final : public QWidget {
public:
    static constexpr int Min = 0;
    static constexpr int Max = 100;

    explicit TGaugeBar(QWidget* parent = nullptr);

    int Progress() const { return Value; }
    void SetProgress(int value);

    // The height of the filled part for the current size and value.
    int FilledHeight() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int Value = Min;
};

} // namespace vostral
