// How far every piece reaches in each facing, the knight's jumps and promotion. The reach is
// drawn once per piece as a shogi player sees it, facing up; the other facings are the same
// picture turned with the piece.
#include "BoardFixture.h"
#include "Game.h"
#include "GameProbe.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

namespace vostral {
namespace {

class MovesTest : public test::TBoardFixture {};

// The visible board around a piece at (5, 5) facing up: "x" marks the cells it reaches when
// the board is otherwise empty.
struct TReachCase {
    std::string_view Name;
    int Type;
    std::array<std::string_view, 9> FacingUp;
};

const TReachCase ReachCases[] = {
    {"King",
     0,
     {".........", ".........", ".........", "...xxx...", "...xAx...", "...xxx...", ".........",
      ".........", "........."}},
    {"Gold",
     1,
     {".........", ".........", ".........", "...xxx...", "...xAx...", "....x....", ".........",
      ".........", "........."}},
    {"Silver",
     2,
     {".........", ".........", ".........", "...xxx...", "....A....", "...x.x...", ".........",
      ".........", "........."}},
    {"Knight",
     3,
     {".........", ".........", "...x.x...", ".........", "....A....", ".........", ".........",
      ".........", "........."}},
    {"Lance",
     4,
     {"....x....", "....x....", "....x....", "....x....", "....A....", ".........", ".........",
      ".........", "........."}},
    {"Rook",
     5,
     {"....x....", "....x....", "....x....", "....x....", "xxxxAxxxx", "....x....", "....x....",
      "....x....", "....x...."}},
    {"Bishop",
     6,
     {"x.......x", ".x.....x.", "..x...x..", "...x.x...", "....A....", "...x.x...", "..x...x..",
      ".x.....x.", "x.......x"}},
    {"Pawn",
     7,
     {".........", ".........", ".........", "....x....", "....A....", ".........", ".........",
      ".........", "........."}},
    {"PromotedSilverKnightLance",
     8,
     {".........", ".........", ".........", "...xxx...", "...xAx...", "....x....", ".........",
      ".........", "........."}},
    {"Dragon",
     9,
     {"....x....", "....x....", "....x....", "...xxx...", "xxxxAxxxx", "...xxx...", "....x....",
      "....x....", "....x...."}},
    {"Horse",
     10,
     {"x.......x", ".x.....x.", "..x...x..", "...xxx...", "...xAx...", "...xxx...", "..x...x..",
      ".x.....x.", "x.......x"}},
    {"Tokin",
     11,
     {".........", ".........", ".........", "...xxx...", "...xAx...", "....x....", ".........",
      ".........", "........."}},
};

void PrintTo(const TReachCase& c, std::ostream* out) {
    *out << c.Name;
}

// The cells of a picture, turned counter-clockwise a quarter per facing step (up, left, down,
// right) around the piece at (5, 5).
std::set<std::pair<int, int>> TurnedReach(const TReachCase& c, int dir) {
    std::set<std::pair<int, int>> cells;
    for (int row = 0; row < 9; ++row) {
        for (int column = 0; column < 9; ++column) {
            if (c.FacingUp[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] != 'x')
                continue;
            int dx = column - 4;
            int dy = row - 4;
            for (int turn = 0; turn < dir / 2; ++turn)
                std::tie(dx, dy) = std::pair(dy, -dx);
            cells.emplace(5 + dx, 5 + dy);
        }
    }
    return cells;
}

class ReachTest : public MovesTest,
                  public ::testing::WithParamInterface<std::tuple<TReachCase, int>> {};

// One opposite-facing pawn at a time on each cell of the visible board: the piece captures
// exactly those in its reach.
TEST_P(ReachTest, CapturesExactlyTheCellsOfItsPatternTurnedWithIt) {
    const auto& [c, dir] = GetParam();
    std::set<std::pair<int, int>> captured;
    for (int x = 1; x <= 9; ++x) {
        for (int y = 1; y <= 9; ++y) {
            if (x == 5 && y == 5) continue;
            test::Probe(Game).InitBoard();
            Place(5, 5, c.Type, dir);
            const TGame::TChara* victim = Place(x, y, 7, (dir + 4) % 8);
            test::Probe(Game).CheckTake();
            if (victim->Taken) captured.emplace(x, y);
        }
    }
    EXPECT_EQ(captured, TurnedReach(c, dir));
}

std::string ReachCaseName(const ::testing::TestParamInfo<std::tuple<TReachCase, int>>& info) {
    constexpr std::array<std::string_view, 4> Facings{"Up", "Left", "Down", "Right"};
    const auto& [c, dir] = info.param;
    return std::string(c.Name) + "Facing" + std::string(Facings[static_cast<std::size_t>(dir / 2)]);
}

INSTANTIATE_TEST_SUITE_P(EveryPieceEveryFacing, ReachTest,
                         ::testing::Combine(::testing::ValuesIn(ReachCases),
                                            ::testing::Values(0, 2, 4, 6)),
                         ReachCaseName);

struct TKnightCase {
    std::string_view Name;
    int X, Y, Dir;
    int FirstX, FirstY, SecondX, SecondY;
};

void PrintTo(const TKnightCase& c, std::ostream* out) {
    *out << c.Name;
}

class KnightTest : public MovesTest, public ::testing::WithParamInterface<TKnightCase> {};

TEST_P(KnightTest, JumpsTwoForwardAndOneToItsRightThenToItsLeft) {
    const TKnightCase& c = GetParam();
    const TGame::TChara* knight = Place(c.X, c.Y, 3, c.Dir);
    const auto targets = knight->KnightTargets();
    EXPECT_EQ(targets[0], test::Probe(Game).Cells()[c.FirstX][c.FirstY]);
    EXPECT_EQ(targets[1], test::Probe(Game).Cells()[c.SecondX][c.SecondY]);
}

INSTANTIATE_TEST_SUITE_P(
    Targets, KnightTest,
    ::testing::Values(TKnightCase{"UpMidBoard", 5, 3, 0, 6, 1, 4, 1},
                      TKnightCase{"LeftMidBoard", 5, 5, 2, 3, 4, 3, 6},
                      TKnightCase{"DownMidBoard", 5, 5, 4, 4, 7, 6, 7},
                      TKnightCase{"RightMidBoard", 5, 5, 6, 7, 6, 7, 4},
                      // Down from row 9 passes the floor and wraps into the hidden row.
                      TKnightCase{"DownFromRow9IntoTheHiddenRow", 5, 9, 4, 4, 0, 6, 0},
                      // Everywhere else a jump beyond the board ends on a wall.
                      TKnightCase{"DownFromRow8OntoTheFloor", 5, 8, 4, 4, 10, 6, 10},
                      TKnightCase{"UpFromRow1OntoTheFloor", 5, 1, 0, 6, 10, 4, 10},
                      TKnightCase{"LeftFromColumn1", 1, 5, 2, 10, 4, 10, 6},
                      TKnightCase{"LeftFromColumn2", 2, 5, 2, 0, 4, 0, 6},
                      TKnightCase{"RightFromColumn8", 8, 5, 6, 10, 6, 10, 4},
                      TKnightCase{"RightFromColumn9", 9, 5, 6, 0, 6, 0, 4}),
    [](const auto& testInfo) { return std::string(testInfo.param.Name); });

TEST_F(MovesTest, PromotionGivesEachTypeItsPromotedFormOnce) {
    // Types 0 to 13: silver, knight and lance share one promoted type; the rest keep theirs.
    constexpr std::array<int, 14> Promoted{0, 1, 8, 8, 8, 9, 10, 11, 8, 9, 10, 11, 12, 13};
    for (int type = 0; type < 14; ++type) {
        TGame::TChara* piece = Place(5, 5, type, 0);
        piece->Promote();
        EXPECT_EQ(piece->Type, Promoted[static_cast<std::size_t>(type)]) << "type " << type;
        piece->Promote();
        EXPECT_EQ(piece->Type, Promoted[static_cast<std::size_t>(type)]) << "type " << type;
    }
}

} // namespace
} // namespace vostral
