#include "SettingsFile.h"

#include "FileStore.h"
#include "HiScoreMerge.h"
#include "RegFileWriter.h"
#include "RegistryFile.h"

#include <filesystem>
#include <random>
#include <system_error>
#include <vector>

namespace vostral {

namespace {

namespace fs = std::filesystem;

// The store's pending records are files beside it named "Vostral.reg.pending-" and six letters
// or digits, in the folder of the file behind the store's links.
constexpr std::string_view PendingInfix = ".pending-";

// The pending records beside the store, with the files they were read from. A link, a file
// that is not a regular file, cannot be read or holds no record is passed over and stays.
std::vector<fs::path> ReadPendingRecords(const std::string& path, std::vector<THiScore>& records) {
    std::vector<fs::path> files;
    for (const fs::path& file : FilesBeside(path, "", PendingInfix)) {
        std::error_code kind;
        if (fs::is_symlink(fs::symlink_status(file, kind)) || !fs::is_regular_file(file, kind))
            continue;
        try {
            TRegistryFile pending(file.string());
            THiScore record{};
            if (!ReadHiScore(pending, record)) continue;
            records.push_back(record);
            files.push_back(file);
        } catch (const ERegistryException&) {
            continue; // damaged: left for the player to look at
        }
    }
    return files;
}

// The record held, with every pending record beside the store merged in; returns the files
// merged.
std::vector<fs::path> MergePendingRecords(const std::string& path, THiScore& hiScore) {
    std::vector<THiScore> records;
    std::vector<fs::path> files = ReadPendingRecords(path, records);
    for (const THiScore& record : records)
        hiScore = MergeHiScores(hiScore, record);
    return files;
}

// Once the store holds them, the pending records are removed; one that stays is merged again
// by the next save, counting once.
void RemovePendingFiles(const std::vector<fs::path>& files) {
    for (const fs::path& file : files) {
        std::error_code ignored;
        fs::remove(file, ignored);
    }
}

// The record alone, in the store's format, as a new pending file beside the store. Returns
// its path; raises std::system_error or ERegistryException if it cannot be written.
std::string WritePendingRecord(const std::string& path, const THiScore& hiScore) {
    const fs::path store = FileBehindLinks(path);
    // Written into a store of its own that is never released: only its text is used.
    TRegistryFile record(path, TRegistryFile::TStartEmpty{});
    WriteHiScore(record, hiScore);
    const std::string text = FormatRegFile(record.Document());

    constexpr std::string_view Letters =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device device;
    std::uniform_int_distribution<std::size_t> letter(0, Letters.size() - 1);
    for (;;) {
        std::string pending = store.string() + std::string(PendingInfix);
        for (int i = 0; i < 6; ++i)
            pending += Letters[letter(device)];
        if (CreateFileAtomically(pending, path, text)) return pending;
    }
}

// Under the lock: the file's record now and the pending records merged into the one held.
// Returns the pending files, to be removed once the store is written.
std::vector<fs::path> MergeStoredRecords(TRegistryFile& store, const std::string& path,
                                         THiScore& hiScore) {
    THiScore stored{};
    if (ReadHiScore(store, stored)) hiScore = MergeHiScores(hiScore, stored);
    return MergePendingRecords(path, hiScore);
}

// Takes the lock for a save; when another program keeps it past the patience, the record is
// kept in a pending file and ELockBusy raised, saying where the record is.
TStoreLock LockToSave(const std::string& path, const THiScore& hiScore,
                      std::chrono::milliseconds patience) {
    try {
        return TStoreLock(path, patience);
    } catch (const ELockBusy& busy) {
        std::string kept;
        try {
            kept = WritePendingRecord(path, hiScore);
        } catch (const std::exception& error) {
            throw ERegistryException(
                std::string(busy.what()) +
                "; the high scores could not be kept aside either: " + error.what());
        }
        throw ELockBusy(std::string(busy.what()) + "; the high scores are kept in " + kept +
                        " until the next save");
    }
}

} // namespace

void LoadSettingsFile(const std::string& path, TSettings& settings, THiScore& hiScore) {
    TRegistryFile store(path);
    LoadSettings(store, settings, hiScore);
    MergePendingRecords(path, hiScore);
}

void SaveSettingsFile(const std::string& path, const TSettings& settings, THiScore& hiScore,
                      std::chrono::milliseconds patience) {
    const TStoreLock lock = LockToSave(path, hiScore, patience);
    TRegistryFile store(path);
    const std::vector<fs::path> pending = MergeStoredRecords(store, path, hiScore);
    SaveSettings(store, settings, hiScore);
    MarkSaved(hiScore);
    RemovePendingFiles(pending);
}

void SaveHiScoreFile(const std::string& path, THiScore& hiScore,
                     std::chrono::milliseconds patience) {
    const TStoreLock lock = LockToSave(path, hiScore, patience);
    TRegistryFile store(path);
    const std::vector<fs::path> pending = MergeStoredRecords(store, path, hiScore);
    SaveHiScore(store, hiScore);
    MarkSaved(hiScore);
    RemovePendingFiles(pending);
}

TStatistics ReadStatisticsFile(const std::string& path) {
    TRegistryFile store(path);
    return ReadStatistics(store);
}

TStatistics AddStatisticsFile(const std::string& path, const TStatistics& more,
                              std::chrono::milliseconds patience) {
    const TStoreLock lock(path, patience);
    TRegistryFile store(path);
    return AddStatistics(store, more);
}

void SaveOptionsFile(const std::string& path, const TOptions& options,
                     std::chrono::milliseconds patience) {
    const TStoreLock lock(path, patience);
    TRegistryFile store(path);
    SaveOptions(store, options);
}

void SaveLessonOfferedFile(const std::string& path, std::chrono::milliseconds patience) {
    const TStoreLock lock(path, patience);
    TRegistryFile store(path);
    SaveLessonOffered(store);
}

void SaveHandlingFile(const std::string& path, const THandlingSettings& handling,
                      std::chrono::milliseconds patience) {
    const TStoreLock lock(path, patience);
    TRegistryFile store(path);
    SaveHandling(store, handling);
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
