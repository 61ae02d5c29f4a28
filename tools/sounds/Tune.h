// "Vostral.mid", the background tune: a loop of 32 bars at 126 beats a minute (61 seconds) on
// General MIDI instruments: shakuhachi melody over koto, bass, strings and taiko, with light
// percussion.
#pragma once

#include "Midi.h"

#include <vector>

namespace vostral::sounds {

constexpr int TicksPerQuarter = 480;

std::vector<TMidiTrack> ComposeTune();

} // namespace vostral::sounds
