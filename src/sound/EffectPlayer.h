// The player of one sound effect, on a mixer channel of its own, so that effects never cut
// each other off.
#pragma once

#include <string>

struct Mix_Chunk;

namespace vostral {

class TEffectPlayer {
public:
    TEffectPlayer(std::string fileName, int channel)
        : FileName(std::move(fileName)), Channel(channel) {}
    ~TEffectPlayer() { Close(); }
    TEffectPlayer(const TEffectPlayer&) = delete;
    TEffectPlayer& operator=(const TEffectPlayer&) = delete;

    // Loads the file; the mixer must be open. A player that fails is switched off for good.
    void Open();
    void Close();

    // Plays the effect from its start, unless it is still playing: then it goes on where it
    // is. Does nothing on a player that is switched off or not open.
    void Play();
    bool Playing() const;
    // The share of its full level the effect sounds at, from 0 to 1; at once, even while it
    // plays, and kept for a player opened later.
    void SetGain(double gain);
    int Volume() const { return MixerVolume; }

    bool Enabled() const { return IsEnabled; }
    const std::string& Error() const { return Reason; }

    const std::string FileName;
    const int Channel;

private:
    bool Usable() const { return IsEnabled && Chunk != nullptr; }

    Mix_Chunk* Chunk = nullptr;
    void* Samples = nullptr; // the chunk's sound, in the mixer's format
    int MixerVolume = 128;   // the mixer's full level
    bool IsEnabled = true;
    std::string Reason;
};

} // namespace vostral
