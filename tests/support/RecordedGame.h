// A whole game recorded as a replay: a scripted player on the virtual clock who turns, moves
// and drops pairs at a steady rhythm until the board fills. Shared by the tests of watching a
// replay in the engine and in the window.
#pragma once

#include "FakeHost.h"
#include "Game.h"
#include "GameView.h"
#include "Replay.h"
#include "ReplayPlayer.h"
#include "VirtualKeys.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace vostral::test {

struct TRecordedGame {
    std::vector<std::uint8_t> File;
    std::uint64_t FinalHash = 0;
    TWallClock Started;
};

// The moment of play, in ticks, at which the scripted player takes a pause if asked to.
inline constexpr int PauseTick = 200;

// From the given first stage (0: normal mode), with a pause of pauseMs (none if 0) at PauseTick,
// the name given to a table row after the game (none if empty), and the assists turned on
// once the game is under way (TAssist bits; none if 0).
inline TRecordedGame RecordScriptedGame(int startStage = 0, std::int64_t pauseMs = 0,
                                        std::string_view tableName = {},
                                        std::uint32_t assists = 0) {
    constexpr std::array keys{VirtualKey::Left, VirtualKey::Up,   VirtualKey::Right,
                              VirtualKey::X,    VirtualKey::Left, VirtualKey::Down};
    TFakeHost host;
    host.ClockMs = 1'700'000'000'123;
    const auto game = std::make_unique<TGame>(host);
    const auto recorder = std::make_unique<TReplayRecorder>();
    game->SetRecorder(recorder.get());
    const TWallClock started = host.WallClock();
    if (startStage != 0) game->Command(TCommand::Stage, startStage);
    game->Command(TCommand::Start);
    if (assists != 0) game->Command(TCommand::Assists, static_cast<int>(assists));
    for (int i = 0; i < 20'000 && game->View().State() != gsWaiting; ++i) {
        host.ClockMs += game->View().Timer().Interval;
        game->Command(TCommand::Tick);
        if (i == PauseTick && pauseMs > 0) {
            game->Command(TCommand::Pause);
            host.ClockMs += pauseMs;
            game->Command(TCommand::Pause);
        }
        if (i % 7 == 0) {
            const int key = keys[static_cast<std::size_t>(i / 7) % keys.size()];
            game->Command(TCommand::KeyDown, key);
            game->Command(TCommand::KeyUp, key);
        }
    }
    game->SetRecorder(nullptr);
    if (!tableName.empty()) recorder->TableName(tableName);
    TRecordedGame recorded;
    recorded.File.resize(TReplayFormat::MaxFileBytes);
    recorded.File.resize(recorder->WriteFile(SummaryOf(*game), recorded.File));
    recorded.FinalHash = ViewHash(game->View());
    recorded.Started = started;
    return recorded;
}

} // namespace vostral::test
