// The view's change mask: which command or tick changes which bit, counted once by the game
// for every front end; a second look without a change in between gives nothing.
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
    GameViewTest() { Game.SetLevel(1); }

    test::TFakeHost Host;
    TGame Game{Host};
};

TEST_F(GameViewTest, TheFirstLookReportsEverythingAndASecondNothing) {
    EXPECT_EQ(Game.View().Changes(), TGameView::AllChanges);
    EXPECT_EQ(Game.View().Changes(), 0u);
}

// A look at some bits leaves the others for the look that asks for them.
TEST_F(GameViewTest, ALookAtSomeBitsKeepsTheOthersForLater) {
    Game.View().Changes();
    Game.SetScore(50);
    Game.SetGauge(30);
    EXPECT_EQ(Game.View().Changes(vcScore | vcState), vcScore);
    EXPECT_EQ(Game.View().Changes(vcGauge), vcGauge);
    EXPECT_EQ(Game.View().Changes(), 0u);
}

// Another game was shown meanwhile: the next look reports every bit again.
TEST_F(GameViewTest, AForgottenLookReportsEverything) {
    Game.View().Changes();
    Game.View().Forget();
    EXPECT_EQ(Game.View().Changes(), TGameView::AllChanges);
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
        {"start", command(TCommand::Start), vcState | vcTimer | vcBoard},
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
        {"pause", command(TCommand::Pause), vcTimer},
        {"resume", command(TCommand::Pause), vcTimer},
        // The game-over box; the board and the displays start again, the ranking is due.
        {"stop", command(TCommand::Cancel), vcScore | vcGauge | vcState | vcBoard},
        {"the ranking tick", command(TCommand::Tick), vcState | vcTimer},
    };
    Game.View().Changes();
    for (const TStep& step : steps) {
        SCOPED_TRACE(step.Name);
        Host.ClockMs += 100;
        const bool handled = step.Run(Game);
        EXPECT_EQ(handled, step.Name.find("front end") == std::string::npos);
        EXPECT_EQ(Game.View().Changes(), step.Changes);
        EXPECT_EQ(Game.View().Changes(), 0u);
    }
}

// A minute of play moves the level and the time displays.
TEST_F(GameViewTest, AMinuteOfPlayChangesTheLevelAndTheTime) {
    Game.Command(TCommand::Start);
    Game.View().Changes();
    Host.ClockMs += 60000;
    Game.Command(TCommand::Tick);
    const std::uint32_t minute = Game.View().Changes();
    EXPECT_EQ(minute, vcTime | vcLevel | vcBoard);
    EXPECT_EQ(Game.View().Level(), "2");
    EXPECT_EQ(Game.View().Time(), "60");
}

} // namespace
} // namespace vostral
