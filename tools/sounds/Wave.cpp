/*
 * Scales synthesised samples in place and turns them into a WAV file. The file is built whole in
 * memory, header first, with its sizes worked out from the sample count. It then goes to disk in a
 * single write.
 */
#include "Wave.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>

namespace vostral::sounds {
namespace {

// Lowest byte first, whatever the machine's own order: 44100 (0xAC44) in 2 bytes becomes 44 AC.
void AppendLittleEndian(std::vector<char>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// The array of 5 is four characters and the closing NUL, which is left out.
void AppendTag(std::vector<char>& out, const char (&tag)[5]) {
    out.insert(out.end(), tag, tag + 4);
}

} // namespace

void Normalise(TSamples& samples, double peak, double fadeOutSeconds) {
    double loudest = 0;
    for (const double sample : samples)
        loudest = std::max(loudest, std::abs(sample));
    // Silence and an empty vector stop here; the scaling below would divide by zero.
    if (loudest == 0) return;
    for (double& sample : samples)
        sample *= peak / loudest;
    const auto fade =
        std::min(samples.size(), static_cast<std::size_t>(fadeOutSeconds * SampleRate));
    // Counts back from the end: with a fade of 4 the last samples are multiplied by 0.75, 0.5,
    // 0.25 and 0.
    for (std::size_t i = 0; i < fade; ++i)
        samples[samples.size() - 1 - i] *= static_cast<double>(i) / static_cast<double>(fade);
}

void WriteWaveFile(const std::filesystem::path& path, const TSamples& samples) {
    constexpr int Channels = 1;
    constexpr int BytesPerSample = 2;
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * BytesPerSample);

    std::vector<char> data;
    AppendTag(data, "RIFF");
    // The size counts what follows this field: 4 bytes of "WAVE", 24 of the format chunk, 8 of the
    // data chunk's header, then the samples.
    AppendLittleEndian(data, 36 + dataBytes, 4);
    AppendTag(data, "WAVE");
    AppendTag(data, "fmt ");
    AppendLittleEndian(data, 16, 4);
    AppendLittleEndian(data, 1, 2); // PCM
    AppendLittleEndian(data, Channels, 2);
    AppendLittleEndian(data, SampleRate, 4);
    AppendLittleEndian(data, SampleRate * Channels * BytesPerSample, 4);
    AppendLittleEndian(data, Channels * BytesPerSample, 2);
    AppendLittleEndian(data, 8 * BytesPerSample, 2);
    AppendTag(data, "data");
    AppendLittleEndian(data, dataBytes, 4);
    for (const double sample : samples) {
        // Clamped first, so that a sample beyond the range cannot wrap round to the other sign;
        // the results run from -32767 to 32767.
        const auto value =
            static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0, 1.0) * 32767));
        AppendLittleEndian(data, static_cast<std::uint16_t>(value), 2);
    }

    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(data.data(), static_cast<std::streamsize>(data.size()));
    // A failed opening also leaves the stream in error, so this one check covers opening, writing
    // and flushing.
    if (!file.flush()) throw std::runtime_error("cannot write " + path.string());
}

} // namespace vostral::sounds
