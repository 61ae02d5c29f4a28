// A host for engine unit tests: the virtual clock, and a record of what the engine asked.
#pragma once

#include "VirtualClockHost.h"

#include <string>
#include <vector>

namespace vostral::test {

class TFakeHost final : public TVirtualClockHost {
public:
    int Frames = 0;
    int MusicKeptAlive = 0;
    int MusicStopped = 0;
    int MusicToggled = 0;
    int HiScoreSaves = 0;
    std::vector<std::string> Messages; // "caption | text"
    std::vector<TSound> Sounds;
    std::vector<std::string> NameTitles;
    std::string NameAnswer;

    void DrawBoard() override { ++Frames; }
    void ShowMessage(std::string_view caption, std::string_view text) override {
        Messages.push_back(std::string(caption) + " | " + std::string(text));
    }
    std::string EnterName(std::string_view title) override {
        NameTitles.emplace_back(title);
        return NameAnswer;
    }
    void PlaySound(TSound sound) override { Sounds.push_back(sound); }
    void KeepMusicAlive() override { ++MusicKeptAlive; }
    void StopMusic() override { ++MusicStopped; }
    void PauseResumeMusic() override { ++MusicToggled; }
    void HiScoreChanged(THiScore& /*record*/) override { ++HiScoreSaves; }
};

} // namespace vostral::test
