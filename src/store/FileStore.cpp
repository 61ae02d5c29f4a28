#include "FileStore.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace vostral {

namespace {

[[noreturn]] void Fail(int error, const std::string& what) {
    throw std::system_error(error, std::generic_category(), what);
}

// Closes a descriptor when it goes out of scope.
class TFileDescriptor {
public:
    explicit TFileDescriptor(int fd) : Fd(fd) {}
    ~TFileDescriptor() {
        if (Fd >= 0) ::close(Fd);
    }
    TFileDescriptor(const TFileDescriptor&) = delete;
    TFileDescriptor& operator=(const TFileDescriptor&) = delete;

    int Get() const { return Fd; }
    // Closes now, so that a failure to close is seen.
    int Close() {
        const int result = ::close(Fd);
        Fd = -1;
        return result;
    }

private:
    int Fd;
};

void WriteAll(int fd, std::string_view contents, const std::string& path) {
    while (!contents.empty()) {
        const ssize_t written = ::write(fd, contents.data(), contents.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            Fail(errno, "cannot write " + path);
        }
        contents.remove_prefix(static_cast<std::size_t>(written));
    }
}

} // namespace

std::optional<std::string> ReadWholeFile(const std::string& path) {
    TFileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.Get() < 0) {
        // Nothing there, not even the folder: a first start. Saving makes the folder or says
        // why it cannot.
        if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
        Fail(errno, "cannot open " + path);
    }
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

void ReplaceFileAtomically(const std::string& path, std::string_view contents) {
    namespace fs = std::filesystem;
    fs::path target = path;
    std::error_code error;
    struct stat link {};
    if (::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
        target = fs::weakly_canonical(target, error);
        if (error) Fail(error.value(), "cannot follow the link " + path);
    }
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    fs::create_directories(folder, error);
    if (error) Fail(error.value(), "cannot create the folder " + folder.string());

    std::string temporary = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
    TFileDescriptor file(::mkstemp(temporary.data()));
    if (file.Get() < 0) Fail(errno, "cannot create a file in " + folder.string());
    try {
        // The new file keeps the permissions of the one it replaces.
        struct stat old {};
        if (::stat(target.c_str(), &old) == 0) ::fchmod(file.Get(), old.st_mode & 07777);
        WriteAll(file.Get(), contents, temporary);
        if (::fsync(file.Get()) != 0) Fail(errno, "cannot flush " + temporary);
        if (file.Close() != 0) Fail(errno, "cannot write " + temporary);
        if (::rename(temporary.c_str(), target.c_str()) != 0)
            Fail(errno, "cannot replace " + target.string());
    } catch (...) {
        ::unlink(temporary.c_str());
        throw;
    }
    // Make the rename itself lasting. Some file systems cannot flush a folder; the file is
    // in place either way.
    TFileDescriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.Get() >= 0) ::fsync(directory.Get());
}

} // namespace vostral
