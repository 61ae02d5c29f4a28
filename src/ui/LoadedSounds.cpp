#include "LoadedSounds.h"

#include <dlfcn.h>

namespace vostral {

void TLoadedSounds::Open(const std::string& folder) {
    if (Tried) return;
    Tried = true;
    const std::string path = folder + '/' + SoundModuleFile;
    // Never closed: SDL and FluidSynth keep threads and exit handlers of their own, which must
    // not outlive their code. Local: the module's symbols resolve nothing of the program's.
    void* module = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
    if (!module) {
        const char* why = dlerror();
        LoadError = "cannot load the sound module: " + std::string(why ? why : path);
        return;
    }
    const auto make = reinterpret_cast<TMakeSoundPlayers>(dlsym(module, SoundModuleEntry));
    if (!make) {
        LoadError =
            "the sound module " + path + " is not this game's (it has no " + SoundModuleEntry + ")";
        return;
    }
    Players.reset(make(SoundPlayersInterface));
    if (!Players) {
        LoadError = "the sound module " + path + " was built for another version of the game";
        return;
    }
    Players->SetGains(MusicGain, EffectsGain);
    Players->Open();
}

void TLoadedSounds::SetGains(double music, double effects) {
    MusicGain = music;
    EffectsGain = effects;
    if (Players) Players->SetGains(music, effects);
}

void TLoadedSounds::PlaySound(TSound sound) {
    if (Players) Players->PlaySound(sound);
}

void TLoadedSounds::KeepMusicAlive() {
    if (Players) Players->KeepMusicAlive();
}

void TLoadedSounds::StopMusic() {
    if (Players) Players->StopMusic();
}

void TLoadedSounds::PauseResumeMusic() {
    if (Players) Players->PauseResumeMusic();
}

} // namespace vostral
