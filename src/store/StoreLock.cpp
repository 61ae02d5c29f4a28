#include "StoreLock.h"

#include "Registry.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <thread>
#include <unistd.h>

namespace vostral {

namespace {

[[noreturn]] void Fail(const std::string& what, int error) {
    throw ERegistryException(what + ": " + std::strerror(error));
}

} // namespace

TStoreLock::TStoreLock(const std::string& storePath, std::chrono::milliseconds patience) {
    namespace fs = std::filesystem;
    const std::string path = LockPath(storePath);
    const fs::path folder = fs::path(path).parent_path();
    std::error_code error;
    if (!folder.empty()) fs::create_directories(folder, error);
    if (error) Fail("cannot create the folder " + folder.string(), error.value());
    Fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (Fd < 0) Fail("cannot open the lock file " + path, errno);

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
            throw ERegistryException("cannot lock " + path +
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
