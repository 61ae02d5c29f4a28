#include "MusicPlayer.h"

#include "MidiFileCheck.h"
#include "MidiSynth.h"
#include "TuneFile.h"

#include <SDL_mixer.h>

#include <algorithm>

#include <iostream>

namespace vostral {
namespace {

int CollectSoundFont(const char* path, void* fonts) {
    static_cast<std::vector<std::string>*>(fonts)->emplace_back(path);
    return 1;
}

// The General MIDI soundfonts the mixer knows of, in its order.
std::vector<std::string> MixerSoundFonts() {
    std::vector<std::string> fonts;
    Mix_EachSoundFont(CollectSoundFont, &fonts);
    return fonts;
}

} // namespace

TMusicPlayer::TMusicPlayer(std::string fileName) : FileName(std::move(fileName)) {}

TMusicPlayer::~TMusicPlayer() {
    Close();
}

void TMusicPlayer::SwitchOff(const std::string& why) {
    IsEnabled = false;
    Reason = why;
    UpdateAvailable();
}

void TMusicPlayer::Open() {
    if (!IsEnabled || Usable()) return;
    Uint16 format = 0;
    if (Mix_QuerySpec(&Rate, &format, &Channels) == 0) return SwitchOff("no audio device");
    if (format != AUDIO_S16SYS) return SwitchOff("the audio device takes no 16-bit samples");
    std::string why;
    if (!ReadMidiFile(FileName, Midi, why)) return SwitchOff(FileName + ": " + why);
    SoundFonts = MixerSoundFonts();

    if (!RendererChosen) Renderer = TuneRendererBeside();
    if (Renderer) UseCache();
    // Until the rendering is there, and without one, the tune is synthesised as it plays.
    if (Source == nullptr) UseSynthesiser();
}

void TMusicPlayer::UseCache() {
    const auto folder = TuneCacheFolder();
    if (!folder) return;
    Cache = TCacheFolder::Open(*folder, CacheReason);
    if (!Cache) {
        std::cerr << "vostral: the tune's cache is not used (" << CacheReason
                  << "); the tune is synthesised as it plays\n";
        return;
    }
    CacheName = TuneCacheName(Midi, SoundFonts, Rate);
    CachePath = Cache->Path() / CacheName;
    std::string why;
    if (auto tune = TTuneFile::Open(*Cache, CacheName, Rate, why)) {
        Install(std::move(tune), TOrigin::File);
        return;
    }
    std::error_code error;
    const auto midiPath = std::filesystem::absolute(FileName, error);
    Rendering = TTuneRendering::Start(*Renderer, midiPath, CachePath, Rate, SoundFonts, why);
    UpdateAvailable();
}

void TMusicPlayer::UseSynthesiser() {
    std::string why;
    auto synth = TMidiSynth::Create(Rate, Midi, SoundFonts, why);
    if (synth)
        Install(std::move(synth), TOrigin::Synthesiser);
    else if (!Rendering) // a rendering under way may still bring the tune
        SwitchOff(FileName + ": " + why);
}

void TMusicPlayer::Install(std::unique_ptr<TTuneSource> source, TOrigin origin) {
    // The mixer changes its hook under the audio thread's lock: once unhooked, the source in
    // use is no longer played and can go. The audio thread only ever sees a complete source.
    if (Mix_GetMusicHookData() == this) Mix_HookMusic(nullptr, nullptr);
    Source = std::move(source);
    SourceOrigin = origin;
    UpdateAvailable();
    Mix_HookMusic(&TMusicPlayer::Mix, this);
}

bool TMusicPlayer::TakeRendering(bool wait) {
    if (!Rendering) return Source != nullptr;
    const auto state = wait ? Rendering->Wait() : Rendering->Poll();
    if (state == TTuneRendering::TState::Running) return Source != nullptr;
    Rendering.reset();
    std::string why;
    std::unique_ptr<TTuneFile> tune;
    if (state == TTuneRendering::TState::Done) tune = TTuneFile::Open(*Cache, CacheName, Rate, why);
    if (tune)
        Install(std::move(tune), TOrigin::File);
    else if (Source == nullptr)
        UseSynthesiser();
    UpdateAvailable();
    return Source != nullptr;
}

void TMusicPlayer::WaitForRendering() {
    TakeRendering(true);
}

void TMusicPlayer::Close() {
    if (Source == nullptr) return;
    // The mixer takes the audio thread's lock to change its hook: past it, the source is no
    // longer in use.
    if (Mix_GetMusicHookData() == this) Mix_HookMusic(nullptr, nullptr);
    Source.reset();
    SourceOrigin = TOrigin::None;
    UpdateAvailable();
    Run = TRun::Stopped;
}

void TMusicPlayer::Mix(void* player, std::uint8_t* stream, int length) {
    auto& self = *static_cast<TMusicPlayer*>(player);
    if (self.Restart.exchange(false)) self.RanOut = !self.Source->Start();
    // The mixer has filled the stream with silence; a stopped or paused tune leaves it so, and
    // its source stands still.
    if (self.Run != TRun::Playing || self.RanOut) return;
    const int frames = length / int(sizeof(std::int16_t)) / self.Channels;
    auto* const samples = reinterpret_cast<std::int16_t*>(stream);
    self.Source->Render(samples, frames, self.Channels);
    // The tune goes on at any volume, silent too, so that it is where it would be when the
    // sound comes back.
    if (const double level = self.Level; level < 1.0)
        for (int i = 0; i < frames * self.Channels; ++i)
            samples[i] = static_cast<std::int16_t>(samples[i] * level);
    if (self.Source->Ended()) self.RanOut = true;
}

void TMusicPlayer::SetGain(double gain) {
    Level = std::clamp(gain, 0.0, 1.0);
}

void TMusicPlayer::Play() {
    if (!Usable() || !TakeRendering(false)) return;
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

TMusicPlayer::TOrigin TMusicPlayer::Origin() const {
    if (Source != nullptr) return SourceOrigin;
    return Rendering ? TOrigin::Rendering : TOrigin::None;
}

} // namespace vostral
