// Sound effects are synthesised as samples from -1 to 1 and stored as WAV files: PCM, one
// channel, 16 bits, 44100 samples a second, the format the game's mixer plays without
// conversion of rate.
#pragma once

#include <filesystem>
#include <vector>

namespace vostral::sounds {

constexpr int SampleRate = 44100;

using TSamples = std::vector<double>;

// Scales the samples so that the loudest one reaches peak, and fades the last milliseconds
// out so that the sound ends without a click.
void Normalise(TSamples& samples, double peak, double fadeOutSeconds);

// Throws std::runtime_error when the file cannot be written.
void WriteWaveFile(const std::filesystem::path& path, const TSamples& samples);

} // namespace vostral::sounds
