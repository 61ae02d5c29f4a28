// Qt's keys become the Windows virtual-key codes that the game reads.
#include "KeyMapping.h"
#include "VirtualKeys.h"

#include <gtest/gtest.h>

#include <ostream>

namespace vostral {
namespace {

struct TKeyCase {
    const char* Name;
    int QtKey;
    bool Keypad;
    int Code;
};

// Test names and messages show a case by its name.
void PrintTo(const TKeyCase& c, std::ostream* out) {
    *out << c.Name;
}

class KeyMappingTest : public ::testing::TestWithParam<TKeyCase> {};

TEST_P(KeyMappingTest, GivesTheVirtualKeyCode) {
    const TKeyCase& c = GetParam();
    const Qt::KeyboardModifiers modifiers = c.Keypad ? Qt::KeypadModifier : Qt::NoModifier;
    EXPECT_EQ(VirtualKeyCode(c.QtKey, modifiers), c.Code);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, KeyMappingTest,
    ::testing::Values(
        // The keys of the falling pair.
        TKeyCase{"Left", Qt::Key_Left, false, VirtualKey::Left},
        TKeyCase{"Up", Qt::Key_Up, false, VirtualKey::Up},
        TKeyCase{"Right", Qt::Key_Right, false, VirtualKey::Right},
        TKeyCase{"Down", Qt::Key_Down, false, VirtualKey::Down},
        TKeyCase{"Z", Qt::Key_Z, false, VirtualKey::Z},
        TKeyCase{"X", Qt::Key_X, false, VirtualKey::X},
        TKeyCase{"Keypad2", Qt::Key_2, true, VirtualKey::Numpad2},
        TKeyCase{"Keypad4", Qt::Key_4, true, VirtualKey::Numpad4},
        TKeyCase{"Keypad5", Qt::Key_5, true, VirtualKey::Numpad5},
        TKeyCase{"Keypad6", Qt::Key_6, true, VirtualKey::Numpad6},
        TKeyCase{"Keypad8", Qt::Key_8, true, VirtualKey::Numpad8},
        // The main digits are not the keypad's.
        TKeyCase{"Main2", Qt::Key_2, false, '2'}, TKeyCase{"Main8", Qt::Key_8, false, '8'},
        TKeyCase{"Keypad0", Qt::Key_0, true, 96}, TKeyCase{"Keypad9", Qt::Key_9, true, 105},
        // With Num Lock off the keypad sends arrows and Clear, which count as such.
        TKeyCase{"KeypadLeft", Qt::Key_Left, true, VirtualKey::Left},
        TKeyCase{"KeypadDown", Qt::Key_Down, true, VirtualKey::Down},
        TKeyCase{"KeypadClear", Qt::Key_Clear, true, VirtualKey::Clear},
        TKeyCase{"KeypadHome", Qt::Key_Home, true, 36},
        // The menu's keys and a few others.
        TKeyCase{"Return", Qt::Key_Return, false, VirtualKey::Return},
        TKeyCase{"KeypadEnter", Qt::Key_Enter, true, VirtualKey::Return},
        TKeyCase{"Escape", Qt::Key_Escape, false, VirtualKey::Escape},
        TKeyCase{"F1", Qt::Key_F1, false, VirtualKey::F1}, TKeyCase{"F12", Qt::Key_F12, false, 123},
        TKeyCase{"A", Qt::Key_A, false, 'A'}, TKeyCase{"Space", Qt::Key_Space, false, 32},
        TKeyCase{"KeypadPlus", Qt::Key_Plus, true, 107},
        TKeyCase{"Shift", Qt::Key_Shift, false, 16},
        // Keys without a code.
        TKeyCase{"MainPlus", Qt::Key_Plus, false, 0}, TKeyCase{"Eacute", Qt::Key_Eacute, false, 0},
        TKeyCase{"Unknown", Qt::Key_unknown, false, 0}),
    [](const ::testing::TestParamInfo<TKeyCase>& name) { return std::string(name.param.Name); });

} // namespace
} // namespace vostral
