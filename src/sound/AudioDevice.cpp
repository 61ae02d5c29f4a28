#include "AudioDevice.h"

#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <SDL_mixer.h>

#include <filesystem>
#include <system_error>

namespace vostral {
namespace {

constexpr int BufferSamples = 1024; // 23 ms: effects start without a noticeable delay
// The tune plays a little below the effects, so that they stand out and the sum rarely clips.
constexpr int MusicVolume = MIX_MAX_VOLUME * 3 / 4;

// Debian's General MIDI soundfont packages register themselves here.
constexpr const char* DebianSoundFont = "/usr/share/sounds/sf2/default-GM.sf2";

// SDL2_mixer plays MIDI through the soundfonts named in SDL_SOUNDFONTS and otherwise guesses a
// path that the Debian packages do not use. A choice in the environment is left alone.
void ChooseSoundFont() {
    const char* chosen = SDL_getenv("SDL_SOUNDFONTS");
    if (chosen != nullptr && *chosen != '\0') return;
    std::error_code error;
    if (std::filesystem::exists(DebianSoundFont, error)) Mix_SetSoundFonts(DebianSoundFont);
}

} // namespace

TAudioDevice::TAudioDevice() {
    SDL_SetMainReady();
    // Qt handles the signals; SDL must not take Ctrl+C away from it.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Vostral");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Reason = SDL_GetError();
        return;
    }
    AudioStarted = true;
    ChooseSoundFont();
    if (Mix_OpenAudio(SampleRate, AUDIO_S16SYS, Channels, BufferSamples) != 0) {
        Reason = Mix_GetError();
        // Without a device SDL's audio would only keep a thread looking for one, waking up
        // every few seconds for the rest of the run.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        AudioStarted = false;
        return;
    }
    MixerOpen = true;
    Mix_AllocateChannels(EffectChannels);
    Mix_VolumeMusic(MusicVolume);
}

TAudioDevice::~TAudioDevice() {
    if (MixerOpen) Mix_CloseAudio();
    if (AudioStarted) {
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

} // namespace vostral
