// The player's options kept beside the other settings: the music's and the effects' volumes,
// mute, full screen and the high-contrast highlights, and what the volumes mean to the sound
// players of both front ends.
#pragma once

#include <cstdint>

namespace vostral {

struct TOptions {
    // Volumes in steps of a hundredth of the players' full level.
    static constexpr std::int32_t MaxVolume = 100;
    static constexpr std::int32_t VolumeStep = 10; // a key press or a slider's page moves this far

    std::int32_t MusicVolume = MaxVolume;
    std::int32_t EffectsVolume = MaxVolume;
    // Silent, the volumes kept for when the sound comes back.
    bool Muted = false;
    // The window fills the screen (the page cannot start so: a browser lets a page fill the
    // screen only at a gesture of the player's).
    bool FullScreen = false;
    // The captures, the capturers and the stage targets marked by shape as well as by colour.
    bool HighContrast = false;
    // The store holds options or the player changed one: they are written back. Until then the
    // file stays as an older version writes it.
    bool Kept = false;

    friend constexpr bool operator==(const TOptions&, const TOptions&) = default;
};

// A volume as the store may hold it (a hand-edited file): within 0 to the full level.
constexpr std::int32_t ClampVolume(std::int32_t volume) {
    return volume < 0 ? 0 : volume > TOptions::MaxVolume ? TOptions::MaxVolume : volume;
}

// The share of its full level that a player sounds at: 0 when muted.
constexpr double Gain(std::int32_t volume, bool muted) {
    return muted ? 0.0 : static_cast<double>(ClampVolume(volume)) / TOptions::MaxVolume;
}
constexpr double MusicGain(const TOptions& options) {
    return Gain(options.MusicVolume, options.Muted);
}
constexpr double EffectsGain(const TOptions& options) {
    return Gain(options.EffectsVolume, options.Muted);
}

} // namespace vostral
