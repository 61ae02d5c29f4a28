// The named steps that set up a position or a record, as the simulator's scripts, the page's
// store and the tests use them instead of writing the game's insides.
#include "GameView.h"

#include "FakeHost.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace vostral {
namespace {

class SetupTest : public ::testing::Test {
protected:
    test::TFakeHost Host;
    TGame Game{Host};
};

// A piece is put at rest, with no marks but the target mark asked for; an obstruction type
// makes an obstruction piece.
TEST_F(SetupTest, APutPieceStandsAtRestWithItsTypeAndFacing) {
    TGame::TChara& marked = Game.PutPiece(4, 6, ptRook, fcLeft);
    marked.Taken = marked.Taker = marked.Remove = true;
    marked.Offset = -20;
    const TGame::TChara& piece = Game.PutPiece(4, 6, ptObstruction, fcDown, true);
    EXPECT_EQ(&piece, &Game.View().Cell(4, 6));
    EXPECT_EQ(piece.Kind, TGame::Obstruction);
    EXPECT_EQ(piece.Type, ptObstruction);
    EXPECT_EQ(piece.Dir, fcDown);
    EXPECT_EQ(piece.X, 4);
    EXPECT_EQ(piece.Y, 6);
    EXPECT_EQ(piece.Offset, 0);
    EXPECT_TRUE(piece.Target);
    EXPECT_FALSE(piece.Taken || piece.Taker || piece.Remove);
}

TEST_F(SetupTest, AClearedCellIsEmptyWithoutMarks) {
    TGame::TChara& piece = Game.PutPiece(2, 9, ptPawn, fcUp, true);
    piece.Taken = piece.Remove = true;
    Game.ClearCell(2, 9);
    const TGame::TChara& cell = Game.View().Cell(2, 9);
    EXPECT_EQ(cell.Kind, TGame::Empty);
    EXPECT_FALSE(cell.Target || cell.Taken || cell.Taker || cell.Remove);
}

// The whole board, hidden row included, and never a wall.
TEST_F(SetupTest, ClearingTheBoardLeavesTheWalls) {
    Game.PutPiece(1, 0, ptGold, fcUp);
    Game.PutPiece(9, 9, ptGold, fcUp);
    Game.ClearBoard();
    for (int x = 0; x < TGame::GridSize; ++x) {
        for (int y = 0; y < TGame::GridSize; ++y) {
            const bool wall = x == 0 || x == 10 || y == 10;
            EXPECT_EQ(Game.View().Cell(x, y).Kind, wall ? TGame::Wall : TGame::Empty)
                << x << "," << y;
        }
    }
}

TEST_F(SetupTest, TheNextPairTakesItsPieces) {
    Game.PutNextPiece(1, ptKnight, fcRight);
    const TGame::TChara& piece = Game.View().Next(1);
    EXPECT_EQ(piece.Kind, TGame::Piece);
    EXPECT_EQ(piece.Type, ptKnight);
    EXPECT_EQ(piece.Dir, fcRight);
    EXPECT_EQ(piece.X, 2);
    EXPECT_EQ(piece.Y, 1);
}

// The score and its display are one: the next capture counts on from it.
TEST_F(SetupTest, SettingTheScoreSetsItsDisplay) {
    Game.SetScore(4560);
    EXPECT_EQ(Game.Figures().Point, 4560);
    EXPECT_EQ(Game.View().Score(), "4560");
}

TEST_F(SetupTest, AReplacedRecordOffersItsStages) {
    THiScore record = Game.Record();
    record.MaxStage = 3;
    record.Point[0][0] = 77700;
    Game.ReplaceRecord(record);
    EXPECT_EQ(Game.Record().Point[0][0], 77700);
    EXPECT_TRUE(Game.View().StageItem(3).Visible);
    EXPECT_FALSE(Game.View().StageItem(4).Visible);
}

// A store call that fails half-way leaves the record as it was.
TEST_F(SetupTest, AFailedChangeOfTheRecordChangesNothing) {
    const THiScore before = Game.Record();
    EXPECT_THROW(Game.ChangeRecord([](THiScore& record) {
        record.MaxStage = 9;
        record.Point[0][0] = 1;
        throw std::runtime_error("the store is damaged");
    }),
                 std::runtime_error);
    EXPECT_EQ(Game.Record().MaxStage, before.MaxStage);
    EXPECT_EQ(Game.Record().Point, before.Point);
    EXPECT_FALSE(Game.View().StageItem(9).Visible);
}

TEST_F(SetupTest, ARunAwaitingItsRankingIsRankedByTheNextTick) {
    Host.NameAnswer = "Ann";
    Game.AwaitRanking(0, 90000, 61000);
    EXPECT_EQ(Game.View().State(), gsRankingDue);
    EXPECT_TRUE(Game.View().Timer().Enabled);
    Game.Command(TCommand::Tick);
    EXPECT_EQ(Game.View().State(), gsWaiting);
    EXPECT_EQ(Game.Record().Point[0][0], 90000);
    EXPECT_EQ(Host.HiScoreSaves, 1);
}

} // namespace
} // namespace vostral
