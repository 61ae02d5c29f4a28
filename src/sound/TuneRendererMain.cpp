// vostral-tune: renders the game's background tune into the player's cache, for the game to
// play from there. The game starts it when the tune it needs is not there yet.
//
// usage: vostral-tune RATE TARGET MIDI-FILE SOUNDFONT...
#include "MidiFileCheck.h"
#include "TuneCache.h"
#include "TuneRender.h"

#include <unistd.h>

#include <cstdlib>
#include <iostream>

int main(int argc, char** argv) {
    using namespace vostral;
    if (argc < 5) {
        std::cerr << "usage: vostral-tune RATE TARGET MIDI-FILE SOUNDFONT...\n";
        return 2;
    }
    // The game plays on while its tune is being rendered: it comes first. Failing that, the
    // rendering runs at the game's own priority.
    [[maybe_unused]] const int priority = nice(10);
    const int rate = std::atoi(argv[1]);
    const std::filesystem::path target = argv[2];
    const std::string midiPath = argv[3];
    const std::vector<std::string> soundFonts(argv + 4, argv + argc);
    const auto fail = [](const std::string& why) {
        std::cerr << "vostral-tune: " << why << "\n";
        return 1;
    };
    if (rate < 8000 || rate > 192000) return fail(std::string(argv[1]) + ": not a sample rate");
    std::string why;
    // The folder is checked again here: it may have changed since the game looked.
    const auto folder = TCacheFolder::Open(target.parent_path(), why);
    if (!folder) return fail(why);
    const std::string name = target.filename().string();
    std::vector<std::uint8_t> midi;
    if (!ReadMidiFile(midiPath, midi, why)) return fail(midiPath + ": " + why);
    if (!RenderTuneFile(*folder, name, rate, std::move(midi), soundFonts, why))
        return fail(midiPath + ": " + why);
    TidyTuneCache(*folder, name);
    return 0;
}
