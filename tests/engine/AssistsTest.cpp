// The assists against the game itself: in games of random keys, each half of the falling pair
// comes to rest where the landing assist said just before, as the piece it said, and the first
// capture scan after the pair lands marks exactly what the move range said it would capture.
#include "FakeHost.h"
#include "Game.h"
#include "GameView.h"
#include "VirtualKeys.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>
#include <random>

namespace vostral {
namespace {

struct TTally {
    int Landings = 0;
    int Scans = 0;
    int Captures = 0;
};

// Plays ticks of random play from seed, checking every landing and every first scan after one.
TTally PlayAndCheck(std::uint32_t seed, int ticks) {
    constexpr std::array keys{VirtualKey::Left, VirtualKey::Right, VirtualKey::Up,
                              VirtualKey::X,    VirtualKey::Z,     VirtualKey::Down};
    std::mt19937 random(seed);
    test::TFakeHost host;
    host.ClockMs = 1'700'000'000'000 + seed;
    const auto game = std::make_unique<TGame>(host);
    game->Command(TCommand::Start);
    TTally tally;
    std::array<std::optional<TGame::TLanding>, 2> said{};
    std::array<TGame::TLanding, 2> landed{}; // where each half landed, said before
    std::array<TPieceType, 2> fallingAs{};
    std::array<TGame::TReachedCells, 2> reach{};
    bool scanDue = false;
    for (int i = 0; i < ticks; ++i) {
        const TGameView view = game->View();
        if (view.State() == gsWaiting || view.State() == gsRankingDue) {
            game->Command(view.State() == gsWaiting ? TCommand::Start : TCommand::Tick);
            continue;
        }
        if (random() % 5 == 0) {
            const int key = keys[random() % keys.size()];
            game->Command(TCommand::KeyDown, key);
            if (key != VirtualKey::Down || random() % 2 == 0) game->Command(TCommand::KeyUp, key);
        }
        const TGameState before = game->View().State();
        if (before == gsPairFalling || before == gsPairReleased) {
            for (int half = 0; half < 2; ++half) {
                const std::optional<TGame::TLanding> landing = view.Landing(half);
                if (!landing) continue;
                said[half] = landing;
                fallingAs[half] = view.Falling(half).Type;
                if (before == gsPairFalling) reach[half] = view.Reach(half);
            }
        }
        host.ClockMs += view.Timer().Interval;
        game->Command(TCommand::Tick);
        for (int half = 0; half < 2; ++half) {
            if (!said[half] || view.Falling(half).Kind != TGame::Empty) continue;
            // Landed in this tick: in the cell said, the piece it fell as.
            const TGame::TLanding& landing = *said[half];
            const TGame::TChara& cell = view.Cell(landing.X, landing.Y);
            EXPECT_EQ(cell.Kind, TGame::Piece) << "seed " << seed << " tick " << i;
            EXPECT_EQ(cell.Dir, landing.Dir) << "seed " << seed << " tick " << i;
            EXPECT_EQ(cell.Type, fallingAs[half]) << "seed " << seed << " tick " << i;
            EXPECT_EQ(landing.Type, TGame::InPromotionZone(landing.X, landing.Y, landing.Dir)
                                        ? PromotedType(fallingAs[half])
                                        : fallingAs[half]);
            ++tally.Landings;
            landed[half] = landing;
            said[half].reset();
            scanDue = true;
        }
        if (scanDue && before == gsCaptureScan) {
            // The first scan since both halves landed: each half captured exactly what it was
            // said to, and is marked as a capturer if it was said to capture anything.
            scanDue = false;
            ++tally.Scans;
            for (int half = 0; half < 2; ++half) {
                const TGame::TLanding& landing = landed[half];
                bool captures = false;
                for (int c = 0; c < reach[half].Count; ++c) {
                    const TGame::TReachedCell& reached = reach[half].Cells[std::size_t(c)];
                    if (!reached.Captures) continue;
                    captures = true;
                    ++tally.Captures;
                    EXPECT_TRUE(view.Cell(reached.X, reached.Y).Taken)
                        << "seed " << seed << " tick " << i << " half " << half;
                }
                if (landing.Y >= TGame::TopRow) {
                    EXPECT_EQ(view.Cell(landing.X, landing.Y).Taker, captures)
                        << "seed " << seed << " tick " << i << " half " << half;
                }
            }
        }
    }
    return tally;
}

TEST(AssistsTest, EachHalfLandsWhereItWasSaidAndCapturesWhatItWasSaidTo) {
    TTally all;
    for (std::uint32_t seed = 1; seed <= 4; ++seed) {
        const TTally tally = PlayAndCheck(seed, 12'000);
        all.Landings += tally.Landings;
        all.Scans += tally.Scans;
        all.Captures += tally.Captures;
    }
    // Enough of each to mean something: the games are random, their counts are not fixed.
    EXPECT_GT(all.Landings, 400);
    EXPECT_GT(all.Scans, 200);
    EXPECT_GT(all.Captures, 20);
}

} // namespace
} // namespace vostral
