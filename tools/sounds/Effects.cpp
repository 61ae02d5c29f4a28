#include "Effects.h"

#include <cmath>
#include <cstdint>
#include <numbers>

namespace vostral::sounds {
namespace {

constexpr double TwoPi = 2 * std::numbers::pi;

double Seconds(std::size_t sample) {
    return static_cast<double>(sample) / SampleRate;
}

std::size_t SampleCount(double seconds) {
    return static_cast<std::size_t>(seconds * SampleRate);
}

// White noise from a fixed seed, so that every build writes the same files.
class TNoise {
public:
    double Next() {
        State = State * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>(State >> 11) / static_cast<double>(1ULL << 53) * 2 - 1;
    }

private:
    std::uint64_t State = 0x5EED;
};

// A struck resonance: a sine that sets in within attack seconds and dies away with the time
// constant decay.
double Strike(double t, double frequency, double attack, double decay) {
    return std::sin(TwoPi * frequency * t) * (1 - std::exp(-t / attack)) * std::exp(-t / decay);
}

} // namespace

TSamples SynthesiseJama() {
    TSamples samples(SampleCount(0.7));
    TNoise noise;
    double phase = 0;
    double lowPassed = 0;
    const double lowPass = 1 - std::exp(-TwoPi * 240 / SampleRate);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double t = Seconds(i);
        // The body: a drum-like drop in pitch from 130 Hz to 55 Hz within the first 0.1 s.
        const double frequency = 55 + 75 * std::exp(-t / 0.05);
        phase += TwoPi * frequency / SampleRate;
        const double body = std::sin(phase) * (1 - std::exp(-t / 0.003)) * std::exp(-t / 0.2);
        const double rumble = 0.5 * Strike(t, 42, 0.01, 0.3);
        // The impact: a burst of dull noise, and the knock of wood on wood.
        lowPassed += lowPass * (noise.Next() - lowPassed);
        const double impact = 2.2 * lowPassed * std::exp(-t / 0.03);
        const double knock = 0.3 * Strike(t, 190, 0.001, 0.035);
        // Soft saturation makes it sound heavier than a clean sine.
        samples[i] = std::tanh(1.8 * (body + rumble + impact + knock));
    }
    Normalise(samples, 0.9, 0.02);
    return samples;
}

TSamples SynthesiseTori() {
    struct TPartial {
        double Ratio, Amplitude, Decay;
    };
    // A small bell: slightly stretched partials that fade faster the higher they are.
    static constexpr TPartial Partials[] = {
        {1.0, 1.0, 0.42}, {2.0, 0.35, 0.22}, {3.01, 0.16, 0.11}, {4.23, 0.08, 0.06}};
    struct TNote {
        double Start, Frequency, Loudness;
    };
    // E6, then B6 a moment later: a rising fifth that sounds like a reward.
    static constexpr TNote Notes[] = {{0.0, 1318.51, 0.8}, {0.075, 1975.53, 1.0}};

    TSamples samples(SampleCount(0.9));
    for (std::size_t i = 0; i < samples.size(); ++i) {
        double sum = 0;
        for (const auto& note : Notes) {
            const double t = Seconds(i) - note.Start;
            if (t < 0) continue;
            for (const auto& partial : Partials)
                sum += note.Loudness * partial.Amplitude *
                       Strike(t, note.Frequency * partial.Ratio, 0.0015, partial.Decay);
        }
        samples[i] = sum;
    }
    Normalise(samples, 0.8, 0.05);
    return samples;
}

TSamples SynthesiseOchi() {
    struct TMode {
        double Frequency, Amplitude, Decay;
    };
    // The resonances of a hard wooden piece set down on a wooden board: short and bright.
    static constexpr TMode Modes[] = {
        {640, 0.6, 0.02}, {1480, 1.0, 0.012}, {2950, 0.5, 0.007}, {4300, 0.25, 0.004}};

    TSamples samples(SampleCount(0.09));
    TNoise noise;
    double previous = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const double t = Seconds(i);
        double sum = 0;
        for (const auto& mode : Modes)
            sum += mode.Amplitude * Strike(t, mode.Frequency, 0.0003, mode.Decay);
        // The contact itself: a high-passed tick of noise, over within two milliseconds.
        const double white = noise.Next();
        sum += 0.8 * (white - previous) * std::exp(-t / 0.0008);
        previous = white;
        samples[i] = sum;
    }
    Normalise(samples, 0.75, 0.01);
    return samples;
}

} // namespace vostral::sounds
