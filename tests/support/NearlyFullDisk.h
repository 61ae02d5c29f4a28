// A small file system of its own (a tmpfs of a few hundred KiB mounted on a temporary folder),
// for tests of what the game does when the disk is full. Mounting needs root (the tests run as
// root in CI); where it is refused, Why says so and the test skips with that reason.
#pragma once

#include "TempFolder.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/mount.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <vector>

namespace vostral::test {

class TNearlyFullDisk {
public:
    explicit TNearlyFullDisk(std::size_t kibibytes = 512) {
        const std::string options = "size=" + std::to_string(kibibytes) + "k,mode=0700";
        if (::mount("tmpfs", Folder.Path.c_str(), "tmpfs", 0, options.c_str()) != 0)
            Why = "cannot mount a small file system on " + Folder.Path.string() + ": " +
                  std::strerror(errno) + " (the test needs root)";
        else
            Mounted = true;
    }
    ~TNearlyFullDisk() {
        if (Mounted) ::umount2(Folder.Path.c_str(), MNT_DETACH);
    }
    TNearlyFullDisk(const TNearlyFullDisk&) = delete;
    TNearlyFullDisk& operator=(const TNearlyFullDisk&) = delete;

    const std::filesystem::path& Path() const { return Folder.Path; }

    // Fills the disk with a file of no use, leaving blocks free; false if it cannot.
    bool Fill(std::size_t blocks) const {
        const std::filesystem::path filler = Folder.Path / "filler";
        const int file = ::open(filler.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (file < 0) return false;
        const std::vector<char> block(BlockBytes(), 'x');
        off_t size = 0;
        while (::write(file, block.data(), block.size()) == static_cast<ssize_t>(block.size()))
            size += static_cast<off_t>(block.size());
        const off_t kept = size - static_cast<off_t>(blocks * block.size());
        const bool left = ::ftruncate(file, kept < 0 ? 0 : kept) == 0;
        ::close(file);
        return left && FreeBlocks() == blocks;
    }

    // The free blocks left.
    std::size_t FreeBlocks() const {
        struct statvfs status {};
        return ::statvfs(Folder.Path.c_str(), &status) == 0 ? status.f_bavail : 0;
    }
    std::size_t BlockBytes() const {
        struct statvfs status {};
        return ::statvfs(Folder.Path.c_str(), &status) == 0 ? status.f_bsize : 4096;
    }

    std::string Why; // empty once mounted

private:
    TTempFolder Folder;
    bool Mounted = false;
};

} // namespace vostral::test
