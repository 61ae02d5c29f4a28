// The board model: walls, the wrapping neighbour lookup, landing and the reset.
#include "FakeHost.h"
#include "Game.h"
#include "GameProbe.h"
#include "GameView.h"

#include <gtest/gtest.h>

#include <set>

namespace vostral {
namespace {

// At reads the slot afresh on each call, and slots hold pointers, so after a landing it gives the
// object that now lies there. Host is declared before Game because members are built in that order
// and Game's constructor takes it.
class BoardTest : public ::testing::Test {
protected:
    TGame::TChara* At(int x, int y) { return test::Probe(Game).Cells()[x][y]; }

    test::TFakeHost Host;
    TGame Game{Host};
};

// A new game has its grid, before any start; every reset builds it again.
TEST_F(BoardTest, ANewGameAndEachResetHaveWallsAroundAnEmptyBoardWithAHiddenRow) {
    // The first pass checks the board as constructed. The second puts a rook at 3,4 first, so
    // finding that cell empty shows that InitBoard cleared it.
    for (const bool reset : {false, true}) {
        SCOPED_TRACE(reset ? "reset" : "new");
        if (reset) {
            Game.PutPiece(3, 4, ptRook, fcUp, true);
            test::Probe(Game).InitBoard();
        }
        for (int x = 0; x <= 10; ++x) {
            for (int y = 0; y <= 10; ++y) {
                // Walls fill columns 0 and 10 and row 10, which leaves columns 1 to 9 and rows 0
                // to 9 open. Row 0 has no wall of its own above it.
                const bool wall = x == 0 || x == 10 || y == 10;
                EXPECT_EQ(At(x, y)->Kind, wall ? TGame::Wall : TGame::Empty) << x << "," << y;
                EXPECT_EQ(At(x, y)->X, x);
                EXPECT_EQ(At(x, y)->Y, y);
            }
        }
    }
}

// Directions run counter-clockwise in eighths of a turn from 0, right: 2 is up, 4 left, 6 down,
// and odd numbers are the diagonals. Y grows downwards, so up lowers it.
struct TNeighborCase {
    int X, Y, Dir, WantX, WantY;
};

class NeighborTest : public BoardTest, public ::testing::WithParamInterface<TNeighborCase> {};

// Compares pointers, so the neighbour must be the very object in the wanted slot, not one with
// equal fields. Each coordinate wraps on its own modulo 11: from 10,0 in direction 1, X goes 11 to
// 0 and Y goes -1 to 10.
TEST_P(NeighborTest, StepsAndWrapsAroundTheGrid) {
    const auto& c = GetParam();
    const TGame::TChara* found = At(c.X, c.Y)->Neighbor(c.Dir);
    EXPECT_EQ(found, At(c.WantX, c.WantY));
}

INSTANTIATE_TEST_SUITE_P(
    Directions, NeighborTest,
    ::testing::Values(TNeighborCase{5, 5, 0, 6, 5}, TNeighborCase{5, 5, 1, 6, 4},
                      TNeighborCase{5, 5, 2, 5, 4}, TNeighborCase{5, 5, 3, 4, 4},
                      TNeighborCase{5, 5, 4, 4, 5}, TNeighborCase{5, 5, 5, 4, 6},
                      TNeighborCase{5, 5, 6, 5, 6}, TNeighborCase{5, 5, 7, 6, 6},
                      // Right of column 10 is column 0, left of column 0 is column 10.
                      TNeighborCase{10, 3, 0, 0, 3}, TNeighborCase{0, 3, 4, 10, 3},
                      // Above row 0 is the floor row 10, below row 10 is row 0.
                      TNeighborCase{4, 0, 2, 4, 10}, TNeighborCase{4, 10, 6, 4, 0},
                      // Diagonals wrap like their two orthogonal steps.
                      TNeighborCase{10, 0, 1, 0, 10}, TNeighborCase{0, 10, 5, 10, 0},
                      // Any other direction is the object itself.
                      TNeighborCase{5, 5, 8, 5, 5}, TNeighborCase{5, 5, -1, 5, 5}),
    [](const auto& testInfo) {
        // GoogleTest accepts only letters, digits and underscores in these names, and they must be
        // unique, so direction -1 from 5,5 becomes "From5_5DirMinus1".
        const TNeighborCase& c = testInfo.param;
        return "From" + std::to_string(c.X) + "_" + std::to_string(c.Y) + "Dir" +
               (c.Dir < 0 ? "Minus" + std::to_string(-c.Dir) : std::to_string(c.Dir));
    });

// The falling piece is not in a grid slot itself; its X and Y alone decide where the lookup
// starts. From row 0 upwards it wraps to the floor, so it meets a wall there, not an empty cell.
TEST_F(BoardTest, FallingPieceLooksAtTheGridAroundItsCell) {
    TGame::TChara* piece = test::Probe(Game).Falling()[0];
    piece->Kind = TGame::Piece;
    piece->X = 5;
    piece->Y = 0;
    EXPECT_EQ(piece->Neighbor(2), At(5, 10));
    EXPECT_EQ(piece->Neighbor(2)->Kind, TGame::Wall);
}

// Landing swaps pointers instead of copying fields: the grid slot gets the falling object, and
// falling slot 3 gets the empty one that lay at 4,9. The numbers 5 and 2 are what ptRook and
// fcLeft must read back as.
TEST_F(BoardTest, LandingExchangesTheFallingObjectWithTheEmptyCell) {
    TGame::TChara* piece = test::Probe(Game).Falling()[3];
    TGame::TChara* emptyCell = At(4, 9);
    piece->Kind = TGame::Piece;
    piece->Type = ptRook;
    piece->Dir = fcLeft;
    piece->X = 4;
    piece->Y = 9;
    test::Probe(Game).FixChara(3);
    EXPECT_EQ(At(4, 9), piece);
    EXPECT_EQ(piece->Type, 5);
    EXPECT_EQ(piece->Dir, 2);
    EXPECT_EQ(test::Probe(Game).Falling()[3], emptyCell);
    EXPECT_EQ(emptyCell->Kind, TGame::Empty);
    EXPECT_EQ(emptyCell->X, 4);
    EXPECT_EQ(emptyCell->Y, 9);
}

// Both arguments refer to the same slot, so the swap must not lose the pointer when they alias.
TEST_F(BoardTest, SwappingASlotWithItselfChangesNothing) {
    TGame::TChara* before = At(3, 3);
    test::TGameProbe::SwapChara(test::Probe(Game).Cells()[3][3], test::Probe(Game).Cells()[3][3]);
    EXPECT_EQ(At(3, 3), before);
}

// The next slots must hold the same two objects after the reset, with type and facing intact,
// while the score of 120 and the gauge of 40 both return to 0. The score is checked as a number
// and as the text shown.
TEST_F(BoardTest, ResetKeepsTheNextPairAndRestartsTheScore) {
    TGame::TChara* first = test::Probe(Game).Nexts()[0];
    TGame::TChara* second = test::Probe(Game).Nexts()[1];
    first->Kind = second->Kind = TGame::Piece;
    first->Type = ptLance;
    first->Dir = fcRight;
    second->Type = ptGold;
    second->Dir = fcLeft;
    Game.SetScore(120);
    Game.SetGauge(40);
    test::Probe(Game).InitBoard();
    EXPECT_EQ(test::Probe(Game).Nexts()[0], first);
    EXPECT_EQ(test::Probe(Game).Nexts()[1], second);
    EXPECT_EQ(first->Type, 4);
    EXPECT_EQ(first->Dir, 6);
    EXPECT_EQ(second->Type, 1);
    EXPECT_EQ(second->Dir, 2);
    EXPECT_EQ(Game.Figures().Point, 0);
    EXPECT_EQ(Game.View().Score(), "0");
    EXPECT_EQ(Game.View().Gauge(), 0);
}

// The gauge holds 0 to 100 inclusive: -5 is stored as 0 and 250 as 100, while both bounds pass
// unchanged.
TEST(GaugeTest, ClampsEveryValueWritten) {
    TGauge gauge;
    for (const auto& [written, held] :
         {std::pair{-5, 0}, {0, 0}, {57, 57}, {100, 100}, {250, 100}}) {
        gauge.SetProgress(written);
        EXPECT_EQ(gauge.Progress(), held) << written;
    }
}

} // namespace
} // namespace vostral
