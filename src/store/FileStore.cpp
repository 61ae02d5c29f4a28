#include "FileStore.h"

#include "FileDescriptor.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace vostral {

namespace {

[[noreturn]] void Fail(int error, const std::string& what) {
    throw std::system_error(error, std::generic_category(), what);
}

} // namespace

std::optional<std::string> ReadWholeFile(const std::string& path) {
    // Opened without waiting, so that a FIFO in the store's place cannot hold the start up.
    TFileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (file.Get() < 0) {
        // Nothing there, not even the folder: a first start. Saving makes the folder or says
        // why it cannot.
        if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
        Fail(errno, "cannot open " + path);
    }
    struct stat status {};
    if (::fstat(file.Get(), &status) != 0) Fail(errno, "cannot read " + path);
    if (S_ISFIFO(status.st_mode) || S_ISSOCK(status.st_mode) || S_ISCHR(status.st_mode) ||
        S_ISBLK(status.st_mode))
        Fail(EINVAL, "cannot read " + path + ": it is not a regular file");
    std::string contents;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(file.Get(), buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            Fail(errno, "cannot read " + path);
        }
        if (n == 0) break;
        contents.append(buffer, static_cast<std::size_t>(n));
    }
    return contents;
}

std::filesystem::path FileBehindLinks(const std::string& path) {
    namespace fs = std::filesystem;
    fs::path target = path;
    // As many links as the system itself follows in one path.
    for (int hop = 0; hop < 40; ++hop) {
        struct stat link {};
        if (::lstat(target.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return target;
        std::error_code error;
        const fs::path next = fs::read_symlink(target, error);
        if (error) Fail(error.value(), "cannot follow the link " + target.string());
        target = next.is_absolute() ? next : target.parent_path() / next;
    }
    Fail(ELOOP, "cannot follow the link " + path);
}

namespace {

// Gives the file at temporary the name target too, unless a file has that name; a hard link
// never replaces one. On a file system without hard links, a rename after a look serves.
bool LinkIfFree(const std::string& temporary, const std::filesystem::path& target) {
    if (::link(temporary.c_str(), target.c_str()) == 0) return true;
    if (errno == EEXIST) return false;
    struct stat there {};
    if (::lstat(target.c_str(), &there) == 0) return false;
    if (::rename(temporary.c_str(), target.c_str()) != 0)
        Fail(errno, "cannot create " + target.string());
    return true;
}

// Writes contents to a temporary file beside target, named after namedAfter, flushes it and
// gives it target's name: over the file there when replace is set, never over one otherwise
// (returns false then, leaving nothing behind).
bool WriteAndRename(const std::filesystem::path& target, const std::filesystem::path& namedAfter,
                    std::string_view contents, bool replace) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path folder = FolderOf(target);
    fs::create_directories(folder, error);
    if (error) Fail(error.value(), "cannot create the folder " + folder.string());

    // A file that its owner may not write to was made read-only on purpose: it is not
    // replaced behind the player's back.
    struct stat old {};
    const bool exists = replace && ::stat(target.c_str(), &old) == 0;
    if (exists && (old.st_mode & S_IWUSR) == 0)
        Fail(EACCES, "cannot replace " + target.string() + ", which is read-only");

    std::string temporary = (folder / ("." + namedAfter.filename().string() + ".XXXXXX")).string();
    TFileDescriptor file(::mkostemp(temporary.data(), O_CLOEXEC));
    if (file.Get() < 0) Fail(errno, "cannot create a file in " + folder.string());
    try {
        // The lock tells RemoveStaleTemporaryFiles that this file's writer is alive; it goes
        // with the descriptor, also when the writer is killed. A second descriptor keeps it
        // until the file has its final name.
        if (::flock(file.Get(), LOCK_EX | LOCK_NB) != 0) Fail(errno, "cannot lock " + temporary);
        const TFileDescriptor lockHolder(::fcntl(file.Get(), F_DUPFD_CLOEXEC, 0));
        if (lockHolder.Get() < 0) Fail(errno, "cannot lock " + temporary);
        // The new file keeps the permissions of the one it replaces.
        if (exists) ::fchmod(file.Get(), old.st_mode & 07777);
        if (!WriteAll(file.Get(), contents)) Fail(errno, "cannot write " + temporary);
        if (::fsync(file.Get()) != 0) Fail(errno, "cannot flush " + temporary);
        if (file.Close() != 0) Fail(errno, "cannot write " + temporary);
        if (replace) {
            if (::rename(temporary.c_str(), target.c_str()) != 0)
                Fail(errno, "cannot replace " + target.string());
        } else if (!LinkIfFree(temporary, target)) {
            ::unlink(temporary.c_str());
            return false;
        }
    } catch (...) {
        ::unlink(temporary.c_str());
        throw;
    }
    if (!replace) ::unlink(temporary.c_str()); // the file has its own name now
    // Make the rename itself lasting. Some file systems cannot flush a folder; the file is
    // in place either way.
    TFileDescriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.Get() >= 0) ::fsync(directory.Get());
    return true;
}

} // namespace

void ReplaceFileAtomically(const std::string& path, std::string_view contents) {
    // A link whose file does not exist yet gets that file; the link itself stays.
    const std::filesystem::path target = FileBehindLinks(path);
    WriteAndRename(target, target, contents, true);
}

bool CreateFileAtomically(const std::string& path, const std::string& besideStore,
                          std::string_view contents) {
    return WriteAndRename(path, FileBehindLinks(besideStore), contents, false);
}

std::filesystem::path FolderOf(const std::filesystem::path& file) {
    return file.has_parent_path() ? file.parent_path() : std::filesystem::path(".");
}

std::vector<std::filesystem::path> FilesBeside(const std::string& path, std::string_view before,
                                               std::string_view after) {
    namespace fs = std::filesystem;
    std::vector<fs::path> files;
    fs::path target;
    try {
        target = FileBehindLinks(path);
    } catch (const std::system_error&) {
        return files;
    }
    const std::string prefix =
        std::string(before) + target.filename().string() + std::string(after);
    std::error_code error;
    for (fs::directory_iterator entry(FolderOf(target), error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        // mkstemp's six letters and digits after the prefix.
        if (name.size() == prefix.size() + 6 && name.starts_with(prefix) &&
            std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                        [](unsigned char c) { return std::isalnum(c) != 0; }))
            files.push_back(entry->path());
    }
    return files;
}

int RemoveStaleTemporaryFiles(const std::string& path) {
    int removed = 0;
    for (const std::filesystem::path& temporary : FilesBeside(path, ".", ".")) {
        TFileDescriptor file(
            ::open(temporary.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        struct stat info {};
        if (file.Get() < 0 || ::fstat(file.Get(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
        // A writer that is still at work holds its lock; one that was killed holds none.
        if (::flock(file.Get(), LOCK_EX | LOCK_NB) != 0) continue;
        if (::unlink(temporary.c_str()) == 0) ++removed;
    }
    return removed;
}

} // namespace vostral
