// Renders the background tune once, as the synthesiser would play it round and round, into
// the file it is then played from (TTuneFile).
#pragma once

#include "TuneFile.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace vostral {

struct TRenderedTune {
    std::vector<std::int16_t> Stereo; // interleaved frames, up to the end of the loop
    TTuneLoop Loop;
};

// Where the tune rendered round and round, with its second round starting at frame second
// and its third at frame third, closes into a loop best.
TTuneLoop FindLoop(const std::vector<std::int16_t>& stereo, std::size_t second, std::size_t third);

// The tune's first round and its repeating part. The synthesiser plays the tune round and
// round; the notes still sounding when a round ends carry on into the next, so the repeating
// part starts where the first round sounds most like the second.
std::optional<TRenderedTune> RenderTune(int sampleRate, std::vector<std::uint8_t> midi,
                                        const std::vector<std::string>& soundFonts,
                                        std::string& why);

// The tune's repeating part as one round that loops whole, for a player that can only go back
// to a file's start: from the second round's start, the notes of the first round still sounding
// over it, on to where the loop closes, then the first round's rest up to the second round.
std::vector<std::int16_t> WholeRoundLoop(const TRenderedTune& tune);

// RenderTune into the folder's file name, written whole or not at all.
bool RenderTuneFile(const TCacheFolder& folder, const std::string& name, int sampleRate,
                    std::vector<std::uint8_t> midi, const std::vector<std::string>& soundFonts,
                    std::string& why);

} // namespace vostral
