// The engine's host wherever there is no window: the simulator, the tests and the benchmarks.
// Time passes only when its owner moves ClockMs; the wall clock and the monotonic clock are
// the same count of milliseconds since the Unix epoch, so a game driven by it comes out the
// same on every machine. Everything else the engine asks of its host does nothing here; a
// host that watches something overrides it.
#pragma once

#include "GameHost.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace vostral {

class TVirtualClockHost : public TGameHost {
public:
    static constexpr std::int64_t StartMs = 1'000'000'000; // 1000000 s, Unix time

    virtual ~TVirtualClockHost() = default;

    std::int64_t ClockMs = StartMs;

    TWallClock WallClock() override;
    std::int64_t MonotonicMs() override { return ClockMs; }
    void DrawBoard() override {}
    void ShowMessage(const TMessage&) override {}
    // No dialog: the name is empty, as after a cancel with no name confirmed before.
    std::string EnterName(const TMessage&) override { return {}; }
    void PlaySound(TSound) override {}
    void KeepMusicAlive() override {}
    void StopMusic() override {}
    void PauseResumeMusic() override {}
    void HiScoreChanged(THiScore& /*record*/) override {}
};

} // namespace vostral
