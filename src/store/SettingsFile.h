// The game's settings in the store file at a path: what the window and vostral-sim both do
// when they start, close, or see the high-score record change. Each call reads the file, changes
// what it has to and writes it back in one piece; each raises ERegistryException when the file
// cannot be read or written.
#pragma once

#include "HiScore.h"
#include "Settings.h"

#include <string>

namespace vostral {

// Every setting, as LoadSettings reads it; no file at path is a first start.
void LoadSettingsFile(const std::string& path, TSettings& settings, THiScore& hiScore);

// Every setting, as SaveSettings writes it.
void SaveSettingsFile(const std::string& path, const TSettings& settings, const THiScore& hiScore);

// Only the record: it is kept the moment it changes.
void SaveHiScoreFile(const std::string& path, const THiScore& hiScore);

} // namespace vostral
