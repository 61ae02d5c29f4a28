// Watching a replay: the recorded game played again on a clock of its own that the front end
// moves with its time, at a chosen speed, paused, a pair at a time forward or back, or from
// anywhere to any moment. The replay answers every question the game asks; going back plays
// it again from its start, which takes a couple of milliseconds for a ten-minute game. No
// toolkit: the window and the page both use it.
#pragma once

#include "Game.h"
#include "Replay.h"
#include "ReplayPlayer.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vostral {

class TReplayWatch {
public:
    // The speeds, in halves of the recorded pace, slowest first.
    static constexpr std::array<int, 5> SpeedHalves{1, 2, 4, 8, 16};
    static constexpr std::array<std::string_view, 5> SpeedNames{"×½", "×1", "×2", "×4", "×8"};
    static constexpr int NormalSpeed = 1;

    TReplayWatch() : Host(Reader) {}
    TReplayWatch(const TReplayWatch&) = delete;
    TReplayWatch& operator=(const TReplayWatch&) = delete;

    // Checks the file and plays it through once; the watch then stands at its start, at the
    // normal speed, running. Returns no problem if the replay can be watched, otherwise what
    // is wrong with it (the watch is then closed).
    TReplayProblem Open(std::span<const std::uint8_t> file);
    // The same for one player's record of a versus match (MatchReplay.h): its game plays in
    // the match as it did, the obstruction that dropped on it answered from the record.
    TReplayProblem OpenMatchRecord(std::span<const std::uint8_t> record);
    bool IsOpen() const { return Opened; }
    // How the play-through at the opening ended: the replay's end, its hash and any problem.
    const TReplayOutcome& Outcome() const { return Through; }

    // For a player's record of a match, what its game had done when the play-through at the
    // opening came to its end.
    struct TMatchEnd {
        bool Topped = false; // it lost the match
        std::int32_t Chains = 0;
        std::int32_t LongestChain = 0;
        std::int32_t Received = 0;
        std::int32_t PiecesPlaced = 0;
        std::int32_t PlayTimeMs = 0;
    };
    const TMatchEnd& MatchEnd() const { return EndOfMatch; }

    // The game as it stands at the moment watched.
    const TGame& Game() const { return *Played; }
    // Whose and when: the name the player gave when the game entered a table (empty if it
    // did not), and the wall clock when the game started.
    std::string_view PlayerName() const { return Name; }
    TWallClock Started() const { return StartWall; }
    const TReplaySummary& Summary() const { return Reader.Summary(); }
    // The game was played with an assist on at some moment: it is marked so where it is shown.
    bool Assisted() const { return Through.Assisted; }

    // Where the watch stands, in milliseconds of the recorded game's clock from its first
    // reading, and its length on the same clock.
    std::int64_t Now() const { return WatchMs; }
    std::int64_t Length() const { return LengthMs; }
    // Pairs that have entered so far, and in the whole game (a pair enters each time the
    // game comes to its next turn).
    int Pair() const { return Entered; }
    int Pairs() const { return static_cast<int>(Marks.size()); }
    bool AtEnd() const { return Finished; }

    // The front end's time passed: a running watch moves on by it at its speed. A stretch in
    // which the recorded game stood still (paused, or a box waiting for the player) is shown
    // for StillShownMs of watching, then passed over. Allocates nothing.
    static constexpr std::int64_t StillShownMs = 1500;
    void Advance(std::int64_t elapsedMs);
    // Who hears the sounds of the game as the watch moves on with the front end's time (none
    // by default); a step or a jump plays its way there in silence.
    void LetHear(TGameHost* audience) { Audience = audience; }
    bool Paused() const { return Halted; }
    void SetPaused(bool paused) { Halted = paused; }
    int Speed() const { return SpeedIndex; }
    std::string_view SpeedName() const { return SpeedNames[static_cast<std::size_t>(SpeedIndex)]; }
    void Faster();
    void Slower();

    // A pair forward or back; both pause the watch. Back goes to the start of the pair on
    // show, or to the one before if the watch stands right at a pair's start.
    void StepForward();
    void StepBack();
    // To the moment a pair entered (0: the start), or to a time; both keep the watch running
    // or paused as it was.
    void SeekPair(int pair);
    void SeekTime(std::int64_t ms);
    void SeekStart() { SeekTime(0); }
    void SeekEnd() { SeekTime(LengthMs); }

private:
    // Where a pair entered: after this many commands, at this time.
    struct TPairMark {
        std::int64_t Commands = 0;
        std::int64_t Ms = 0;
    };
    TReplayProblem OpenReader(std::span<const std::uint8_t> bytes) {
        return MatchRecord ? Reader.OpenRecord(bytes) : Reader.Open(bytes);
    }
    bool MatchRecord = false;
    TMatchEnd EndOfMatch;
    // A new game at a first start, the replay from its beginning.
    void Restart();
    // Carries out the next command; false at the end of the replay.
    bool ApplyNext();
    // Carries out the commands up to the first that reads the clock later than ms.
    void RunUntil(std::int64_t ms);
    // The first clock reading of the next command, from the start (none if it reads none).
    std::optional<std::int64_t> NextClock() const;
    std::int64_t ClockNow() const;
    // Reads who played and when, and the clock's span, from the events.
    void ReadHeadlines();

    std::vector<std::uint8_t> File;
    TReplayReader Reader;
    TReplayHost Host;
    std::optional<TGame> Played;
    bool Opened = false;
    TReplayOutcome Through;
    std::string Name;
    TWallClock StartWall;
    std::vector<TPairMark> Marks;
    std::int64_t OriginMs = 0;
    std::int64_t LengthMs = 0;

    std::int64_t Applied = 0;
    int Entered = 0;
    bool Finished = false;
    std::int64_t WatchMs = 0;
    std::int64_t HalfMs = 0;  // what the speed left over below a millisecond
    std::int64_t StillMs = 0; // how long the watch has shown the game standing still
    TGameHost* Audience = nullptr;
    bool Halted = false;
    int SpeedIndex = NormalSpeed;
};

} // namespace vostral
