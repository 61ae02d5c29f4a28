// The falling pieces drawn between two ticks: at any moment they are drawn no further than the
// next tick takes them, and at the tick's own moment exactly where it takes a piece that falls
// freely; nothing is drawn ahead where the game holds the pieces still.
#include "SmoothFall.h"

#include "FakeHost.h"
#include "GameProbe.h"
#include "VirtualKeys.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>

namespace vostral {
namespace {

using frame::FallLead;
using frame::TFallLead;

// Where a slot's piece is drawn, in pixels of the frame from its top; an empty slot is -1.
int DrawnTop(const TGame::TChara& piece, int ahead = 0) {
    if (piece.Kind == TGame::Empty) return -1;
    return TGame::CellPitch * piece.Y + piece.Offset + ahead;
}

class SmoothFallTest : public ::testing::Test {
protected:
    void Tick() {
        Host.ClockMs += TTimerModel::PlayInterval;
        Game.Command(TCommand::Tick);
    }
    // A game started and ticked until its first pair falls.
    void StartFalling() {
        Game.Command(TCommand::Start);
        for (int i = 0; i < 5 && Game.View().State() != gsPairFalling; ++i)
            Tick();
        ASSERT_EQ(Game.View().State(), gsPairFalling);
    }
    TFallLead LeadAt(std::int64_t sinceTick) const {
        return FallLead(Game.View(), Game.View().LastClockReading() + sinceTick);
    }

    test::TFakeHost Host;
    TGame Game{Host};
};

// A free fall at level 1 (75 ms a pixel): the lead grows with the time since the tick, and at
// the next tick's moment the tick puts the pieces where they were drawn.
TEST_F(SmoothFallTest, AFreeFallIsDrawnWhereTheNextTickPutsIt) {
    StartFalling();
    Tick();
    const int carried = Game.View().FallCarried();
    const int interval = Game.View().FallInterval();
    ASSERT_EQ(interval, 75);
    for (const int since : {0, 16, 33, 50, 75, 99, 100}) {
        const TFallLead lead = LeadAt(since);
        EXPECT_EQ(lead.Pixels[0], (carried + since) / interval) << since;
        EXPECT_EQ(lead.Pixels[1], lead.Pixels[0]) << "the pair moves as one";
    }
    const int drawn = DrawnTop(Game.View().Falling(0), LeadAt(100).Pixels[0]);
    Tick();
    EXPECT_EQ(DrawnTop(Game.View().Falling(0)), drawn);
    // Never more than a tick ahead, however late the next tick comes.
    EXPECT_EQ(LeadAt(5000), LeadAt(TTimerModel::PlayInterval));
}

// The fast drop's seven pixels a tick are spread over the tick's time.
TEST_F(SmoothFallTest, TheFastDropIsDrawnAheadToo) {
    StartFalling();
    Game.Command(TCommand::KeyDown, VirtualKey::Down);
    Tick();
    const TFallLead before = LeadAt(0);
    const TFallLead halfway = LeadAt(50);
    EXPECT_GE(halfway.Pixels[0], before.Pixels[0] + 3);
    const int drawn = DrawnTop(Game.View().Falling(0), LeadAt(100).Pixels[0]);
    Tick();
    EXPECT_EQ(DrawnTop(Game.View().Falling(0)), drawn);
}

// A piece below the pair: it is drawn down to its cell and no further, and not at all ahead
// once the lock delay holds it.
TEST_F(SmoothFallTest, ABlockedPairIsDrawnNoFurtherThanItsCell) {
    StartFalling();
    const TGame::TChara& a = Game.View().Falling(0);
    const TGame::TChara& b = Game.View().Falling(1);
    // The board is full from row 2 down: the pair's lower half can reach row 1 and no further.
    for (int y = 2; y <= TGame::BottomRow; ++y)
        for (int x = TGame::FirstColumn; x <= TGame::LastColumn; ++x)
            Game.PutPiece(x, y, ptPawn, fcUp);
    const int floor = TGame::CellPitch * TGame::TopRow;
    for (int i = 0; i < 100 && Game.View().State() == gsPairFalling; ++i) {
        for (const int since : {0, 50, 100}) {
            const TFallLead lead = LeadAt(since);
            EXPECT_LE(DrawnTop(a.Y > b.Y ? a : b, lead.Pixels[a.Y > b.Y ? 0 : 1]), floor);
            if (a.Lock > 0 || b.Lock > 0) {
                EXPECT_EQ(lead, TFallLead{}) << "held by the lock";
            }
        }
        Tick();
    }
    EXPECT_NE(Game.View().State(), gsPairFalling) << "the pair landed";
}

// Where the game holds everything still, nothing is drawn ahead.
TEST_F(SmoothFallTest, NothingIsAheadWhileNothingFalls) {
    EXPECT_EQ(LeadAt(50), TFallLead{}) << "no game";
    StartFalling();
    Tick();
    ASSERT_NE(LeadAt(99), TFallLead{});
    Game.Command(TCommand::Pause);
    EXPECT_EQ(LeadAt(99), TFallLead{}) << "paused";
    Game.Command(TCommand::Pause);
    test::Probe(Game).State() = gsCaptureScan;
    EXPECT_EQ(LeadAt(99), TFallLead{}) << "captures resolving";
}

// A long game of random keys: at every moment between two ticks, each falling piece is drawn
// no lower than the next tick puts it (it never jumps back up), and at the tick's moment
// exactly there when it falls on freely.
TEST_F(SmoothFallTest, RandomPlayIsNeverDrawnPastTheNextTick) {
    std::uint32_t seed = 12345;
    const auto random = [&](std::uint32_t below) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % below;
    };
    constexpr std::array keys{VirtualKey::Left, VirtualKey::Right, VirtualKey::Z, VirtualKey::X,
                              VirtualKey::Down};
    int compared = 0;
    int exact = 0;
    for (int tick = 0; tick < 30000; ++tick) {
        if (Game.View().State() == gsWaiting) Game.Command(TCommand::Start);
        if (random(4) == 0) {
            const int key = keys[random(keys.size())];
            Game.Command(random(3) == 0 ? TCommand::KeyUp : TCommand::KeyDown, key);
        }
        const TGameState state = Game.View().State();
        const bool falling =
            state == gsPairFalling || state == gsPairReleased || state == gsRowDropping;
        std::array<int, TGame::FallingSlots> drawn{};
        std::array<int, TGame::FallingSlots> cell{};
        const TFallLead lead = LeadAt(TTimerModel::PlayInterval);
        for (int slot = 0; slot < TGame::FallingSlots; ++slot) {
            const TGame::TChara& piece = Game.View().Falling(slot);
            drawn[slot] = DrawnTop(piece, lead.Pixels[slot]);
            cell[slot] = TGame::CellPitch * piece.Y;
            // Earlier moments are drawn no further.
            for (const int since : {0, 40, 80})
                EXPECT_LE(LeadAt(since).Pixels[slot], lead.Pixels[slot]);
        }
        Tick();
        if (!falling || Game.View().State() != state) continue;
        for (int slot = 0; slot < TGame::FallingSlots; ++slot) {
            if (drawn[slot] < 0) continue;
            const int now = DrawnTop(Game.View().Falling(slot));
            // A piece that landed in the tick stands in its cell.
            const int put = now < 0 ? cell[slot] : now;
            ASSERT_LE(drawn[slot], put) << "tick " << tick << " slot " << slot;
            ++compared;
            if (drawn[slot] == put) ++exact;
        }
    }
    EXPECT_GT(compared, 10000);
    // Free falls are drawn exactly; only the ticks that a lock or a landing cut short are not.
    EXPECT_GT(exact, compared * 9 / 10);
}

} // namespace
} // namespace vostral
