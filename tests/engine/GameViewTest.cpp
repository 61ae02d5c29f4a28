// The view's change mask: which command or tick changes which bit, as a board's look at the
// view counts it; a second look without a change in between gives nothing, and each look,
// at one game or at two, counts for itself.
#include "GameView.h"

#include "FakeHost.h"
#include "VirtualKeys.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace vostral {
namespace {

class GameViewTest : public ::testing::Test {
protected:
    std::uint32_t Changes(std::uint32_t which = TGameView::AllChanges) {
        return Look.Changes(Game.View(), which);
    }

    test::TFakeHost Host;
    TGame Game{Host};
    TViewLook Look;
};

TEST_F(GameViewTest, TheFirstLookReportsEverythingAndASecondNothing) {
    EXPECT_EQ(Changes(), TGameView::AllChanges);
    EXPECT_EQ(Changes(), 0u);
}

// A look at some bits leaves the others for the look that asks for them.
TEST_F(GameViewTest, ALookAtSomeBitsKeepsTheOthersForLater) {
    Changes();
    Game.SetScore(50);
    Game.SetGauge(30);
    EXPECT_EQ(Changes(vcScore | vcState), vcScore);
    EXPECT_EQ(Changes(vcGauge), vcGauge);
    EXPECT_EQ(Changes(), 0u);
}

// Another game was shown meanwhile: the next look reports every bit again.
TEST_F(GameViewTest, AForgottenLookReportsEverything) {
    Changes();
    Look.Forget();
    EXPECT_EQ(Changes(), TGameView::AllChanges);
}

// Two boards showing one game, as a player's board and a spectator's would: each learns every
// change, whichever looked first, and a look at some bits leaves the other board's alone.
TEST_F(GameViewTest, TwoLooksAtOneGameEachSeeEveryChange) {
    TViewLook other;
    Changes();
    other.Changes(Game.View());
    Game.SetScore(70);
    EXPECT_EQ(Changes(vcScore), vcScore);
    EXPECT_EQ(Changes(vcScore), 0u);
    // The start sets the score back to 0: news to this board, which saw 70, not to the other.
    // Both see the title board's prompt go.
    Game.Command(TCommand::Start);
    EXPECT_EQ(other.Changes(Game.View()), vcState | vcTimer | vcBoard | vcLesson);
    EXPECT_EQ(Changes(), vcScore | vcState | vcTimer | vcBoard | vcLesson);
    EXPECT_EQ(other.Changes(Game.View()), 0u);
}

// Two games side by side, each on its board: a board changes only when its own game does,
// and a board that goes over to the other game, forgetting, reports all of it.
TEST_F(GameViewTest, LooksAtTwoGamesChangeOnlyWithTheirGame) {
    test::TFakeHost otherHost;
    TGame otherGame{otherHost};
    TViewLook other;
    struct TCase {
        std::string Name;
        std::function<void()> Change;
        std::uint32_t Mine;
        std::uint32_t Others;
    };
    const std::vector<TCase> cases{
        {"a score in this game", [&] { Game.SetScore(40); }, vcScore, 0},
        {"the gauge of the other", [&] { otherGame.SetGauge(20); }, 0, vcGauge},
        {"the other starts", [&] { otherGame.Command(TCommand::Start); }, 0,
         vcGauge | vcState | vcTimer | vcBoard | vcLesson},
        // A position set up is the title board no more.
        {"a piece put in this game", [&] { Game.PutPiece(3, 4, ptPawn, fcUp); }, vcBoard | vcLesson,
         0},
    };
    Changes();
    other.Changes(otherGame.View());
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        c.Change();
        EXPECT_EQ(Changes(), c.Mine);
        EXPECT_EQ(other.Changes(otherGame.View()), c.Others);
    }
    Look.Forget();
    EXPECT_EQ(Look.Changes(otherGame.View()), TGameView::AllChanges);
}

struct TStep {
    std::string Name;
    std::function<bool(TGame&)> Run; // returns what Command returned
    std::uint32_t Changes;
};

// One game, step by step as a player would take it; after every step the look reports just
// the bits that step changed, and a second look nothing.
TEST_F(GameViewTest, EachCommandChangesItsBits) {
    const auto command = [](TCommand c, int argument = 0) {
        return [c, argument](TGame& game) { return game.Command(c, argument); };
    };
    const std::vector<TStep> steps{
        {"tick while waiting", command(TCommand::Tick), 0},
        {"the normal table", command(TCommand::HiScore, 0), 0},
        {"help, the front end's own", command(TCommand::Help), 0},
        {"version, the front end's own", command(TCommand::Version), 0},
        {"a stage past the last", command(TCommand::Stage, TGame::LastStage + 1), 0},
        {"the stage chosen already", command(TCommand::Stage, 0), vcBoard},
        // The title board's prompt goes with the start.
        {"start", command(TCommand::Start), vcState | vcTimer | vcBoard | vcLesson},
        {"a stage during play", command(TCommand::Stage, 0), 0},
        {"the first tick rolls the pair", command(TCommand::Tick), vcBoard},
        {"the second tick lets it fall", command(TCommand::Tick), vcState | vcBoard},
        {"left", command(TCommand::KeyDown, VirtualKey::Left), vcBoard},
        {"letting go of left", command(TCommand::KeyUp, VirtualKey::Left), 0},
        {"a score",
         [](TGame& game) {
             game.SetScore(120);
             return true;
         },
         vcScore},
        {"the gauge",
         [](TGame& game) {
             game.SetGauge(40);
             return true;
         },
         vcGauge},
        // The board says paused, and then no longer.
        {"pause", command(TCommand::Pause), vcTimer | vcBoard},
        {"resume", command(TCommand::Pause), vcTimer | vcBoard},
        // The game-over box; the board and the displays start again, the ranking is due.
        {"stop", command(TCommand::Cancel), vcScore | vcGauge | vcState | vcBoard},
        // At rest on the cleared board, the prompt shows again.
        {"the ranking tick", command(TCommand::Tick), vcState | vcTimer | vcLesson},
        // The lesson: its step and the board it sets up; Esc leaves it for the title board.
        {"the lesson", command(TCommand::Lesson, 2), vcState | vcTimer | vcBoard | vcLesson},
        {"a step past the last", command(TCommand::Lesson, TGame::LessonSteps + 1), 0},
        {"Esc in the lesson", command(TCommand::Pause), vcState | vcTimer | vcBoard | vcLesson},
        {"leaving it again", command(TCommand::Lesson, 0), 0},
    };
    Changes();
    for (const TStep& step : steps) {
        SCOPED_TRACE(step.Name);
        Host.ClockMs += 100;
        const bool handled = step.Run(Game);
        EXPECT_EQ(handled, step.Name.find("front end") == std::string::npos);
        EXPECT_EQ(Changes(), step.Changes);
        EXPECT_EQ(Changes(), 0u);
    }
}

// A minute of play moves the level and the time displays.
TEST_F(GameViewTest, AMinuteOfPlayChangesTheLevelAndTheTime) {
    Game.Command(TCommand::Start);
    Changes();
    Host.ClockMs += 60000;
    Game.Command(TCommand::Tick);
    const std::uint32_t minute = Changes();
    EXPECT_EQ(minute, vcTime | vcLevel | vcBoard);
    EXPECT_EQ(Game.View().Level(), "2");
    EXPECT_EQ(Game.View().Time(), "60");
}

} // namespace
} // namespace vostral
