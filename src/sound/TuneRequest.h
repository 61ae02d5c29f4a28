// What the tune's build and cache helpers are asked on their command line: RATE TARGET
// MIDI-FILE SOUNDFONT..., the tune to render at the rate into the file TARGET.
#pragma once

#include "CacheFolder.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vostral {

struct TTuneRequest {
    int Rate = 0;
    TCacheFolder Folder; // the target's folder
    std::string Name;    // the target's name in it
    std::vector<std::uint8_t> Midi;
    std::vector<std::string> SoundFonts;
};

// The request the arguments make, its MIDI file read and checked and its target's folder
// opened (checked again here: it may have changed since the caller looked); none, and why,
// if they make none.
std::optional<TTuneRequest> ReadTuneRequest(int argc, char** argv, std::string& why);

// Says why the program failed, under its name, and returns its exit status: 2 if it was given
// too few arguments to be asked anything, 1 otherwise.
int TuneRequestFailed(int argc, char** argv, const std::string& why);

} // namespace vostral
