// The window on a screen of two device pixels to a point (QT_SCALE_FACTOR=2, as on a 4K
// screen): the design size doubles, and the board is stretched once, to device pixels, with
// hard pixel edges; with the pictures of twice the size beside the game, the frame is composed
// from those instead, so the pieces are sharp.
#include "GameProbe.h"
#include "GameView.h"
#include "ImageView.h"
#include "ShownWindow.h"

#include <QAction>
#include <QFile>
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
    Form->Host.DrawBoard();

    const QImage& frame = Form->Host.bmpWork;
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
            if (test::ColourAt(next, x, y) != test::ColourAt(Form->Host.bmpNext, x / 2, y / 2))
                ++nextMismatches;
    EXPECT_EQ(nextMismatches, 0);
}

// A stretched board (not a whole multiple of the frame) is still made of frame pixels only.
TEST_F(ScaleTest, AStretchedBoardMixesNoColours) {
    // The panel grows with the board: a fourth more than the game's size beside it.
    Form->resize(Form->WindowSizeForClient({(400 * (316 + 88) + 315) / 316, 400}));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Form->Board->size() == QSize(400, 400); }, 2000));
    // An empty position set up: the plain board and its grid, without the title board's prompt.
    Form->Game.ClearBoard();
    Form->Host.DrawBoard();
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

QString Built(const QString& name) {
    return QStringLiteral(VOSTRAL_GAME_DIR "/") + name;
}

// The window made in a folder holding the game's pictures as the build drew them: the given
// ones (plain and larger), or in the larger's place a file of another name.
class SharpScaleTest : public ::testing::Test {
protected:
    void MakeForm(std::initializer_list<std::pair<QString, QString>> pictures) {
        for (const auto& [from, to] : pictures) {
            QFile::remove(Folder.Path() + '/' + to);
            ASSERT_TRUE(QFile::copy(Built(from), Folder.Path() + '/' + to)) << from.toStdString();
        }
        Form = std::make_unique<TfmMain>();
        Form->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
        Form->Game.PutPiece(5, 5, ptGold, fcUp);
        Form->Host.DrawBoard();
    }

    void MakeFormWithEveryPicture() {
        MakeForm({{"Shogi.bmp", "Shogi.bmp"},
                  {"Shogi@2x.bmp", "Shogi@2x.bmp"},
                  {"ShogiMoves.bmp", "ShogiMoves.bmp"},
                  {"ShogiMoves@2x.bmp", "ShogiMoves@2x.bmp"},
                  {"Board.bmp", "Board.bmp"},
                  {"Board@2x.bmp", "Board@2x.bmp"}});
    }

    void TearDown() override {
        if (!Form) return;
        test::Probe(Form->Game).Timer().Enabled = false;
        Form->Timer->stop();
        Form.reset();
    }

    // How many pixels of the gold at (5, 5) on the board on screen differ from the tile of
    // sheet at its own size; -1 when the tile has no piece pixels.
    int GoldMismatches(const QImage& sheet) const {
        const QImage shown = Form->Board->grab().toImage();
        const frame::TCharaDrawing drawing = frame::PlanChara(Form->Game.View().Cell(5, 5));
        const int side = frame::SpriteSide * 2;
        const QRgb background = sheet.pixel(ptGold * side, 0);
        int compared = 0;
        int mismatches = 0;
        for (int ty = 0; ty < side; ++ty)
            for (int tx = 0; tx < side; ++tx) {
                const QRgb piece = sheet.pixel(ptGold * side + tx, ty);
                if (piece == background) continue;
                ++compared;
                const QRgb on =
                    test::ColourAt(shown, 2 * drawing.SpriteLeft + tx, 2 * drawing.SpriteTop + ty);
                mismatches += on == test::ColourAt(sheet, ptGold * side + tx, ty) ? 0 : 1;
            }
        return compared == 0 ? -1 : mismatches;
    }

    test::WindowFolder Folder;
    std::unique_ptr<TfmMain> Form;
};

TEST_F(SharpScaleTest, ThePiecesAndTheBoardAreDrawnFromThePicturesOfTwiceTheSize) {
    MakeFormWithEveryPicture();
    ASSERT_EQ(Form->devicePixelRatioF(), 2.0) << "run with QT_SCALE_FACTOR=2";
    EXPECT_EQ(Form->Host.PictureScale, 2);
    EXPECT_EQ(Form->Host.bmpWork.size(), QSize(632, 632));
    EXPECT_EQ(Form->Host.bmpWork.devicePixelRatio(), 2.0);
    const QImage sheet(Built(QStringLiteral("Shogi@2x.bmp")));
    const QImage plain(Built(QStringLiteral("Shogi.bmp")));
    EXPECT_EQ(GoldMismatches(sheet), 0);
    // The larger sheet is drawn finer, not the plain one doubled: the screen shows its detail.
    EXPECT_GT(GoldMismatches(plain.scaled(plain.size() * 2)), 0);

    // The board tile likewise: a cell's grid line and wood from the larger picture.
    const QImage tile(Built(QStringLiteral("Board@2x.bmp")));
    const QImage shown = Form->Board->grab().toImage();
    for (const QPoint at : {QPoint(1, 20), QPoint(3, 20), QPoint(40, 7), QPoint(69, 69)})
        EXPECT_EQ(test::ColourAt(shown, 70 + at.x(), at.y()), test::ColourAt(tile, at.x(), at.y()))
            << at.x() << "," << at.y();

    // The preview of the next pair is composed at the same scale and shown pixel for pixel.
    EXPECT_EQ(Form->Host.bmpNext.size(), rendering::NextSize * 2);
    EXPECT_EQ(Form->imgNext->grab().toImage().size(), rendering::NextSize * 2);
}

TEST_F(SharpScaleTest, TheMoveMarkSetIsDrawnFromItsSheetOfTwiceTheSize) {
    MakeFormWithEveryPicture();
    QAction* moves = Form->findChild<QAction*>(QStringLiteral("mnPiecesMoves"));
    ASSERT_NE(moves, nullptr);
    moves->trigger();
    EXPECT_EQ(Form->Host.PictureScale, 2);
    EXPECT_EQ(GoldMismatches(QImage(Built(QStringLiteral("ShogiMoves@2x.bmp")))), 0);
}

// Without a larger sheet, or with one that is no larger, the frame is composed at the plan's
// size and stretched as before.
TEST_F(SharpScaleTest, WithoutAProperLargerSheetTheFrameIsStretchedAsBefore) {
    MakeForm({{"Shogi.bmp", "Shogi.bmp"}, {"Shogi.bmp", "Shogi@2x.bmp"}});
    EXPECT_EQ(Form->Host.PictureScale, 1);
    EXPECT_EQ(Form->Host.bmpWork.size(), QSize(316, 316));
    EXPECT_EQ(Form->Board->Picture().size(), QSize(632, 632));
    EXPECT_EQ(GoldMismatches(QImage(Built(QStringLiteral("Shogi.bmp"))).scaled(QSize(896, 256))),
              0);
}

} // namespace
} // namespace vostral
