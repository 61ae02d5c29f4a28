// Each player's keys on one keyboard: a key reaches the player whose set holds it, alone
// against the computer both sets play player one, and a key the other player or a menu item
// holds is refused with who holds it; the layout keeps both sides apart.
#include "VersusPlan.h"
#include "VersusStatus.h"

#include <gtest/gtest.h>

namespace vostral::frame {
namespace {

// Checks versus play through plain values, without a running match. A pressed key goes through
// Route, which gives the player and the key the game receives, while Bind edits the same sets, so
// a change shows in the next Route. The later tests hand made-up input to the layout, status and
// tray functions and compare what comes back.
TEST(VersusKeysTest, AKeyReachesThePlayerWhoseSetHoldsIt) {
    const TVersusKeys keys;
    struct TCase {
        int Key;
        int Player;
        int GameKey;
    };
    for (const TCase& c :
         {TCase{LetterKey('A'), 0, VirtualKey::Left}, TCase{LetterKey('D'), 0, VirtualKey::Right},
          TCase{LetterKey('W'), 0, VirtualKey::Z}, TCase{LetterKey('Q'), 0, VirtualKey::Z},
          TCase{LetterKey('E'), 0, VirtualKey::X}, TCase{LetterKey('S'), 0, VirtualKey::Down},
          TCase{VirtualKey::Left, 1, VirtualKey::Left},
          TCase{VirtualKey::Numpad6, 1, VirtualKey::Right}, TCase{VirtualKey::Up, 1, VirtualKey::Z},
          TCase{VirtualKey::Numpad8, 1, VirtualKey::X},
          TCase{VirtualKey::Numpad2, 1, VirtualKey::Down}}) {
        const auto routed = keys.Route(c.Key, false);
        // Route can answer with nothing, so the test must stop here before the lines below read
        // through the answer.
        ASSERT_TRUE(routed) << c.Key;
        EXPECT_EQ(routed->Player, c.Player) << c.Key;
        EXPECT_EQ(routed->GameKey, c.GameKey) << c.Key;
        // Alone against the computer, every key is the player's own.
        EXPECT_EQ(keys.Route(c.Key, true)->Player, 0) << c.Key;
    }
    EXPECT_FALSE(keys.Route(LetterKey('P'), false));
    // Zero is what an emptied place in a set holds, so it must not match such a place and be
    // routed as a key.
    EXPECT_FALSE(keys.Route(0, false));
    EXPECT_FALSE(keys.Route(VirtualKey::Return, false));
}

TEST(VersusKeysTest, AKeyTakenByTheOtherPlayerOrAMenuItemIsRefused) {
    TVersusKeys keys;
    // Copied before the first Bind, so the loop below can show that four refusals in a row left
    // both sets as they were.
    const TVersusKeys before = keys;
    const TVersusKeyRefusal taken = keys.Bind(0, TVersusAction::MoveLeft, 1, VirtualKey::Left);
    EXPECT_EQ(taken.Problem, TVersusKeyProblem::OtherPlayer);
    const TVersusKeyRefusal menu = keys.Bind(1, TVersusAction::FastDrop, 2, VirtualKey::Escape);
    EXPECT_EQ(menu.Problem, TVersusKeyProblem::Menu);
    EXPECT_EQ(menu.MenuCaption, "一時停止(&P)");
    EXPECT_EQ(keys.Bind(1, TVersusAction::FastDrop, 2, VirtualKey::F1).MenuCaption, "目次(&C)");
    EXPECT_EQ(keys.Bind(0, TVersusAction::MoveLeft, 3, LetterKey('J')).Problem,
              TVersusKeyProblem::Empty);
    for (int player = 0; player < 2; ++player)
        EXPECT_EQ(keys.Players[static_cast<std::size_t>(player)].Keys,
                  before.Players[static_cast<std::size_t>(player)].Keys)
            << "a refused key changes nothing";

    // A free key is bound, and moves off another action of the player's own.
    EXPECT_EQ(keys.Bind(0, TVersusAction::TurnRight, 1, LetterKey('Q')).Problem,
              TVersusKeyProblem::None);
    // Q was sent as Z, the left turn, and now goes out as X. Its old place becomes 0, so one key
    // does not serve two actions.
    EXPECT_EQ(keys.Route(LetterKey('Q'), false)->GameKey, VirtualKey::X);
    EXPECT_EQ(keys.Players[0].Keys[static_cast<std::size_t>(TVersusAction::TurnLeft)][1], 0);
}

TEST(VersusLayoutTest, BothSidesFitApartAndThePhonesComputerBoardIsSmaller) {
    for (const bool compact : {false, true}) {
        const TVersusPlan plan = VersusLayout(compact);
        const TVersusSidePlan& one = plan.Sides[0];
        const TVersusSidePlan& two = plan.Sides[1];
        // Touching edges are allowed: a first board that ends at 300 permits a second that starts
        // at 300.
        EXPECT_LE(one.Board.Left + one.Board.Width, two.Board.Left) << compact;
        EXPECT_LE(two.Panel.Left + two.Panel.Width, plan.Width) << compact;
        EXPECT_LE(plan.Status.Top + plan.Status.Height, plan.Height) << compact;
        EXPECT_EQ(one.Tray.Width, one.Board.Width);
        EXPECT_EQ(two.Tray.Left, two.Board.Left);
    }
    EXPECT_LT(VersusLayout(true).Sides[1].Board.Width, VersusLayout(true).Sides[0].Board.Width);
    EXPECT_LT(VersusLayout(true).Width, VersusLayout(false).Width);
}

TEST(VersusStatusTest, TheEndTellsWhoWonTheFiguresAndTheRematch) {
    const TTranslator japanese;
    TMatchView view;
    view.Result = TMatchResult::Playing;
    EXPECT_EQ(VersusStatusText(view, 3, japanese), "");
    view.Paused = true;
    EXPECT_EQ(VersusStatusText(view, 3, japanese), "一時停止中（Esc で再開）");
    // Paused is still set, so the expected text also shows that a finished match takes precedence
    // over the pause line.
    view.Result = TMatchResult::SecondWon;
    // Only the second side gets figures. The first keeps its defaults, and its line must still
    // read as zeros, the rate per minute included.
    view.Sides[1].Figures = {4, 3, 20, 6, 2, 30, 60'000};
    EXPECT_EQ(VersusStatusText(view, 3, japanese),
              "コンピューター（レベル 3）の勝ち\n"
              "あなた：連鎖 0（最長 0）、送った駒 0、相殺 0、受けた駒 0、1分あたり 0 個\n"
              "コンピューター（レベル 3）：連鎖 4（最長 3）、送った駒 20、相殺 6、受けた駒 2、"
              "1分あたり 30 個\n"
              "Enter でもう一度対戦、中止で一人用に戻ります");
    view.Result = TMatchResult::FirstWon;
    // TwoPlayers in place of a level makes the text name the players by number. Only the part
    // before the first line break is compared.
    const std::string won = VersusStatusText(view, TwoPlayers, japanese);
    EXPECT_EQ(won.substr(0, won.find('\n')), "プレイヤー1の勝ち");
}

TEST(VersusTrayTest, TheTrayReadsLargeRowsThenSingles) {
    EXPECT_EQ(TrayIcons(TrayOf(0)), "");
    // The sum is 66: one diamond for 45, two squares for 9 each and three circles for the last 3.
    EXPECT_EQ(TrayIcons(TrayOf(5 * 9 + 2 * 9 + 3)), "◆■■●●●");
}

} // namespace
} // namespace vostral::frame
