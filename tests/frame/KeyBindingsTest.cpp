// The keys of play the player chooses: today's keys as the defaults, a key taken refused with
// who holds it, and the text the store and the page's storage keep them in.
#include "KeyBindings.h"

#include <gtest/gtest.h>

#include <vector>

namespace vostral::frame {
namespace {

TEST(KeyBindingsTest, TheDefaultsAreTodaysKeysAndSendTheGameItsOwn) {
    const TKeyBindings keys = TKeyBindings::Defaults();
    struct TCase {
        int Pressed, Sent;
    };
    const std::vector<TCase> cases{
        {VirtualKey::Left, VirtualKey::Left},
        {VirtualKey::Numpad4, VirtualKey::Left},
        {VirtualKey::Right, VirtualKey::Right},
        {VirtualKey::Numpad6, VirtualKey::Right},
        {VirtualKey::Up, VirtualKey::Z},
        {VirtualKey::Z, VirtualKey::Z},
        {VirtualKey::Numpad5, VirtualKey::Z},
        {VirtualKey::X, VirtualKey::X},
        {VirtualKey::Numpad8, VirtualKey::X},
        {VirtualKey::Down, VirtualKey::Down},
        {VirtualKey::Numpad2, VirtualKey::Down},
        {VirtualKey::Space, VirtualKey::InstantDrop},
        {'A', 0},
        {VirtualKey::Return, 0},
        {0, 0},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(keys.GameKeyOf(c.Pressed), c.Sent) << c.Pressed;
    EXPECT_EQ(keys.GameKeyOf(TPadButton::South), VirtualKey::Z);
    EXPECT_EQ(keys.GameKeyOf(TPadButton::DpadUp), VirtualKey::Z);
    EXPECT_EQ(keys.GameKeyOf(TPadButton::North), VirtualKey::InstantDrop);
    EXPECT_EQ(keys.GameKeyOf(TPadButton::None), 0);
}

TEST(KeyBindingsTest, AKeyTakenElsewhereIsRefusedWithWhoHoldsIt) {
    TKeyBindings keys = TKeyBindings::Defaults();
    // Another action's key.
    TBindResult result = BindKey(keys, TPlayAction::InstantDrop, 0, VirtualKey::Z);
    EXPECT_EQ(result.Problem, TBindProblem::Action);
    EXPECT_EQ(result.Holder, TPlayAction::TurnLeft);
    // A menu shortcut, named by its item.
    result = BindKey(keys, TPlayAction::MoveLeft, 0, VirtualKey::Escape);
    EXPECT_EQ(result.Problem, TBindProblem::Menu);
    EXPECT_EQ(result.MenuCaption, "一時停止(&P)");
    EXPECT_EQ(BindKey(keys, TPlayAction::MoveLeft, 0, VirtualKey::F1).MenuCaption, "目次(&C)");
    EXPECT_EQ(BindKey(keys, TPlayAction::MoveLeft, 0, VirtualKey::Tab).Problem,
              TBindProblem::Reserved);
    EXPECT_EQ(keys, TKeyBindings::Defaults()); // nothing changed

    // A free key takes the place; the action's own key moves to the place chosen.
    EXPECT_EQ(BindKey(keys, TPlayAction::MoveLeft, 0, 'A').Problem, TBindProblem::None);
    EXPECT_EQ(keys.GameKeyOf('A'), VirtualKey::Left);
    EXPECT_EQ(keys.GameKeyOf(VirtualKey::Left), 0);
    EXPECT_EQ(BindKey(keys, TPlayAction::MoveLeft, 2, 'A').Problem, TBindProblem::None);
    EXPECT_EQ(keys.Keys[0], (std::array<int, KeysPerAction>{0, VirtualKey::Numpad4, 'A'}));
    // Emptied, a place binds nothing; the key is free for another action.
    BindKey(keys, TPlayAction::MoveLeft, 2, 0);
    EXPECT_EQ(BindKey(keys, TPlayAction::InstantDrop, 1, 'A').Problem, TBindProblem::None);
    EXPECT_EQ(keys.GameKeyOf('A'), VirtualKey::InstantDrop);

    // The controller's buttons, the same.
    result = BindButton(keys, TPlayAction::InstantDrop, 0, TPadButton::East);
    EXPECT_EQ(result.Problem, TBindProblem::Action);
    EXPECT_EQ(result.Holder, TPlayAction::TurnRight);
    EXPECT_EQ(BindButton(keys, TPlayAction::InstantDrop, 1, TPadButton::RightShoulder).Problem,
              TBindProblem::None);
    EXPECT_EQ(keys.GameKeyOf(TPadButton::RightShoulder), VirtualKey::InstantDrop);
}

TEST(KeyBindingsTest, ChosenKeysComeBackFromTheirText) {
    TKeyBindings keys = TKeyBindings::Defaults();
    BindKey(keys, TPlayAction::MoveLeft, 0, 'A');
    BindKey(keys, TPlayAction::MoveLeft, 1, 0);
    BindKey(keys, TPlayAction::FastDrop, 0, 0);
    BindKey(keys, TPlayAction::FastDrop, 1, 0);
    BindButton(keys, TPlayAction::InstantDrop, 1, TPadButton::LeftShoulder);
    EXPECT_EQ(KeysText(keys),
              "MoveLeft=65;MoveRight=39,102;TurnLeft=38,90,101;TurnRight=88,104;FastDrop=;"
              "InstantDrop=32");
    EXPECT_EQ(ButtonsText(keys), "MoveLeft=DpadLeft;MoveRight=DpadRight;TurnLeft=DpadUp,South;"
                                 "TurnRight=East;FastDrop=DpadDown;InstantDrop=North,LeftShoulder");
    EXPECT_EQ(KeyBindingsFromText(KeysText(keys), ButtonsText(keys)), keys);
    const TKeyBindings defaults = TKeyBindings::Defaults();
    EXPECT_EQ(KeyBindingsFromText(KeysText(defaults), ButtonsText(defaults)), defaults);
}

// What a damaged or hand-edited store may hold: the defaults whole, never a crash nor a key
// bound twice; an action the text leaves out keeps its defaults.
TEST(KeyBindingsTest, ADamagedOrUnknownTextGivesTheDefaults) {
    const TKeyBindings defaults = TKeyBindings::Defaults();
    const std::vector<std::string_view> damaged{
        "MoveLeft",                      // no '='
        "MoveLeft=abc",                  // not a number
        "MoveLeft=65x",                  //
        "MoveLeft=-5",                   //
        "MoveLeft=256",                  // not a key code
        "MoveLeft=99999999999999999999", // too large
        "MoveLeft=65,66,67,68",          // more places than an action has
        "Jump=65",                       // an action this game does not know
        "MoveLeft=65;MoveLeft=66",       // named twice
        "MoveLeft=39",                   // the right move's key too
        "MoveLeft=13",                   // the Start item's shortcut
        "MoveLeft=9",                    // reserved
        "MoveLeft=65,65",                // twice in one action
        ";",                             //
        std::string_view("Move\0Left=65", 12),
    };
    for (const std::string_view text : damaged) {
        EXPECT_EQ(KeyBindingsFromText(text, ""), defaults) << text;
        EXPECT_EQ(KeyBindingsFromText("", text), defaults) << text;
    }
    EXPECT_EQ(KeyBindingsFromText("", "MoveLeft=Start"), defaults);
    EXPECT_EQ(KeyBindingsFromText("", "MoveLeft=DpadRight"), defaults);
    EXPECT_EQ(KeyBindingsFromText("", ""), defaults);

    const TKeyBindings some = KeyBindingsFromText("InstantDrop=65", "");
    EXPECT_EQ(some.GameKeyOf('A'), VirtualKey::InstantDrop);
    EXPECT_EQ(some.GameKeyOf(VirtualKey::Space), 0);
    EXPECT_EQ(some.GameKeyOf(VirtualKey::Left), VirtualKey::Left);
}

} // namespace
} // namespace vostral::frame
