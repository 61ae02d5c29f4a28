// A box or dialog the game asks its front end for: which one, and its arguments, never its
// words. Each front end renders it in the player's language (Render.h). A value of fixed size:
// the game builds one without touching the heap.
#pragma once

#include "DailyTable.h"
#include "HiScoreTable.h"
#include "RunFigures.h"

#include <cstdint>

namespace vostral {

enum class TMessageId : std::uint8_t {
    GameOver,         // Number: the score of the game (or stage) just over; Figures: the run's
    StageCleared,     // Number: the stage just cleared; the next one follows
    LastStageCleared, // the tenth stage, on a run that did not start at the first
    HiScoreTable,     // Mode: 0 the normal-mode table, 1 the stage-mode table; Rows; NewRow
    FirstPlace,       // the name dialog for the top row
    Place,            // the name dialog; Number: the place, 2 to 10
    DailyTable,       // the day's games; Daily; NewRow
};

struct TMessage {
    TMessageId Id = TMessageId::GameOver;
    std::int64_t Number = 0;
    int Mode = 0;
    THiScoreTableRows Rows{};
    int NewRow = -1; // the row the run just over entered (0 the top), marked; -1 for none
    TDailyTable Daily{};
    TRunFigures Figures{};
};

} // namespace vostral
