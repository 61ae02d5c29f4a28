#include "MidiSynth.h"

#include <SDL_mixer.h>
#include <fluidsynth.h>

#include <algorithm>
#include <array>

namespace vostral {

struct TMidiSynth::TParts {
    fluid_settings_t* Settings = nullptr;
    fluid_synth_t* Synth = nullptr;
    fluid_player_t* Player = nullptr;
    std::vector<std::uint8_t> Midi;
    // Stereo frames for a device with another number of channels.
    std::array<std::int16_t, 2 * 512> Stereo{};

    ~TParts() {
        if (Player != nullptr) delete_fluid_player(Player);
        if (Synth != nullptr) delete_fluid_synth(Synth);
        if (Settings != nullptr) delete_fluid_settings(Settings);
    }
};

namespace {

int LoadSoundFont(const char* path, void* synth) {
    // One soundfont that fails does not stop the others; none at all is found out below.
    fluid_synth_sfload(static_cast<fluid_synth_t*>(synth), path, 1);
    return 1;
}

} // namespace

std::unique_ptr<TMidiSynth> TMidiSynth::Create(int sampleRate, std::vector<std::uint8_t> midi,
                                               std::string& why) {
    auto parts = std::make_unique<TParts>();
    parts->Midi = std::move(midi);
    parts->Settings = new_fluid_settings();
    if (parts->Settings == nullptr) {
        why = "FluidSynth could not be set up";
        return nullptr;
    }
    fluid_settings_t* settings = parts->Settings;
    fluid_settings_setnum(settings, "synth.sample-rate", sampleRate);
    fluid_settings_setnum(settings, "synth.gain", Gain);
    // Reverb and chorus run over every frame, and the tune is meant to sound dry and near.
    fluid_settings_setint(settings, "synth.reverb.active", 0);
    fluid_settings_setint(settings, "synth.chorus.active", 0);
    // Each voice holds its buffers whether it sounds or not; the game's tune needs at most 63
    // at once, and beyond the limit the quietest voice makes way for a new note.
    fluid_settings_setint(settings, "synth.polyphony", Voices);
    // The soundfont holds every General MIDI instrument; the tune uses a few of them.
    fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
    parts->Synth = new_fluid_synth(settings);
    if (parts->Synth == nullptr) {
        why = "FluidSynth could not be set up";
        return nullptr;
    }
    // The soundfonts' samples are recorded at about the pitch they play: the fourth-order
    // default costs a quarter more time for a difference few can hear.
    fluid_synth_set_interp_method(parts->Synth, -1, FLUID_INTERP_LINEAR);
    Mix_EachSoundFont(LoadSoundFont, parts->Synth);
    if (fluid_synth_sfcount(parts->Synth) == 0) {
        const char* fonts = Mix_GetSoundFonts();
        why = std::string("no General MIDI soundfont") + (fonts != nullptr ? " in " : "") +
              (fonts != nullptr ? fonts : "");
        return nullptr;
    }
    return std::unique_ptr<TMidiSynth>(new TMidiSynth(std::move(parts)));
}

TMidiSynth::TMidiSynth(std::unique_ptr<TParts> parts) : Parts(std::move(parts)) {}

TMidiSynth::~TMidiSynth() = default;

bool TMidiSynth::Start() {
    if (Parts->Player != nullptr) {
        fluid_player_stop(Parts->Player);
        delete_fluid_player(Parts->Player);
        Parts->Player = nullptr;
    }
    fluid_synth_all_sounds_off(Parts->Synth, -1);
    Parts->Player = new_fluid_player(Parts->Synth);
    if (Parts->Player == nullptr ||
        fluid_player_add_mem(Parts->Player, Parts->Midi.data(), Parts->Midi.size()) != FLUID_OK)
        return false;
    constexpr int Forever = -1;
    fluid_player_set_loop(Parts->Player, Forever);
    return fluid_player_play(Parts->Player) == FLUID_OK;
}

bool TMidiSynth::Ended() const {
    return Parts->Player == nullptr ||
           fluid_player_get_status(Parts->Player) != FLUID_PLAYER_PLAYING;
}

void TMidiSynth::Render(std::int16_t* frames, int count, int channels) {
    if (channels == 2) {
        fluid_synth_write_s16(Parts->Synth, count, frames, 0, 2, frames, 1, 2);
        return;
    }
    auto& stereo = Parts->Stereo;
    const int step = int(stereo.size() / 2);
    for (int done = 0; done < count; done += step) {
        const int part = std::min(step, count - done);
        fluid_synth_write_s16(Parts->Synth, part, stereo.data(), 0, 2, stereo.data(), 1, 2);
        std::int16_t* out = frames + std::ptrdiff_t(done) * channels;
        for (int i = 0; i < part; ++i, out += channels) {
            const int left = stereo[2 * std::size_t(i)], right = stereo[2 * std::size_t(i) + 1];
            if (channels == 1) {
                out[0] = std::int16_t((left + right) / 2);
            } else {
                out[0] = std::int16_t(left);
                out[1] = std::int16_t(right);
            }
        }
    }
}

} // namespace vostral
