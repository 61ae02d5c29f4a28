// The rendered tunes kept between runs, in the player's cache folder: one file per version of
// the tune, named after what it is made from, so that a player's own Vostral.mid, another
// soundfont or another sound card's rate each get their own. The rendering runs in a helper
// program of its own (vostral-tune, beside the game's program), so that the game never holds
// the synthesiser in memory for long: until it is done the game synthesises the tune itself.
#pragma once

#include "CacheFolder.h"

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace vostral {

// $XDG_CACHE_HOME/vostral, or ~/.cache/vostral; none without a home.
std::optional<std::filesystem::path> TuneCacheFolder();

// The file name for the tune rendered from these MIDI bytes with these soundfonts at this
// rate. The soundfonts count by path, size and time of change.
std::string TuneCacheName(const std::vector<std::uint8_t>& midi,
                          const std::vector<std::string>& soundFonts, int sampleRate);

// Removes the folder's other rendered tunes, and the temporary files of renderings that were
// killed midway; never anything outside the folder.
void TidyTuneCache(const TCacheFolder& folder, const std::string& keep);

// The helper program beside the running program; none if it is not there.
std::optional<std::filesystem::path> TuneRendererBeside();

// A rendering under way in the helper program.
class TTuneRendering {
public:
    // Starts the helper: it renders the MIDI file at the rate with the soundfonts into target.
    // Null, and why, if it cannot be started.
    static std::optional<TTuneRendering> Start(const std::filesystem::path& renderer,
                                               const std::filesystem::path& midi,
                                               const std::filesystem::path& target, int sampleRate,
                                               const std::vector<std::string>& soundFonts,
                                               std::string& why);
    enum class TState { Running, Done, Failed };
    // Looks without waiting; once finished the answer stays.
    TState Poll();
    // Waits for it to finish.
    TState Wait();

private:
    explicit TTuneRendering(pid_t child) : Child(child) {}
    TState Finish(int status);
    pid_t Child;
    TState State = TState::Running;
};

} // namespace vostral
