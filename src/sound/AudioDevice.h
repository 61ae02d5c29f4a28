// The audio device with SDL2_mixer on it, open for the lifetime of the object. Only SDL's
// audio is started: the window and the keyboard belong to Qt.
#pragma once

#include <string>

namespace vostral {

class TAudioDevice {
public:
    static constexpr int SampleRate = 44100;
    static constexpr int Channels = 2; // stereo, 16-bit samples
    // One mixer channel per sound effect.
    static constexpr int EffectChannels = 3;
    // The tune plays a little below the effects, so that they stand out and the sum rarely
    // clips: at this share of its full level.
    static constexpr double MusicLevel = 0.75;

    TAudioDevice();
    ~TAudioDevice();
    TAudioDevice(const TAudioDevice&) = delete;
    TAudioDevice& operator=(const TAudioDevice&) = delete;

    bool IsOpen() const { return MixerOpen; }
    // What went wrong when the device could not be opened.
    const std::string& Error() const { return Reason; }

private:
    bool AudioStarted = false;
    bool MixerOpen = false;
    std::string Reason;
};

} // namespace vostral
