// Stage mode and the credits: what the scenarios cannot print (the layout text's rules on
// made-up layouts, the record kept at an unlock, a cancel during the roll).
#include "FakeHost.h"
#include "Game.h"
#include "GameProbe.h"
#include "GameView.h"

#include <gtest/gtest.h>

namespace vostral {
namespace {

class StagesTest : public ::testing::Test {
protected:
    test::TFakeHost Host;
    TGame Game{Host};
};

// A new game offers the stages of a first start without a front end asking it to; a save
// that brings in stages another window unlocked offers those too, whichever front end saved.
TEST_F(StagesTest, TheMenuOffersTheStagesOfTheRecordFromTheStartAndAfterASave) {
    for (int tag = 0; tag <= TGame::LastStage; ++tag)
        EXPECT_EQ(Game.View().StageItem(tag).Visible, tag <= 1) << tag;
    EXPECT_TRUE(Game.View().StageItem(0).Checked);
    Host.StoredMaxStage = 6;
    Host.NameAnswer = "Ann";
    Game.AwaitRanking(0, 90000, 61000);
    Game.Command(TCommand::Tick);
    ASSERT_EQ(Host.HiScoreSaves, 1);
    for (int tag = 0; tag <= TGame::LastStage; ++tag)
        EXPECT_EQ(Game.View().StageItem(tag).Visible, tag <= 6) << tag;
}

TEST_F(StagesTest, LayoutEntriesFollowTheTextFormat) {
    Game.SetStageLayout(11, "123,5507,446abc,33412,22413,88499,,1764,9");
    test::Probe(Game).LoadStage(11);
    int placed = 0;
    for (int x = 1; x <= 9; ++x)
        for (int y = 0; y <= 9; ++y)
            placed += test::Probe(Game).Cells()[x][y]->Kind != TGame::Empty;
    EXPECT_EQ(placed, 6); // "123", "" and "9" place nothing

    const auto& pawn = *test::Probe(Game).Cells()[5][5];
    EXPECT_EQ(pawn.Kind, TGame::Piece);
    EXPECT_EQ(pawn.Type, 7);
    EXPECT_EQ(pawn.Dir, 0);
    EXPECT_TRUE(pawn.Target);
    // A type that is not a number is a pawn.
    EXPECT_EQ(test::Probe(Game).Cells()[4][4]->Type, 7);
    EXPECT_EQ(test::Probe(Game).Cells()[4][4]->Dir, 6);
    // Types above 11 are obstruction pieces, and targets all the same.
    for (const auto* obstruction :
         {test::Probe(Game).Cells()[3][3], test::Probe(Game).Cells()[2][2],
          test::Probe(Game).Cells()[8][8]}) {
        EXPECT_EQ(obstruction->Kind, TGame::Obstruction);
        EXPECT_TRUE(obstruction->Target);
    }
    EXPECT_EQ(test::Probe(Game).Cells()[2][2]->Type, 13);
    EXPECT_EQ(test::Probe(Game).Cells()[8][8]->Type, 99);
    EXPECT_EQ(test::Probe(Game).Cells()[1][7]->Type, 4);
    EXPECT_EQ(test::Probe(Game).Cells()[1][7]->Dir, 6);
}

TEST_F(StagesTest, EntriesOutsideThePlayableCellsOrFacingsPlaceNothing) {
    // Column 0 is a wall, ":" is no row digit, "-" no column digit, 3 and 1 are no facings;
    // only the last entry is sound.
    Game.SetStageLayout(11, "0507,5:07,5537,5517,-107,5107");
    test::Probe(Game).LoadStage(11);
    for (int x = 0; x <= 10; ++x)
        for (int y = 0; y <= 10; ++y)
            EXPECT_EQ(test::Probe(Game).Cells()[x][y]->Target, x == 5 && y == 1) << x << "," << y;
    EXPECT_EQ(test::Probe(Game).Cells()[0][5]->Kind, TGame::Wall);
}

TEST_F(StagesTest, AnIndexOutsideTheTableGivesAnEmptyBoard) {
    test::Probe(Game).LoadStage(12);
    test::Probe(Game).LoadStage(-1);
    for (int x = 1; x <= 9; ++x)
        for (int y = 0; y <= 9; ++y)
            EXPECT_EQ(test::Probe(Game).Cells()[x][y]->Kind, TGame::Empty);
}

// The game is at a stage's clear: the removal step has found no target left.
void ReachClearOf(TGame& game, int stage, int maxStage) {
    game.ChangeRecord([&](THiScore& record) { record.MaxStage = maxStage; });
    game.Command(TCommand::Stage, stage);
    game.Command(TCommand::Start);
    game.SetScore(120);
    test::Probe(game).PlayTime() = 5300;
    test::Probe(game).State() = gsStageClear;
}

// A stage run ends when its last stage is cleared: the host hears of it then, with every
// stage's score and time, and not again when the credits are cut short; a run that started
// later ends at the same clear.
TEST_F(StagesTest, ARunThatClearsTheLastStageEndsOnce) {
    for (const int first : {1, 4}) {
        test::TFakeHost host;
        TGame game(host);
        ReachClearOf(game, first, TGame::LastStage);
        test::Probe(game).Stage() = TGame::LastStage;
        game.SetScore(300);
        test::Probe(game).TotalPoint() = 1000;
        test::Probe(game).StageClear();
        ASSERT_EQ(host.RunsEnded.size(), 1U) << first;
        EXPECT_EQ(host.RunsEnded[0].Point, 1300) << first;
        EXPECT_EQ(host.RunsEnded[0].PlayTimeMs, 5300) << first;
        game.Command(TCommand::Cancel); // during the credits, or after the clear's box
        EXPECT_EQ(host.RunsEnded.size(), 1U) << first;
    }
}

TEST_F(StagesTest, AnUnlockIsKeptAtOnce) {
    ReachClearOf(Game, 3, 3);
    test::Probe(Game).StageClear();
    EXPECT_EQ(Game.Record().MaxStage, 4);
    EXPECT_TRUE(Game.View().StageItem(4).Visible);
    EXPECT_EQ(Host.HiScoreSaves, 1);
    EXPECT_EQ(Host.MusicStopped, 1);
    EXPECT_EQ(Game.Figures().TotalPoint, 120);
    EXPECT_EQ(Game.Figures().TotalTime, 5300);
    EXPECT_EQ(Game.Figures().Stage, 4);
    EXPECT_EQ(Game.View().State(), 1);
    EXPECT_TRUE(Game.View().Timer().Enabled);
}

TEST_F(StagesTest, ClearingAStageAlreadyUnlockedKeepsTheRecordAsItIs) {
    ReachClearOf(Game, 3, 7);
    test::Probe(Game).StageClear();
    EXPECT_EQ(Game.Record().MaxStage, 7);
    EXPECT_EQ(Host.HiScoreSaves, 0);
    EXPECT_FALSE(Game.View().StageItem(8).Visible);
}

TEST_F(StagesTest, TheCreditsShowTheRunsWholeSecondsAndScore) {
    ReachClearOf(Game, 1, 10);
    test::Probe(Game).Stage() = 10;
    test::Probe(Game).TotalTime() = 754900 - 5300; // 12 minutes 34.9 seconds with the last stage
    test::Probe(Game).TotalPoint() = 81000 - 120;
    test::Probe(Game).StageClear();
    ASSERT_EQ(Game.View().State(), 9);
    EXPECT_TRUE(Game.View().CreditsShown());
    EXPECT_EQ(Game.View().CreditsTop(), 315);
    EXPECT_EQ(Game.View().CreditLine(4), "Your Playing Time : 754sec.");
    EXPECT_EQ(Game.View().CreditLine(5), "Your Total Score : 81000");
    EXPECT_TRUE(Host.Messages.empty());
}

TEST_F(StagesTest, ACancelDuringTheRollEndsTheRoll) {
    ReachClearOf(Game, 1, 10);
    test::Probe(Game).Stage() = 10;
    test::Probe(Game).StageClear();
    for (int i = 0; i < 100; ++i) {
        Host.ClockMs += Game.View().Timer().Interval;
        Game.Command(TCommand::Tick);
    }
    ASSERT_EQ(Game.View().CreditsTop(), 215);
    Game.Command(TCommand::Cancel);
    EXPECT_FALSE(Game.View().CreditsShown());
    EXPECT_EQ(Game.View().State(), 0);
    EXPECT_FALSE(Game.View().Timer().Enabled);
}

} // namespace
} // namespace vostral
