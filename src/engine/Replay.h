// A replay: everything a game read from its host and every command that reached it, enough to
// play the same game again through the same engine. The recorder writes it into a buffer of
// fixed size while the game is played; the reader checks a replay file before anything
// replays it. The bytes are described in docs/replay-format.md.
#pragma once

#include "Command.h"
#include "GameHost.h"
#include "ReplayProblem.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace vostral {

struct TReplayFormat {
    static constexpr std::array<std::uint8_t, 4> Magic{'V', 'S', 'R', 'P'};
    // The version this game writes. Version 1 (until every run started as a first start
    // does) is still played; one that this game plays differently was recorded by an older
    // version of the game.
    static constexpr std::uint8_t Version = 2;
    static constexpr std::uint8_t OldestVersion = 1;
    // A versus match: both players' records in one file (MatchReplay.h); a record of a match
    // may hold the obstruction answers (ObstructionRead).
    static constexpr std::uint8_t MatchVersion = 3;
    // An hour of play at the densest keying fits; a longer game stops being recorded.
    static constexpr std::size_t MaxEventBytes = 64 * 1024;
    // The header, the events and the checksum together never come near this.
    static constexpr std::size_t MaxFileBytes = MaxEventBytes + 64;
    // Ten times what a table's name field can take (20 bytes of Shift-JIS).
    static constexpr std::size_t MaxNameBytes = 200;
    // A clock reading moves at most this far from the one before (the first one from zero),
    // and every reading, the sum of the steps before it, stays within as far either side of
    // zero: tens of thousands of years of milliseconds, so the sums never overflow.
    static constexpr std::int64_t MaxClockStep = 1LL << 50;
    static constexpr std::int64_t MaxClock = 1LL << 50;
    static constexpr std::size_t MaxReadsPerCommand = 8;
    // A day of play at the timer's quickest beat: more ticks than that is not a game anyone
    // played, and would only keep the replayer busy.
    static constexpr std::int64_t MaxTicks = 24LL * 60 * 60 * 1000 / 50;

    // The event tokens.
    static constexpr std::uint8_t End = 0x00;
    static constexpr std::uint8_t AnyCommand = 0x01;      // command byte, argument (zigzag)
    static constexpr std::uint8_t ClockRead = 0x02;       // zigzag delta from the last reading
    static constexpr std::uint8_t WallRead = 0x03;        // zigzag seconds delta, milliseconds
    static constexpr std::uint8_t NameRead = 0x04;        // length, UTF-8 bytes
    static constexpr std::uint8_t TickRead = 0x05;        // a tick reading the clock once: delta
    static constexpr std::uint8_t ObstructionRead = 0x06; // a match's answer at a turn: pieces
    static constexpr std::uint8_t KeyDownBase = 0x10;     // + index into Keys
    static constexpr std::uint8_t KeyUpBase = 0x20;
    static constexpr std::uint8_t TickRunBase = 0x40; // + n - 1: n ticks with the last delta
    static constexpr int MaxTickRun = 64;
    // The keys of play, one byte each when pressed or released.
    static constexpr std::array<int, 12> Keys{37, 38, 39, 40, 88, 90, 98, 100, 101, 102, 104, 12};
};

// The checksum that closes a replay file (32-bit FNV-1a of every byte before it): a damaged
// byte anywhere changes it.
std::uint32_t ReplayChecksum(std::span<const std::uint8_t> bytes);

// What a replay says about the end of its game; the replayer must come to the same.
struct TReplaySummary {
    std::int32_t StartStage = 0;
    std::int32_t Score = 0;
    std::int32_t TotalPoint = 0;
    std::int32_t PlayTimeMs = 0;
    std::int32_t Stage = 0;
};

// Fed by the game at its one entry: each command, and each answer the host gave while the
// game carried it out. Writes nothing outside its own buffer and never allocates.
class TReplayRecorder {
public:
    void BeginCommand(TCommand command, int argument);
    void Clock(std::int64_t ms);
    void Wall(const TWallClock& clock);
    void Name(std::string_view name);
    // A match's answer at a turn: how many obstruction pieces dropped (TVersusLink).
    void Obstruction(int pieces);
    void EndCommand();
    // After the game: the name the player gave its row in a table. The ranking is not part of
    // a replay (it depends on the player's tables), so the name is kept after the last command,
    // for whoever watches the replay to see whose game it was.
    void TableName(std::string_view name);

    // The buffer filled up (or a command read more than a replay keeps): the game goes on
    // unrecorded from there, and the replay is not offered.
    bool Full() const { return Overflow; }
    // The events so far, closed with the end token.
    std::span<const std::uint8_t> Events();
    // The whole file: magic, version, summary, events, checksum. Empty if the replay is full.
    std::size_t WriteFile(const TReplaySummary& summary, std::span<std::uint8_t> out);
    // A player's record inside a match's file: the same without magic and version, its
    // checksum over its own bytes. Empty if the replay is full.
    std::size_t WriteRecord(const TReplaySummary& summary, std::span<std::uint8_t> out);
    // Ready for another game, as a recorder just made.
    void Clear();

private:
    struct TRead {
        std::uint8_t Kind = 0;
        std::int64_t Value = 0;
        int Milliseconds = 0;
        std::size_t NameLength = 0;
        std::array<char, TReplayFormat::MaxNameBytes> Name{};
    };
    void Put(std::uint8_t byte);
    void PutNumber(std::uint64_t value);
    void PutSigned(std::int64_t value);
    void FlushTicks();
    void WriteRead(const TRead& read);
    std::size_t Write(const TReplaySummary& summary, std::span<std::uint8_t> out, bool whole);
    static void KeepName(TRead& read, std::string_view name);

    std::array<std::uint8_t, TReplayFormat::MaxEventBytes> Buffer{};
    std::size_t Size = 0;
    bool Overflow = false;
    bool Closed = false;
    TCommand Current = TCommand::Tick;
    int Argument = 0;
    bool InCommand = false;
    std::array<TRead, TReplayFormat::MaxReadsPerCommand> Reads{};
    std::size_t ReadCount = 0;
    std::int64_t LastClock = 0;
    std::int64_t LastWall = 0;
    std::int64_t LastTickDelta = -1;
    int PendingTicks = 0;
};

// One step of a replay, as the reader hands them out.
struct TReplayEvent {
    enum TKind : std::uint8_t { Command, Clock, Wall, Name, End, Obstruction };
    TKind Kind = End;
    TCommand Command_ = TCommand::Tick;
    int Argument = 0;
    std::int64_t Ms = 0;  // the clock reading itself, or the wall clock's seconds
    int Milliseconds = 0; // also the obstruction pieces of an Obstruction answer
    std::string_view Text;
};

// Reads a replay file held in memory. Open checks the whole file first: a file that is cut
// short, damaged or made to exhaust the replayer is refused there with a message, and Next
// never fails afterwards.
class TReplayReader {
public:
    // Returns no problem if the file is a good replay, otherwise what is wrong with it.
    TReplayProblem Open(std::span<const std::uint8_t> file);
    // A player's record inside a match's file (TReplayRecorder::WriteRecord), checked the same.
    TReplayProblem OpenRecord(std::span<const std::uint8_t> record);
    const TReplaySummary& Summary() const { return Header; }
    std::uint8_t Version() const { return FileVersion; }
    // The next event; after the last one, End forever.
    TReplayEvent Next();
    // Back to the first event.
    void Rewind();

private:
    TReplayProblem Check();
    TReplayProblem OpenBody(std::span<const std::uint8_t> file, std::size_t start);
    std::span<const std::uint8_t> Events;
    std::size_t Position = 0;
    std::int64_t LastClock = 0;
    std::int64_t LastWall = 0;
    std::int64_t LastTickDelta = 0;
    int TicksLeft = 0;
    bool TickReadDue = false;
    TReplaySummary Header;
    std::uint8_t FileVersion = 0;
};

} // namespace vostral
