// The window on a screen of two device pixels to a point (QT_SCALE_FACTOR=2, as on a 4K
// screen): the design size doubles, and the board is stretched once, to device pixels, with
// hard pixel edges.
#include "GameProbe.h"
#include "GameView.h"
#include "ImageView.h"
#include "ShownWindow.h"

#include <QPixmap>
#include <QWindow>

#include <gtest/gtest.h>

namespace vostral {
namespace {

class ScaleTest : public test::TShownWindow {};

TEST_F(ScaleTest, TheScreenIsScaled) {
    ASSERT_EQ(Form->devicePixelRatioF(), 2.0) << "run with QT_SCALE_FACTOR=2";
    EXPECT_EQ(Form->Client->size(), QSize(408, 316)); // in points
    const QImage window = Form->grab().toImage();
    EXPECT_EQ(window.size(), Form->size() * 2); // in device pixels
}

// Every device pixel of the board on screen is exactly the frame pixel under it: each frame
// pixel becomes a 2 × 2 block, and no colour is mixed from two.
TEST_F(ScaleTest, TheBoardHasHardPixelEdges) {
    QTest::keyClick(Form.get(), Qt::Key_Return);
    for (int i = 0; i < 3 && Form->Game.View().State() != 2; ++i)
        Form->TimerTimer();
    ASSERT_EQ(Form->Game.View().State(), 2);
    test::Probe(Form->Game).Falling()[0]->Offset = 0;
    test::Probe(Form->Game).Falling()[0]->Y = 4;
    test::Probe(Form->Game).Cells()[3][9]->Kind = TGame::Piece;
    test::Probe(Form->Game).Cells()[3][9]->Taken = true;
    Form->DrawBoard();

    const QImage& frame = Form->bmpWork;
    ASSERT_EQ(frame.size(), QSize(316, 316));
    EXPECT_EQ(Form->Board->Picture().size(), QSize(632, 632));
    EXPECT_EQ(Form->Board->Picture().devicePixelRatio(), 2.0);

    const QImage shown = Form->Board->grab().toImage();
    ASSERT_EQ(shown.size(), QSize(632, 632));
    int mismatches = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (test::ColourAt(shown, x, y) != test::ColourAt(frame, x / 2, y / 2)) ++mismatches;
    EXPECT_EQ(mismatches, 0);
    // The grid line at 35 is two device pixels wide, with the board's own colour beside it.
    EXPECT_EQ(test::ColourAt(shown, 70, 20), rendering::PlainGridColour);
    EXPECT_EQ(test::ColourAt(shown, 71, 20), rendering::PlainGridColour);
    EXPECT_EQ(test::ColourAt(shown, 69, 20), rendering::PlainBoardColour);
    EXPECT_EQ(test::ColourAt(shown, 72, 20), rendering::PlainBoardColour);

    // The preview likewise, block by block.
    const QImage next = Form->imgNext->grab().toImage();
    ASSERT_EQ(next.size(), rendering::NextSize * 2);
    int nextMismatches = 0;
    for (int y = 0; y < next.height(); ++y)
        for (int x = 0; x < next.width(); ++x)
            if (test::ColourAt(next, x, y) != test::ColourAt(Form->bmpNext, x / 2, y / 2))
                ++nextMismatches;
    EXPECT_EQ(nextMismatches, 0);
}

// A stretched board (not a whole multiple of the frame) is still made of frame pixels only.
TEST_F(ScaleTest, AStretchedBoardMixesNoColours) {
    Form->resize(Form->WindowSizeForClient({88 + 400, 400}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Form->Board->size() == QSize(400, 400); }, 2000));
    Form->DrawBoard();
    const QImage shown = Form->Board->grab().toImage();
    ASSERT_EQ(shown.size(), QSize(800, 800));
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb colour = test::ColourAt(shown, x, y);
            ASSERT_TRUE(colour == rendering::PlainBoardColour ||
                        colour == rendering::PlainGridColour)
                << x << "," << y;
        }
}

} // namespace
} // namespace vostral
