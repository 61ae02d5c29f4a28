// vostral-tune-loop: the game's background tune as the browser edition plays it, one round that
// loops whole, rendered and looped as the desktop game renders and loops it, at the level the
// desktop plays it.
//
// usage: vostral-tune-loop RATE TARGET MIDI-FILE SOUNDFONT...
// writes the round as a WAV file TARGET and prints its length in seconds.
#include "AudioDevice.h"
#include "TuneRender.h"
#include "TuneRequest.h"

#include <cstdio>

int main(int argc, char** argv) {
    using namespace vostral;
    std::string why;
    auto request = ReadTuneRequest(argc, argv, why);
    if (!request) return TuneRequestFailed(argc, argv, why);
    const auto tune = RenderTune(request->Rate, std::move(request->Midi), request->SoundFonts, why);
    if (!tune) return TuneRequestFailed(argc, argv, std::string(argv[3]) + ": " + why);
    // At the level the desktop plays it.
    auto round = WholeRoundLoop(*tune);
    for (auto& sample : round)
        sample = static_cast<std::int16_t>(sample * TAudioDevice::MusicLevel);
    const std::uint32_t frames = tune->Loop.Length;
    if (!WriteTuneFile(request->Folder, request->Name, request->Rate, round, {0, frames}, why))
        return TuneRequestFailed(argc, argv, std::string(argv[2]) + ": " + why);
    std::printf("%.6f\n", double(frames) / request->Rate);
    return 0;
}
