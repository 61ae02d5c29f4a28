// A damaged MIDI file can lock up SDL2_mixer's MIDI synthesiser (FluidSynth 2.3) inside the
// audio thread, and with it every later call into the mixer: a truncated file does it. The
// music player therefore reads a MIDI file through once before it hands it to the synthesiser.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vostral {

// Reads the file into bytes, if it can be read and is a Standard MIDI File whose every chunk
// and event is complete; if not, why.
bool ReadMidiFile(const std::string& path, std::vector<std::uint8_t>& bytes, std::string& why);

} // namespace vostral
