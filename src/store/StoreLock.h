// Every window of the game on one settings file takes turns at it: an advisory lock (flock)
// on a lock file beside the store, held while a window reads, merges and writes its record.
#pragma once

#include <chrono>
#include <string>

namespace vostral {

class TStoreLock {
public:
    // How long a save waits for another window's save before it gives up.
    static constexpr std::chrono::milliseconds Patience{5000};

    // Takes the lock of the store at storePath, creating the lock file "<storePath>.lock" and
    // its folder if need be. Waits up to patience for another holder (0: tries once); raises
    // ERegistryException if the lock cannot be had, saying why.
    explicit TStoreLock(const std::string& storePath,
                        std::chrono::milliseconds patience = Patience);
    ~TStoreLock();
    TStoreLock(const TStoreLock&) = delete;
    TStoreLock& operator=(const TStoreLock&) = delete;

    static std::string LockPath(const std::string& storePath) { return storePath + ".lock"; }

private:
    int Fd = -1;
};

} // namespace vostral
