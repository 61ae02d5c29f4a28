// A Standard MIDI File writer: format 1, one tempo track and one track per instrument.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

namespace vostral::sounds {

class TMidiTrack {
public:
    void Name(std::string_view name);
    void Tempo(double beatsPerMinute);
    void TimeSignature(int numerator, int denominatorPower);
    void ProgramChange(int channel, int program);
    void Controller(int channel, int controller, int value);
    // A note from tick to tick + length; a length of 0 gives no note.
    void Note(int channel, std::uint32_t tick, std::uint32_t length, int key, int velocity);
    // Every track of a loop ends at the same tick, so that the player starts over in time.
    void End(std::uint32_t tick) { EndTick = tick; }

    // The track chunk's data: the events in time order with their delta times.
    std::vector<std::uint8_t> Encode() const;

private:
    struct TEvent {
        std::uint32_t Tick;
        int Order; // at one tick: set-up first, then note-offs, then note-ons
        std::vector<std::uint8_t> Bytes;
    };
    void Add(std::uint32_t tick, int order, std::vector<std::uint8_t> bytes);

    std::vector<TEvent> Events;
    std::uint32_t EndTick = 0;
};

// Throws std::runtime_error when the file cannot be written.
void WriteMidiFile(const std::filesystem::path& path, int ticksPerQuarter,
                   const std::vector<TMidiTrack>& tracks);

} // namespace vostral::sounds
