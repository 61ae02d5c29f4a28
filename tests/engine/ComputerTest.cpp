// The computer player's trials play the game's own rules on a copy of the board, and its
// choices and keys follow from them.
#include "Computer.h"
#include "PlacementTrial.h"
#include "VirtualClockHost.h"
#include "VirtualKeys.h"

#include <gtest/gtest.h>

#include <memory>

namespace vostral {
namespace {

TBoard EmptyBoard() {
    return {};
}

void Put(TBoard& board, int x, int y, TPieceType type, TFacing facing) {
    board.At(x, y) = {TGame::Piece, type, facing};
}

TEST(PlacementTrialTest, PlaysTheCaptureTheLandingSetsOff) {
    // A pawn facing up on the floor of column 3; the pair's first half, a pawn facing down,
    // comes to rest on it: the two take each other (20 points), and the king beside stays.
    TBoard board = EmptyBoard();
    Put(board, 3, 9, ptPawn, fcUp);
    TPlacementTrial trial;
    TBoard after;
    const TTrialResult result =
        trial.Try(board, {ptPawn, fcDown}, {ptKing, fcLeft}, {drRight, 3}, after);
    EXPECT_TRUE(result.Fits);
    EXPECT_EQ(result.Steps, 1);
    EXPECT_EQ(result.Points, 20);
    EXPECT_FALSE(result.Lost);
    EXPECT_EQ(after.At(3, 9).Kind, TGame::Empty);
    EXPECT_EQ(after.At(3, 8).Kind, TGame::Empty);
    EXPECT_EQ(after.At(4, 9).Kind, TGame::Piece);
    EXPECT_EQ(after.At(4, 9).Type, ptKing);
    // The board tried on is left as it was.
    EXPECT_EQ(board.At(3, 9).Type, ptPawn);
}

TEST(PlacementTrialTest, RefusesWhatCannotBeReachedOrPlaced) {
    TBoard board = EmptyBoard();
    board.At(3, TGame::EntryRow) = {TGame::Obstruction, ptObstruction, fcUp};
    TPlacementTrial trial;
    TBoard after;
    struct TCase {
        TPlacement Placement;
        bool Fits;
    };
    const TCase cases[] = {
        {{drRight, 9}, false}, // the second half would be in the wall
        {{drLeft, 1}, false},
        {{drRight, 2}, false}, // the hidden row of column 3 is taken on the
                               // way
        {{drUp, 1}, false},
        {{drRight, 4}, true},
        {{drDown, 9}, true},
    };
    for (const TCase& c : cases) {
        const TTrialResult result =
            trial.Try(board, {ptPawn, fcUp}, {ptPawn, fcUp}, c.Placement, after);
        EXPECT_EQ(result.Fits, c.Fits)
            << "side " << c.Placement.Side << " column " << c.Placement.Column;
    }
}

TEST(PlacementTrialTest, TellsOfABoardThatLosesTheNextTurn) {
    // Column 5 full up to row 1: an upright pair there leaves a piece in the entry cell.
    TBoard board = EmptyBoard();
    for (int y = 2; y <= TGame::BottomRow; ++y)
        board.At(5, y) = {TGame::Obstruction, ptObstruction, fcUp};
    TPlacementTrial trial;
    TBoard after;
    const TTrialResult result =
        trial.Try(board, {ptPawn, fcLeft}, {ptPawn, fcLeft}, {drDown, 5}, after);
    EXPECT_TRUE(result.Fits);
    EXPECT_TRUE(result.Lost);
}

// A match whose player 0 is the computer; player 1 does nothing.
struct TComputerGame {
    TVirtualClockHost Host;
    std::unique_ptr<TMatch> Match = std::make_unique<TMatch>(Host);
    void Tick() {
        Host.ClockMs += TTimerModel::PlayInterval;
        Match->Command(0, TCommand::Tick);
    }
};

TEST(ComputerPlayerTest, TakesTheCaptureThereIsAndPlacesThePairThroughItsKeys) {
    // A pawn facing up on the floor of column 2, and the pair a pawn facing down and a pawn
    // facing left: every level chooses a placement that scores, and its keys bring the pair
    // there, so that the board comes to what the trial said.
    for (int level = 1; level <= TComputerPlayer::Levels; ++level) {
        TComputerGame game;
        game.Match->Prepare(0).PutNextPiece(0, ptPawn, fcDown);
        game.Match->Prepare(0).PutNextPiece(1, ptPawn, fcLeft);
        game.Match->Command(0, TCommand::Start);
        game.Match->Prepare(0).PutPiece(2, 9, ptPawn, fcUp);
        game.Tick();
        ASSERT_EQ(game.Match->Board(0).State(), gsPairFalling);
        // Two players of one level and seed choose alike: one says where, the other plays.
        TComputerPlayer planner(level, 7);
        TComputerPlayer computer(level, 7);
        const TPlacement chosen = planner.Decide(game.Match->Board(0));
        const TGame::TChara& a = game.Match->Board(0).Falling(0);
        const TGame::TChara& b = game.Match->Board(0).Falling(1);
        const int quarters = (static_cast<int>(chosen.Side) / QuarterTurn) % 4;
        TPlacementTrial trial;
        TBoard expected;
        const TTrialResult result = trial.Try(
            TBoard::Of(game.Match->Board(0)), {a.Type, Turned(a.Dir, quarters * QuarterTurn)},
            {b.Type, Turned(b.Dir, quarters * QuarterTurn)}, chosen, expected);
        EXPECT_GT(result.Points, 0) << "level " << level;

        bool landed = false;
        for (int i = 0; i < 600 && !(landed && game.Match->Board(0).State() == gsNextTurn); ++i) {
            game.Tick();
            computer.Act(*game.Match, 0, game.Host.ClockMs);
            landed = landed || game.Match->Board(0).State() == gsPromotion;
        }
        ASSERT_EQ(game.Match->Board(0).State(), gsNextTurn) << "level " << level;
        EXPECT_EQ(game.Match->Game(0).Figures().Point, result.Points) << "level " << level;
        const TBoard played = TBoard::Of(game.Match->Board(0));
        for (int x = TGame::FirstColumn; x <= TGame::LastColumn; ++x) {
            for (int y = TGame::EntryRow; y <= TGame::BottomRow; ++y) {
                EXPECT_EQ(played.At(x, y).Kind, expected.At(x, y).Kind) << x << ',' << y;
                EXPECT_EQ(played.At(x, y).Type, expected.At(x, y).Type) << x << ',' << y;
                EXPECT_EQ(played.At(x, y).Dir, expected.At(x, y).Dir) << x << ',' << y;
            }
        }
    }
}

TEST(ComputerPlayerTest, PressesNothingWhileTheMatchIsPaused) {
    TComputerGame game;
    game.Match->Command(0, TCommand::Start);
    // The first turn of a game the program has just made rolls the pair that enters next.
    game.Tick();
    game.Tick();
    ASSERT_EQ(game.Match->Board(0).State(), gsPairFalling);
    TComputerPlayer computer(5, 1);
    game.Match->Command(0, TCommand::Pause);
    const int column = game.Match->Board(0).Falling(0).X;
    const int second = game.Match->Board(0).Falling(1).X;
    for (int i = 0; i < 50; ++i) {
        game.Tick();
        computer.Act(*game.Match, 0, game.Host.ClockMs);
    }
    EXPECT_EQ(game.Match->Board(0).Falling(0).X, column);
    EXPECT_EQ(game.Match->Board(0).Falling(1).X, second);
    EXPECT_FALSE(game.Match->Game(0).Figures().FastDrop);
}

TEST(ComputerPlayerTest, AHigherLevelPressesSooner) {
    for (int level = 2; level <= TComputerPlayer::Levels; ++level) {
        EXPECT_LT(TComputerPlayer::LevelOf(level).KeyMs, TComputerPlayer::LevelOf(level - 1).KeyMs);
        EXPECT_LT(TComputerPlayer::LevelOf(level).ThinkMs,
                  TComputerPlayer::LevelOf(level - 1).ThinkMs);
    }
}

} // namespace
} // namespace vostral
