// Saving to a store file that other windows of the game may have open at the same time. Each
// save takes the store's lock, reads the record the file holds now and merges it with the
// record held in memory (MergeHiScores), so that no window's rows are lost; the merged record
// is written and becomes the one held. The other settings are the saving window's own.
#pragma once

#include "HiScore.h"
#include "Settings.h"

#include <string>

namespace vostral {

// SaveSettings on the file at path, hiScore merged first. Raises ERegistryException if the
// file cannot be locked, read (a damaged file is left as it is) or written.
void SaveSettingsShared(const std::string& path, const TSettings& settings, THiScore& hiScore);

// SaveHiScore on the file at path, hiScore merged first; raises as SaveSettingsShared.
void SaveHiScoreShared(const std::string& path, THiScore& hiScore);

// At start: removes what saves that were killed half-way left behind (their temporary
// files), unless another window is saving right now. Never raises; returns how many it removed.
int TidyStore(const std::string& path);

} // namespace vostral
