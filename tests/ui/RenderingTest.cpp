// The pictures of the game: the empty board, the sprites cut from the sheet, the composed
// frame with highlights and falling pieces, its stretch to the window, the preview, the credits.
#include "Rendering.h"
#include "AssistPlan.h"
#include "DesignFont.h"
#include "FakeHost.h"
#include "GameProbe.h"
#include "UiTestSupport.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <ostream>
#include <set>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vostral {
namespace {

using namespace rendering;

using test::ColourAt;
constexpr auto At = ColourAt;

class RenderingTest : public ::testing::Test {
protected:
    RenderingTest() {
        Charas = LoadCharas(SheetPath());
        Board = MakeBoard(QString()); // the plain board: maroon, black lines
    }

    QString SheetPath() {
        const QString path = Folder.filePath(QStringLiteral("Shogi.bmp"));
        if (!QFile::exists(path)) test::MakeTestSheet().save(path, "BMP");
        return path;
    }

    QImage Frame() {
        QImage work;
        ComposeFrame(work, Board, Game, Charas);
        return work;
    }

    TGame::TChara& Cell(int x, int y) { return *test::Probe(Game).Cells()[x][y]; }

    static void Place(TGame::TChara& record, int x, int y, int type, int dir) {
        record.SetPiece(static_cast<TPieceType>(type), static_cast<TFacing>(dir));
        record.X = x;
        record.Y = y;
    }

    QTemporaryDir Folder;
    test::TFakeHost Host;
    TGame Game{Host};
    TSpriteList Charas;
    QImage Board;
};

TEST_F(RenderingTest, PlainBoardIsMaroonWithBlackLinesEvery35Pixels) {
    ASSERT_EQ(Board.size(), QSize(316, 316));
    std::set<int> lines;
    for (int v = 0; v <= 315; v += 35)
        lines.insert(v);
    ASSERT_EQ(lines.size(), 10U);
    for (int v = 0; v < 316; ++v) {
        const QRgb expected = lines.count(v) ? PlainGridColour : PlainBoardColour;
        EXPECT_EQ(At(Board, v, 17), expected) << "x " << v;
        EXPECT_EQ(At(Board, 17, v), expected) << "y " << v;
    }
    EXPECT_EQ(At(Board, 315, 315), PlainGridColour);
    EXPECT_EQ(At(Board, 314, 314), PlainBoardColour);
}

TEST_F(RenderingTest, BoardPictureIsRepeatedOverEveryCell) {
    QImage tile(35, 35, QImage::Format_RGB32);
    for (int y = 0; y < 35; ++y)
        for (int x = 0; x < 35; ++x)
            tile.setPixel(x, y, qRgb(x * 7, y * 7, 99));
    const QString path = Folder.filePath(QStringLiteral("Board.bmp"));
    ASSERT_TRUE(tile.save(path, "BMP"));

    const QImage board = MakeBoard(path);
    for (int cx = 0; cx < 9; ++cx) {
        for (int cy = 0; cy < 9; ++cy) {
            EXPECT_EQ(At(board, cx * 35 + 3, cy * 35 + 20), At(tile, 3, 20));
            EXPECT_EQ(At(board, cx * 35 + 34, cy * 35 + 34), At(tile, 34, 34));
        }
    }
    // The last copies only show their first column and row: the closing grid lines.
    EXPECT_EQ(At(board, 315, 40), At(tile, 0, 5));
    EXPECT_EQ(At(board, 40, 315), At(tile, 5, 0));
}

TEST_F(RenderingTest, MissingOrUnreadableBoardPictureGivesThePlainBoard) {
    const QString notAPicture = Folder.filePath(QStringLiteral("Board.bmp"));
    QFile file(notAPicture);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("not a picture");
    file.close();
    for (const QString& path : {Folder.filePath(QStringLiteral("Missing.bmp")), notAPicture}) {
        const QImage board = MakeBoard(path);
        EXPECT_EQ(At(board, 17, 17), PlainBoardColour) << path.toStdString();
        EXPECT_EQ(At(board, 35, 17), PlainGridColour) << path.toStdString();
    }
}

TEST_F(RenderingTest, SheetIsCutColumnByColumnWithTheCornerColourTransparent) {
    ASSERT_EQ(Charas.size(), 56U);
    // Column 5, row 1: the rook facing left, image 21.
    const QImage& rookLeft = Charas[21];
    EXPECT_EQ(rookLeft.size(), QSize(32, 32));
    EXPECT_EQ(rookLeft.pixel(2, 2), test::SpriteColour(5, 2) | 0xff000000U);
    EXPECT_EQ(qAlpha(rookLeft.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(rookLeft.pixel(31, 31)), 0);
    EXPECT_EQ(Charas[4 * 13 + 3].pixel(16, 16), test::SpriteColour(13, 6) | 0xff000000U);
}

TEST_F(RenderingTest, UnreadableSheetIsAnErrorThatNamesTheFile) {
    try {
        LoadCharas(QStringLiteral("NoSuchSheet.bmp"));
        FAIL() << "no error";
    } catch (const TPictureError& error) {
        EXPECT_NE(std::string(error.what()).find("NoSuchSheet.bmp"), std::string::npos)
            << error.what();
    }
}

// Runs read with a FIFO at path and gives up after two seconds; a read that blocks is then
// released by a writer that opens and closes the FIFO at once, so the test fails and ends.
template <typename TRead>
bool ReadsWithoutBlocking(const QString& path, TRead read) {
    const QByteArray name = QFile::encodeName(path);
    if (::mkfifo(name.constData(), 0600) != 0) return false;
    auto reading = std::async(std::launch::async, read);
    if (reading.wait_for(std::chrono::seconds(2)) == std::future_status::ready) {
        reading.get();
        return true;
    }
    const int writer = ::open(name.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (writer >= 0) ::close(writer);
    reading.wait();
    return false;
}

TEST_F(RenderingTest, FifoAsPieceSheetIsAnErrorAtOnce) {
    const QString fifo = Folder.filePath(QStringLiteral("Pieces.bmp"));
    std::string message;
    EXPECT_TRUE(ReadsWithoutBlocking(fifo, [&] {
        try {
            LoadCharas(fifo);
        } catch (const TPictureError& error) {
            message = error.what();
        }
    }));
    EXPECT_NE(message.find("Pieces.bmp"), std::string::npos) << message;
    EXPECT_NE(message.find("not a regular file"), std::string::npos) << message;
}

TEST_F(RenderingTest, FifoAsBoardPictureGivesThePlainBoardAtOnce) {
    const QString fifo = Folder.filePath(QStringLiteral("Board.bmp"));
    QImage board;
    EXPECT_TRUE(ReadsWithoutBlocking(fifo, [&] { board = MakeBoard(fifo); }));
    EXPECT_EQ(At(board, 17, 17), PlainBoardColour);
    EXPECT_EQ(At(board, 35, 17), PlainGridColour);
}

struct THighlightCase {
    const char* Name;
    bool Taken, Taker, Target, Remove;
    QRgb Colour;
};

// Test names and messages show a case by its name.
void PrintTo(const THighlightCase& c, std::ostream* out) {
    *out << c.Name;
}

class HighlightTest : public RenderingTest, public ::testing::WithParamInterface<THighlightCase> {};

TEST_P(HighlightTest, FillsTheCellInteriorByPriority) {
    const THighlightCase& c = GetParam();
    TGame::TChara& cell = Cell(4, 6);
    cell.Taken = c.Taken;
    cell.Taker = c.Taker;
    cell.Target = c.Target;
    cell.Remove = c.Remove;
    const QImage frame = Frame();
    // The interior spans x 106..139, y 176..209; the grid lines around it stay.
    for (const auto& [x, y] : {std::pair{106, 176}, {139, 209}, {120, 190}})
        EXPECT_EQ(At(frame, x, y), c.Colour) << x << "," << y;
    EXPECT_EQ(At(frame, 105, 190), PlainGridColour);
    EXPECT_EQ(At(frame, 140, 190), PlainGridColour);
    EXPECT_EQ(At(frame, 120, 175), PlainGridColour);
    EXPECT_EQ(At(frame, 120, 210), PlainGridColour);
}

INSTANTIATE_TEST_SUITE_P(
    Flags, HighlightTest,
    ::testing::Values(
        THighlightCase{"TakenAndTaker", true, true, false, false, TakenAndTakerColour},
        THighlightCase{"Taken", true, false, false, false, TakenColour},
        THighlightCase{"Taker", false, true, false, false, TakerColour},
        THighlightCase{"Target", false, false, true, false, TargetColour},
        THighlightCase{"CapturedTarget", true, false, true, false, TakenColour},
        THighlightCase{"EverythingSet", true, true, true, true, TakenAndTakerColour},
        THighlightCase{"OnlyMarkedForRemoval", false, false, false, true, PlainBoardColour},
        THighlightCase{"Nothing", false, false, false, false, PlainBoardColour}),
    [](const ::testing::TestParamInfo<THighlightCase>& name) {
        return std::string(name.param.Name);
    });

// The shape of a highlighted cell, its colours left aside: which of its interior's pixels
// show the colour of its top-left pixel.
std::vector<bool> ShapeOfCell(const QImage& frame, int x, int y) {
    const frame::TRect square = frame::CellInterior(x, y);
    const QRgb corner = At(frame, square.Left, square.Top);
    std::vector<bool> shape;
    for (int py = square.Top; py < square.Top + square.Height; ++py)
        for (int px = square.Left; px < square.Left + square.Width; ++px)
            shape.push_back(At(frame, px, py) == corner);
    return shape;
}

// The plain set tells its marks apart by colour alone; the high-contrast set gives each mark
// a shape of its own, drawn in the colours of the set.
TEST_F(RenderingTest, HighContrastHighlightsDifferInShapeNotOnlyInColour) {
    struct TMark {
        const char* Name;
        bool Taken, Taker, Target;
    };
    const TMark marks[] = {{"both", true, true, false},
                           {"taken", true, false, false},
                           {"taker", false, true, false},
                           {"target", false, false, true}};
    for (int i = 0; i < 4; ++i) {
        TGame::TChara& cell = Cell(1 + 2 * i, 5);
        cell.Taken = marks[i].Taken;
        cell.Taker = marks[i].Taker;
        cell.Target = marks[i].Target;
    }
    QImage plain;
    ComposeFrame(plain, Board, Game, Charas, frame::PlainHighlights);
    QImage strong;
    ComposeFrame(strong, Board, Game, Charas, frame::HighContrastHighlights);
    std::set<std::vector<bool>> plainShapes, strongShapes;
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(marks[i].Name);
        plainShapes.insert(ShapeOfCell(plain, 1 + 2 * i, 5));
        strongShapes.insert(ShapeOfCell(strong, 1 + 2 * i, 5));
    }
    EXPECT_EQ(plainShapes.size(), 1U) << "the plain marks are all one filled square";
    EXPECT_EQ(strongShapes.size(), 4U) << "two high-contrast marks have the same shape";

    const auto colour = [](frame::TRgb rgb) { return ToQRgb(rgb); };
    const frame::TRect both = frame::CellInterior(1, 5);
    EXPECT_EQ(At(strong, both.Left, both.Top), colour(frame::StrongYellow));
    EXPECT_EQ(At(strong, both.Left + frame::CheckSide, both.Top), colour(frame::StrongSkyBlue));
    EXPECT_EQ(At(strong, both.Left + frame::CheckSide, both.Top + frame::CheckSide),
              colour(frame::StrongYellow));
    const frame::TRect taken = frame::CellInterior(3, 5);
    EXPECT_EQ(At(strong, taken.Left + 20, taken.Top), colour(frame::StrongYellow));
    EXPECT_EQ(At(strong, taken.Left + 20, taken.Top + frame::StripePitch / 2),
              colour(frame::StrongBlack));
    EXPECT_EQ(At(strong, taken.Left + 20, taken.Top + frame::StripePitch),
              colour(frame::StrongYellow));
    const frame::TRect taker = frame::CellInterior(5, 5);
    EXPECT_EQ(At(strong, taker.Left + 17, taker.Top + 17), colour(frame::StrongSkyBlue));
    const frame::TRect target = frame::CellInterior(7, 5);
    EXPECT_EQ(At(strong, target.Left, target.Top + 17), colour(frame::StrongWhite));
    EXPECT_EQ(At(strong, target.Left + frame::RingWidth, target.Top + 17),
              colour(frame::StrongBlack));
    EXPECT_EQ(At(strong, target.Left + 17, target.Top + 17), PlainBoardColour)
        << "the board shows inside the ring";
    EXPECT_EQ(At(strong, target.Left + target.Width - 1, target.Top + target.Height - 1),
              colour(frame::StrongWhite));
    // Nothing strays over the grid lines round a cell.
    EXPECT_EQ(At(strong, target.Left - 1, target.Top + 17), PlainGridColour);
    EXPECT_EQ(At(strong, target.Left + target.Width, target.Top + 17), PlainGridColour);
    EXPECT_EQ(At(strong, taken.Left + 17, taken.Top + taken.Height), PlainGridColour);
}

TEST_F(RenderingTest, GridPieceSpriteSitsOnePixelInsideItsCell) {
    Place(Cell(3, 4), 3, 4, 5, 2); // rook facing left: image 21, top-left at (72, 107)
    const QImage frame = Frame();
    const QRgb rook = test::SpriteColour(5, 2);
    EXPECT_EQ(At(frame, 74, 109), rook);
    EXPECT_EQ(At(frame, 101, 136), rook);
    // The sprite's background is transparent: the board shows through.
    EXPECT_EQ(At(frame, 73, 108), PlainBoardColour);
    EXPECT_EQ(At(frame, 102, 137), PlainBoardColour);
}

TEST_F(RenderingTest, FallingPieceIsDrawnAtItsOffsetOverTheGrid) {
    TGame::TChara& falling = *test::Probe(Game).Falling()[0];
    Place(falling, 5, 3, 7, 4); // pawn facing down, 10 pixels above its cell
    falling.Offset = -10;
    Place(Cell(5, 2), 5, 2, 1, 0); // a gold in the cell above, partly covered
    const QImage frame = Frame();
    // Top-left of the falling sprite: (35·5 − 33, 35·3 − 10 − 33) = (142, 62).
    const QRgb pawn = test::SpriteColour(7, 4);
    EXPECT_EQ(At(frame, 144, 64), pawn);
    EXPECT_EQ(At(frame, 171, 91), pawn);
    EXPECT_EQ(At(frame, 144, 92), PlainBoardColour);
    // The gold shows above the pawn and lies under it where they overlap.
    EXPECT_EQ(At(frame, 144, 40), test::SpriteColour(1, 0));
    EXPECT_EQ(At(frame, 144, 66), pawn);
}

// The assists are drawn over the frame where the engine says, and only while they are on: the
// landing cells outlined, the cells reached ticked in their corners, the promotion lines.
TEST_F(RenderingTest, AssistsAreDrawnWhereTheEngineSaysOnlyWhileOn) {
    Game.Command(TCommand::Start);
    Place(Cell(3, 9), 3, 9, 6, 6); // a bishop facing right, for the pawn to land beside
    for (int i = 0; i < 5 && Game.View().State() != gsPairFalling; ++i) {
        Host.ClockMs += 100;
        Game.Command(TCommand::Tick);
    }
    ASSERT_EQ(Game.View().State(), gsPairFalling);
    Place(*test::Probe(Game).Falling()[0], 4, 1, 7, 2); // a pawn facing left over column 4
    Place(*test::Probe(Game).Falling()[1], 5, 1, 0, 0); // a king facing up over column 5
    const QImage plain = Frame();
    Game.Command(TCommand::Assists, asLanding | asMoves | asPromotion);
    const QImage assisted = Frame();
    const auto landing = Game.View().Landing(0);
    ASSERT_TRUE(landing.has_value());
    EXPECT_EQ(landing->X, 4);
    EXPECT_EQ(landing->Y, 9);
    // The outline's corners, inside the cell's grid lines: (35·4 − 34, 35·9 − 34) = (106, 281).
    const QRgb white = ToQRgb(frame::LandingColour);
    EXPECT_EQ(At(assisted, 106, 281), white);
    EXPECT_EQ(At(assisted, 139, 314), white);
    EXPECT_NE(At(plain, 106, 281), white);
    // The pawn captures the bishop from there (its forward, to the left): an orange tick in the
    // bishop's cell's corner; the king reaches (5, 8) above it, ticked yellow.
    EXPECT_EQ(At(assisted, 71, 281), ToQRgb(frame::AssistCaptureReachColour));
    EXPECT_EQ(At(assisted, 141, 246), ToQRgb(frame::AssistReachColour));
    // The pawn's promotion line, facing left: over the grid line after the third column.
    EXPECT_EQ(At(assisted, 105, 150), ToQRgb(frame::PromotionLineColour));
    EXPECT_NE(At(plain, 105, 150), ToQRgb(frame::PromotionLineColour));
    Game.Command(TCommand::Assists, 0);
    EXPECT_EQ(Frame(), plain);
}

TEST_F(RenderingTest, HiddenRowAndEntryPositionShowNothing) {
    Place(Cell(3, 0), 3, 0, 0, 0);
    Place(*test::Probe(Game).Falling()[1], 6, 0, 7,
          0); // just entered: its sprite lies above the frame
    EXPECT_EQ(Frame(), Board.convertToFormat(Frame().format()));
}

TEST_F(RenderingTest, SpriteNumberBeyondTheSheetDrawsNothing) {
    Charas.resize(20);
    Place(Cell(2, 2), 2, 2, 5, 2); // image 21
    EXPECT_EQ(At(Frame(), 60, 60), PlainBoardColour);
}

TEST_F(RenderingTest, StretchRepeatsPixelsWithoutMixingThem) {
    Cell(1, 1).Taken = true;
    QImage stretched;
    StretchFrame(Frame(), stretched, QSize(400, 400));
    ASSERT_EQ(stretched.size(), QSize(400, 400));
    const std::set<QRgb> palette{PlainBoardColour, PlainGridColour, TakenColour};
    int redInRow = 0;
    for (int y = 0; y < 400; ++y) {
        for (int x = 0; x < 400; ++x) {
            const QRgb pixel = At(stretched, x, y);
            ASSERT_TRUE(palette.count(pixel)) << x << "," << y;
            if (y == 20 && pixel == TakenColour) ++redInRow;
        }
    }
    // 34 frame pixels of red become 43 screen pixels (34 · 400 / 316 = 43.04), give or take one.
    EXPECT_GE(redInRow, 42);
    EXPECT_LE(redInRow, 44);
    EXPECT_EQ(At(stretched, 0, 200), PlainGridColour);
    EXPECT_EQ(At(stretched, 399, 200), PlainGridColour);
}

// A picture that cannot be made (here: wider than an image can be) is an error that says so,
// and nothing is drawn into a picture that is not there.
TEST_F(RenderingTest, APictureThatCannotBeMadeIsAnError) {
    QImage view;
    StretchFrame(Frame(), view, QSize(400, 400));
    try {
        StretchFrame(Frame(), view, QSize(1 << 27, 2));
        FAIL() << "a picture of 2^27 × 2 pixels was made";
    } catch (const TPictureError& error) {
        const std::string message = error.what();
        EXPECT_NE(message.find("134217728 × 2"), std::string::npos) << message;
    }
    EXPECT_TRUE(view.isNull());
    // The next size that can be made is drawn as before.
    StretchFrame(Frame(), view, QSize(400, 400));
    EXPECT_EQ(view.size(), QSize(400, 400));
}

TEST_F(RenderingTest, PreviewShowsTheWaitingPairOnGreen) {
    Place(*test::Probe(Game).Nexts()[0], 1, 1, 6, 6);
    test::Probe(Game).Nexts()[1]->Kind = TGame::Empty;
    test::Probe(Game).Nexts()[1]->X = 2;
    test::Probe(Game).Nexts()[1]->Y = 1;
    QImage next;
    ComposeNext(next, Game, Charas);
    ASSERT_EQ(next.size(), QSize(71, 36));
    EXPECT_EQ(At(next, 4, 4), test::SpriteColour(6, 6));
    EXPECT_EQ(At(next, 3, 3), WindowColour);
    // The empty slot leaves its place plain green.
    for (int y = 0; y < 36; ++y)
        for (int x = 36; x < 71; ++x)
            ASSERT_EQ(At(next, x, y), WindowColour) << x << "," << y;
}

// The credits are measured by their ink: the rows and columns that hold navy pixels.
struct TInk {
    int Top = 1000, Bottom = -1, Left = 1000, Right = -1;
    bool Empty() const { return Bottom < 0; }
    int Height() const { return Bottom - Top + 1; }
};

TInk InkIn(const QImage& frame, int fromY, int toY) {
    TInk ink;
    for (int y = std::max(0, fromY); y <= std::min(frame.height() - 1, toY); ++y) {
        for (int x = 0; x < frame.width(); ++x) {
            if (At(frame, x, y) != EndingColour) continue;
            ink.Top = std::min(ink.Top, y);
            ink.Bottom = std::max(ink.Bottom, y);
            ink.Left = std::min(ink.Left, x);
            ink.Right = std::max(ink.Right, x);
        }
    }
    return ink;
}

class EndingTest : public RenderingTest {
protected:
    void SetLines(std::initializer_list<const char*> lines) {
        std::size_t i = 0;
        for (const char* line : lines)
            test::Probe(Game).Credits()[i++] = TFixedText<48>(line);
        for (; i < test::Probe(Game).Credits().size(); ++i)
            test::Probe(Game).Credits()[i] = TFixedText<48>();
    }

    QImage DrawnFrame() {
        QImage frame = Frame();
        DrawEnding(frame, Game, DesignFont());
        return frame;
    }
};

TEST_F(EndingTest, HeadingsAreOneAndAHalfTimesAsHighAndLinesAreCentred) {
    SetLines({"#HHHH", "", "", "HHHH"});
    test::Probe(Game).CreditsTop() = 20; // line 0 at 20, line 3 at 20 + 94.5 → 114
    const QImage frame = DrawnFrame();
    const TInk heading = InkIn(frame, 20, 20 + 31);
    const TInk line = InkIn(frame, 114, 114 + 21);
    ASSERT_FALSE(heading.Empty());
    ASSERT_FALSE(line.Empty());
    const double ratio = static_cast<double>(heading.Height()) / line.Height();
    EXPECT_GT(ratio, 1.3);
    EXPECT_LT(ratio, 1.7);
    EXPECT_GT(heading.Right - heading.Left, line.Right - line.Left);
    // Centred on the 316-pixel frame, within a pixel or two of the glyphs' side bearings.
    for (const TInk& ink : {heading, line})
        EXPECT_NEAR(ink.Left + ink.Right, 315, 4) << ink.Left << ".." << ink.Right;
    // The letters sit at their line's top, and the board shows between them.
    EXPECT_LT(heading.Top - 20, 12);
    EXPECT_EQ(At(frame, 5, 30), PlainBoardColour);
    EXPECT_EQ(At(frame, 158, 21), PlainBoardColour);
}

TEST_F(EndingTest, LineIsDrawnOnlyWhileItsTopIsBelowMinusAPlainLineHeight) {
    SetLines({"#HHHH"});
    test::Probe(Game).CreditsTop() = -20; // h = 21: still drawn, only its lower part in the frame
    EXPECT_FALSE(InkIn(DrawnFrame(), 0, 20).Empty());
    test::Probe(Game).CreditsTop() =
        -21; // gone, although a heading's lower part would still reach in
    EXPECT_TRUE(InkIn(DrawnFrame(), 0, 20).Empty());
    test::Probe(Game).CreditsTop() = 316; // below the frame
    EXPECT_TRUE(InkIn(DrawnFrame(), 0, 315).Empty());
}

TEST_F(EndingTest, SingleHashIsAPlainLine) {
    SetLines({"#"});
    test::Probe(Game).CreditsTop() = 100;
    const TInk ink = InkIn(DrawnFrame(), 100, 140);
    ASSERT_FALSE(ink.Empty());
    EXPECT_LE(ink.Bottom, 100 + 21);
}

} // namespace
} // namespace vostral
