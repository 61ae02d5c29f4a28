// The game's sound as a module of its own (vostral-sound.so, beside the program). The window
// loads it once the board's first frame is on the screen, so that SDL2_mixer, FluidSynth and
// the libraries that only they need are neither loaded nor linked before the window shows.
#pragma once

#include "GameHost.h"

#include <string>

namespace vostral {

// The sound players as the window uses them: TSoundPlayers, seen through the module's door.
class ISoundPlayers {
public:
    virtual ~ISoundPlayers() = default;
    virtual void Open() = 0;
    virtual void PlaySound(TSound sound) = 0;
    virtual void KeepMusicAlive() = 0;
    virtual void StopMusic() = 0;
    virtual void PauseResumeMusic() = 0;
    // The tune's and the effects' shares of their full levels, 0 to 1 (Options.h's gains): at
    // once, and kept for players that open later.
    virtual void SetGains(double music, double effects) = 0;
    virtual std::string DeviceError() const = 0;
};

inline constexpr const char* SoundModuleFile = "vostral-sound.so";
// The module's one exported function: makes the players, closed, for the caller to own; or
// null when the caller names another interface (a module left from another build of the game,
// whose players would not answer these calls). The interface's name carries a number, raised
// with any change to ISoundPlayers.
inline constexpr const char* SoundModuleEntry = "VostralMakeSoundPlayers";
inline constexpr const char* SoundPlayersInterface = "vostral.ISoundPlayers/2";
using TMakeSoundPlayers = ISoundPlayers* (*)(const char* wanted);

} // namespace vostral
