// An area of the window that shows a finished picture at its own size from its top-left
// corner. Pictures are composed off screen and handed over whole, so nothing half-drawn shows.
// The view keeps a copy of its own and repaints only the part that differs from the picture
// it showed before: from one tick to the next, mostly the cells the falling pieces pass. A
// picture with a device pixel ratio (a screen of two device pixels to a point) is shown pixel
// for device pixel; whatever the picture does not cover shows the window's colour.
#pragma once

#include <QImage>
#include <QWidget>

namespace vostral {

class TImageView final : public QWidget {
public:
    explicit TImageView(QWidget* parent = nullptr);

    const QImage& Picture() const { return Shown; }
    void SetPicture(const QImage& picture);

    // The smallest rectangle holding every pixel in which the two pictures differ, after
    // copying those pixels from picture into shown; both have the same size and format.
    static QRect CopyChanges(const QImage& picture, QImage& shown);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage Shown;
};

} // namespace vostral
