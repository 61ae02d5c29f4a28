// Every window of the game on one settings file takes turns at it: an advisory lock (flock)
// on a lock file beside the store, held while a window reads, merges and writes its record.
#pragma once

#include "Registry.h"

#include <chrono>
#include <string>

namespace vostral {

// Another program held the lock for longer than the patience: the store itself is fine.
class ELockBusy : public ERegistryException {
public:
    using ERegistryException::ERegistryException;
};

class TStoreLock {
public:
    // How long a save waits for another window's save before it gives up.
    static constexpr std::chrono::milliseconds Patience{5000};

    // Takes the lock of the store at storePath, creating the lock file "<storePath>.lock" and
    // its folder if need be. A symbolic link as the lock file is never followed; a lock file
    // that cannot be written is locked through a read-only descriptor. Waits up to patience for
    // another holder (0: tries once); raises ERegistryException if the lock cannot be had,
    // saying why (ELockBusy when another holder kept it past the patience), and what to remove
    // when a link, a folder or anything but a file stands in the lock file's place.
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
