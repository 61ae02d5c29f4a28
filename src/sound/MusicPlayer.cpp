#include "MusicPlayer.h"

#include "MidiFileCheck.h"

#include <SDL_mixer.h>

namespace vostral {

void TMusicPlayer::Open() {
    if (!IsEnabled || Music != nullptr) return;
    if (Mix_QuerySpec(nullptr, nullptr, nullptr) == 0) {
        IsEnabled = false;
        Reason = "no audio device";
        return;
    }
    Music = Mix_LoadMUS(FileName.c_str());
    if (Music == nullptr) {
        IsEnabled = false;
        Reason = FileName + ": " + Mix_GetError();
        return;
    }
    std::string why;
    if (Mix_GetMusicType(Music) == MUS_MID && !IsWellFormedMidiFile(FileName, why)) {
        Close();
        IsEnabled = false;
        Reason = FileName + ": " + why;
    }
}

void TMusicPlayer::Close() {
    if (Music == nullptr) return;
    Mix_FreeMusic(Music); // stops it first if it plays
    Music = nullptr;
}

void TMusicPlayer::Play() {
    // The mixer goes round the tune by itself, without a seam. Starting it again from outside
    // would leave a gap: the MIDI synthesiser reports the end only seconds after the last note.
    constexpr int Forever = -1;
    if (Usable()) Mix_PlayMusic(Music, Forever);
}

void TMusicPlayer::Stop() {
    if (Usable()) Mix_HaltMusic();
}

void TMusicPlayer::Pause() {
    if (Usable()) Mix_PauseMusic();
}

void TMusicPlayer::Resume() {
    if (Usable()) Mix_ResumeMusic();
}

TMusicPlayer::TMode TMusicPlayer::Mode() const {
    if (!Usable()) return TMode::Closed;
    // The mixer counts a paused tune as playing, and keeps its paused flag after a stop.
    if (Mix_PlayingMusic() == 0) return TMode::Stopped;
    return Mix_PausedMusic() != 0 ? TMode::Paused : TMode::Playing;
}

} // namespace vostral
