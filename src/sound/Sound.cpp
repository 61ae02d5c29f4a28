#include "Sound.h"

namespace vostral {

void TSoundPlayers::Open() {
    if (Device) return;
    Device.emplace();
    mpBgm.Open();
    mpJama.Open();
    mpTori.Open();
    mpOchi.Open();
}

void TSoundPlayers::PlaySound(TSound sound) {
    switch (sound) {
    case TSound::Ochi:
        mpOchi.Play();
        break;
    case TSound::Tori:
        mpTori.Play();
        break;
    case TSound::Jama:
        mpJama.Play();
        break;
    }
}

void TSoundPlayers::KeepMusicAlive() {
    switch (mpBgm.Mode()) {
    case TMusicPlayer::TMode::Stopped:
        mpBgm.Play();
        break;
    case TMusicPlayer::TMode::Paused:
        mpBgm.Resume();
        break;
    case TMusicPlayer::TMode::Closed:
    case TMusicPlayer::TMode::Playing:
        break;
    }
}

void TSoundPlayers::StopMusic() {
    mpBgm.Stop();
}

void TSoundPlayers::PauseResumeMusic() {
    switch (mpBgm.Mode()) {
    case TMusicPlayer::TMode::Playing:
        mpBgm.Pause();
        break;
    case TMusicPlayer::TMode::Paused:
        mpBgm.Resume();
        break;
    case TMusicPlayer::TMode::Closed:
    case TMusicPlayer::TMode::Stopped:
        break;
    }
}

} // namespace vostral
