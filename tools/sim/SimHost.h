// The host of a simulated game: a virtual clock that only moves when the scenario says so,
// modal boxes and sounds printed as lines, a name dialog answered by the scenario, and the
// high-score record kept in the store file that the scenario loaded.
#pragma once

#include "GameHost.h"
#include "HiScore.h"

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

namespace vostral::sim {

class TSimHost final : public TGameHost {
public:
    static constexpr std::int64_t StartMs = 1'000'000'000; // 1000000 s, Unix time

    explicit TSimHost(std::ostream& out) : Out(&out) {}

    void SetOutput(std::ostream& out) { Out = &out; }
    std::ostream& Output() { return *Out; }

    std::int64_t ClockMs = StartMs;
    // What the name dialog answers when it next opens; empty means cancel.
    std::optional<std::string> NextAnswer;
    int FramesDrawn = 0;
    // The record that HiScoreChanged keeps, and the store file last loaded (none before a
    // load): a changed record is written there at once, as the window writes its store, and
    // takes in the rows that the file gained meanwhile.
    THiScore* Record = nullptr;
    std::optional<std::string> StorePath;

    TWallClock WallClock() override;
    std::int64_t MonotonicMs() override { return ClockMs; }
    void DrawBoard() override { ++FramesDrawn; }
    void ShowMessage(std::string_view caption, std::string_view text) override;
    std::string EnterName(std::string_view title) override;
    void PlaySound(TSound sound) override;
    void KeepMusicAlive() override {}
    void StopMusic() override {}
    void PauseResumeMusic() override {}
    void HiScoreChanged() override;

private:
    std::ostream* Out;
    std::string LastConfirmed; // the dialog offers and keeps the last confirmed name
};

// Writes text with line feeds, tabs and backslashes escaped, so every event is one line.
void WriteEscaped(std::ostream& out, std::string_view text);

} // namespace vostral::sim
