// The picture areas repaint only what changed between two pictures, and keep a copy of the
// picture they show.
#include "ImageView.h"

#include <QImage>

#include <gtest/gtest.h>

namespace vostral {
namespace {

QImage Plain(QRgb colour) {
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

TEST(ImageViewTest, ChangedAreaIsTheSmallestRectangleAroundEveryDifference) {
    QImage shown = Plain(qRgb(10, 20, 30));
    QImage picture = shown.copy();
    picture.setPixel(5, 7, qRgb(255, 0, 0));
    picture.setPixel(12, 3, qRgb(0, 255, 0));
    picture.setPixel(8, 21, qRgb(0, 0, 255));
    EXPECT_EQ(TImageView::CopyChanges(picture, shown), QRect(QPoint(5, 3), QPoint(12, 21)));
    EXPECT_EQ(shown, picture);
}

TEST(ImageViewTest, SamePictureChangesNothing) {
    QImage shown = Plain(qRgb(1, 2, 3));
    EXPECT_TRUE(TImageView::CopyChanges(shown.copy(), shown).isEmpty());
}

TEST(ImageViewTest, ChangeInTheCornersCoversTheWholePicture) {
    QImage shown = Plain(qRgb(1, 2, 3));
    QImage picture = shown.copy();
    picture.setPixel(0, 0, qRgb(9, 9, 9));
    picture.setPixel(39, 29, qRgb(9, 9, 9));
    EXPECT_EQ(TImageView::CopyChanges(picture, shown), QRect(0, 0, 40, 30));
    EXPECT_EQ(shown, picture);
}

TEST(ImageViewTest, ViewKeepsItsOwnCopyOfThePicture) {
    TImageView view;
    QImage picture = Plain(qRgb(1, 2, 3));
    view.SetPicture(picture);
    picture.fill(qRgb(200, 0, 0)); // the caller draws its next frame into the same surface
    EXPECT_EQ(view.Picture().pixel(0, 0), qRgb(1, 2, 3));
    view.SetPicture(picture);
    EXPECT_EQ(view.Picture().pixel(0, 0), qRgb(200, 0, 0));
}

} // namespace
} // namespace vostral
