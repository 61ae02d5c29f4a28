/*
 * Opens the device and its players, then passes each start of a sound through the silence watch,
 * so that a resting audio thread lets go of the mixer's lock first. Stopping, pausing and setting
 * levels go straight to the players. The tune's mode decides whether a request plays it, resumes
 * it or does nothing.
 */
#include "Sound.h"

namespace vostral {

void TSoundPlayers::Open() {
    // Set even if the device failed to open, so a later call does not try again.
    if (Device) return;
    Device.emplace();
    mpBgm.Open();
    mpJama.Open();
    mpTori.Open();
    mpOchi.Open();
    if (Device->IsOpen()) Watch.emplace([this] { return Sounding(); });
}

// Runs on the watch's thread. A paused tune does not count, so the device may rest during a pause.
bool TSoundPlayers::Sounding() const {
    return mpBgm.Mode() == TMusicPlayer::TMode::Playing || mpJama.Playing() || mpTori.Playing() ||
           mpOchi.Playing();
}

void TSoundPlayers::StartSound(const std::function<void()>& start) {
    if (Watch)
        Watch->StartSound(start);
    else
        start();
}

void TSoundPlayers::SetGains(double music, double effects) {
    mpBgm.SetGain(music);
    for (TEffectPlayer* effect : {&mpJama, &mpTori, &mpOchi})
        effect->SetGain(effects);
}

void TSoundPlayers::PlaySound(TSound sound) {
    if (mpOchi.Volume() == 0) return; // the effects share one level
    switch (sound) {
    case TSound::Ochi:
        StartSound([this] { mpOchi.Play(); });
        break;
    case TSound::Tori:
        StartSound([this] { mpTori.Play(); });
        break;
    case TSound::Jama:
        StartSound([this] { mpJama.Play(); });
        break;
    }
}

void TSoundPlayers::KeepMusicAlive() {
    switch (mpBgm.Mode()) {
    case TMusicPlayer::TMode::Stopped:
        // Play may leave the tune stopped while its rendering runs; the next call then tries
        // again.
        StartSound([this] { mpBgm.Play(); });
        break;
    case TMusicPlayer::TMode::Paused:
        StartSound([this] { mpBgm.Resume(); });
        break;
    case TMusicPlayer::TMode::Closed:
    case TMusicPlayer::TMode::Playing:
        break;
    }
}

void TSoundPlayers::WaitForTune() {
    // Taking the rendered tune on hooks it into the mixer, which needs the device awake.
    StartSound([this] { mpBgm.WaitForRendering(); });
}

void TSoundPlayers::StopMusic() {
    // Needs no waking: it only sets an atomic the audio thread reads.
    mpBgm.Stop();
}

void TSoundPlayers::PauseResumeMusic() {
    switch (mpBgm.Mode()) {
    case TMusicPlayer::TMode::Playing:
        mpBgm.Pause();
        break;
    case TMusicPlayer::TMode::Paused:
        StartSound([this] { mpBgm.Resume(); });
        break;
    case TMusicPlayer::TMode::Closed:
    case TMusicPlayer::TMode::Stopped:
        break;
    }
}

} // namespace vostral
