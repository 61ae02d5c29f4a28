// The synthesiser that turns the tune's MIDI file into sound, through FluidSynth and the
// General MIDI soundfonts the mixer knows. It is set up for a game's background tune rather
// than for a studio: no reverb and no chorus, linear interpolation between samples, 64 voices,
// and only the samples of the instruments the tune uses in memory. Played as FluidSynth sets itself
// up by default, the tune took about twice the processor time and 6 MB more memory.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace vostral {

class TMidiSynth {
public:
    // The loudness the tune had when the mixer synthesised it at three quarters of its full
    // music volume (a gain of 0.9, with reverb and chorus), measured as the same RMS.
    static constexpr double Gain = 0.8;
    static constexpr int Voices = 64;

    // A synthesiser at the given rate with the soundfonts loaded, ready for the file's bytes;
    // null, and why, if there is none.
    static std::unique_ptr<TMidiSynth> Create(int sampleRate, std::vector<std::uint8_t> midi,
                                              std::string& why);
    ~TMidiSynth();
    TMidiSynth(const TMidiSynth&) = delete;
    TMidiSynth& operator=(const TMidiSynth&) = delete;

    // From the start, round and round for ever; notes still sounding are cut off. False if
    // FluidSynth refuses the file.
    bool Start();
    // Whether the tune has run out (a MIDI player that could not go round again).
    bool Ended() const;
    // The next frames of the tune into a buffer of interleaved 16-bit frames with the given
    // number of channels.
    void Render(std::int16_t* frames, int count, int channels);

private:
    struct TParts;
    explicit TMidiSynth(std::unique_ptr<TParts> parts);
    std::unique_ptr<TParts> Parts;
};

} // namespace vostral
