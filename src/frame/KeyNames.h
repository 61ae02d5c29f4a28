// A key as the keys' dialog and the page's panel name it, from its virtual-key code: the
// legend on the key cap, the same in every language.
#pragma once

#include "VirtualKeys.h"

#include <array>
#include <string>
#include <string_view>

namespace vostral::frame {

struct TKeyName {
    int Key;
    std::string_view Name;
};

inline constexpr std::array KeyNames{
    TKeyName{VirtualKey::Backspace, "Backspace"},
    TKeyName{VirtualKey::Tab, "Tab"},
    TKeyName{VirtualKey::Clear, "Clear"},
    TKeyName{VirtualKey::Return, "Enter"},
    TKeyName{VirtualKey::Shift, "Shift"},
    TKeyName{VirtualKey::Control, "Ctrl"},
    TKeyName{VirtualKey::Alt, "Alt"},
    TKeyName{VirtualKey::Pause, "Pause"},
    TKeyName{VirtualKey::CapsLock, "CapsLock"},
    TKeyName{VirtualKey::Escape, "Esc"},
    TKeyName{VirtualKey::Space, "Space"},
    TKeyName{VirtualKey::PageUp, "PageUp"},
    TKeyName{VirtualKey::PageDown, "PageDown"},
    TKeyName{VirtualKey::End, "End"},
    TKeyName{VirtualKey::Home, "Home"},
    TKeyName{VirtualKey::Left, "←"},
    TKeyName{VirtualKey::Up, "↑"},
    TKeyName{VirtualKey::Right, "→"},
    TKeyName{VirtualKey::Down, "↓"},
    TKeyName{VirtualKey::Insert, "Insert"},
    TKeyName{VirtualKey::Delete, "Delete"},
    TKeyName{VirtualKey::Multiply, "Num *"},
    TKeyName{VirtualKey::Add, "Num +"},
    TKeyName{VirtualKey::Subtract, "Num -"},
    TKeyName{VirtualKey::Decimal, "Num ."},
    TKeyName{VirtualKey::Divide, "Num /"},
};

// Letters and digits are their own capitals, the keypad's digits "Num 4", the function keys
// "F5"; a code without a legend is named by its number.
inline std::string KeyName(int key) {
    if ((key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z'))
        return std::string(1, static_cast<char>(key));
    if (key >= VirtualKey::Numpad0 && key <= VirtualKey::Numpad0 + 9)
        return "Num " + std::to_string(key - VirtualKey::Numpad0);
    if (key >= VirtualKey::F1 && key < VirtualKey::F1 + 24)
        return "F" + std::to_string(key - VirtualKey::F1 + 1);
    for (const TKeyName& named : KeyNames)
        if (named.Key == key) return std::string(named.Name);
    return "#" + std::to_string(key);
}

} // namespace vostral::frame
