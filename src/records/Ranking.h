// Where a finished run enters a top-ten table. The normal-mode table (0) is ranked by score,
// highest first; the stage-mode table (1) by whole seconds, lowest first. A run goes below
// every strictly better row and above every row it equals or beats, so an equal result ranks
// above the older row.
#pragma once

#include "HiScore.h"

#include <cstdint>

namespace vostral {

// Finds the place of a run in table (0 or 1) and moves the rows from that place on down by
// one; the old tenth row falls out. Returns the place 0..9, or THiScore::Rows when all ten
// rows are better and nothing moved.
int PlaceRun(THiScore& record, int table, std::int32_t point, std::int32_t seconds);

// Fills the score, date and time of a row, marks it unsaved and forgets its full name; the name
// is written on its own (TShiftJisCodec, KeepFullName).
void WriteRow(THiScore& record, int table, int place, std::int32_t point, double date,
              std::int32_t seconds);

} // namespace vostral
