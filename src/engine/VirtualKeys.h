// Windows virtual-key codes. The window translates its toolkit's key events into these codes;
// the engine reads the keys of the falling pair among them and knows nothing else about
// keyboards.
#pragma once

namespace vostral::VirtualKey {

inline constexpr int Backspace = 8;
inline constexpr int Tab = 9;
inline constexpr int Clear = 12; // keypad 5 with Num Lock off
inline constexpr int Return = 13;
inline constexpr int Shift = 16;
inline constexpr int Control = 17;
inline constexpr int Alt = 18;
inline constexpr int Pause = 19;
inline constexpr int CapsLock = 20;
inline constexpr int Escape = 27;
inline constexpr int Space = 32;
inline constexpr int PageUp = 33;
inline constexpr int PageDown = 34;
inline constexpr int End = 35;
inline constexpr int Home = 36;
inline constexpr int Left = 37;
inline constexpr int Up = 38;
inline constexpr int Right = 39;
inline constexpr int Down = 40;
inline constexpr int Insert = 45;
inline constexpr int Delete = 46;
inline constexpr int X = 88;
inline constexpr int Z = 90;
inline constexpr int Numpad0 = 96; // keypad 1 to 9 follow
inline constexpr int Numpad2 = 98;
inline constexpr int Numpad4 = 100;
inline constexpr int Numpad5 = 101;
inline constexpr int Numpad6 = 102;
inline constexpr int Numpad8 = 104;
inline constexpr int Multiply = 106; // the keypad's operators
inline constexpr int Add = 107;
inline constexpr int Subtract = 109;
inline constexpr int Decimal = 110;
inline constexpr int Divide = 111;
inline constexpr int F1 = 112; // F2 to F24 follow
inline constexpr int F2 = 113;

// Keys of the game's own, in a range Windows leaves unassigned, so that no keyboard sends them:
// the front ends send them for an action the player bound to a key of their choice, and a
// replay kept before the action existed never holds one.
inline constexpr int InstantDrop = 136; // the falling pair drops at once to where it lands

} // namespace vostral::VirtualKey
