// vostral-sounds DIR   writes the game's tune and sound effects into DIR:
//                      Vostral.mid, Jama.wav, Tori.wav, Ochi.wav
#include "Effects.h"
#include "Tune.h"

#include <exception>
#include <filesystem>
#include <iostream>

int main(int argc, char** argv) {
    using namespace vostral::sounds;
    // Exit status 2 means wrong usage; 1 means a file or directory failed.
    if (argc != 2) {
        std::cerr << "usage: vostral-sounds DIR\n";
        return 2;
    }
    try {
        const std::filesystem::path dir = argv[1];
        // The directory must exist first, as opening a file for writing creates no parent
        // directories. An existing one is no error. If a later step throws, the files already
        // written stay.
        std::filesystem::create_directories(dir);
        WriteMidiFile(dir / "Vostral.mid", TicksPerQuarter, ComposeTune());
        WriteWaveFile(dir / "Jama.wav", SynthesiseJama());
        WriteWaveFile(dir / "Tori.wav", SynthesiseTori());
        WriteWaveFile(dir / "Ochi.wav", SynthesiseOchi());
    } catch (const std::exception& error) {
        std::cerr << "vostral-sounds: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
