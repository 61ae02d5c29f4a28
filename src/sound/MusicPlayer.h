// The player of the background tune, a MIDI file, on SDL2_mixer's music stream. The tune is
// rendered once into the player's cache by the helper program (TuneCache.h) and played from
// that file; until the rendering is there, and where it cannot be made, a synthesiser of the
// player's own plays it live, and the file takes over the next time the tune starts. The
// mixer asks the source for each buffer it mixes; the player's calls only set what the source
// does next, so the game's thread never waits for the audio thread.
#pragma once

#include "TuneCache.h"
#include "TuneSource.h"

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vostral {

class TMusicPlayer {
public:
    enum class TMode { Closed, Stopped, Playing, Paused };
    // Where the tune comes from: nowhere yet, the rendering under way (when the synthesiser
    // cannot play it meanwhile), the rendered file, or the synthesiser.
    enum class TOrigin { None, Rendering, File, Synthesiser };

    explicit TMusicPlayer(std::string fileName);
    ~TMusicPlayer();
    TMusicPlayer(const TMusicPlayer&) = delete;
    TMusicPlayer& operator=(const TMusicPlayer&) = delete;

    // Reads the file and finds its rendering in the cache, or starts the rendering; the mixer
    // must be open. A player that fails is switched off for good.
    void Open();
    void Close();

    // Each of these does nothing on a player that is switched off or not open, and ignores
    // what the mixer reports. Play takes on a rendering that has finished since the tune last
    // started. Were nothing but the rendering to come, Play does nothing until it is there:
    // the game asks again on each tick of play.
    void Play(); // from the start, and round again at the end, for ever
    void Stop();
    void Pause();
    void Resume();

    // The share of its full level the tune sounds at, from 0 to 1, from the next buffer the
    // mixer asks for; kept for a player opened later.
    void SetGain(double gain);
    double Gain() const { return Level; }

    TMode Mode() const;
    TOrigin Origin() const;
    bool Enabled() const { return IsEnabled; }
    // Why the player was switched off, for whoever looks into a silent game.
    const std::string& Error() const { return Reason; }
    // The rendered file in use or being made.
    const std::filesystem::path& CacheFile() const { return CachePath; }
    // Whether a rendering was started and is not taken on yet.
    bool RenderingPending() const { return Rendering.has_value(); }
    // Why the cache is not used, when its folder is not one to trust; also said on standard
    // error, once.
    const std::string& CacheError() const { return CacheReason; }

    // The helper program that renders the tune, instead of the one beside the running program;
    // none plays the tune on the synthesiser. Before Open.
    void UseRenderer(std::optional<std::filesystem::path> renderer) {
        Renderer = std::move(renderer);
        RendererChosen = true;
    }
    // Waits for a rendering under way to finish, and takes it on (for tests and tools). Like
    // Play, it hooks the tune into the mixer, so a resting device must be woken first.
    void WaitForRendering();

    const std::string FileName;

private:
    enum class TRun { Stopped, Playing, Paused };

    // Read by the silence watch's thread too, hence kept apart from the source itself.
    bool Usable() const { return Available; }
    void UpdateAvailable() { Available = IsEnabled && (Source != nullptr || Rendering); }
    // Takes on the finished rendering, or the synthesiser if it failed; false while it runs.
    bool TakeRendering(bool wait);
    // Takes the rendering from the cache, or starts it, when the cache can be trusted.
    void UseCache();
    void UseSynthesiser();
    void Install(std::unique_ptr<TTuneSource> source, TOrigin origin);
    void SwitchOff(const std::string& why);
    // The mixer's music hook, on the audio thread.
    static void Mix(void* player, std::uint8_t* stream, int length);

    std::unique_ptr<TTuneSource> Source;
    TOrigin SourceOrigin = TOrigin::None;
    std::optional<TTuneRendering> Rendering;
    std::optional<std::filesystem::path> Renderer;
    bool RendererChosen = false;
    std::optional<TCacheFolder> Cache;
    std::string CacheName;
    std::filesystem::path CachePath;
    std::string CacheReason;
    std::vector<std::uint8_t> Midi; // kept for the synthesiser, should the rendering fail
    std::vector<std::string> SoundFonts;
    int Rate = 0;
    int Channels = 2;
    std::atomic<TRun> Run{TRun::Stopped};
    std::atomic<bool> Restart{false}; // the audio thread starts the tune from the beginning
    std::atomic<bool> RanOut{false};  // the source has stopped by itself
    bool IsEnabled = true;
    std::atomic<bool> Available{false};
    std::atomic<double> Level{1.0}; // read by the audio thread
    std::string Reason;
};

} // namespace vostral
