// The kept replays as the player chooses among them, in the window's list and the page's
// alike: a table row's by its table, place, score and name (and the mark of a run played with
// an assist), a last game's by its age.
#pragma once

#include "HiScore.h"
#include "Render.h"
#include "ReplayShelf.h"

#include <span>
#include <string>
#include <vector>

namespace vostral {

struct TKeptReplayLabel {
    std::string Label;   // in the player's language
    std::string File;    // its name on the shelf
    std::string RowName; // a row's: the row's name, for a replay that gives none
};

// The labels of kept (TReplayShelf::List of record), in its order.
std::vector<TKeptReplayLabel> KeptReplayLabels(std::span<const TKeptReplay> kept,
                                               const THiScore& record,
                                               const TTranslator& translator);

} // namespace vostral
