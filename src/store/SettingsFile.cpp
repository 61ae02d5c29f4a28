#include "SettingsFile.h"

#include "FileStore.h"
#include "HiScoreMerge.h"
#include "RegistryFile.h"
#include "StoreLock.h"

#include <chrono>

namespace vostral {

namespace {

// Under the lock: the file's record now, merged into the one held.
void MergeStoredRecord(TRegistryFile& store, THiScore& hiScore) {
    THiScore stored{};
    if (ReadHiScore(store, stored)) hiScore = MergeHiScores(hiScore, stored);
}

} // namespace

void LoadSettingsFile(const std::string& path, TSettings& settings, THiScore& hiScore) {
    TRegistryFile store(path);
    LoadSettings(store, settings, hiScore);
}

void SaveSettingsFile(const std::string& path, const TSettings& settings, THiScore& hiScore) {
    const TStoreLock lock(path);
    TRegistryFile store(path);
    MergeStoredRecord(store, hiScore);
    SaveSettings(store, settings, hiScore);
}

void SaveHiScoreFile(const std::string& path, THiScore& hiScore) {
    const TStoreLock lock(path);
    TRegistryFile store(path);
    MergeStoredRecord(store, hiScore);
    SaveHiScore(store, hiScore);
}

int TidyStore(const std::string& path) {
    try {
        // Every save holds the lock from before its temporary file is made until after it is
        // renamed: with the lock held here, no temporary file belongs to a save at work.
        const TStoreLock lock(path, std::chrono::milliseconds(0));
        return RemoveStaleTemporaryFiles(path);
    } catch (const ERegistryException&) {
        return 0; // another window is saving, or the folder is out of reach: nothing to tidy
    }
}

} // namespace vostral
