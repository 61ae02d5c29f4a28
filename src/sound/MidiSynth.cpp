#include "MidiSynth.h"

#include <fluidsynth.h>

#include <algorithm>

namespace vostral {

struct TMidiSynth::TParts {
    fluid_settings_t* Settings = nullptr;
    fluid_synth_t* Synth = nullptr;
    fluid_player_t* Player = nullptr;
    std::vector<std::uint8_t> Midi;

    ~TParts() {
        if (Player != nullptr) delete_fluid_player(Player);
        if (Synth != nullptr) delete_fluid_synth(Synth);
        if (Settings != nullptr) delete_fluid_settings(Settings);
    }
};

std::unique_ptr<TMidiSynth> TMidiSynth::Create(int sampleRate, std::vector<std::uint8_t> midi,
                                               const std::vector<std::string>& soundFonts,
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
    // One soundfont that fails does not stop the others; none at all is found out below.
    for (const std::string& font : soundFonts)
        fluid_synth_sfload(parts->Synth, font.c_str(), 1);
    if (fluid_synth_sfcount(parts->Synth) == 0) {
        why = "no General MIDI soundfont";
        for (std::size_t i = 0; i < soundFonts.size(); ++i)
            why += (i == 0 ? " in " : ", ") + soundFonts[i];
        return nullptr;
    }
    return std::unique_ptr<TMidiSynth>(new TMidiSynth(std::move(parts)));
}

TMidiSynth::TMidiSynth(std::unique_ptr<TParts> parts) : Parts(std::move(parts)) {}

TMidiSynth::~TMidiSynth() = default;

bool TMidiSynth::Start(int rounds) {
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
    fluid_player_set_loop(Parts->Player, rounds);
    return fluid_player_play(Parts->Player) == FLUID_OK;
}

bool TMidiSynth::Ended() const {
    return Parts->Player == nullptr ||
           fluid_player_get_status(Parts->Player) != FLUID_PLAYER_PLAYING;
}

int TMidiSynth::CurrentTick() const {
    return Parts->Player == nullptr ? 0 : fluid_player_get_current_tick(Parts->Player);
}

void TMidiSynth::Render(std::int16_t* frames, int count, int channels) {
    for (int done = 0; done < count; done += BlockFrames) {
        const int part = std::min(BlockFrames, count - done);
        fluid_synth_write_float(Parts->Synth, part, Left.data(), 0, 1, Right.data(), 0, 1);
        for (std::size_t i = 0; i < std::size_t(part); ++i) {
            Stereo[2 * i] = SampleFromFloat(Left[i]);
            Stereo[2 * i + 1] = SampleFromFloat(Right[i]);
        }
        CopyStereoFrames(Stereo.data(), part, frames + std::ptrdiff_t(done) * channels, channels);
    }
}

} // namespace vostral
