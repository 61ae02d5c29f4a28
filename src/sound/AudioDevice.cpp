#include "AudioDevice.h"

#define SDL_MAIN_HANDLED
#include <SDL.h>
#include <SDL_mixer.h>

#include <dlfcn.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace vostral {
namespace {

constexpr int BufferSamples = 1024; // 23 ms: effects start without a noticeable delay
constexpr int MusicVolume = int(MIX_MAX_VOLUME * TAudioDevice::MusicLevel);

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

// ALSA writes its own lines to standard error when there is no sound card ("ALSA lib
// pcm.c:... Unknown PCM default", about ten of them); SDL's error says the same in one. SDL
// loads ALSA itself when it needs it: this loads the same library first and silences it.
extern "C" void IgnoreAlsaError(const char* /*file*/, int /*line*/, const char* /*function*/,
                                int /*error*/, const char* /*format*/, ...) {}

void SilenceAlsa() {
    using TErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
    using TSetErrorHandler = int (*)(TErrorHandler);
    // Kept loaded for the rest of the run, so the handler stays in place for SDL.
    void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (alsa == nullptr) return;
    // The usual cast of a looked-up symbol to the function it is.
    const auto setHandler =
        reinterpret_cast<TSetErrorHandler>(dlsym(alsa, "snd_lib_error_set_handler"));
    if (setHandler != nullptr) setHandler(IgnoreAlsaError);
}

// The sound server names the game's stream and shows the game's icon beside it in the
// desktop's mixer. PulseAudio's client library (also the one used with PipeWire) reads extra
// properties from PULSE_PROP when it connects; the variable is set only while the device opens,
// so programs the game starts later (the help page's browser) do not inherit it.
class TStreamIdentity {
public:
    TStreamIdentity() {
        const char* own = std::getenv("PULSE_PROP");
        if (own != nullptr) return; // the player's own choice stands
        setenv("PULSE_PROP", "application.icon_name=" VOSTRAL_APP_ID, 1);
        Set = true;
    }
    ~TStreamIdentity() {
        if (Set) unsetenv("PULSE_PROP");
    }
    TStreamIdentity(const TStreamIdentity&) = delete;
    TStreamIdentity& operator=(const TStreamIdentity&) = delete;

private:
    bool Set = false;
};

} // namespace

TAudioDevice::TAudioDevice() {
    SDL_SetMainReady();
    // Qt handles the signals; SDL must not take Ctrl+C away from it.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Vostral");
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_STREAM_NAME, "Vostral");
    SilenceAlsa();
    const TStreamIdentity identity;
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
