// A board shown larger or smaller than the game's size is drawn from the pictures of the scale
// that fits it (the next larger, scaled down smoothly), never the plain pictures stretched
// blockily; and the falling pieces glide between the game's ticks.
#include "FramePlan.h"
#include "GameProbe.h"
#include "Gauge.h"
#include "ImageView.h"
#include "MainForm.h"
#include "PanelPlan.h"
#include "SmoothFall.h"
#include "UiTestSupport.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>

namespace vostral {
namespace {

QString Built(const QString& name) {
    return QStringLiteral(VOSTRAL_GAME_DIR "/") + name;
}

// The window in a folder holding every picture as the build drew them, with a few pieces on
// the board.
class FitBoardTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* base : {"Shogi", "Board"})
            for (const char* scale : {"", "@2x", "@3x"}) {
                const QString name = QStringLiteral("%1%2.bmp").arg(base, scale);
                ASSERT_TRUE(QFile::copy(Built(name), Folder.Path() + '/' + name))
                    << name.toStdString();
            }
        Form = std::make_unique<TfmMain>();
        Form->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(Form.get()));
        ASSERT_EQ(Form->devicePixelRatioF(), 1.0);
        Form->Game.PutPiece(5, 5, ptGold, fcUp);
        Form->Game.PutPiece(2, 9, ptRook, fcLeft);
        Form->Game.PutPiece(8, 3, ptKnight, fcDown);
        Form->Host.DrawBoard();
    }

    void TearDown() override {
        test::Probe(Form->Game).Timer().Enabled = false;
        Form->Timer->stop();
        Form.reset();
    }

    // The client area whose board is side pixels: beside the panel that grows with it.
    static QSize ClientFor(int side) {
        if (side <= frame::FrameSide) return {frame::PanelWidth + side, side};
        const int whole = frame::FrameSide + frame::PanelWidth;
        return {(side * whole + frame::FrameSide - 1) / frame::FrameSide, side};
    }

    void ResizeBoard(int side) {
        Form->resize(Form->WindowSizeForClient(ClientFor(side)));
        ASSERT_TRUE(QTest::qWaitFor([&] { return Form->Board->size() == QSize(side, side); }, 2000))
            << side;
        Form->Host.DrawBoard();
    }

    // How many columns of the middle of the gold's cell (5, 5) on a board shown side pixels a
    // side repeat the column left of them pixel for pixel: a frame stretched by repeating its
    // pixels repeats one column in every few.
    static int RepeatedColumns(const QImage& shown) {
        const double cell = shown.width() * double(TGame::CellPitch) / frame::FrameSide;
        const int left = static_cast<int>(cell * 4.2);
        const int right = static_cast<int>(cell * 4.8);
        const int top = static_cast<int>(cell * 4.2);
        const int bottom = static_cast<int>(cell * 4.8);
        int repeated = 0;
        for (int x = left + 1; x < right; ++x) {
            bool same = true;
            for (int y = top; y < bottom && same; ++y)
                same = shown.pixel(x, y) == shown.pixel(x - 1, y);
            repeated += same ? 1 : 0;
        }
        return repeated;
    }

    test::WindowFolder Folder{false};
    std::unique_ptr<TfmMain> Form;
};

TEST_F(FitBoardTest, EachSizeIsDrawnFromThePicturesOfTheNextLargerScale) {
    struct TCase {
        int Side;
        int Scale;
    };
    for (const TCase c : {TCase{316, 1}, TCase{200, 1}, TCase{317, 2}, TCase{400, 2}, TCase{632, 2},
                          TCase{700, 3}, TCase{948, 3}, TCase{1100, 3}}) {
        ResizeBoard(c.Side);
        EXPECT_EQ(Form->Host.PictureScale, c.Scale) << c.Side;
        EXPECT_EQ(Form->Host.bmpWork.size(), QSize(316, 316) * c.Scale) << c.Side;
        EXPECT_EQ(Form->Board->Picture().size(), QSize(c.Side, c.Side)) << c.Side;
    }
}

// The panel grows with the board: at twice the game's size every length of it doubles, and the
// board and the panel fill the client area between them.
TEST_F(FitBoardTest, ThePanelAndTheNextPairGrowWithTheBoard) {
    struct TCase {
        int Side;
        int Panel;
        int Type; // the displays' type, in pixels
    };
    for (const TCase c : {TCase{200, 88, 16}, TCase{316, 88, 16}, TCase{632, 176, 32},
                          TCase{474, 132, 24}, TCase{316, 88, 16}}) {
        ResizeBoard(c.Side);
        EXPECT_EQ(Form->Panel->width(), c.Panel) << c.Side;
        EXPECT_EQ(Form->Board->width() + Form->Panel->width(), Form->Client->width()) << c.Side;
        EXPECT_EQ(Form->edPoint->font().pixelSize(), c.Type) << c.Side;
        const double scale = c.Panel / double(frame::PanelWidth);
        EXPECT_EQ(Form->imgNext->geometry(), QRect(0, frame::PanelLength(frame::NextTop, scale),
                                                   frame::PanelLength(frame::NextWidth, scale),
                                                   frame::PanelLength(frame::NextHeight, scale)))
            << c.Side;
        EXPECT_EQ(Form->imgNext->Picture().size(), Form->imgNext->size()) << c.Side;
        EXPECT_EQ(Form->ggJama->width(), frame::PanelLength(frame::GaugeWidth, scale)) << c.Side;
        // The labels stay above their displays.
        const auto* label = Form->findChild<QLabel*>(QStringLiteral("lbPoint"));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->font().pixelSize(), c.Type) << c.Side;
        EXPECT_LE(label->geometry().bottom(), Form->edPoint->geometry().top()) << c.Side;
    }
}

// A board between two scales shows the larger frame scaled down smoothly, and one beyond the
// largest that frame scaled up smoothly: no column of a piece repeats its neighbour, where the
// plain frame stretched to the same size repeats one in every few.
TEST_F(FitBoardTest, ABoardBetweenTwoScalesIsNotBlocky) {
    for (const int side : {400, 500, 800, 1100}) {
        ResizeBoard(side);
        const QImage shown = Form->Board->grab().toImage();
        ASSERT_EQ(shown.size(), QSize(side, side));
        QImage plain = rendering::MakeBoard(QStringLiteral("Board.bmp"));
        rendering::ComposeFrame(plain, rendering::MakeBoard(QStringLiteral("Board.bmp")),
                                Form->Game, rendering::LoadCharas(QStringLiteral("Shogi.bmp")));
        QImage stretched;
        rendering::StretchFrame(plain, stretched, shown.size());
        EXPECT_GT(RepeatedColumns(stretched), 0) << side;
        EXPECT_EQ(RepeatedColumns(shown), 0) << side;
    }
}

// The move marks' dots grow with the board: at 700 pixels they come from the sheet of three
// times the size, each dot as many pixels again.
TEST_F(FitBoardTest, TheMoveMarkSetGrowsWithTheBoard) {
    QAction* moves = Form->findChild<QAction*>(QStringLiteral("mnPiecesMoves"));
    ASSERT_NE(moves, nullptr);
    for (const char* scale : {"", "@2x", "@3x"}) {
        const QString name = QStringLiteral("ShogiMoves%1.bmp").arg(scale);
        ASSERT_TRUE(QFile::copy(Built(name), Folder.Path() + '/' + name)) << name.toStdString();
    }
    moves->trigger();
    ResizeBoard(700);
    EXPECT_EQ(Form->Host.PictureScale, 3);
    const QImage sheet(Built(QStringLiteral("ShogiMoves@3x.bmp")));
    const QImage& gold = Form->Host.Charas[frame::SpriteNumber(ptGold, 0)];
    ASSERT_EQ(gold.size(), QSize(96, 96));
    int drawn = 0;
    for (int y = 0; y < 96; ++y)
        for (int x = 0; x < 96; ++x) {
            if (qAlpha(gold.pixel(x, y)) == 0) continue;
            ++drawn;
            ASSERT_EQ(gold.pixel(x, y) & RGB_MASK, sheet.pixel(ptGold * 96 + x, y) & RGB_MASK);
        }
    EXPECT_GT(drawn, 96 * 96 / 4);
}

// Between two ticks the window draws the falling pair ahead by the time since the tick; at the
// next tick's moment exactly where that tick puts it.
TEST_F(FitBoardTest, TheFallingPairGlidesBetweenTicks) {
    std::int64_t clock = 1'000'000;
    Form->Host.ReportedMonotonicMs = [&] { return clock; };
    Form->Game.ClearBoard();
    QTest::keyClick(Form.get(), Qt::Key_Return);
    for (int i = 0; i < 4 && Form->Game.View().State() != gsPairFalling; ++i) {
        clock += TTimerModel::PlayInterval;
        Form->TimerTimer();
    }
    clock += TTimerModel::PlayInterval;
    Form->TimerTimer();
    ASSERT_EQ(Form->Game.View().State(), gsPairFalling);
    EXPECT_TRUE(Form->AheadTimer->isActive());

    const TGame::TChara& a = Form->Game.View().Falling(0);
    const int top = TGame::CellPitch * a.Y + a.Offset;
    clock += 90;
    Form->Host.DrawAhead();
    const int ahead = Form->Host.Lead.Pixels[0];
    EXPECT_GT(ahead, 0);
    EXPECT_EQ(Form->Host.Lead, frame::FallLead(Form->Game.View(), clock));
    // The frame on show is the one with the pair that far down.
    QImage expected;
    rendering::ComposeFrame(expected, Form->Host.bmpBoard, Form->Game, Form->Host.Charas,
                            frame::PlainHighlights, Form->Host.Lead);
    EXPECT_EQ(Form->Host.bmpWork, expected);
    clock += 10;
    Form->Host.DrawAhead();
    const int atTick = top + Form->Host.Lead.Pixels[0];
    Form->TimerTimer();
    EXPECT_EQ(TGame::CellPitch * a.Y + a.Offset, atTick);

    // A pause holds the pair where the game has it.
    QTest::keyClick(Form.get(), Qt::Key_Escape);
    EXPECT_FALSE(Form->AheadTimer->isActive());
}

} // namespace
} // namespace vostral
