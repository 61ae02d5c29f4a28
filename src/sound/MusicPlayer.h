// The player of the background tune, on SDL2_mixer's music stream. A MIDI file is played
// through the General MIDI soundfont that TSoundPlayers finds.
#pragma once

#include <string>

struct _Mix_Music;

namespace vostral {

class TMusicPlayer {
public:
    enum class TMode { Closed, Stopped, Playing, Paused };

    explicit TMusicPlayer(std::string fileName) : FileName(std::move(fileName)) {}
    ~TMusicPlayer() { Close(); }
    TMusicPlayer(const TMusicPlayer&) = delete;
    TMusicPlayer& operator=(const TMusicPlayer&) = delete;

    // Loads the file; the mixer must be open. A player that fails is switched off for good.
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
    bool Usable() const { return IsEnabled && Music != nullptr; }

    _Mix_Music* Music = nullptr;
    bool IsEnabled = true;
    std::string Reason;
};

} // namespace vostral
