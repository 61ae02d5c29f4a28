// Capture resolution and obstruction pieces: the cases a scenario cannot set up.
#include "FakeHost.h"
#include "Game.h"

#include <gtest/gtest.h>

#include <limits>

namespace vostral {
namespace {

class ResolutionTest : public ::testing::Test {
protected:
    ResolutionTest() {
        Game.SetLevel(1);
        Game.InitBoard();
    }

    TGame::TChara* Place(int x, int y, int type, int dir) {
        TGame::TChara* piece = Game.Cells[x][y];
        piece->Kind = type > 11 ? TGame::Obstruction : TGame::Piece;
        piece->Type = type;
        piece->Dir = dir;
        return piece;
    }

    test::TFakeHost Host;
    TGame Game{Host};
};

// A chain long enough to run the score past the largest 32-bit value stops there instead of
// wrapping to a negative score.
TEST_F(ResolutionTest, AnEndlessChainStopsAtTheLargestScore) {
    constexpr std::int32_t Largest = std::numeric_limits<std::int32_t>::max();
    Game.ChainRate = 1 << 30;
    Game.Point = Largest - 100;
    Place(5, 9, 7, 0)->Remove = true;
    Game.RemoveTaken();
    EXPECT_EQ(Game.Point, Largest);
    EXPECT_EQ(Game.ChainRate, 1 << 30);
}

// A wandering piece whose only free neighbour is the cell of a dropped obstruction piece on
// its way down never steps there: the two would pass through each other, or the landing
// would put the falling piece over it and lose it.
TEST_F(ResolutionTest, AWanderingPieceNeverStepsIntoTheCellOfAFallingPiece) {
    TGame::TChara* wanderer = Place(3, 2, 13, 0);
    wanderer->Target = true;
    Place(2, 2, 1, 0);
    Place(4, 2, 1, 0);
    Place(3, 3, 1, 0);
    // Slot 2 carries column 3's piece of a drop, in row 1 right above the wandering piece.
    TGame::TChara& falling = *Game.Falling[2];
    falling.Kind = TGame::Obstruction;
    falling.Type = 12;
    falling.X = 3;
    falling.Y = 1;
    Game.Falling[0]->X = Game.Falling[1]->X = 9; // the pair's slots name other cells
    Game.Falling[0]->Y = Game.Falling[1]->Y = 9;
    for (int pass = 0; pass < 40; ++pass)
        Game.TurnJama();
    EXPECT_EQ(Game.Cells[3][2], wanderer);

    // Once the slot is empty again, the same cell is free to step into.
    falling.Kind = TGame::Empty;
    for (int pass = 0; pass < 40 && Game.Cells[3][2] == wanderer; ++pass)
        Game.TurnJama();
    EXPECT_EQ(Game.Cells[3][1], wanderer);
    EXPECT_EQ(wanderer->X, 3);
    EXPECT_EQ(wanderer->Y, 1);
}

} // namespace
} // namespace vostral
