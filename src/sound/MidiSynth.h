// The synthesiser that turns the tune's MIDI file into sound, through FluidSynth and the
// General MIDI soundfonts given to it. It is set up for a game's background tune rather than
// for a studio: no reverb and no chorus, linear interpolation between samples, 64 voices, and
// only the samples of the instruments the tune uses in memory. Played as FluidSynth sets itself
// up by default, the tune took about twice the processor time and 6 MB more memory.
#pragma once

#include "TuneSource.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vostral {

class TMidiSynth : public TTuneSource {
public:
    // The loudness the tune had when the mixer synthesised it at three quarters of its full
    // music volume (a gain of 0.9, with reverb and chorus), measured as the same RMS.
    static constexpr double Gain = 0.8;
    static constexpr int Voices = 64;
    static constexpr int Forever = -1;

    // A synthesiser at the given rate with the soundfonts loaded, ready for the file's bytes;
    // null, and why, if there is none.
    static std::unique_ptr<TMidiSynth> Create(int sampleRate, std::vector<std::uint8_t> midi,
                                              const std::vector<std::string>& soundFonts,
                                              std::string& why);
    ~TMidiSynth() override;
    TMidiSynth(const TMidiSynth&) = delete;
    TMidiSynth& operator=(const TMidiSynth&) = delete;

    // From the start, round and round for ever; notes still sounding are cut off. False if
    // FluidSynth refuses the file.
    bool Start() override { return Start(Forever); }
    // From the start, played 1 + rounds times.
    bool Start(int rounds);
    bool Ended() const override;
    // Where the MIDI player is in the tune, in the file's ticks: it drops back when the tune
    // goes round again.
    int CurrentTick() const;
    void Render(std::int16_t* frames, int count, int channels) override;

private:
    struct TParts;
    explicit TMidiSynth(std::unique_ptr<TParts> parts);
    std::unique_ptr<TParts> Parts;
    // One block of the synthesiser's output on its way to the buffer.
    static constexpr int BlockFrames = 512;
    std::array<float, BlockFrames> Left{}, Right{};
    std::array<std::int16_t, 2 * BlockFrames> Stereo{};
};

} // namespace vostral
