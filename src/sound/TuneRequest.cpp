/*
 * Turns the command line into a TTuneRequest, checking the cheap arguments before it opens the
 * target's folder and reads the MIDI file, and reports a failure as a message and an exit status.
 */
#include "TuneRequest.h"

#include "MidiFileCheck.h"

#include <cstdlib>
#include <filesystem>
#include <iostream>

namespace vostral {
namespace {

constexpr int RequestArguments = 5; // the program, the rate, the target, the MIDI file, a font

// The name the program was started by, if it was given one.
std::string ProgramName(char** argv) {
    return argv[0] ? std::filesystem::path(argv[0]).filename().string() : "vostral-tune";
}

} // namespace

std::optional<TTuneRequest> ReadTuneRequest(int argc, char** argv, std::string& why) {
    if (argc < RequestArguments) {
        why = "usage: " + ProgramName(argv) + " RATE TARGET MIDI-FILE SOUNDFONT...";
        return std::nullopt;
    }
    // Text that is no number gives 0, which the range below refuses.
    const int rate = std::atoi(argv[1]);
    if (rate < 8000 || rate > 192000) {
        why = std::string(argv[1]) + ": not a sample rate";
        return std::nullopt;
    }
    std::error_code error;
    // Made absolute so that a bare name such as tune.wav has a parent folder to open, the working
    // one. A path ending in a slash has no file name and is refused.
    const auto target = std::filesystem::absolute(argv[2], error);
    if (error || !target.has_filename()) {
        why = std::string(argv[2]) + ": not a file's name";
        return std::nullopt;
    }
    auto folder = TCacheFolder::Open(target.parent_path(), why);
    if (!folder) return std::nullopt;
    const std::string midiPath = argv[3];
    std::vector<std::uint8_t> midi;
    if (!ReadMidiFile(midiPath, midi, why)) {
        why = midiPath + ": " + why;
        return std::nullopt;
    }
    // The folder is moved, not copied, so its descriptor keeps a single owner.
    return TTuneRequest{rate, std::move(*folder), target.filename().string(), std::move(midi),
                        std::vector<std::string>(argv + 4, argv + argc)};
}

int TuneRequestFailed(int argc, char** argv, const std::string& why) {
    std::cerr << ProgramName(argv) << ": " << why << "\n";
    return argc < RequestArguments ? 2 : 1;
}

} // namespace vostral
