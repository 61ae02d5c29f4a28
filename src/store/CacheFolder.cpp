/*
 * Holds one folder open by descriptor and reaches its entries relative to that descriptor, so the
 * folder that Open checked stays the one in use even if its path is later renamed or replaced. The
 * path kept beside the descriptor serves messages and callers that ask for it. Replace and
 * RemoveIfAbandoned work together through flock: the writer's lock on its temporary file tells a
 * tidy-up to leave that file alone. Failures that matter to a caller come back as a text in why,
 * while listing and removing fail silently.
 */
#include "CacheFolder.h"

#include "FileDescriptor.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <random>
#include <system_error>
#include <utility>

namespace vostral {
namespace {

std::string SystemError(int error) {
    return std::error_code(error, std::generic_category()).message();
}

// ".NAME." and six letters or digits, as mkstemp makes them.
std::string TemporaryName(const std::string& name) {
    static constexpr char Letters[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    // One generator per thread, seeded on its first use there, so that concurrent writers need no
    // lock around it.
    static thread_local std::mt19937 random{std::random_device{}()};
    // Both ends of the range are included, and sizeof counts the closing null: 62 characters make
    // 63 bytes, so the last index is 63 - 2 = 61.
    std::uniform_int_distribution<std::size_t> pick(0, sizeof Letters - 2);
    std::string temporary = "." + name + ".";
    for (int i = 0; i < 6; ++i)
        temporary += Letters[pick(random)];
    return temporary;
}

} // namespace

std::optional<TCacheFolder> TCacheFolder::Open(const std::filesystem::path& path,
                                               std::string& why) {
    // The folders above it are the player's choice, links or not; only the cache's own folder
    // must be what it seems.
    std::error_code error;
    // The error is left unread: if a parent is missing after this, mkdir fails below and gives the
    // reason.
    std::filesystem::create_directories(path.parent_path(), error);
    // EEXIST says only that something has the name, perhaps a link or a plain file; the open below
    // decides whether it will do.
    if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST) {
        why = "cannot create the folder " + path.string() + ": " + SystemError(errno);
        return std::nullopt;
    }
    TFileDescriptor folder(::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (folder.Get() < 0) {
        // Kept because lstat may overwrite errno. lstat is needed since a link, too, may be
        // reported as ENOTDIR.
        const int reason = errno;
        struct stat status {};
        if (::lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode))
            why = path.string() + " is a symbolic link, not a folder";
        else if (reason == ENOTDIR)
            why = path.string() + " is not a folder";
        else
            why = path.string() + ": " + SystemError(reason);
        return std::nullopt;
    }
    // Asked of the open descriptor, not the path, so the owner checked is that of the very folder
    // kept.
    struct stat status {};
    if (::fstat(folder.Get(), &status) != 0) {
        why = path.string() + ": " + SystemError(errno);
        return std::nullopt;
    }
    if (status.st_uid != ::geteuid()) {
        why = path.string() + " belongs to another user";
        return std::nullopt;
    }
    return TCacheFolder(folder.Release(), path);
}

TCacheFolder::~TCacheFolder() {
    if (Descriptor >= 0) ::close(Descriptor);
}

TCacheFolder::TCacheFolder(TCacheFolder&& other) noexcept
    : Descriptor(std::exchange(other.Descriptor, -1)), Where(std::move(other.Where)) {}

TCacheFolder& TCacheFolder::operator=(TCacheFolder&& other) noexcept {
    // Without this test a self-move would close the descriptor and then store its stale number
    // again.
    if (this != &other) {
        if (Descriptor >= 0) ::close(Descriptor);
        Descriptor = std::exchange(other.Descriptor, -1);
        Where = std::move(other.Where);
    }
    return *this;
}

bool TCacheFolder::Replace(const std::string& name, std::string_view contents,
                           std::string& why) const {
    std::string temporary;
    TFileDescriptor file(-1);
    // A name already taken leads to another try, at most 100 in all; any other error ends the loop
    // at once.
    for (int attempt = 0; attempt < 100 && file.Get() < 0; ++attempt) {
        temporary = TemporaryName(name);
        file.Reset(::openat(Descriptor, temporary.c_str(),
                            O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
        if (file.Get() < 0 && errno != EEXIST) break;
    }
    // errno is saved first, as building the text and unlinking may change it. The temporary file
    // is removed only if this call created it; otherwise the name may be another writer's.
    const auto fail = [&](const std::string& what) {
        const int error = errno;
        why = what + " " + (Where / temporary).string() + ": " + SystemError(error);
        if (file.Get() >= 0) ::unlinkat(Descriptor, temporary.c_str(), 0);
        errno = error;
        return false;
    };
    if (file.Get() < 0) return fail("cannot create");
    // The lock tells a tidy-up that the file's writer is alive; it goes with the descriptor,
    // also when the writer is killed.
    if (::flock(file.Get(), LOCK_EX | LOCK_NB) != 0) return fail("cannot lock");
    // Flushed before the rename, so that a power cut cannot leave the final name on a file whose
    // contents never reached the disk.
    if (!WriteAll(file.Get(), contents) || ::fsync(file.Get()) != 0) return fail("cannot write");
    if (::renameat(Descriptor, temporary.c_str(), Descriptor, name.c_str()) != 0)
        return fail("cannot rename");
    // Make the rename itself lasting; some file systems cannot, and the file is in place.
    ::fsync(Descriptor);
    return true;
}

int TCacheFolder::OpenRegularFile(const std::string& name, std::uint64_t maxBytes,
                                  std::string& why) const {
    const std::string path = (Where / name).string();
    // Non-blocking: opening a FIFO for reading would otherwise wait for a writer.
    TFileDescriptor file(
        ::openat(Descriptor, name.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC));
    if (file.Get() < 0) {
        why = path + ": " + (errno == ELOOP ? "a symbolic link" : SystemError(errno));
        return -1;
    }
    struct stat status {};
    if (::fstat(file.Get(), &status) != 0) {
        why = path + ": " + SystemError(errno);
        return -1;
    }
    if (!S_ISREG(status.st_mode)) {
        why = path + ": not a regular file";
        return -1;
    }
    // A file of exactly maxBytes passes.
    if (std::uint64_t(status.st_size) > maxBytes) {
        why = path + ": " + std::to_string(status.st_size) + " bytes, more than it may hold";
        return -1;
    }
    // The caller now owns the descriptor and must close it.
    return file.Release();
}

// Opening "." afresh gives each listing its own read position, so a second call starts from the
// beginning again. The result is unsorted, includes hidden and temporary names, and is empty if
// the folder cannot be opened.
std::vector<std::string> TCacheFolder::Names() const {
    std::vector<std::string> names;
    // A descriptor of its own, which the listing takes over and closes.
    const int listed = ::openat(Descriptor, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listed < 0) return names;
    DIR* folder = ::fdopendir(listed);
    if (folder == nullptr) {
        ::close(listed);
        return names;
    }
    while (const dirent* entry = ::readdir(folder)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..") names.push_back(name);
    }
    ::closedir(folder);
    return names;
}

// Links in path are followed, so the file system compared is that of what they lead to; if either
// cannot be examined, the answer is false.
bool TCacheFolder::SharesFileSystemWith(const std::filesystem::path& path) const {
    struct stat folder {};
    struct stat other {};
    return ::fstat(Descriptor, &folder) == 0 && ::stat(path.c_str(), &other) == 0 &&
           folder.st_dev == other.st_dev;
}

void TCacheFolder::Remove(const std::string& name) const {
    ::unlinkat(Descriptor, name.c_str(), 0);
}

void TCacheFolder::RemoveIfAbandoned(const std::string& name) const {
    const TFileDescriptor file(
        ::openat(Descriptor, name.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC));
    struct stat status {};
    // A link fails to open, and a folder or FIFO fails the type test, so these stay.
    if (file.Get() < 0 || ::fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode)) return;
    // A writer still at work holds its lock; one that was killed holds none.
    if (::flock(file.Get(), LOCK_EX | LOCK_NB) == 0) Remove(name);
}

} // namespace vostral
