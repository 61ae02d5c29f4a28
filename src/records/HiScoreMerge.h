// Two windows of the game may be open on the same settings at once, each holding the record
// as it read it. Before one writes its record, it merges it with the record the store holds
// now, so that neither window's rows are lost.
#pragma once

#include "HiScore.h"

namespace vostral {

// The record that keeps both: in each table the union of the rows of held and stored (a row
// that both hold, with the same score, time, date and name, counts once), ranked by the
// table's own order (score, highest first, or seconds, lowest first) and cut to ten rows.
// Each record's rows keep their order among themselves; of two equal results from different
// records the older row stays above, and at the same date too the stored one. MaxStage is the
// larger of the two.
THiScore MergeHiScores(const THiScore& held, const THiScore& stored);

} // namespace vostral
