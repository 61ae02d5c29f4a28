// Where the background tune's sound comes from, frame by frame, on the audio thread: a
// synthesiser playing the MIDI file, or the same tune rendered once into a file.
#pragma once

#include <cstdint>

namespace vostral {

class TTuneSource {
public:
    virtual ~TTuneSource() = default;

    // From the start, round and round for ever. False if the source cannot play.
    virtual bool Start() = 0;
    // Whether the tune has run out and will not go round again.
    virtual bool Ended() const = 0;
    // The next frames into a buffer of interleaved 16-bit frames with the given number of
    // channels (one or two).
    virtual void Render(std::int16_t* frames, int count, int channels) = 0;
};

// One stereo frame of the synthesiser's floating-point output as 16-bit samples: rounded
// to the nearest step, without dither, so that a tune rendered twice comes out the same.
inline std::int16_t SampleFromFloat(float value) {
    const float scaled = value * 32767.0f;
    if (scaled >= 32767.0f) return 32767;
    if (scaled <= -32768.0f) return -32768;
    return std::int16_t(scaled < 0 ? scaled - 0.5f : scaled + 0.5f);
}

// Writes stereo frames into a buffer with the given number of channels: both sides into
// stereo, their mean into mono.
inline void CopyStereoFrames(const std::int16_t* stereo, int count, std::int16_t* out,
                             int channels) {
    for (int i = 0; i < count; ++i, stereo += 2, out += channels) {
        if (channels == 1) {
            out[0] = std::int16_t((stereo[0] + stereo[1]) / 2);
        } else {
            out[0] = stereo[0];
            out[1] = stereo[1];
        }
    }
}

} // namespace vostral
