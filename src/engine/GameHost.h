// The engine's only window on the world. The Qt window's host implements it for play, vostral-sim
// for scenarios, the tests with small fakes. Every call comes from the one thread that drives
// the engine, inside a tick, a key event or a command.
#pragma once

#include "HiScore.h"
#include "Message.h"
#include "RunFigures.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace vostral {

// The wall clock as the game reads it: whole seconds since the Unix epoch (UTC) and the
// milliseconds within that second. It seeds the piece generator and dates the records.
struct TWallClock {
    std::int64_t Seconds = 0;
    int Milliseconds = 0;
};

enum class TSound : std::uint8_t {
    Ochi, // every falling piece has landed
    Tori, // a removal step took pieces off the board
    Jama, // a row of obstruction pieces starts to drop
};

class TGameHost {
public:
    virtual TWallClock WallClock() = 0;
    // A clock that never runs backwards, in milliseconds; the game measures play time with it.
    virtual std::int64_t MonotonicMs() = 0;

    // Compose and show a frame from the engine's current state.
    virtual void DrawBoard() = 0;
    // A modal box with one OK button, the message rendered in the player's language; returns
    // when the player has closed it.
    virtual void ShowMessage(const TMessage& message) = 0;
    // Opens the name dialog with the message's title and returns the dialog's text afterwards:
    // what the player confirmed, or after a cancel the name last confirmed in this run (or "").
    virtual std::string EnterName(const TMessage& title) = 0;

    virtual void PlaySound(TSound sound) = 0;
    // Starts the tune again if it is not playing (it loops this way).
    virtual void KeepMusicAlive() = 0;
    virtual void StopMusic() = 0;
    // A playing tune pauses, a paused one resumes.
    virtual void PauseResumeMusic() = 0;

    // The game's high-score record has just changed (a row entered, a stage unlocked): keep it
    // now, so that nothing earned is lost if the program ends abnormally. A host that shares
    // its store with other windows merges the rows they kept into it.
    virtual void HiScoreChanged(THiScore& record) = 0;

    // A run is over (a game over, the last stage cleared): its figures, to add to the
    // statistics kept over all games. Never told of practice, nor twice of one run.
    virtual void RunEnded(const TRunFigures& /*figures*/) {}

protected:
    ~TGameHost() = default;
};

} // namespace vostral
