// The keys of the falling pair, as Windows virtual-key codes. The window translates its
// toolkit's key events into these codes; the engine knows nothing else about keyboards.
#pragma once

namespace vostral::VirtualKey {

inline constexpr int Clear = 12; // keypad 5 with Num Lock off
inline constexpr int Return = 13;
inline constexpr int Escape = 27;
inline constexpr int Left = 37;
inline constexpr int Up = 38;
inline constexpr int Right = 39;
inline constexpr int Down = 40;
inline constexpr int X = 88;
inline constexpr int Z = 90;
inline constexpr int Numpad2 = 98;
inline constexpr int Numpad4 = 100;
inline constexpr int Numpad5 = 101;
inline constexpr int Numpad6 = 102;
inline constexpr int Numpad8 = 104;
inline constexpr int F1 = 112;

} // namespace vostral::VirtualKey
