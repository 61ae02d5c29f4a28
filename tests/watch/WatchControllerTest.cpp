// Watching a replay as both front ends do it: the own game waits paused and untouched, every
// watching action, playing on from the position on show, and the panel's line with whose the
// replay is and when it was played.
#include "WatchController.h"

#include "FakeHost.h"
#include "GameView.h"
#include "RecordedGame.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

namespace vostral {
namespace {

using A = frame::TWatchAction;
using O = TWatchOutcome;

const test::TRecordedGame& Recorded() {
    static const test::TRecordedGame recorded = test::RecordScriptedGame();
    return recorded;
}

const test::TRecordedGame& Named() {
    static const test::TRecordedGame named = test::RecordScriptedGame(0, 0, "Zoë");
    return named;
}

class WatchControllerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The line's date in a known zone: the replays were played at 1'700'000'000 s.
        setenv("TZ", "UTC", 1);
        tzset();
    }
    // The own game under way: started and a few ticks on.
    void StartOwnGame() {
        Own->Command(TCommand::Start);
        for (int i = 0; i < 5; ++i) {
            Host.ClockMs += Own->View().Timer().Interval;
            Own->Command(TCommand::Tick);
        }
        ASSERT_TRUE(Own->View().Timer().Enabled);
    }
    std::string Line() { return Watcher.Line(TTranslator()); }

    test::TFakeHost Host;
    std::unique_ptr<TGame> Own = std::make_unique<TGame>(Host);
    TWatchController Watcher{*Own};
};

TEST_F(WatchControllerTest, TheOwnGameWaitsPausedUntouchedAndTheLineSaysSoUntilTakenUpAgain) {
    StartOwnGame();
    const std::uint64_t before = ViewHash(Own->View());
    ASSERT_FALSE(Watcher.Open(Recorded().File));
    EXPECT_TRUE(Watcher.Watching());
    EXPECT_FALSE(Own->View().Timer().Enabled);
    EXPECT_EQ(&Watcher.Shown(), &Watcher.Watched()->Game());
    EXPECT_EQ(Line(), "リプレイ ×1\n名前なし\n2023/11/14 22:13");
    // The watch moves on with the time given; the own game does not.
    EXPECT_TRUE(Watcher.Advance(3000));
    EXPECT_EQ(Watcher.Watched()->Now(), 3000);
    EXPECT_EQ(ViewHash(Own->View()), before);
    // Back to it: paused still, and the line says so, until the player takes it up again.
    EXPECT_EQ(Watcher.Act(A::Stop), O::Stopped);
    EXPECT_FALSE(Watcher.Watching());
    EXPECT_EQ(&Watcher.Shown(), Own.get());
    EXPECT_TRUE(Watcher.File().empty());
    EXPECT_EQ(ViewHash(Own->View()), before);
    EXPECT_EQ(Line(), "停止中");
    Own->Command(TCommand::Pause);
    ASSERT_TRUE(Own->View().Timer().Enabled);
    EXPECT_EQ(Line(), "");
    // A pause of the player's own later is no wait for a replay.
    Own->Command(TCommand::Pause);
    EXPECT_EQ(Line(), "");
}

TEST_F(WatchControllerTest, AReplayOfAGamePlayedWithAnAssistSaysSoAfterWhoseItIs) {
    static const test::TRecordedGame assisted =
        test::RecordScriptedGame(0, 0, "Zoë", asLanding | asMoves);
    ASSERT_FALSE(Watcher.Open(assisted.File));
    EXPECT_EQ(Line(), "リプレイ ×1\nZoë（補助あり）\n2023/11/14 22:13");
    // From its first moment, before the assists came on: the mark is the whole game's.
    Watcher.SeekTime(0);
    EXPECT_EQ(Line(), "リプレイ ×1\nZoë（補助あり）\n2023/11/14 22:13");
    ASSERT_FALSE(Watcher.Open(Named().File));
    EXPECT_EQ(Line(), "リプレイ ×1\nZoë\n2023/11/14 22:13");
}

TEST_F(WatchControllerTest, AGameNotUnderWayIsNotPausedAndTheLineStaysEmptyAfter) {
    ASSERT_FALSE(Watcher.Open(Recorded().File));
    EXPECT_EQ(Own->View().State(), gsWaiting);
    EXPECT_EQ(Watcher.Act(A::Stop), O::Stopped);
    EXPECT_EQ(Line(), "");
}

TEST_F(WatchControllerTest, WhoseTheReplayIsFromTheReplayThenTheRowThenNoName) {
    struct TCase {
        const char* What;
        const std::vector<std::uint8_t>& File;
        std::string RowName;
        std::string Whose;
    };
    const std::vector<TCase> cases{
        {"no name anywhere", Recorded().File, "", "名前なし"},
        {"the row's name for a replay that gives none", Recorded().File, "ゆき", "ゆき"},
        {"the replay's own name first", Named().File, "ゆき", "Zoë"},
        {"the replay's own name alone", Named().File, "", "Zoë"},
    };
    for (const TCase& c : cases) {
        ASSERT_FALSE(Watcher.Open(c.File, c.RowName)) << c.What;
        EXPECT_EQ(Watcher.Whose(TTranslator()), c.Whose) << c.What;
        EXPECT_EQ(Line(), "リプレイ ×1\n" + c.Whose + "\n2023/11/14 22:13") << c.What;
    }
    // A replay opened after a row's forgets the row.
    ASSERT_FALSE(Watcher.Open(Recorded().File));
    EXPECT_EQ(Watcher.Whose(TTranslator()), "名前なし");
}

TEST_F(WatchControllerTest, EveryActionDoesItsPartAndSaysWhatIsLeftToTheFrontEnd) {
    struct TCase {
        A Action;
        O Idle;     // with no replay on show
        O Watching; // with one
    };
    const std::vector<TCase> cases{
        {A::Open, O::AskFile, O::AskFile},
        {A::OpenKept, O::AskKept, O::AskKept},
        {A::PauseResume, O::Nothing, O::Moved},
        {A::Slower, O::Nothing, O::Moved},
        {A::Faster, O::Nothing, O::Moved},
        {A::StepBack, O::Nothing, O::Moved},
        {A::StepForward, O::Nothing, O::Moved},
        {A::ToStart, O::Nothing, O::Moved},
        {A::ToEnd, O::Nothing, O::Moved},
        {A::JumpTo, O::Nothing, O::AskMoment},
        {A::PlayFromHere, O::Nothing, O::PlayingOn},
        {A::Stop, O::Nothing, O::Stopped},
    };
    for (const TCase& c : cases) {
        const int code = static_cast<int>(c.Action);
        Watcher.Stop();
        EXPECT_EQ(Watcher.Act(c.Action), c.Idle) << code;
        ASSERT_FALSE(Watcher.Open(Recorded().File)) << code;
        EXPECT_EQ(Watcher.Act(c.Action), c.Watching) << code;
    }
}

TEST_F(WatchControllerTest, TheActionsMoveTheWatch) {
    ASSERT_FALSE(Watcher.Open(Recorded().File));
    const TReplayWatch& watch = *Watcher.Watched();
    Watcher.Act(A::PauseResume);
    EXPECT_TRUE(watch.Paused());
    EXPECT_EQ(Line().substr(0, Line().find('\n')), "リプレイ 停止中");
    EXPECT_FALSE(Watcher.Advance(1000)); // a paused watch stays
    Watcher.Act(A::PauseResume);
    Watcher.Act(A::Faster);
    EXPECT_EQ(watch.SpeedName(), "×2");
    EXPECT_EQ(Line().substr(0, Line().find('\n')), "リプレイ ×2");
    Watcher.Act(A::Slower);
    Watcher.Act(A::Slower);
    EXPECT_EQ(watch.SpeedName(), "×½");
    Watcher.Act(A::StepForward);
    Watcher.Act(A::StepForward);
    EXPECT_EQ(watch.Pair(), 3);
    Watcher.Act(A::StepBack);
    EXPECT_EQ(watch.Pair(), 2);
    Watcher.Act(A::ToEnd);
    EXPECT_TRUE(watch.AtEnd());
    EXPECT_EQ(ViewHash(watch.Game().View()), Recorded().FinalHash);
    EXPECT_FALSE(Watcher.Advance(1000)); // nothing after the end
    Watcher.Act(A::ToStart);
    EXPECT_EQ(watch.Now(), 0);
    Watcher.SeekTime(-5);
    EXPECT_EQ(watch.Now(), 0);
    Watcher.SeekTime(4000);
    EXPECT_EQ(watch.Now(), 4000);
    if (watch.Paused()) Watcher.Act(A::PauseResume);
    EXPECT_TRUE(Watcher.Advance(-20)); // time never runs back
    EXPECT_EQ(watch.Now(), 4000);
}

TEST_F(WatchControllerTest, PlayingOnTakesThePositionOnlyWhenNoOwnGameIsUnderWay) {
    StartOwnGame();
    const std::uint64_t own = ViewHash(Own->View());
    ASSERT_FALSE(Watcher.Open(Recorded().File));
    Watcher.SeekTime(4000);
    EXPECT_EQ(Watcher.Act(A::PlayFromHere), O::GameUnderWay);
    EXPECT_TRUE(Watcher.Watching());
    EXPECT_EQ(ViewHash(Own->View()), own);

    Own->Command(TCommand::Cancel); // the player leaves the own game, which is ranked
    for (int i = 0; i < 10 && Own->View().State() != gsWaiting; ++i)
        Own->Command(TCommand::Tick);
    ASSERT_EQ(Own->View().State(), gsWaiting);
    const std::uint64_t watched = ViewHash(Watcher.Watched()->Game().View());
    EXPECT_EQ(Watcher.Act(A::PlayFromHere), O::PlayingOn);
    EXPECT_FALSE(Watcher.Watching());
    EXPECT_TRUE(Own->View().Practice());
    EXPECT_EQ(ViewHash(Own->View()), watched);
    EXPECT_EQ(Line(), "練習");
    // A practice game is no game under way: a second replay's position may replace it.
    ASSERT_FALSE(Watcher.Open(Recorded().File));
    EXPECT_EQ(Watcher.Act(A::PlayFromHere), O::PlayingOn);
}

TEST_F(WatchControllerTest, WhileWatchingTheOwnGamesCommandsGoNowhereAndEscPauses) {
    struct TCase {
        TCommand Command;
        bool Taken;
    };
    const std::vector<TCase> cases{
        {TCommand::Tick, true},     {TCommand::KeyDown, true}, {TCommand::KeyUp, true},
        {TCommand::Start, true},    {TCommand::Cancel, true},  {TCommand::Stage, true},
        {TCommand::Daily, true},    {TCommand::Pause, true},   {TCommand::Help, false},
        {TCommand::Version, false}, {TCommand::Lesson, true},
    };
    for (const TCase& c : cases)
        EXPECT_FALSE(Watcher.TakesCommand(c.Command)) << static_cast<int>(c.Command);
    ASSERT_FALSE(Watcher.Open(Recorded().File));
    for (const TCase& c : cases)
        EXPECT_EQ(Watcher.TakesCommand(c.Command), c.Taken) << static_cast<int>(c.Command);
    EXPECT_TRUE(Watcher.Watched()->Paused()); // the one Esc above
    EXPECT_EQ(Own->View().State(), gsWaiting);
}

TEST_F(WatchControllerTest, AReplayRefusedLeavesTheOneOnShowAndTheOwnGameAsTheyWere) {
    std::vector<std::uint8_t> cut = Recorded().File;
    cut.resize(cut.size() - 7);
    StartOwnGame();
    EXPECT_TRUE(Watcher.Open(cut));
    EXPECT_FALSE(Watcher.Watching());
    EXPECT_TRUE(Own->View().Timer().Enabled); // not paused for nothing
    ASSERT_FALSE(Watcher.Open(Named().File));
    Watcher.SeekTime(2000);
    EXPECT_TRUE(Watcher.Open(cut));
    ASSERT_TRUE(Watcher.Watching());
    EXPECT_EQ(Watcher.Watched()->PlayerName(), "Zoë");
    EXPECT_EQ(Watcher.Watched()->Now(), 2000);
    EXPECT_EQ(std::vector(Watcher.File().begin(), Watcher.File().end()), Named().File);
}

} // namespace
} // namespace vostral
