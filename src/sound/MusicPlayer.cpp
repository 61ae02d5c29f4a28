#include "MusicPlayer.h"

#include "MidiFileCheck.h"
#include "MidiSynth.h"

#include <SDL_mixer.h>

#include <fstream>
#include <iterator>
#include <vector>

namespace vostral {

TMusicPlayer::TMusicPlayer(std::string fileName) : FileName(std::move(fileName)) {}

TMusicPlayer::~TMusicPlayer() {
    Close();
}

void TMusicPlayer::Open() {
    if (!IsEnabled || Synth != nullptr) return;
    int rate = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&rate, &format, &Channels) == 0) {
        IsEnabled = false;
        Reason = "no audio device";
        return;
    }
    if (format != AUDIO_S16SYS) {
        IsEnabled = false;
        Reason = "the audio device takes no 16-bit samples";
        return;
    }
    std::ifstream file(FileName, std::ios::binary);
    if (!file) {
        IsEnabled = false;
        Reason = FileName + ": cannot be read";
        return;
    }
    std::vector<std::uint8_t> midi{std::istreambuf_iterator<char>(file),
                                   std::istreambuf_iterator<char>()};
    std::string why;
    if (!IsWellFormedMidiFile(FileName, why) ||
        !(Synth = TMidiSynth::Create(rate, std::move(midi), why))) {
        IsEnabled = false;
        Reason = FileName + ": " + why;
        return;
    }
    Mix_HookMusic(&TMusicPlayer::Mix, this);
}

void TMusicPlayer::Close() {
    if (Synth == nullptr) return;
    // The mixer takes the audio thread's lock to change its hook: past it, the synthesiser is
    // no longer in use.
    if (Mix_GetMusicHookData() == this) Mix_HookMusic(nullptr, nullptr);
    Synth.reset();
    Run = TRun::Stopped;
}

void TMusicPlayer::Mix(void* player, std::uint8_t* stream, int length) {
    auto& self = *static_cast<TMusicPlayer*>(player);
    if (self.Restart.exchange(false)) self.RanOut = !self.Synth->Start();
    // The mixer has filled the stream with silence; a stopped or paused tune leaves it so, and
    // its synthesiser stands still.
    if (self.Run != TRun::Playing || self.RanOut) return;
    const int frames = length / int(sizeof(std::int16_t)) / self.Channels;
    self.Synth->Render(reinterpret_cast<std::int16_t*>(stream), frames, self.Channels);
    if (self.Synth->Ended()) self.RanOut = true;
}

void TMusicPlayer::Play() {
    if (!Usable()) return;
    RanOut = false;
    Run = TRun::Playing;
    Restart = true;
}

void TMusicPlayer::Stop() {
    if (Usable()) Run = TRun::Stopped;
}

void TMusicPlayer::Pause() {
    TRun playing = TRun::Playing;
    if (Usable()) Run.compare_exchange_strong(playing, TRun::Paused);
}

void TMusicPlayer::Resume() {
    TRun paused = TRun::Paused;
    if (Usable()) Run.compare_exchange_strong(paused, TRun::Playing);
}

TMusicPlayer::TMode TMusicPlayer::Mode() const {
    if (!Usable()) return TMode::Closed;
    switch (Run.load()) {
    case TRun::Stopped:
        break;
    case TRun::Paused:
        return TMode::Paused;
    case TRun::Playing:
        return RanOut && !Restart ? TMode::Stopped : TMode::Playing;
    }
    return TMode::Stopped;
}

} // namespace vostral
