// Which way a piece faces, and the eight directions of the grid. Both count eighths of a turn
// counter-clockwise, a facing from up and a direction from right, so that turning either is
// the same sum, and a move table's relative direction k of a piece facing f is the grid's
// direction k + f.
#pragma once

#include <cstdint>

namespace vostral {

enum TFacing : std::int32_t { fcUp = 0, fcLeft = 2, fcDown = 4, fcRight = 6 };

enum TDirection : std::int32_t {
    drRight = 0,
    drUpRight = 1,
    drUp = 2,
    drUpLeft = 3,
    drLeft = 4,
    drDownLeft = 5,
    drDown = 6,
    drDownRight = 7,
};

inline constexpr int FullTurn = 8;    // eighths
inline constexpr int QuarterTurn = 2; // eighths
inline constexpr int HalfTurn = 2 * QuarterTurn;

// eighths turned by steps eighths, counter-clockwise for positive steps, within one turn.
constexpr int Turned(int eighths, int steps) {
    return ((eighths + steps) % FullTurn + FullTurn) % FullTurn;
}
constexpr TFacing Turned(TFacing facing, int steps) {
    return static_cast<TFacing>(Turned(static_cast<int>(facing), steps));
}
constexpr TDirection Turned(TDirection direction, int steps) {
    return static_cast<TDirection>(Turned(static_cast<int>(direction), steps));
}

// The facing or the grid direction that lies n quarter turns on (a random draw of four).
constexpr TFacing FacingOfQuarter(int n) {
    return static_cast<TFacing>(Turned(0, n * QuarterTurn));
}
constexpr TDirection DirectionOfQuarter(int n) {
    return static_cast<TDirection>(Turned(0, n * QuarterTurn));
}

constexpr bool IsFacing(int value) {
    return value == fcUp || value == fcLeft || value == fcDown || value == fcRight;
}

} // namespace vostral
