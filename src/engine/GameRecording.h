// A front end's recording of its own games, as the window and the page both keep them: every
// game from its first start to its end. A game is begun by Start or by the day's game from the
// waiting state; before a Start the stage the menu has chosen is said first, so that the
// replay starts the same game from a first start. The recording closes where the game ends
// (stopped, over, its credits rolling): the ranking that follows depends on the player's
// tables, which a replay does not carry. A practice game (one taken over from a replay) never
// starts from the waiting state, so it is never recorded. Allocates nothing.
#pragma once

#include "Game.h"
#include "Replay.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace vostral {

class TGameRecording {
public:
    // Before command reaches game.
    void Before(TGame& game, TCommand command, int argument);
    // After the command: true once, when the recorded game has just ended and its replay file
    // is in File(). A game too long to record whole gives no file.
    bool After(TGame& game);
    std::span<const std::uint8_t> File() const { return {Ended.data(), EndedBytes}; }
    // The ended game's replay for the table row it entered: the name the player gave the row is
    // written after its last command, so that whoever watches the row's replay sees whose game
    // it was. Written once; later calls give the same file.
    std::span<const std::uint8_t> RowFile(std::string_view name);

    // A game that ended by being over (not stopped) is ranked next, in the normal (0) or the
    // stage mode's (1) table; the day's games have a table of their own, with no replays.
    struct TRankedRun {
        int Table = 0;
        std::int32_t Point = 0;
        std::int32_t Seconds = 0; // as the table keeps the time
    };
    // The ended game's run once its ranking is due, as the table keeps it; given once.
    std::optional<TRankedRun> TakeRankedRun(const TGame& game);

private:
    TReplayRecorder Recorder;
    bool Recording = false;
    bool Daily = false;
    bool RankingDue = false;
    bool Named = false;
    TReplaySummary Summary;
    std::array<std::uint8_t, TReplayFormat::MaxFileBytes> Ended{};
    std::size_t EndedBytes = 0;
};

} // namespace vostral
