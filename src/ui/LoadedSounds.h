// The window's sound: the players from the sound module, loaded from the program's folder when
// they are first opened. Without the module (not built, not installed, damaged) the game plays
// without sound and ModuleError() says why; every call is then a quiet no-op.
#pragma once

#include "SoundModule.h"

#include <memory>
#include <string>

namespace vostral {

class TLoadedSounds {
public:
    // Loads the module from folder and opens the players, once; later calls do nothing.
    void Open(const std::string& folder);

    void PlaySound(TSound sound);
    void KeepMusicAlive();
    void StopMusic();
    void PauseResumeMusic();
    // The levels of the tune and the effects (Options.h's gains), kept for the players until
    // the module is there: the window sets them from its settings before it opens the sound.
    void SetGains(double music, double effects);
    double MusicGiven() const { return MusicGain; }
    double EffectsGiven() const { return EffectsGain; }

    // Why there is no sound at all, if so: the module could not be loaded, or it could not
    // open the audio device.
    const std::string& ModuleError() const { return LoadError; }
    std::string DeviceError() const { return Players ? Players->DeviceError() : std::string(); }

private:
    bool Tried = false;
    double MusicGain = 1.0;
    double EffectsGain = 1.0;
    std::string LoadError;
    std::unique_ptr<ISoundPlayers> Players;
};

} // namespace vostral
