// The game's sound: the background tune and three effects, each on a player of its own,
// through SDL2_mixer. Sound is optional: a player that cannot be opened is switched off for
// the rest of the run, and no missing file, missing device or device error ever reaches the
// player or stops the game.
#pragma once

#include "AudioDevice.h"
#include "EffectPlayer.h"
#include "GameHost.h"
#include "MusicPlayer.h"
#include "SilenceWatch.h"
#include "SoundModule.h"

#include <functional>
#include <optional>

namespace vostral {

class TSoundPlayers final : public ISoundPlayers {
    // Declared before the players: it is opened before them and closed after them.
    std::optional<TAudioDevice> Device;

public:
    // Opens the audio device, then the four players in this order, each on its own: one that
    // fails is switched off and the others go on. File names are relative to the current
    // directory. Called once, when the window is first shown; later calls do nothing.
    void Open() override;

    void PlaySound(TSound sound) override;
    // Starts the tune if it is not playing: when play begins, after a stop, or if the device
    // dropped it. A paused tune resumes where it stopped.
    void KeepMusicAlive() override;
    void StopMusic() override;
    // Waits until the tune's first rendering, if one is under way, has finished (for tests).
    void WaitForTune();
    // A playing tune pauses, a paused one resumes; a stopped one stays stopped.
    void PauseResumeMusic() override;
    // The tune's and the effects' levels; a silenced effect does not wake the device.
    void SetGains(double music, double effects) override;

    // Why there is no sound at all, when the device could not be opened.
    std::string DeviceError() const override { return Device ? Device->Error() : std::string(); }
    // Whether the device is mixing: while a sound plays, and for a moment after the last one
    // has ended (about TSilenceWatch::CheckInterval); then it rests.
    bool DeviceRunning() const { return Watch && !Watch->Resting(); }

    // Sounds start through the calls above, never on a player directly: a resting device holds
    // the mixer's lock until TSilenceWatch::StartSound wakes it.
    TMusicPlayer mpBgm{"Vostral.mid"};
    TEffectPlayer mpJama{"Jama.wav", 0};
    TEffectPlayer mpTori{"Tori.wav", 1};
    TEffectPlayer mpOchi{"Ochi.wav", 2};

private:
    bool Sounding() const;
    void StartSound(const std::function<void()>& start);

    // Declared after the players: it stops watching before they close.
    std::optional<TSilenceWatch> Watch;
};

} // namespace vostral
