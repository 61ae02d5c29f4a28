// The piece sheets as the build drew them: the move-mark set shows each piece's reach from the
// engine's move table, turned with the piece on every row, at every scale; the larger sheets
// and board tiles have the layout of the plain ones, scaled.
#include "FramePlan.h"
#include "MoveMarks.h"
#include "MoveTable.h"
#include "PieceArt.h"

#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <string>

namespace vostral::artwork {
namespace {

QString GameFile(std::string_view name, int scale) {
    const std::string file = scale == 1 ? std::string(name) : frame::AtScale(name, scale);
    return QStringLiteral(VOSTRAL_GAME_DIR "/") + QString::fromStdString(file);
}

QImage Sheet(frame::TPieceSet set, int scale) {
    return QImage(GameFile(frame::PieceSheetNames[set], scale));
}

bool IsPromoted(int type) {
    return type >= ptPromotedSilverKnightLance;
}

// A mark is the ink of its kind, told from the wood, the edge and the character by its hue.
bool IsMark(QRgb pixel, bool promoted) {
    const int red = qRed(pixel), green = qGreen(pixel), blue = qBlue(pixel);
    if (promoted) return red > 150 && green < 100 && blue < 100;
    return blue > red + 60 && blue > green + 40;
}

// The pixel of the sheet under a point of the piece facing up, on a row (0 up, 1 left, 2 down,
// 3 right: each a quarter turn counter-clockwise from the one before).
QRgb At(const QImage& sheet, int type, int row, TPoint point, int scale) {
    const int side = TileSide * scale;
    const int i = static_cast<int>(std::floor(point.X * scale));
    const int j = static_cast<int>(std::floor(point.Y * scale));
    const int last = side - 1;
    const std::array<std::array<int, 2>, 4> turned{
        {{i, j}, {j, last - i}, {last - i, last - j}, {last - j, i}}};
    const auto& [x, y] = turned[static_cast<std::size_t>(row)];
    return sheet.pixel(type * side + x, row * side + y);
}

struct TMarksSeen {
    std::array<bool, MoveDirections> Dot{};
    std::array<bool, MoveDirections> Slide{};
    std::array<bool, 2> Jump{};
};

TMarksSeen MarksOf(const QImage& sheet, int type, int row, int scale) {
    TMarksSeen seen;
    const bool promoted = IsPromoted(type);
    for (int direction = 0; direction < MoveDirections; ++direction) {
        const TMarkPlace place = MarkPlace(direction);
        const auto d = static_cast<std::size_t>(direction);
        seen.Dot[d] = IsMark(At(sheet, type, row, place.Dot, scale), promoted);
        seen.Slide[d] = IsMark(At(sheet, type, row, place.SlideOnly, scale), promoted);
    }
    for (std::size_t jump = 0; jump < KnightJumpDots.size(); ++jump)
        seen.Jump[jump] = IsMark(At(sheet, type, row, KnightJumpDots[jump], scale), promoted);
    return seen;
}

int Count(const std::array<bool, MoveDirections>& marks) {
    int count = 0;
    for (const bool mark : marks)
        count += mark ? 1 : 0;
    return count;
}

class MoveMarkSheetTest : public ::testing::TestWithParam<int> {
protected:
    int Scale() const { return GetParam(); }
    QImage Moves = Sheet(frame::psMoveMarks, GetParam());
};

TEST_P(MoveMarkSheetTest, HasThePlainSheetsLayoutAtItsScale) {
    ASSERT_FALSE(Moves.isNull())
        << GameFile(frame::PieceSheetNames[frame::psMoveMarks], Scale()).toStdString();
    EXPECT_EQ(Moves.size(), QSize(frame::SheetWidth, frame::SheetHeight) * Scale());
    EXPECT_EQ(Sheet(frame::psKanji, Scale()).size(), Moves.size());
}

// Every piece on every row: a dot where the table says step, a line where it says slide, and
// nothing where it says none, counted from the piece's own front.
TEST_P(MoveMarkSheetTest, EveryReachOfTheMoveTableIsMarkedOnEveryFacing) {
    ASSERT_FALSE(Moves.isNull());
    for (int type = ptKing; type < MoveTypes; ++type)
        for (int row = 0; row < frame::SheetRows; ++row) {
            const TMarksSeen seen = MarksOf(Moves, type, row, Scale());
            for (int direction = 0; direction < MoveDirections; ++direction) {
                const auto d = static_cast<std::size_t>(direction);
                const TReach reach = ShogiMoves[static_cast<std::size_t>(type)][d];
                SCOPED_TRACE(testing::Message()
                             << "type " << type << ", row " << row << ", direction " << direction);
                EXPECT_EQ(seen.Dot[d], reach != rNone);
                EXPECT_EQ(seen.Slide[d], reach == rSlide);
            }
        }
}

TEST_P(MoveMarkSheetTest, AGoldShowsSixDotsAndNothingBackwardsAslant) {
    ASSERT_FALSE(Moves.isNull());
    const TMarksSeen seen = MarksOf(Moves, ptGold, 0, Scale());
    EXPECT_EQ(Count(seen.Dot), 6);
    EXPECT_EQ(Count(seen.Slide), 0);
    EXPECT_FALSE(seen.Dot[drDownLeft]);
    EXPECT_FALSE(seen.Dot[drDownRight]);
}

// A lance facing up has one line, upwards; on the row facing left the same line lies left of
// the character on the sheet, and on the row facing right, right of it.
TEST_P(MoveMarkSheetTest, ALancesLineTurnsWithItsFacing) {
    ASSERT_FALSE(Moves.isNull());
    const TMarksSeen up = MarksOf(Moves, ptLance, 0, Scale());
    EXPECT_EQ(Count(up.Slide), 1);
    EXPECT_TRUE(up.Slide[Forward]);
    EXPECT_EQ(Count(up.Dot), 1); // the line runs through where a step's dot would be
    const int side = frame::SpriteSide * Scale();
    const int column = ptLance * side;
    const int middle = side / 2;
    const int nearEdge = static_cast<int>(MarkPlace(Forward).SlideOnly.Y * Scale());
    const auto markAt = [&](int row, int x) {
        return IsMark(Moves.pixel(column + x, row * side + middle), false);
    };
    EXPECT_TRUE(markAt(1, nearEdge));
    EXPECT_FALSE(markAt(1, side - 1 - nearEdge));
    EXPECT_TRUE(markAt(3, side - 1 - nearEdge));
    EXPECT_FALSE(markAt(3, nearEdge));
}

TEST_P(MoveMarkSheetTest, AKnightShowsItsTwoJumpsAndNoStep) {
    ASSERT_FALSE(Moves.isNull());
    for (int row = 0; row < frame::SheetRows; ++row) {
        const TMarksSeen knight = MarksOf(Moves, JumpingPiece, row, Scale());
        EXPECT_TRUE(knight.Jump[0] && knight.Jump[1]) << "row " << row;
        EXPECT_EQ(Count(knight.Dot) + Count(knight.Slide), 0) << "row " << row;
        const TMarksSeen silver = MarksOf(Moves, ptSilver, row, Scale());
        EXPECT_FALSE(silver.Jump[0] || silver.Jump[1]) << "row " << row;
    }
}

// Promoted pieces are told apart by red marks and a red tip; plain ones have neither.
TEST_P(MoveMarkSheetTest, PromotedPiecesHaveRedMarksAndARedTip) {
    ASSERT_FALSE(Moves.isNull());
    const TPoint tip{FaceCentre.X, PromotedTipBottom - 1.0};
    for (int type = ptKing; type < MoveTypes; ++type) {
        const bool promoted = IsPromoted(type);
        EXPECT_EQ(IsMark(At(Moves, type, 0, tip, Scale()), true), promoted) << "type " << type;
        int otherInk = 0;
        for (int direction = 0; direction < MoveDirections; ++direction)
            otherInk +=
                IsMark(At(Moves, type, 0, MarkPlace(direction).Dot, Scale()), !promoted) ? 1 : 0;
        EXPECT_EQ(otherInk, 0) << "type " << type;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryScale, MoveMarkSheetTest, testing::Values(1, 2, 3));

// Each tile of every sheet has the background colour in its corner, which the game cuts away.
TEST(LargerPicturesTest, EveryTileOfEverySheetHasTheBackgroundInItsCorner) {
    for (const frame::TPieceSet set : {frame::psKanji, frame::psMoveMarks})
        for (int scale = 1; scale <= frame::LargestPictureScale; ++scale) {
            const QImage sheet = Sheet(set, scale);
            ASSERT_FALSE(sheet.isNull()) << "set " << int(set) << ", scale " << scale;
            const int side = frame::SpriteSide * scale;
            for (int x = 0; x < sheet.width(); x += side)
                for (int y = 0; y < sheet.height(); y += side)
                    EXPECT_EQ(sheet.pixel(x, y) & RGB_MASK, Background & RGB_MASK)
                        << "set " << int(set) << ", scale " << scale << " at " << x << "," << y;
        }
}

// The board tile's grid line is as many pixels wide as the scale, the wood beside it.
TEST(LargerPicturesTest, TheBoardTilesGridLineIsScaled) {
    const QImage plain(GameFile(frame::BoardPictureName, 1));
    ASSERT_FALSE(plain.isNull());
    const QRgb line = plain.pixel(0, 10);
    const QRgb wood = plain.pixel(1, 10);
    ASSERT_NE(line, wood);
    for (int scale = 2; scale <= frame::LargestPictureScale; ++scale) {
        const QImage tile(GameFile(frame::BoardPictureName, scale));
        ASSERT_EQ(tile.size(), plain.size() * scale) << "scale " << scale;
        for (int x = 0; x < scale; ++x) {
            EXPECT_EQ(tile.pixel(x, 10 * scale), line) << "scale " << scale;
            EXPECT_EQ(tile.pixel(10 * scale, x), line) << "scale " << scale;
        }
        EXPECT_NE(tile.pixel(scale, 10 * scale), line) << "scale " << scale;
    }
}

TEST(LargerPicturesTest, AtScaleNamesAsQtDoes) {
    EXPECT_EQ(frame::AtScale("Shogi.bmp", 2), "Shogi@2x.bmp");
    EXPECT_EQ(frame::AtScale("/usr/lib/games/vostral/ShogiMoves.bmp", 3),
              "/usr/lib/games/vostral/ShogiMoves@3x.bmp");
    EXPECT_EQ(frame::AtScale("pieces", 2), "pieces@2x");
    EXPECT_EQ(frame::AtScale("/home/p/my.pictures/pieces", 2), "/home/p/my.pictures/pieces@2x");
    EXPECT_EQ(frame::AtScale("a.b.bmp", 3), "a.b@3x.bmp");
}

TEST(LargerPicturesTest, TheScreensScaleIsRoundedToAPictureScale) {
    struct TCase {
        double Ratio;
        int Scale;
    };
    for (const TCase c : {TCase{0.5, 1}, TCase{1.0, 1}, TCase{1.25, 1}, TCase{1.5, 2},
                          TCase{2.0, 2}, TCase{2.75, 3}, TCase{3.0, 3}, TCase{4.0, 3}})
        EXPECT_EQ(frame::PictureScaleFor(c.Ratio), c.Scale) << c.Ratio;
}

} // namespace
} // namespace vostral::artwork
