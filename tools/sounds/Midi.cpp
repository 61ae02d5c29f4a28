/*
 * Builds MIDI tracks in memory and writes them out as one file. The track's public calls turn each
 * musical event into raw bytes and store it with an absolute tick, in whatever order the caller
 * likes. Encoding then sorts the events, turns absolute ticks into delta times and closes the
 * track at its end tick, which has to be set by then. The file writer encodes the tracks one after
 * another into a single buffer and touches the disk only once that has succeeded.
 */
#include "Midi.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

namespace vostral::sounds {
namespace {

// Ranks of events that share a tick; the lower number is written first. Were a note-on to precede
// the note-off of the same key, the repeated note would be cut off at once.
constexpr int SetUpOrder = 0;
constexpr int NoteOffOrder = 1;
constexpr int NoteOnOrder = 2;

std::uint8_t Byte(int value) {
    return static_cast<std::uint8_t>(value & 0xFF);
}

// Data bytes must keep the top bit clear, since a set top bit marks a status byte; so out-of-range
// values throw instead of being masked.
std::uint8_t DataByte(int value) {
    if (value < 0 || value > 127) throw std::invalid_argument("MIDI data byte out of range");
    return static_cast<std::uint8_t>(value);
}

std::uint8_t Status(int kind, int channel) {
    if (channel < 0 || channel > 15) throw std::invalid_argument("MIDI channel out of range");
    return Byte(kind | channel);
}

// Seven bits per byte, highest group first, with the top bit set on all but the last. 480 splits
// into the groups 0x60 and 3 and comes out as 0x83 0x60. The do loop makes 0 yield one byte, and
// five groups hold any 32-bit value.
void AppendVariableLength(std::vector<std::uint8_t>& out, std::uint32_t value) {
    std::uint8_t groups[5];
    int count = 0;
    do {
        groups[count++] = static_cast<std::uint8_t>(value & 0x7F);
        value >>= 7;
    } while (value != 0);
    while (count > 1)
        out.push_back(groups[--count] | 0x80);
    out.push_back(groups[0]);
}

void AppendBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8)
        out.push_back(Byte(value >> shift));
}

} // namespace

void TMidiTrack::Add(std::uint32_t tick, int order, std::vector<std::uint8_t> bytes) {
    Events.push_back({tick, order, std::move(bytes)});
}

void TMidiTrack::Name(std::string_view name) {
    std::vector<std::uint8_t> bytes{0xFF, 0x03};
    AppendVariableLength(bytes, static_cast<std::uint32_t>(name.size()));
    bytes.insert(bytes.end(), name.begin(), name.end());
    Add(0, SetUpOrder, std::move(bytes));
}

void TMidiTrack::Tempo(double beatsPerMinute) {
    // The file stores the length of a quarter note, not a rate: 126 beats a minute become 476190
    // microseconds.
    const auto microsecondsPerQuarter =
        static_cast<std::uint32_t>(std::lround(6e7 / beatsPerMinute));
    std::vector<std::uint8_t> bytes{0xFF, 0x51, 0x03};
    AppendBigEndian(bytes, microsecondsPerQuarter, 3);
    Add(0, SetUpOrder, std::move(bytes));
}

void TMidiTrack::TimeSignature(int numerator, int denominatorPower) {
    Add(0, SetUpOrder, {0xFF, 0x58, 0x04, DataByte(numerator), DataByte(denominatorPower), 24, 8});
}

void TMidiTrack::ProgramChange(int channel, int program) {
    Add(0, SetUpOrder, {Status(0xC0, channel), DataByte(program)});
}

void TMidiTrack::Controller(int channel, int controller, int value) {
    Add(0, SetUpOrder, {Status(0xB0, channel), DataByte(controller), DataByte(value)});
}

void TMidiTrack::Note(int channel, std::uint32_t tick, std::uint32_t length, int key,
                      int velocity) {
    // With no length, the note-off would sort before its own note-on and the key would go on
    // sounding.
    if (length == 0) return;
    // A note-on with velocity 0 counts as a note-off in MIDI.
    if (velocity < 1) throw std::invalid_argument("a note needs a velocity of at least 1");
    Add(tick, NoteOnOrder, {Status(0x90, channel), DataByte(key), DataByte(velocity)});
    Add(tick + length, NoteOffOrder, {Status(0x80, channel), DataByte(key), 64});
}

std::vector<std::uint8_t> TMidiTrack::Encode() const {
    std::vector<const TEvent*> ordered;
    ordered.reserve(Events.size());
    for (const auto& event : Events)
        ordered.push_back(&event);
    // Stable, so set-up events at tick 0 keep the order of the calls. Sorting pointers leaves the
    // stored events as they are.
    std::stable_sort(ordered.begin(), ordered.end(), [](const TEvent* a, const TEvent* b) {
        return a->Tick != b->Tick ? a->Tick < b->Tick : a->Order < b->Order;
    });

    std::vector<std::uint8_t> out;
    std::uint32_t now = 0;
    for (const TEvent* event : ordered) {
        // Also keeps the unsigned subtraction for the closing delta below from wrapping.
        if (event->Tick > EndTick)
            throw std::logic_error("a MIDI event lies after the track's end");
        AppendVariableLength(out, event->Tick - now);
        out.insert(out.end(), event->Bytes.begin(), event->Bytes.end());
        now = event->Tick;
    }
    AppendVariableLength(out, EndTick - now);
    out.insert(out.end(), {0xFF, 0x2F, 0x00});
    return out;
}

void WriteMidiFile(const std::filesystem::path& path, int ticksPerQuarter,
                   const std::vector<TMidiTrack>& tracks) {
    std::vector<std::uint8_t> data{'M', 'T', 'h', 'd'};
    AppendBigEndian(data, 6, 4);
    AppendBigEndian(data, 1, 2); // format 1: tracks played together
    AppendBigEndian(data, static_cast<std::uint32_t>(tracks.size()), 2);
    AppendBigEndian(data, static_cast<std::uint32_t>(ticksPerQuarter), 2);
    for (const auto& track : tracks) {
        const auto chunk = track.Encode();
        data.insert(data.end(), {'M', 'T', 'r', 'k'});
        AppendBigEndian(data, static_cast<std::uint32_t>(chunk.size()), 4);
        data.insert(data.end(), chunk.begin(), chunk.end());
    }

    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(data.data()),
               static_cast<std::streamsize>(data.size()));
    // One check covers opening, writing and flushing, because a stream that has failed stays
    // failed.
    if (!file.flush()) throw std::runtime_error("cannot write " + path.string());
}

} // namespace vostral::sounds
