// Watching a replay, for the window and the page alike: the replay on show in place of the
// player's own game, which waits paused and is never touched; the watching actions of the
// menu (frame::TWatchAction); playing on from the position on show as practice; and the
// panel's line saying what is on show. The front ends ask the player (a file, a kept replay, a
// moment) and show what the controller says; the time the watch moves on by is theirs.
#pragma once

#include "Command.h"
#include "Game.h"
#include "MenuPlan.h"
#include "Render.h"
#include "ReplayWatch.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace vostral {

// What an action asks of the front end after the controller has done its part.
enum class TWatchOutcome : std::uint8_t {
    Nothing,      // no replay on show, or nothing to do
    Moved,        // the watch moved or changed its speed or pause: show it again
    Stopped,      // the player's own game is on show again
    PlayingOn,    // the player's own game took the position on show and goes on as practice
    GameUnderWay, // refused: the player's own game is under way (text::GameUnderWayText)
    AskFile,      // the front end asks for a replay file, then opens it
    AskKept,      // the front end lists the kept replays (KeptReplayLabels.h), then opens one
    AskMoment,    // the front end asks for a moment in seconds, then calls SeekTime
};

class TWatchController {
public:
    explicit TWatchController(TGame& own) : Own(own) {}

    // Watches bytes; rowName is the table row's name when they are the row's kept replay, for
    // a replay that gives none. The pieces' sounds go to audience as the watch plays on (none
    // for a jump). On a problem the replay on show, if any, stays, and nothing changes.
    TReplayProblem Open(std::span<const std::uint8_t> bytes, std::string rowName = {},
                        TGameHost* audience = nullptr);
    TWatchOutcome Act(frame::TWatchAction action);
    // The page's and the window's commands while a replay is on show: Esc pauses the watch,
    // and what would start, stop or move the waiting game goes nowhere. True when taken.
    bool TakesCommand(TCommand command);
    // The time passed moves a running watch on at its speed; true when it moved.
    bool Advance(std::int64_t elapsedMs);
    void SeekTime(std::int64_t ms);
    void Stop();

    bool Watching() const { return Watch != nullptr; }
    // The watch on show; null while the player's own game is.
    const TReplayWatch* Watched() const { return Watch.get(); }
    // The game on show: the watched one, or the player's own.
    const TGame& Shown() const { return Watch ? Watch->Game() : Own; }
    // The watched replay's bytes, as opened; empty while none is on show.
    std::span<const std::uint8_t> File() const { return Bytes; }

    // Whose the replay on show is: the name it gives, else its table row's, else "no name";
    // on one line (OneLine.h), for a title or the panel.
    std::string Whose(const TTranslator& translator) const;
    // When it was played, in local time ("2026/05/01 21:07").
    std::string When() const;
    // The panel's line: a replay with its speed or pause, whose and when, a line each; a
    // practice game; the player's own game still paused for a replay; or nothing. Once the own
    // game has been taken up again (or left) the wait is forgotten.
    std::string Line(const TTranslator& translator);

private:
    TGame& Own;
    std::unique_ptr<TReplayWatch> Watch; // large (its game's pieces): on the heap
    std::vector<std::uint8_t> Bytes;
    std::string RowName;
    bool OwnGameWaits = false; // paused for a replay, not yet taken up again
};

} // namespace vostral
