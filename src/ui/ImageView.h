// An area of the window that shows a finished picture at its own size from its top-left
// corner. Pictures are composed off screen and handed over whole, so nothing half-drawn shows.
#pragma once

#include <QImage>
#include <QWidget>

namespace vostral {

class TImageView final : public QWidget {
public:
    explicit TImageView(QWidget* parent = nullptr);

    const QImage& Picture() const { return Shown; }
    void SetPicture(const QImage& picture);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage Shown;
};

} // namespace vostral
