// The player of the background tune, a MIDI file, on SDL2_mixer's music stream. The tune is
// synthesised by a TMidiSynth of its own, which the mixer asks for each buffer it mixes; the
// player's calls only set what that synthesiser does next, so the game's thread never waits
// for the audio thread.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

namespace vostral {

class TMidiSynth;

class TMusicPlayer {
public:
    enum class TMode { Closed, Stopped, Playing, Paused };

    explicit TMusicPlayer(std::string fileName);
    ~TMusicPlayer();
    TMusicPlayer(const TMusicPlayer&) = delete;
    TMusicPlayer& operator=(const TMusicPlayer&) = delete;

    // Reads the file and loads the soundfonts; the mixer must be open. A player that fails is
    // switched off for good.
    void Open();
    void Close();

    // Each of these does nothing on a player that is switched off or not open, and ignores
    // what the mixer reports.
    void Play(); // from the start, and round again at the end, for ever
    void Stop();
    void Pause();
    void Resume();

    TMode Mode() const;
    bool Enabled() const { return IsEnabled; }
    // Why the player was switched off, for whoever looks into a silent game.
    const std::string& Error() const { return Reason; }

    const std::string FileName;

private:
    enum class TRun { Stopped, Playing, Paused };

    bool Usable() const { return IsEnabled && Synth != nullptr; }
    // The mixer's music hook, on the audio thread.
    static void Mix(void* player, std::uint8_t* stream, int length);

    std::unique_ptr<TMidiSynth> Synth;
    int Channels = 2;
    std::atomic<TRun> Run{TRun::Stopped};
    std::atomic<bool> Restart{false}; // the audio thread starts the tune from the beginning
    std::atomic<bool> RanOut{false};  // the synthesiser's MIDI player has stopped by itself
    bool IsEnabled = true;
    std::string Reason;
};

} // namespace vostral
