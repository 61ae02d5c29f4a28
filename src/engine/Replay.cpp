// The replay's recorder and reader: variable-length numbers, clock readings as deltas, and a
// byte each for the common tick and the keys of play.
#include "Replay.h"

#include <algorithm>
#include <cstring>

namespace vostral {

namespace {

using F = TReplayFormat;

// Moves the sign into the lowest bit so that small negative numbers stay short as varints: 0, -1,
// 1, -2 become 0, 1, 2, 3. For -3 the left shift gives the bits of -6, and the XOR with all ones
// (value >> 63 of a negative) turns them into 5.
std::uint64_t ZigZag(std::int64_t value) {
    return (static_cast<std::uint64_t>(value) << 1U) ^ static_cast<std::uint64_t>(value >> 63);
}

// A varint, each byte handed to put.
template <class TPut>
void WriteNumber(std::uint64_t value, TPut&& put) {
    // Seven bits go out at a time, lowest first, with the top bit saying that more follow. 300
    // gives 0xAC (its low seven bits, 0x2C, with the top bit set) and then 0x02. The cast drops
    // everything above the low byte.
    while (value >= 0x80U) {
        put(static_cast<std::uint8_t>(value | 0x80U));
        value >>= 7U;
    }
    put(static_cast<std::uint8_t>(value));
}

// Inverse of ZigZag: the low bit picks the XOR mask, 0 or all ones. 5 gives 2 ^ -1 = -3.
std::int64_t UnZigZag(std::uint64_t value) {
    return static_cast<std::int64_t>(value >> 1U) ^ -static_cast<std::int64_t>(value & 1U);
}

// The index found here goes into the one-byte key tokens, and Next turns it back by indexing Keys,
// so reordering Keys changes what recorded bytes mean. -1 means the key has no short token and
// needs the long form.
int KeyIndex(int key) {
    const auto found = std::find(F::Keys.begin(), F::Keys.end(), key);
    return found == F::Keys.end() ? -1 : static_cast<int>(found - F::Keys.begin());
}

// A plain range test, so it holds only while the commands are numbered without gaps from Tick to
// LastCommand. Next casts the byte to TCommand on the strength of it.
bool KnownCommand(std::uint8_t command) {
    return command >= static_cast<std::uint8_t>(TCommand::Tick) &&
           command <= static_cast<std::uint8_t>(LastCommand);
}

// Reads bytes from a span, saying so instead of running past its end.
struct TCursor {
    std::span<const std::uint8_t> Bytes;
    std::size_t Position = 0;

    bool Byte(std::uint8_t& out) {
        if (Position >= Bytes.size()) return false;
        out = Bytes[Position++];
        return true;
    }
    // At most ten bytes; a longer number is damage.
    bool Number(std::uint64_t& out) {
        out = 0;
        // Ten passes, shifts 0 to 63. A tenth byte that still has its top bit set leaves the loop
        // and fails.
        for (int shift = 0; shift < 64; shift += 7) {
            std::uint8_t byte = 0;
            if (!Byte(byte)) return false;
            out |= static_cast<std::uint64_t>(byte & 0x7FU) << static_cast<unsigned>(shift);
            if ((byte & 0x80U) == 0) return true;
        }
        return false;
    }
    bool Signed(std::int64_t& out) {
        std::uint64_t raw = 0;
        if (!Number(raw)) return false;
        out = UnZigZag(raw);
        return true;
    }
    // Reads a number that must lie in min to max, both of which have to fit 32 bits. On failure
    // out keeps its old value.
    bool Bounded(std::int32_t& out, std::int64_t min, std::int64_t max, bool zigzag) {
        std::int64_t value = 0;
        if (zigzag) {
            if (!Signed(value)) return false;
        } else {
            std::uint64_t raw = 0;
            // Compared while still unsigned: a raw value above the signed 64-bit range would turn
            // negative in the cast below.
            if (!Number(raw) || raw > static_cast<std::uint64_t>(max)) return false;
            value = static_cast<std::int64_t>(raw);
        }
        if (value < min || value > max) return false;
        out = static_cast<std::int32_t>(value);
        return true;
    }
};

constexpr std::int64_t Int32Max = 2147483647;

} // namespace

// The 32-bit FNV-1a hash: XOR first, then multiply, wrapping modulo 2^32. Writer and reader must
// both run it over the same bytes, from the first one up to the checksum.
std::uint32_t ReplayChecksum(std::span<const std::uint8_t> bytes) {
    std::uint32_t hash = 2166136261U;
    for (const std::uint8_t byte : bytes)
        hash = (hash ^ byte) * 16777619U;
    return hash;
}

// Recorder.

void TReplayRecorder::Put(std::uint8_t byte) {
    // One byte stays free for the end token.
    if (Size + 1 >= Buffer.size()) {
        // Stays set until Clear. Size no longer grows from here on, so later bytes are dropped
        // too, and Write then returns 0 instead of giving out a recording with a hole in it.
        Overflow = true;
        return;
    }
    Buffer[Size++] = byte;
}

void TReplayRecorder::PutNumber(std::uint64_t value) {
    WriteNumber(value, [this](std::uint8_t byte) { Put(byte); });
}

void TReplayRecorder::PutSigned(std::int64_t value) {
    PutNumber(ZigZag(value));
}

// Writes the waiting run of equal ticks as one byte: three ticks give TickRunBase + 2. It has to
// run before any other token is put, or the ticks would move behind events that came after them.
// EndCommand flushes at MaxTickRun, which keeps the byte inside the run's range.
void TReplayRecorder::FlushTicks() {
    if (PendingTicks > 0) Put(static_cast<std::uint8_t>(F::TickRunBase + PendingTicks - 1));
    PendingTicks = 0;
}

// Opens a command. Its readings are gathered in Reads and nothing is written before EndCommand,
// because only then is it known whether the short tick form fits.
void TReplayRecorder::BeginCommand(TCommand command, int argument) {
    Current = command;
    Argument = argument;
    InCommand = true;
    ReadCount = 0;
}

void TReplayRecorder::Clock(std::int64_t ms) {
    // A reading outside a command, or one more than Reads can hold, spoils the whole recording: a
    // replay lacking it would hand later readings to the wrong requests.
    if (!InCommand || ReadCount == Reads.size()) {
        Overflow = true;
        return;
    }
    // Kept as the absolute reading; the delta is formed only on writing, when LastClock is that of
    // the token before.
    TRead& read = Reads[ReadCount++];
    read.Kind = TReplayEvent::Clock;
    read.Value = ms;
}

void TReplayRecorder::Wall(const TWallClock& clock) {
    if (!InCommand || ReadCount == Reads.size()) {
        Overflow = true;
        return;
    }
    TRead& read = Reads[ReadCount++];
    read.Kind = TReplayEvent::Wall;
    read.Value = clock.Seconds;
    read.Milliseconds = clock.Milliseconds;
}

void TReplayRecorder::Name(std::string_view name) {
    if (!InCommand || ReadCount == Reads.size()) {
        Overflow = true;
        return;
    }
    KeepName(Reads[ReadCount++], name);
}

// The count is written unsigned, and the reader accepts it only from 0 to 9 and only from
// FileVersion MatchVersion upwards.
void TReplayRecorder::Obstruction(int pieces) {
    if (!InCommand || ReadCount == Reads.size()) {
        Overflow = true;
        return;
    }
    TRead& read = Reads[ReadCount++];
    read.Kind = TReplayEvent::Obstruction;
    read.Value = pieces;
}

void TReplayRecorder::Clear() {
    Size = 0;
    Overflow = false;
    Closed = false;
    InCommand = false;
    ReadCount = 0;
    LastClock = 0;
    LastWall = 0;
    // No clock that runs forward gives this delta, so the first tick is written in full as a
    // TickRead. The reader refuses a run that has no TickRead before it.
    LastTickDelta = -1;
    PendingTicks = 0;
}

// Puts a name between commands. It also works after Events has closed the recording: the name then
// overwrites the old end mark, and the next call of Events sets a new one behind it.
void TReplayRecorder::TableName(std::string_view name) {
    if (InCommand || Overflow) return;
    FlushTicks();
    TRead read;
    KeepName(read, name);
    WriteRead(read);
}

void TReplayRecorder::KeepName(TRead& read, std::string_view name) {
    // A name far longer than the table keeps is cut at a character's start: the game plays
    // the same, only the typed tail is not kept.
    if (name.size() > F::MaxNameBytes) {
        // Bytes of the form 10xxxxxx continue a UTF-8 character. If a three-byte character starts
        // at MaxNameBytes - 1, name[cut] is its second byte, cut steps back by one to its first,
        // and the character is left out whole.
        std::size_t cut = F::MaxNameBytes;
        while (cut > 0 && (static_cast<unsigned char>(name[cut]) & 0xC0U) == 0x80U)
            --cut;
        name = name.substr(0, cut);
    }
    read.Kind = TReplayEvent::Name;
    read.NameLength = name.size();
    std::copy(name.begin(), name.end(), read.Name.begin());
}

// Clock and wall readings go out as the difference from the last one of the same kind, and the
// reader adds them up again. LastClock and LastWall must therefore move with every reading
// written.
void TReplayRecorder::WriteRead(const TRead& read) {
    switch (read.Kind) {
    case TReplayEvent::Clock:
        Put(F::ClockRead);
        PutSigned(read.Value - LastClock);
        LastClock = read.Value;
        break;
    case TReplayEvent::Wall:
        Put(F::WallRead);
        PutSigned(read.Value - LastWall);
        PutNumber(static_cast<std::uint64_t>(read.Milliseconds));
        LastWall = read.Value;
        break;
    case TReplayEvent::Obstruction:
        Put(F::ObstructionRead);
        PutNumber(static_cast<std::uint64_t>(read.Value));
        break;
    default:
        Put(F::NameRead);
        PutNumber(read.NameLength);
        for (std::size_t i = 0; i < read.NameLength; ++i)
            Put(static_cast<std::uint8_t>(read.Name[i]));
        break;
    }
}

void TReplayRecorder::EndCommand() {
    InCommand = false;
    if (Overflow || Closed) return;
    // The common case: a tick of play reads the clock once.
    if (Current == TCommand::Tick && ReadCount == 1 && Reads[0].Kind == TReplayEvent::Clock) {
        // Readings of 1000, 1016, 1032 and 1048 after a LastClock of 0 give deltas 1000, 16, 16,
        // 16: two TickRead tokens with 1000 and 16, then one run byte for the remaining two ticks.
        const std::int64_t delta = Reads[0].Value - LastClock;
        LastClock = Reads[0].Value;
        // LastTickDelta changes only with a TickRead, not with a clock reading of another command.
        // The reader keeps its own copy by the same rule, so a run can go on after such a command.
        if (delta == LastTickDelta) {
            if (++PendingTicks == F::MaxTickRun) FlushTicks();
            return;
        }
        FlushTicks();
        Put(F::TickRead);
        PutSigned(delta);
        LastTickDelta = delta;
        return;
    }
    // The waiting ticks came before this command, so they must be written before it.
    FlushTicks();
    const int key = KeyIndex(Argument);
    if (ReadCount == 0 && key >= 0 && Current == TCommand::KeyDown) {
        Put(static_cast<std::uint8_t>(F::KeyDownBase + key));
    } else if (ReadCount == 0 && key >= 0 && Current == TCommand::KeyUp) {
        Put(static_cast<std::uint8_t>(F::KeyUpBase + key));
    } else {
        Put(F::AnyCommand);
        Put(static_cast<std::uint8_t>(Current));
        PutSigned(Argument);
    }
    // The readings follow their command in the order they were made, which is the order Next gives
    // them back in.
    for (std::size_t i = 0; i < ReadCount; ++i)
        WriteRead(Reads[i]);
}

// Closes the recording; EndCommand writes nothing more until Clear. The span points into Buffer,
// so it holds only until the recorder is written to again.
std::span<const std::uint8_t> TReplayRecorder::Events() {
    if (!Closed) {
        FlushTicks();
        Closed = true;
    }
    Buffer[Size] = F::End; // the last byte is always kept free for it
    return {Buffer.data(), Size + 1};
}

std::size_t TReplayRecorder::WriteFile(const TReplaySummary& summary, std::span<std::uint8_t> out) {
    return Write(summary, out, true);
}

std::size_t TReplayRecorder::WriteRecord(const TReplaySummary& summary,
                                         std::span<std::uint8_t> out) {
    return Write(summary, out, false);
}

std::size_t TReplayRecorder::Write(const TReplaySummary& summary, std::span<std::uint8_t> out,
                                   bool whole) {
    // Must come before the test of Overflow, since flushing the last ticks can itself run out of
    // room.
    const std::span<const std::uint8_t> events = Events();
    if (Overflow) return 0;
    std::array<std::uint8_t, 64> head{};
    std::size_t size = 0;
    const auto number = [&](std::uint64_t value) {
        WriteNumber(value, [&](std::uint8_t byte) { head[size++] = byte; });
    };
    if (whole) {
        for (const std::uint8_t byte : F::Magic)
            head[size++] = byte;
        head[size++] = F::Version;
    }
    number(static_cast<std::uint64_t>(summary.StartStage));
    number(ZigZag(summary.Score));
    number(ZigZag(summary.TotalPoint));
    number(static_cast<std::uint64_t>(summary.PlayTimeMs));
    number(static_cast<std::uint64_t>(summary.Stage));
    number(events.size());
    // The 4 is the checksum. If out is too small, 0 is returned and out is left untouched.
    const std::size_t total = size + events.size() + 4;
    if (total > out.size()) return 0;
    std::memcpy(out.data(), head.data(), size);
    std::memcpy(out.data() + size, events.data(), events.size());
    // Covers the summary and the events and, in a whole file, the magic bytes and the version too.
    // It is stored lowest byte first, whatever the byte order of the machine.
    const std::uint32_t sum = ReplayChecksum(out.first(size + events.size()));
    for (std::size_t i = 0; i < 4; ++i)
        out[size + events.size() + i] = static_cast<std::uint8_t>(sum >> (8U * i));
    return total;
}

// Reader.

namespace {

constexpr TReplayProblem Refused(TReplayProblemId id) {
    return {.Id = id};
}

} // namespace

// Checks the leading bytes, then leaves the rest to OpenBody. A file that ends inside the magic
// bytes counts as cut, while one with a wrong byte among them is no replay at all. After a refusal
// Events is empty, so Next finds nothing to play.
TReplayProblem TReplayReader::Open(std::span<const std::uint8_t> file) {
    Events = {};
    Header = {};
    FileVersion = 0;
    Rewind();
    if (file.size() > F::MaxFileBytes) return Refused(TReplayProblemId::TooLarge);
    TCursor in{file};
    for (const std::uint8_t expected : F::Magic) {
        std::uint8_t byte = 0;
        if (!in.Byte(byte)) return Refused(TReplayProblemId::CutBeforeHeader);
        if (byte != expected) return Refused(TReplayProblemId::NotAReplay);
    }
    if (!in.Byte(FileVersion)) return Refused(TReplayProblemId::CutBeforeHeader);
    // Of this very game, but two records in one: MatchReplay.h reads it.
    if (FileVersion == F::MatchVersion) return Refused(TReplayProblemId::MatchReplay);
    if (FileVersion < F::OldestVersion || FileVersion > F::Version)
        return Refused(TReplayProblemId::OtherVersion);
    // The whole file is passed along with the position, because the checksum also covers the magic
    // bytes and the version.
    return OpenBody(file, in.Position);
}

TReplayProblem TReplayReader::OpenRecord(std::span<const std::uint8_t> record) {
    Events = {};
    Header = {};
    Rewind();
    // A record carries no version byte. Setting it here is what lets Check accept obstruction
    // readings.
    FileVersion = F::MatchVersion;
    if (record.size() > F::MaxFileBytes) return Refused(TReplayProblemId::TooLarge);
    return OpenBody(record, 0);
}

// The summary, the events and the checksum over every byte of file before it.
TReplayProblem TReplayReader::OpenBody(std::span<const std::uint8_t> file, std::size_t from) {
    TCursor in{file, from};
    // The fields are read in the order Write puts them. At least one event byte is required, since
    // the end mark is always there.
    std::int32_t eventBytes = 0;
    if (!in.Bounded(Header.StartStage, 0, 10, false) ||
        !in.Bounded(Header.Score, -Int32Max - 1, Int32Max, true) ||
        !in.Bounded(Header.TotalPoint, -Int32Max - 1, Int32Max, true) ||
        !in.Bounded(Header.PlayTimeMs, 0, Int32Max, false) ||
        !in.Bounded(Header.Stage, 0, 11, false) ||
        !in.Bounded(eventBytes, 1, static_cast<std::int64_t>(F::MaxEventBytes), false))
        return Refused(TReplayProblemId::HeaderDamaged);
    // The cursor never passes the end, so the subtractions below cannot wrap. Exactly the event
    // bytes and the four of the checksum must remain.
    const std::size_t start = in.Position;
    if (file.size() - start < static_cast<std::size_t>(eventBytes) + 4)
        return Refused(TReplayProblemId::CutShort);
    if (file.size() - start != static_cast<std::size_t>(eventBytes) + 4)
        return Refused(TReplayProblemId::BytesAfterEnd);
    const std::size_t sumAt = start + static_cast<std::size_t>(eventBytes);
    std::uint32_t stored = 0;
    for (std::size_t i = 0; i < 4; ++i)
        stored |= static_cast<std::uint32_t>(file[sumAt + i]) << (8U * i);
    if (stored != ReplayChecksum(file.first(sumAt))) return Refused(TReplayProblemId::Checksum);
    // Set before Check, which walks this member, and emptied again if it finds a problem. It is a
    // view: the caller's bytes must outlive the reader's use of them.
    Events = file.subspan(start, static_cast<std::size_t>(eventBytes));
    const TReplayProblem problem = Check();
    if (problem) Events = {};
    Rewind();
    return problem;
}

// These belong together: a position without its clock sums and its half-played run would give
// wrong readings.
void TReplayReader::Rewind() {
    Position = 0;
    LastClock = 0;
    LastWall = 0;
    LastTickDelta = 0;
    TicksLeft = 0;
    TickReadDue = false;
}

// Walks every event once with every bound checked, so that replaying never meets a surprise.
TReplayProblem TReplayReader::Check() {
    TCursor in{Events};
    bool tickDeltaKnown = false;
    std::int64_t ticks = 0;
    // The monotonic clock as the player will sum it: a step is bounded, and so is the sum, so
    // that a run repeating a large step cannot carry it past what 64 bits hold.
    std::int64_t clock = 0;
    std::int64_t beat = 0;
    for (;;) {
        std::uint8_t token = 0;
        if (!in.Byte(token)) return Refused(TReplayProblemId::NoEndMark);
        if (token == F::End) break;
        if (token == F::AnyCommand) {
            std::uint8_t command = 0;
            std::int64_t argument = 0;
            if (!in.Byte(command) || !KnownCommand(command))
                return Refused(TReplayProblemId::UnknownCommand);
            // Within this range the cast to int in Next loses nothing.
            if (!in.Signed(argument) || argument < -Int32Max || argument > Int32Max)
                return Refused(TReplayProblemId::DamagedArgument);
        } else if (token == F::ClockRead || token == F::TickRead) {
            std::int64_t delta = 0;
            if (!in.Signed(delta) || delta < -F::MaxClockStep || delta > F::MaxClockStep)
                return Refused(TReplayProblemId::AbsurdClock);
            if (token == F::TickRead) {
                tickDeltaKnown = true;
                beat = delta;
                ++ticks;
            }
            clock += delta;
        } else if (token == F::WallRead) {
            std::int64_t delta = 0;
            std::uint64_t ms = 0;
            if (!in.Signed(delta) || delta < -(1LL << 40) || delta > (1LL << 40) ||
                !in.Number(ms) || ms > 999)
                return Refused(TReplayProblemId::DamagedWallClock);
        } else if (token == F::NameRead) {
            std::uint64_t length = 0;
            if (!in.Number(length) || length > F::MaxNameBytes)
                return Refused(TReplayProblemId::AbsurdNameLength);
            // Tested before the position moves, so that it cannot pass the end of the events.
            if (in.Bytes.size() - in.Position < length)
                return Refused(TReplayProblemId::NameCutShort);
            in.Position += static_cast<std::size_t>(length);
        } else if (token == F::ObstructionRead && FileVersion >= F::MatchVersion) {
            std::uint64_t pieces = 0;
            if (!in.Number(pieces) || pieces > 9) return Refused(TReplayProblemId::UnknownEvent);
        } else if (token >= F::KeyDownBase && token < F::KeyDownBase + F::Keys.size()) {
        } else if (token >= F::KeyUpBase && token < F::KeyUpBase + F::Keys.size()) {
        } else if (token >= F::TickRunBase && token < F::TickRunBase + F::MaxTickRun) {
            // Key tokens carry no data, hence the empty branches above. A run repeats the delta of
            // the last TickRead, so one must have come before.
            if (!tickDeltaKnown) return Refused(TReplayProblemId::TickNeverGiven);
            ticks += token - F::TickRunBase + 1;
            clock += beat * (token - F::TickRunBase + 1);
        } else {
            return Refused(TReplayProblemId::UnknownEvent);
        }
        // Tested after every token, because a single run byte stands for up to MaxTickRun ticks
        // and the size of the events alone does not bound the playing time.
        if (ticks > F::MaxTicks) return Refused(TReplayProblemId::TooManyTicks);
        if (clock < -F::MaxClock || clock > F::MaxClock)
            return Refused(TReplayProblemId::ClockPastBound);
    }
    if (in.Position != Events.size()) return Refused(TReplayProblemId::EventsAfterEnd);
    return {};
}

// Gives one event per call. A tick token yields two, the command and then its clock reading; a run
// of three with delta 16 takes six calls and moves LastClock by 48. At the end mark the position
// stays put, so each further call returns the same empty event.
TReplayEvent TReplayReader::Next() {
    TReplayEvent event;
    // Comes before the test of TicksLeft so that each tick gets its reading before the next tick
    // starts.
    if (TickReadDue) {
        TickReadDue = false;
        LastClock += LastTickDelta;
        event.Kind = TReplayEvent::Clock;
        event.Ms = LastClock;
        return event;
    }
    if (TicksLeft > 0) {
        --TicksLeft;
        TickReadDue = true;
        event.Kind = TReplayEvent::Command;
        return event;
    }
    TCursor in{Events, Position};
    std::uint8_t token = F::End;
    if (!in.Byte(token) || token == F::End) return event;
    if (token == F::AnyCommand) {
        std::uint8_t command = 0;
        std::int64_t argument = 0;
        // The results of these reads are not tested here: Check has already walked the same bytes,
        // and events it refused are never kept.
        in.Byte(command);
        in.Signed(argument);
        event.Kind = TReplayEvent::Command;
        event.Command_ = static_cast<TCommand>(command);
        event.Argument = static_cast<int>(argument);
    } else if (token == F::ClockRead) {
        std::int64_t delta = 0;
        in.Signed(delta);
        LastClock += delta;
        event.Kind = TReplayEvent::Clock;
        event.Ms = LastClock;
    } else if (token == F::TickRead) {
        // Only the delta is taken now; LastClock moves on the next call, when the reading is due.
        in.Signed(LastTickDelta);
        TickReadDue = true;
        event.Kind = TReplayEvent::Command;
    } else if (token == F::WallRead) {
        std::int64_t delta = 0;
        std::uint64_t ms = 0;
        in.Signed(delta);
        in.Number(ms);
        LastWall += delta;
        event.Kind = TReplayEvent::Wall;
        event.Ms = LastWall;
        event.Milliseconds = static_cast<int>(ms);
    } else if (token == F::NameRead) {
        std::uint64_t length = 0;
        in.Number(length);
        event.Kind = TReplayEvent::Name;
        // Points into the events without a copy, so the text lasts only as long as the bytes given
        // to Open or OpenRecord.
        event.Text = {reinterpret_cast<const char*>(Events.data() + in.Position),
                      static_cast<std::size_t>(length)};
        in.Position += static_cast<std::size_t>(length);
    } else if (token == F::ObstructionRead) {
        std::uint64_t pieces = 0;
        in.Number(pieces);
        event.Kind = TReplayEvent::Obstruction;
        // The number of pieces travels in Milliseconds, not in Argument.
        event.Milliseconds = static_cast<int>(pieces);
    } else if (token >= F::TickRunBase) {
        // TickRunBase + 2 leaves 2 here, which makes three ticks with this one.
        TicksLeft = token - F::TickRunBase; // this one now, the rest after it
        TickReadDue = true;
        event.Kind = TReplayEvent::Command;
    } else {
        // What remains are the key tokens. This relies on the key-down range lying below KeyUpBase
        // and the key-up range below TickRunBase.
        const bool down = token < F::KeyUpBase;
        event.Kind = TReplayEvent::Command;
        event.Command_ = down ? TCommand::KeyDown : TCommand::KeyUp;
        event.Argument = F::Keys[token - (down ? F::KeyDownBase : F::KeyUpBase)];
    }
    Position = in.Position;
    return event;
}

} // namespace vostral
