#include "TuneRender.h"

#include "MidiSynth.h"

#include <algorithm>

namespace vostral {
namespace {

// The synthesiser's MIDI player moves on once per block of this many frames, so a round
// begins on a block's first frame.
constexpr int PlayerBlock = 64;

// Half the width of the stretch of sound compared around a place where the loop may close.
constexpr std::size_t Reach = 32;
// Rounds are never quite the same, the synthesiser adding its voices up in another order; where
// they differ by eight steps of a sample or less (some 70 dB below full scale, 40 below the
// tune at its quietest) the seam cannot be heard, and the first such place keeps the file short.
constexpr std::int64_t Alike = 64 * 2 * (2 * Reach);

} // namespace

TTuneLoop FindLoop(const std::vector<std::int16_t>& stereo, std::size_t second, std::size_t third) {
    // The loop plays frames [start, start + second) and goes back: the place where the first
    // round and the second, one round apart, sound most alike. The notes of the first round
    // still sounding into the second make them differ at first, and the synthesiser's MIDI
    // player keeps time to the millisecond, so a note may fall a block apart from one round to
    // the next.
    const std::size_t span = std::min(second, third - second);
    if (span <= 2 * Reach) return {0, std::uint32_t(second)};
    const auto difference = [&](std::size_t frame) {
        std::int64_t sum = 0;
        for (std::size_t side = 0; side < 2; ++side) {
            const std::int64_t step =
                std::int64_t(stereo[2 * frame + side]) - stereo[2 * (frame + second) + side];
            sum += step * step;
        }
        return sum;
    };
    std::int64_t window = 0;
    for (std::size_t frame = 0; frame < 2 * Reach; ++frame)
        window += difference(frame);
    std::int64_t best = window;
    std::size_t start = Reach;
    for (std::size_t frame = Reach + 1; frame + Reach < span && best > Alike; ++frame) {
        window += difference(frame + Reach - 1) - difference(frame - Reach - 1);
        if (window < best) {
            best = window;
            start = frame;
        }
    }
    return {std::uint32_t(start), std::uint32_t(second)};
}

std::optional<TRenderedTune> RenderTune(int sampleRate, std::vector<std::uint8_t> midi,
                                        const std::vector<std::string>& soundFonts,
                                        std::string& why) {
    auto synth = TMidiSynth::Create(sampleRate, std::move(midi), soundFonts, why);
    if (!synth) return std::nullopt;
    if (!synth->Start(TMidiSynth::Forever)) {
        why = "FluidSynth cannot play it";
        return std::nullopt;
    }
    // Render block by block until the tune has gone round twice: the second round starts
    // where the first one did, the third where the second one did.
    TRenderedTune tune;
    const std::size_t longest = std::size_t(2) * LongestRoundSeconds * std::size_t(sampleRate);
    std::size_t rounds[2] = {};
    int found = 0;
    int tick = synth->CurrentTick();
    for (std::size_t frame = 0; found < 2; frame += PlayerBlock) {
        if (frame >= longest || synth->Ended()) {
            why = synth->Ended() ? "FluidSynth stopped playing it"
                                 : "a round lasts longer than " +
                                       std::to_string(LongestRoundSeconds) + " seconds";
            return std::nullopt;
        }
        tune.Stereo.resize((frame + PlayerBlock) * 2);
        synth->Render(tune.Stereo.data() + frame * 2, PlayerBlock, 2);
        const int now = synth->CurrentTick();
        if (now < tick) rounds[found++] = frame;
        tick = now;
    }
    tune.Loop = FindLoop(tune.Stereo, rounds[0], rounds[1]);
    tune.Stereo.resize((std::size_t(tune.Loop.Start) + tune.Loop.Length) * 2);
    return tune;
}

std::vector<std::int16_t> WholeRoundLoop(const TRenderedTune& tune) {
    const auto at = [&](std::size_t frame) {
        return tune.Stereo.begin() + std::ptrdiff_t(2 * frame);
    };
    std::vector<std::int16_t> round(at(tune.Loop.Length),
                                    at(std::size_t(tune.Loop.Start) + tune.Loop.Length));
    round.insert(round.end(), at(tune.Loop.Start), at(tune.Loop.Length));
    return round;
}

bool RenderTuneFile(const TCacheFolder& folder, const std::string& name, int sampleRate,
                    std::vector<std::uint8_t> midi, const std::vector<std::string>& soundFonts,
                    std::string& why) {
    auto tune = RenderTune(sampleRate, std::move(midi), soundFonts, why);
    return tune && WriteTuneFile(folder, name, sampleRate, tune->Stereo, tune->Loop, why);
}

} // namespace vostral
