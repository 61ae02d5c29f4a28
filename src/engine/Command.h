// Everything a player or a front end asks of the game, as one value and its argument. The
// window's menu and keys, the page, the simulator and the tests all reach the game this way;
// the numbers are what the page sends across to the module.
#pragma once

#include <cstdint>

namespace vostral {

enum class TCommand : std::uint8_t {
    Tick = 1,     // the game's timer fired
    KeyDown = 2,  // argument: a virtual-key code (VirtualKeys.h)
    KeyUp = 3,    // argument: a virtual-key code
    Start = 4,    // Game > Start
    Pause = 5,    // Game > Pause, pressed again to resume
    Cancel = 6,   // Game > Stop
    Stage = 7,    // argument: the tag of the Start stage item, 0 for none
    HiScore = 8,  // argument: 0 the normal table, 1 the stage table
    Help = 9,     // Help > Contents: the front end opens the help page
    Version = 10, // Help > About: the version box
    Close = 11,   // the window closes: a finished run still waiting is ranked now
    Daily = 12,   // Game > Today's game: a normal-mode game on the pairs of the UTC date
    Assists = 13, // argument: the TAssist bits of the assists turned on, 0 for none
    Lesson = 14,  // Help > Lesson: argument the lesson's step to play (1 the first), 0 to leave it
};
// The highest number a command has: anything above it is no command of this game.
inline constexpr TCommand LastCommand = TCommand::Lesson;

// What the game draws to help a player see what will happen, one bit each (View > the assist
// items). A run played with any of them on is marked so in its replay and its table row.
enum TAssist : std::uint32_t {
    asLanding = 1u << 0,   // where each half of the falling pair will land
    asMoves = 1u << 1,     // the cells each half will reach from there
    asPromotion = 1u << 2, // the promotion lines of the pieces that fall
};
inline constexpr std::uint32_t AllAssists = asLanding | asMoves | asPromotion;

// What changed since a front end last looked at the game's view, one bit each, so that it
// redraws only that.
enum TViewChange : std::uint32_t {
    vcScore = 1u << 0,
    vcLevel = 1u << 1,
    vcTime = 1u << 2,
    vcGauge = 1u << 3,
    vcStages = 1u << 4,
    vcState = 1u << 5,
    vcTimer = 1u << 6,
    vcCredits = 1u << 7,
    vcBoard = 1u << 8,
    vcLesson = 1u << 9, // the lesson's step, or the title board's prompt, came or went
};

} // namespace vostral
