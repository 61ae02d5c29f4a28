// Watching a replay: steps and jumps come to the same positions however they are reached, the
// watch keeps the window's time at its speed, and playing on from a moment starts a practice
// game in exactly that position that goes into no table and no replay.
#include "ReplayWatch.h"

#include "DefaultRecord.h"
#include "FakeHost.h"
#include "GameRecording.h"
#include "GameView.h"
#include "RecordedGame.h"
#include "ReplayProblemText.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace vostral {
namespace {

using test::RecordScriptedGame;
using test::TFakeHost;
using test::TRecordedGame;

const TRecordedGame& Recorded() {
    static const TRecordedGame recorded = RecordScriptedGame();
    return recorded;
}

std::unique_ptr<TReplayWatch> Watching(const std::vector<std::uint8_t>& file) {
    auto watch = std::make_unique<TReplayWatch>();
    EXPECT_EQ(test::InEnglish(watch->Open(file)), "");
    return watch;
}

std::uint64_t HashOf(const TReplayWatch& watch) {
    return ViewHash(watch.Game().View());
}

TEST(ReplayWatchTest, OpensAtTheStartWithWhoAndWhen) {
    const auto watch = Watching(Recorded().File);
    ASSERT_TRUE(watch->IsOpen());
    EXPECT_EQ(watch->Now(), 0);
    EXPECT_EQ(watch->Pair(), 1); // the game has started and waits for its first pair
    EXPECT_GT(watch->Pairs(), 20);
    EXPECT_GT(watch->Length(), 60'000);
    EXPECT_FALSE(watch->Paused());
    EXPECT_EQ(watch->SpeedName(), "×1");
    EXPECT_EQ(watch->Started().Seconds, Recorded().Started.Seconds);
    EXPECT_EQ(watch->Started().Milliseconds, Recorded().Started.Milliseconds);
    EXPECT_EQ(watch->Outcome().Hash, Recorded().FinalHash);
}

TEST(ReplayWatchTest, TheNameGivenToTheRowAfterTheGameSaysWhoseItIs) {
    EXPECT_EQ(Watching(Recorded().File)->PlayerName(), "");
    const TRecordedGame named = RecordScriptedGame(0, 0, "Zoë");
    const auto watch = Watching(named.File);
    EXPECT_EQ(watch->PlayerName(), "Zoë");
    EXPECT_EQ(watch->Outcome().Hash, Recorded().FinalHash);
    EXPECT_EQ(watch->Pairs(), Watching(Recorded().File)->Pairs());
    watch->SeekEnd();
    EXPECT_TRUE(watch->AtEnd());
    EXPECT_EQ(HashOf(*watch), Recorded().FinalHash);
}

TEST(ReplayWatchTest, SeekingToTheEndComesToTheRecordedGame) {
    const auto watch = Watching(Recorded().File);
    watch->SeekTime(watch->Length() / 2);
    EXPECT_FALSE(watch->AtEnd());
    EXPECT_NE(HashOf(*watch), Recorded().FinalHash);
    watch->SeekEnd();
    EXPECT_TRUE(watch->AtEnd());
    EXPECT_EQ(watch->Pair(), watch->Pairs());
    EXPECT_EQ(HashOf(*watch), Recorded().FinalHash);
    // Back to the start and there again by the window's time at the fastest speed.
    watch->SeekStart();
    for (int i = 0; i < 4; ++i)
        watch->Faster();
    EXPECT_EQ(watch->SpeedName(), "×8");
    for (int frame = 0; frame < 100'000 && !watch->AtEnd(); ++frame)
        watch->Advance(16);
    EXPECT_TRUE(watch->AtEnd());
    EXPECT_EQ(watch->Now(), watch->Length());
    EXPECT_EQ(HashOf(*watch), Recorded().FinalHash);
}

TEST(ReplayWatchTest, TheWatchMovesWithTheWindowsTimeAtItsSpeed) {
    struct TCase {
        int Slower;
        int Faster;
        std::int64_t Elapsed;
        std::int64_t Moved;
    };
    const TCase cases[] = {
        {0, 0, 1000, 1000}, {1, 0, 1000, 500}, {1, 0, 3, 1},       {0, 1, 700, 1400},
        {0, 2, 250, 1000},  {0, 3, 125, 1000}, {0, 9, 1000, 8000}, {9, 0, 1000, 500},
    };
    const auto watch = Watching(Recorded().File);
    for (const TCase& c : cases) {
        watch->SeekTime(10'000);
        while (watch->Speed() != TReplayWatch::NormalSpeed)
            watch->Speed() < TReplayWatch::NormalSpeed ? watch->Faster() : watch->Slower();
        for (int i = 0; i < c.Slower; ++i)
            watch->Slower();
        for (int i = 0; i < c.Faster; ++i)
            watch->Faster();
        watch->Advance(c.Elapsed);
        EXPECT_EQ(watch->Now(), 10'000 + c.Moved) << watch->SpeedName() << " " << c.Elapsed;
        // The game shown is the one the replay had at that moment.
        const std::uint64_t shown = HashOf(*watch);
        const std::int64_t now = watch->Now();
        watch->SeekTime(now);
        EXPECT_EQ(HashOf(*watch), shown) << watch->SpeedName();
    }
    watch->SetPaused(true);
    const std::int64_t before = watch->Now();
    watch->Advance(5000);
    EXPECT_EQ(watch->Now(), before);
}

TEST(ReplayWatchTest, APauseOfThePlayersIsShownBrieflyThenPassedOver) {
    constexpr std::int64_t pause = 10 * 60'000;
    const TRecordedGame paused = RecordScriptedGame(0, pause);
    const auto watch = Watching(paused.File);
    EXPECT_GT(watch->Length(), pause);
    // Watched to the moment the player paused, the game stands still on the screen for a
    // while...
    std::int64_t pausedAt = -1;
    for (int frame = 0; frame < 100'000 && pausedAt < 0 && !watch->AtEnd(); ++frame) {
        watch->Advance(50);
        if (!watch->Game().View().Timer().Enabled) pausedAt = watch->Now();
    }
    ASSERT_GT(pausedAt, 0);
    const std::uint64_t still = HashOf(*watch);
    watch->Advance(TReplayWatch::StillShownMs / 2);
    EXPECT_LT(watch->Now(), pausedAt + TReplayWatch::StillShownMs);
    EXPECT_EQ(HashOf(*watch), still);
    // ...then the watch goes on where the player did, not ten minutes later.
    for (int frame = 0; frame < 100 && watch->Now() < pausedAt + pause; ++frame)
        watch->Advance(16);
    EXPECT_GE(watch->Now(), pausedAt + pause);
    EXPECT_TRUE(watch->Game().View().Timer().Enabled);
    watch->SeekEnd();
    EXPECT_EQ(HashOf(*watch), paused.FinalHash);
}

TEST(ReplayWatchTest, TheGameIsHeardAsItPlaysOnButNotWhenJumpedThrough) {
    const auto watch = Watching(Recorded().File);
    TFakeHost audience;
    watch->LetHear(&audience);
    watch->SeekEnd();
    watch->SeekPair(5);
    watch->StepForward();
    watch->StepBack();
    EXPECT_TRUE(audience.Sounds.empty());
    watch->SetPaused(false);
    while (!watch->AtEnd())
        watch->Advance(100);
    EXPECT_FALSE(audience.Sounds.empty());
}

TEST(ReplayWatchTest, ThreePairsBackAndForwardAgainShowTheSamePositions) {
    const auto watch = Watching(Recorded().File);
    std::vector<std::uint64_t> forward;
    watch->SeekPair(7);
    for (int pair = 7; pair <= 10; ++pair) {
        EXPECT_EQ(watch->Pair(), pair);
        forward.push_back(HashOf(*watch));
        if (pair < 10) watch->StepForward();
    }
    EXPECT_TRUE(watch->Paused());
    for (int back = 1; back <= 3; ++back) {
        watch->StepBack();
        EXPECT_EQ(watch->Pair(), 10 - back);
        EXPECT_EQ(HashOf(*watch), forward[static_cast<std::size_t>(3 - back)]);
    }
    for (int again = 1; again <= 3; ++again) {
        watch->StepForward();
        EXPECT_EQ(HashOf(*watch), forward[static_cast<std::size_t>(again)]);
    }
    // From the middle of a pair, a step back goes to that pair's start.
    watch->SetPaused(false);
    for (int frame = 0; frame < 100 && HashOf(*watch) == forward[3]; ++frame)
        watch->Advance(50);
    ASSERT_EQ(watch->Pair(), 10);
    EXPECT_NE(HashOf(*watch), forward[3]);
    watch->StepBack();
    EXPECT_EQ(watch->Pair(), 10);
    EXPECT_EQ(HashOf(*watch), forward[3]);
}

TEST(ReplayWatchTest, PlayFromHereStartsPracticeInTheSamePosition) {
    const auto watch = Watching(Recorded().File);
    TFakeHost host;
    host.ClockMs = 5'000;
    const auto game = std::make_unique<TGame>(host);
    for (const int pair : {1, 4, watch->Pairs() / 2, watch->Pairs()}) {
        watch->SeekPair(pair);
        ASSERT_TRUE(game->TakeOver(watch->Game()));
        EXPECT_EQ(ViewHash(game->View()), HashOf(*watch)) << "pair " << pair;
        EXPECT_EQ(game->Figures().PlayTime, watch->Game().Figures().PlayTime);
        EXPECT_EQ(game->Figures().Level, watch->Game().Figures().Level);
        EXPECT_TRUE(game->View().Practice());
    }
    // Mid-pair, by time, with the pair falling.
    watch->SeekTime(watch->Length() / 3);
    ASSERT_TRUE(game->TakeOver(watch->Game()));
    EXPECT_EQ(ViewHash(game->View()), HashOf(*watch));
    // The game goes on from there on this host's clock, its pairs from the same generator:
    // a tick right after taking over adds no time.
    const std::int32_t playTime = game->Figures().PlayTime;
    game->Command(TCommand::Tick);
    EXPECT_EQ(game->Figures().PlayTime, playTime);
}

TEST(ReplayWatchTest, PracticeGoesIntoNoTableAndNoReplay) {
    const auto watch = Watching(Recorded().File);
    TFakeHost host;
    host.NameAnswer = "練習";
    const auto game = std::make_unique<TGame>(host);
    const auto recorder = std::make_unique<TReplayRecorder>();
    game->SetRecorder(recorder.get());
    watch->SeekPair(3);
    ASSERT_TRUE(game->TakeOver(watch->Game()));
    // A score that would top the table, then the board fills up.
    game->SetScore(1'000'000);
    for (int i = 0; i < 50'000 && game->View().State() != gsWaiting; ++i) {
        host.ClockMs += 50;
        game->Command(TCommand::Tick);
        game->Command(TCommand::KeyDown, VirtualKey::Down);
    }
    ASSERT_EQ(game->View().State(), gsWaiting);
    EXPECT_EQ(host.HiScoreSaves, 0);
    EXPECT_TRUE(host.NameTitles.empty());
    EXPECT_EQ(game->Record().Point, test::DefaultRecord().Point);
    EXPECT_EQ(recorder->Events().size(), 1U); // the end token alone
    // The next start is a real game again, recorded from its start.
    const auto next = std::make_unique<TReplayRecorder>();
    game->SetRecorder(next.get());
    game->Command(TCommand::Start);
    EXPECT_FALSE(game->View().Practice());
    EXPECT_GT(next->Events().size(), 1U);
    game->SetRecorder(nullptr);
}

TEST(ReplayWatchTest, AfterPracticeTheNextGameStartsFromTheStageChosen) {
    const auto watch = Watching(RecordScriptedGame(3).File);
    TFakeHost host;
    const auto game = std::make_unique<TGame>(host);
    watch->SeekPair(2);
    ASSERT_TRUE(game->TakeOver(watch->Game()));
    EXPECT_EQ(game->Figures().StartStage, 3);
    game->Command(TCommand::Cancel);
    ASSERT_EQ(game->View().State(), gsWaiting);
    game->Command(TCommand::Start);
    EXPECT_FALSE(game->View().Practice());
    EXPECT_EQ(game->Figures().StartStage, 0); // stage 3 is not unlocked here
    EXPECT_EQ(host.HiScoreSaves, 0);
}

// After practice the player's next game is recorded from its first command, however it
// begins: the day's game, or Start from a stage chosen while practice was at rest (the stage
// is said first, so that the replay starts the same game).
TEST(ReplayWatchTest, TheGameBegunAfterPracticeIsRecordedFromItsFirstCommand) {
    const auto watch = Watching(Recorded().File);
    watch->SeekPair(3);
    struct TCase {
        const char* Name;
        TCommand Begin;
        int Stage; // chosen before Start, -1 for none
        std::vector<std::pair<TCommand, int>> FirstCommands;
    };
    const std::vector<TCase> cases{
        {"the day's game", TCommand::Daily, -1, {{TCommand::Daily, 0}, {TCommand::Tick, 0}}},
        {"Start from stage 1",
         TCommand::Start,
         1,
         {{TCommand::Stage, 1}, {TCommand::Start, 0}, {TCommand::Tick, 0}}},
    };
    for (const TCase& c : cases) {
        TFakeHost host;
        host.ClockMs = 1'700'000'000'000;
        const auto game = std::make_unique<TGame>(host);
        const auto recording = std::make_unique<TGameRecording>();
        ASSERT_TRUE(game->TakeOver(watch->Game()));
        game->Command(TCommand::Cancel);
        game->Command(TCommand::Tick); // the ranking, which ranks nothing
        ASSERT_EQ(game->View().State(), gsWaiting);
        if (c.Stage >= 0) game->Command(TCommand::Stage, c.Stage);
        recording->Before(*game, c.Begin, 0);
        game->Command(c.Begin);
        EXPECT_FALSE(game->View().Practice()) << c.Name;
        for (int i = 0; i < 100; ++i) {
            host.ClockMs += game->View().Timer().Interval;
            game->Command(TCommand::Tick);
        }
        game->Command(TCommand::Cancel);
        ASSERT_TRUE(recording->After(*game)) << c.Name;
        TReplayReader reader;
        ASSERT_EQ(test::InEnglish(reader.Open(recording->File())), "") << c.Name;
        std::vector<std::pair<TCommand, int>> commands;
        while (commands.size() < c.FirstCommands.size()) {
            const TReplayEvent event = reader.Next();
            if (event.Kind == TReplayEvent::End) break;
            if (event.Kind == TReplayEvent::Command)
                commands.emplace_back(event.Command_, event.Argument);
        }
        EXPECT_EQ(commands, c.FirstCommands) << c.Name;
    }
}

TEST(ReplayWatchTest, RefusedFilesSayWhyAndLeaveTheWatchClosed) {
    std::vector<std::uint8_t> cut = Recorded().File;
    cut.resize(cut.size() / 2);
    std::vector<std::uint8_t> magic = Recorded().File;
    magic[0] = 'X';
    std::vector<std::uint8_t> huge(TReplayFormat::MaxFileBytes + 1, 0);
    std::vector<std::uint8_t> empty;
    for (const auto* file : {&cut, &magic, &huge, &empty}) {
        TReplayWatch watch;
        TReplayReader reader;
        const std::string expected = test::InEnglish(reader.Open(*file));
        ASSERT_NE(expected, "");
        EXPECT_EQ(test::InEnglish(watch.Open(*file)), expected);
        EXPECT_FALSE(watch.IsOpen());
        watch.StepForward(); // nothing to step through, and no crash
        watch.Advance(1000);
        EXPECT_EQ(watch.Now(), 0);
    }
    // A good file after a bad one opens.
    TReplayWatch watch;
    EXPECT_NE(test::InEnglish(watch.Open(cut)), "");
    EXPECT_EQ(test::InEnglish(watch.Open(Recorded().File)), "");
    EXPECT_TRUE(watch.IsOpen());
}

} // namespace
} // namespace vostral
