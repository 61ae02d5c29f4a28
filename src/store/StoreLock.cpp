#include "StoreLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace vostral {

namespace {

[[noreturn]] void Fail(const std::string& what, int error) {
    throw ERegistryException(what + ": " + std::strerror(error));
}

// The lock file, made if need be. A link in its place is never followed, so that a link to
// nowhere cannot make a file where it points; an existing lock file that the player may not
// write to serves read-only, as flock needs no more.
int OpenLockFile(const std::string& path) {
    // Without waiting: a FIFO in the lock file's place cannot hold the game up.
    constexpr int Flags = O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC;
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | Flags, 0600);
    int reason = errno;
    if (fd < 0 && (reason == EACCES || reason == EPERM || reason == EROFS || reason == EISDIR)) {
        fd = ::open(path.c_str(), O_RDONLY | Flags);
        if (fd < 0 && reason != EISDIR) errno = reason; // say why it could not be written
        reason = errno;
    }
    if (fd < 0) {
        if (reason == ELOOP)
            throw ERegistryException("cannot lock the settings: the lock file " + path +
                                     " is a symbolic link, which the game does not follow; "
                                     "remove the link");
        Fail("cannot open the lock file " + path, reason);
    }
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        reason = errno;
        ::close(fd);
        Fail("cannot open the lock file " + path, reason);
    }
    if (!S_ISREG(status.st_mode)) {
        ::close(fd);
        throw ERegistryException(
            "cannot lock the settings: " + path + " is " +
            (S_ISDIR(status.st_mode) ? "a folder" : "not a regular file") +
            " where the game keeps its lock file; remove it and the game makes the lock file anew");
    }
    return fd;
}

} // namespace

TStoreLock::TStoreLock(const std::string& storePath, std::chrono::milliseconds patience) {
    namespace fs = std::filesystem;
    const std::string path = LockPath(storePath);
    const fs::path folder = fs::path(path).parent_path();
    std::error_code error;
    if (!folder.empty()) fs::create_directories(folder, error);
    if (error) Fail("cannot create the folder " + folder.string(), error.value());
    Fd = OpenLockFile(path);

    // Another window holds the lock only while it saves, a few milliseconds; asking again
    // every few milliseconds keeps a window that hangs from hanging this one too.
    const auto deadline = std::chrono::steady_clock::now() + patience;
    for (;;) {
        if (::flock(Fd, LOCK_EX | LOCK_NB) == 0) return;
        const int reason = errno;
        if (reason != EWOULDBLOCK && reason != EINTR) {
            ::close(Fd);
            Fail("cannot lock " + path, reason);
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            ::close(Fd);
            throw ELockBusy("cannot lock " + path +
                            ": another program has been saving the settings for too "
                            "long");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

TStoreLock::~TStoreLock() {
    ::close(Fd); // releases the lock
}

} // namespace vostral
