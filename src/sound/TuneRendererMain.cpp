// vostral-tune: renders the game's background tune into the player's cache, for the game to
// play from there. The game starts it when the tune it needs is not there yet.
//
// usage: vostral-tune RATE TARGET MIDI-FILE SOUNDFONT...
#include "TuneCache.h"
#include "TuneRender.h"
#include "TuneRequest.h"

#include <unistd.h>

int main(int argc, char** argv) {
    using namespace vostral;
    // The game plays on while its tune is being rendered: it comes first. Failing that, the
    // rendering runs at the game's own priority.
    [[maybe_unused]] const int priority = nice(10);
    std::string why;
    auto request = ReadTuneRequest(argc, argv, why);
    if (!request) return TuneRequestFailed(argc, argv, why);
    if (!RenderTuneFile(request->Folder, request->Name, request->Rate, std::move(request->Midi),
                        request->SoundFonts, why))
        return TuneRequestFailed(argc, argv, std::string(argv[3]) + ": " + why);
    TidyTuneCache(request->Folder, request->Name);
    return 0;
}
