// A damaged MIDI file can lock up SDL2_mixer's MIDI synthesiser (FluidSynth 2.3) inside the
// audio thread, and with it every later call into the mixer: a truncated file does it. The
// music player therefore reads a MIDI file through once before it hands it to the mixer.
#pragma once

#include <string>

namespace vostral {

// Whether the file is a Standard MIDI File whose every chunk and event is complete; if not,
// why.
bool IsWellFormedMidiFile(const std::string& path, std::string& why);

} // namespace vostral
