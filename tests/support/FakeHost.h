// A host for engine unit tests: the virtual clock, and a record of what the engine asked.
#pragma once

#include "Render.h"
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
    std::vector<std::string> Messages; // "caption | text", in Japanese
    std::vector<TSound> Sounds;
    std::vector<std::string> NameTitles;
    std::string NameAnswer;
    // The highest stage the store holds, as another window unlocked it: a save merges it in.
    int StoredMaxStage = 0;

    void DrawBoard() override { ++Frames; }
    void ShowMessage(const TMessage& message) override {
        const TRenderedMessage shown = RenderMessage(message, TTranslator{});
        Messages.push_back(shown.Caption + " | " + shown.Text);
    }
    std::string EnterName(const TMessage& title) override {
        NameTitles.push_back(RenderMessage(title, TTranslator{}).Caption);
        return NameAnswer;
    }
    void PlaySound(TSound sound) override { Sounds.push_back(sound); }
    void KeepMusicAlive() override { ++MusicKeptAlive; }
    void StopMusic() override { ++MusicStopped; }
    void PauseResumeMusic() override { ++MusicToggled; }
    // The figures of every run the game said had ended, in turn.
    std::vector<TRunFigures> RunsEnded;
    void RunEnded(const TRunFigures& figures) override { RunsEnded.push_back(figures); }
    void HiScoreChanged(THiScore& record) override {
        ++HiScoreSaves;
        if (record.MaxStage < StoredMaxStage) record.MaxStage = StoredMaxStage;
    }
};

} // namespace vostral::test
