// The game's settings in the store file at a path: what the window and vostral-sim both do
// when they start, close, or see the high-score record change. Each call reads the file, changes
// what it has to and writes it back in one piece; each raises ERegistryException when the file
// cannot be locked, read or written (a damaged file is left as it is).
//
// Other windows of the game may have the same file open. Every save takes the store's lock,
// reads the record the file holds now and merges it with the record held in memory
// (MergeHiScores), so that no window's rows are lost; the merged record is written and becomes
// the one held, none of its rows unsaved any more. The other settings are the saving window's
// own.
//
// When another program keeps the lock past the patience (a window that hangs in its save,
// or a hostile hand), the record is not lost: it is kept in a pending file beside the store,
// "<store>.pending-XXXXXX", written safely as the store is, and the save raises ELockBusy
// saying where. Every load merges the pending records in, and the next save of any window
// merges them into the store and removes them.
#pragma once

#include "HiScore.h"
#include "Settings.h"
#include "StoreLock.h"

#include <chrono>
#include <string>

namespace vostral {

// Every setting, as LoadSettings reads it, with the pending records merged in; no file at path
// is a first start.
void LoadSettingsFile(const std::string& path, TSettings& settings, THiScore& hiScore);

// Every setting, as SaveSettings writes it, hiScore merged with the file's first.
void SaveSettingsFile(const std::string& path, const TSettings& settings, THiScore& hiScore,
                      std::chrono::milliseconds patience = TStoreLock::Patience);

// Only the record, merged with the file's first: it is kept the moment it changes.
void SaveHiScoreFile(const std::string& path, THiScore& hiScore,
                     std::chrono::milliseconds patience = TStoreLock::Patience);

// Only the options, under the store's lock: the player's change is kept at once.
void SaveOptionsFile(const std::string& path, const TOptions& options,
                     std::chrono::milliseconds patience = TStoreLock::Patience);

// Keeps at once, under the store's lock, that the lesson was offered (SaveLessonOffered).
void SaveLessonOfferedFile(const std::string& path,
                           std::chrono::milliseconds patience = TStoreLock::Patience);

// Only the handling values (Settings.h), under the store's lock: kept the moment the player
// changes them. Raises ERegistryException (ELockBusy past the patience) when they cannot be.
void SaveHandlingFile(const std::string& path, const THandlingSettings& handling,
                      std::chrono::milliseconds patience = TStoreLock::Patience);

// The statistics the file holds (Settings.h); none for no file.
TStatistics ReadStatisticsFile(const std::string& path);

// Adds more to the statistics the file holds, under the store's lock, and returns the sum
// written; raises ERegistryException (ELockBusy past the patience) and writes nothing when
// the file cannot be locked, read or written.
TStatistics AddStatisticsFile(const std::string& path, const TStatistics& more,
                              std::chrono::milliseconds patience = TStoreLock::Patience);

// At start: removes what saves that were killed half-way left behind (their temporary
// files), unless another window is saving right now. Never raises; returns how many it removed.
int TidyStore(const std::string& path);

} // namespace vostral
