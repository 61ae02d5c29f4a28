// A front end's recording of its games (GameRecording.h): what reaches the game while a box of
// its own waits for the player is recorded in the order the game takes it, and plays back.
#include "GameRecording.h"
#include "GameView.h"
#include "RecordedGame.h"
#include "ReplayPlayer.h"
#include "ReplayProblemText.h"
#include "ReplayWatch.h"
#include "VirtualClockHost.h"
#include "VirtualKeys.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace vostral {
namespace {

// A window whose pad is let go while a box is open: the release reaches the game from inside
// the command that opened the box, as the window's pads send it.
class TPadUnderBoxHost final : public TVirtualClockHost {
public:
    void ShowMessage(const TMessage&) override {
        if (Game != nullptr && ReleaseUnderBox) Game->Command(TCommand::KeyUp, VirtualKey::Down);
        ReleaseUnderBox = false;
    }
    TGame* Game = nullptr;
    bool ReleaseUnderBox = false;
};

// The window's Command: the recording before and after every command that reaches the game.
struct TWindow {
    TPadUnderBoxHost Host;
    std::unique_ptr<TGame> Game = std::make_unique<TGame>(Host);
    std::unique_ptr<TGameRecording> Recording = std::make_unique<TGameRecording>();
    std::vector<std::uint8_t> Kept;
    std::uint64_t EndHash = 0;

    TWindow() { Host.Game = Game.get(); }
    void Command(TCommand command, int argument = 0) {
        Recording->Before(*Game, command, argument);
        Game->Command(command, argument);
        if (!Recording->After(*Game)) return;
        Kept.assign(Recording->File().begin(), Recording->File().end());
        EndHash = ViewHash(Game->View());
    }
    void PlayUntilOver() {
        for (int i = 0; i < 20'000 && Kept.empty(); ++i) {
            Host.ClockMs += Game->View().Timer().Interval;
            Command(TCommand::Tick);
        }
    }
};

TEST(GameRecordingTest, APadLetGoUnderTheGameOverBoxIsRecordedAfterTheCommandThatOpenedIt) {
    TWindow window;
    window.Command(TCommand::Start);
    window.Command(TCommand::KeyDown, VirtualKey::Down);
    window.Host.ReleaseUnderBox = true;
    window.PlayUntilOver();
    ASSERT_FALSE(window.Kept.empty()) << "the game's replay was not kept";
    EXPECT_FALSE(window.Host.ReleaseUnderBox) << "no box was shown";
    EXPECT_FALSE(window.Game->Figures().FastDrop) << "the release did not reach the game";
    const TReplayOutcome outcome = PlayReplay(window.Kept);
    EXPECT_EQ(test::InEnglish(outcome.Problem), "");
    EXPECT_EQ(outcome.Hash, window.EndHash);
    EXPECT_EQ(outcome.Reached.Score, SummaryOf(*window.Game).Score);
}

// Practice played on from a replay, then a real game from the stage the menu chose: the stage
// said before the start is in the replay, which starts the same game.
TEST(GameRecordingTest, AGameStartedAfterPracticeFromAChosenStagePlaysBack) {
    TWindow window;
    window.Command(TCommand::Stage, 2);
    const auto watch = std::make_unique<TReplayWatch>();
    ASSERT_EQ(test::InEnglish(watch->Open(test::RecordScriptedGame().File)), "");
    watch->SeekPair(2);
    ASSERT_TRUE(window.Game->TakeOver(watch->Game()));
    window.Command(TCommand::Cancel);
    window.Command(TCommand::Tick); // ranked in no table
    ASSERT_EQ(window.Game->View().State(), gsWaiting);
    window.Command(TCommand::Start);
    ASSERT_FALSE(window.Game->View().Practice());
    ASSERT_EQ(window.Game->Figures().StartStage, 2);
    window.PlayUntilOver();
    ASSERT_FALSE(window.Kept.empty());
    const TReplayOutcome outcome = PlayReplay(window.Kept);
    EXPECT_EQ(test::InEnglish(outcome.Problem), "");
    EXPECT_EQ(outcome.Reached.StartStage, 2);
    EXPECT_EQ(outcome.Hash, window.EndHash);
}

// The lesson is practice: nothing of it is recorded, and the game begun at its last step is
// recorded from its start, as a first start's, and plays back.
TEST(GameRecordingTest, TheLessonIsNeverRecordedAndTheGameAfterItPlaysBack) {
    TWindow window;
    window.Command(TCommand::Lesson, 1);
    for (int i = 0; i < 600; ++i) {
        window.Host.ClockMs += window.Game->View().Timer().Interval;
        window.Command(TCommand::Tick);
    }
    window.Command(TCommand::Cancel); // leaves the lesson
    window.Command(TCommand::Lesson, TGame::LessonSteps);
    EXPECT_TRUE(window.Kept.empty()) << "a replay of the lesson was kept";
    window.Command(TCommand::Start);
    ASSERT_FALSE(window.Game->View().Practice());
    window.PlayUntilOver();
    ASSERT_FALSE(window.Kept.empty());
    const TReplayOutcome outcome = PlayReplay(window.Kept);
    EXPECT_EQ(test::InEnglish(outcome.Problem), "");
    EXPECT_EQ(outcome.Hash, window.EndHash);
}

// Help > Lesson chosen during a game of the player's own changes nothing, and so is not in the
// game's replay: the replay is the same as the game's without it.
TEST(GameRecordingTest, TheLessonRefusedDuringAGameIsNotInItsReplay) {
    const auto play = [](bool askForTheLesson) {
        TWindow window;
        window.Command(TCommand::Start);
        window.Command(TCommand::Tick);
        if (askForTheLesson) window.Command(TCommand::Lesson, 1);
        window.PlayUntilOver();
        return window.Kept;
    };
    const std::vector<std::uint8_t> asked = play(true);
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked, play(false));
}

} // namespace
} // namespace vostral
