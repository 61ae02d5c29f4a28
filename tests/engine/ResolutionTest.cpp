// Capture resolution and obstruction pieces: the cases a scenario cannot set up.
#include "BoardFixture.h"
#include "Game.h"
#include "GameProbe.h"
#include "GameView.h"
#include "VirtualKeys.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>

namespace vostral {
namespace {

class ResolutionTest : public test::TBoardFixture {};

// A chain long enough to run the score past the largest 32-bit value stops there instead of
// wrapping to a negative score.
TEST_F(ResolutionTest, AnEndlessChainStopsAtTheLargestScore) {
    constexpr std::int32_t Largest = std::numeric_limits<std::int32_t>::max();
    test::Probe(Game).ChainRate() = 1 << 30;
    Game.SetScore(Largest - 100);
    Place(5, 9, 7, 0)->Remove = true;
    test::Probe(Game).RemoveTaken();
    EXPECT_EQ(Game.Figures().Point, Largest);
    EXPECT_EQ(Game.Figures().ChainRate, 1 << 30);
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
    TGame::TChara& falling = *test::Probe(Game).Falling()[2];
    falling.Kind = TGame::Obstruction;
    falling.Type = ptObstruction;
    falling.X = 3;
    falling.Y = 1;
    test::Probe(Game).Falling()[0]->X = test::Probe(Game).Falling()[1]->X =
        9; // the pair's slots name other cells
    test::Probe(Game).Falling()[0]->Y = test::Probe(Game).Falling()[1]->Y = 9;
    for (int pass = 0; pass < 40; ++pass)
        test::Probe(Game).TurnJama();
    EXPECT_EQ(test::Probe(Game).Cells()[3][2], wanderer);

    // Once the slot is empty again, the same cell is free to step into.
    falling.Kind = TGame::Empty;
    for (int pass = 0; pass < 40 && test::Probe(Game).Cells()[3][2] == wanderer; ++pass)
        test::Probe(Game).TurnJama();
    EXPECT_EQ(test::Probe(Game).Cells()[3][1], wanderer);
    EXPECT_EQ(wanderer->X, 3);
    EXPECT_EQ(wanderer->Y, 1);
}

// Plays the stages with wandering pieces at random, with obstruction rows dropping often, and
// checks after every event that each object is in exactly one slot, that every grid object
// knows its cell, and that no object outside the grid carries a stage target or a highlight.
TEST_F(ResolutionTest, RandomStagePlayLosesNoTargetAndKeepsEveryObjectInPlace) {
    TRandom dice;
    dice.Seed(11);
    constexpr int Stages[] = {5, 6, 8, 9, 10};
    constexpr int Keys[] = {VirtualKey::Left, VirtualKey::Right, VirtualKey::Z, VirtualKey::X,
                            VirtualKey::Down};
    int games = 0;
    for (int event = 0; event < 40000; ++event) {
        if (Game.View().State() == 0) {
            Game.Command(TCommand::Stage, Stages[games % 5]);
            Game.Command(TCommand::Start);
            ++games;
        }
        const int roll = dice.Draw(400);
        if (roll == 0) {
            Game.SetGauge(100);
        } else if (roll < 100) {
            const int key = Keys[dice.Draw(5)];
            if (dice.Draw(2) == 0)
                Game.Command(TCommand::KeyDown, key);
            else
                Game.Command(TCommand::KeyUp, key);
        } else {
            Host.ClockMs += Game.View().Timer().Interval;
            Game.Command(TCommand::Tick);
        }
        std::set<const TGame::TChara*> seen;
        for (const auto* slot : test::Probe(Game).Falling()) {
            seen.insert(slot);
            ASSERT_FALSE(slot->Target || slot->Taken || slot->Taker) << "event " << event;
        }
        for (const auto* slot : test::Probe(Game).Nexts()) {
            seen.insert(slot);
            ASSERT_FALSE(slot->Target || slot->Taken || slot->Taker) << "event " << event;
        }
        for (int x = 0; x < TGame::GridSize; ++x) {
            for (int y = 0; y < TGame::GridSize; ++y) {
                const TGame::TChara* cell = test::Probe(Game).Cells()[x][y];
                seen.insert(cell);
                ASSERT_EQ(cell->X, x) << "event " << event;
                ASSERT_EQ(cell->Y, y) << "event " << event;
                ASSERT_EQ(cell->Kind == TGame::Wall, x == 0 || x == 10 || y == 10);
            }
        }
        ASSERT_EQ(seen.size(), 132U) << "event " << event;
    }
    EXPECT_GE(games, 5);
}

} // namespace
} // namespace vostral
