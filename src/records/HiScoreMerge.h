// Two windows of the game may be open on the same settings at once, each holding the record
// as it read it. Before one writes its record, it merges it with the record the store holds
// now, so that neither window's rows are lost.
#pragma once

#include "HiScore.h"

namespace vostral {

// The record that keeps both: in each table the union of the rows of held and stored (a row
// that both hold, with the same score, time, date and name, counts once), ranked exactly as the
// entry rule (PlaceRun) would have placed them, and cut to ten rows: by the table's own order
// (score, highest first, or seconds, lowest first), and of two equal results the one entered
// later above the other, so that a run that ties a row and pushed it out of a window's table
// stays in the saved table at the place its name dialog announced. The merge never moves a row
// of held, the record of the window that saves now, below a stored row of the same result when
// the held row is unsaved (THiScore::Unsaved): that run was entered, and its place announced,
// after everything the store holds, even when its date is earlier. Each record's rows keep
// their order among themselves; a held row already saved and a stored row of the same result
// go by their dates, the newer above the older, and at the same date held's above stored's.
// MaxStage is the larger of the two; the day's games' table keeps the better row of each day
// (MergeDailyTables).
THiScore MergeHiScores(const THiScore& held, const THiScore& stored);

} // namespace vostral
