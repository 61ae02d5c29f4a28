// Why a replay cannot be watched or played back: which fault, and its numbers, never its
// words, as with the game's messages (Message.h). Each front end renders it in the player's
// language (RenderReplayProblem, Render.h); the simulator in English. A value of fixed size.
#pragma once

#include <cstdint>

namespace vostral {

enum class TReplayProblemId : std::uint8_t {
    None,
    TooLarge,         // the file is larger than any replay
    CutBeforeHeader,  // the file ends inside its mark or version
    NotAReplay,       // the file does not begin with a replay's mark
    OtherVersion,     // a replay of another version of the format
    HeaderDamaged,    // the summary's numbers are out of bounds or missing
    CutShort,         // fewer bytes than the header announces
    BytesAfterEnd,    // more bytes than the header announces
    Checksum,         // the bytes do not add up to their checksum
    NoEndMark,        // the events end without their end mark
    UnknownCommand,   // a command the game does not know
    DamagedArgument,  // a command's argument out of bounds
    AbsurdClock,      // a clock reading that jumps further than any game could
    DamagedWallClock, // a wall clock reading out of bounds
    AbsurdNameLength, // a name longer than any record holds
    NameCutShort,     // a name that the events end inside
    TickNeverGiven,   // a run of ticks before the first tick
    UnknownEvent,     // an event the format does not know
    TooManyTicks,     // more ticks than a day of play
    EventsAfterEnd,   // events after the end mark
    OutOfStep,        // First: the command after which the game asked what the replay did not hold
    // A figure of the replay's summary that playing it back did not come to (this one and the
    // three after ClockPastBound). First: the figure as recorded, Second: as played back.
    ScoreNotReproduced, // the score display's number
    ClockPastBound,     // the clock's readings add up to more than any game could reach
    TotalNotReproduced, // the run's total score
    TimeNotReproduced,  // the play time, in milliseconds
    StageNotReproduced, // the stage at the end
    // A replay of an older version of the format that this game plays differently: the game
    // changed since it was recorded. First: the replay's version.
    OlderVersion,
    // A versus match's file (both players' records), given where one game's replay is watched.
    MatchReplay,
};

// The last of them, for whatever walks or checks them all.
inline constexpr TReplayProblemId LastReplayProblem = TReplayProblemId::MatchReplay;

struct TReplayProblem {
    TReplayProblemId Id = TReplayProblemId::None;
    std::int64_t First = 0;
    std::int64_t Second = 0;

    // Whether there is a problem at all.
    explicit operator bool() const { return Id != TReplayProblemId::None; }
    friend bool operator==(const TReplayProblem&, const TReplayProblem&) = default;
};

} // namespace vostral
