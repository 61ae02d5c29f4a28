// The three sound effects, synthesised: each call gives the same samples.
#pragma once

#include "Wave.h"

namespace vostral::sounds {

// "Jama.wav": a heavy thud, the row of obstruction pieces that starts to drop.
TSamples SynthesiseJama();
// "Tori.wav": a bright two-note chime, pieces captured.
TSamples SynthesiseTori();
// "Ochi.wav": a short wooden click, a piece set down on the board.
TSamples SynthesiseOchi();

} // namespace vostral::sounds
