/*
 * Stores each finished run as a file of its own and hands the files back in order of their end
 * times. Open must succeed first, since it is the way to get an outbox. Add then builds a name
 * from time and contents, Waiting lists those names, and Read and Remove take them back. No list
 * is held in memory: the folder itself is the queue and is looked at afresh on each call.
 */
#include "RunOutbox.h"

#include "ReplayShelf.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <unistd.h>

namespace vostral::online {

namespace {

constexpr std::string_view Prefix = "run-";
constexpr std::string_view Extension = ".vsrp";

// FNV-1a: a name for the bytes, not a guard against anyone.
std::uint64_t NameHash(std::span<const std::uint8_t> bytes) {
    std::uint64_t hash = 14695981039346656037ULL;
    for (const std::uint8_t byte : bytes) {
        hash ^= byte;
        hash *= 1099511628211ULL;
    }
    return hash;
}

bool IsRunName(const std::string& name) {
    // Prefix, 16 hex digits, a dash, 16 more and the extension make 42 characters. The length
    // check also rules out short names in which prefix and extension would fit but the middle is
    // missing.
    return name.starts_with(Prefix) && name.ends_with(Extension) &&
           name.size() == Prefix.size() + 16 + 1 + 16 + Extension.size();
}

} // namespace

std::optional<TRunOutbox> TRunOutbox::Open(const std::filesystem::path& folder, std::string& why) {
    std::optional<TCacheFolder> opened = TCacheFolder::Open(folder, why);
    if (!opened) return std::nullopt;
    return TRunOutbox(std::move(*opened));
}

bool TRunOutbox::Add(std::span<const std::uint8_t> replay, std::int64_t endedMs,
                     std::string& why) const {
    if (replay.empty() || replay.size() > MaxRunBytes) {
        why = "the run's replay is empty or larger than the server takes";
        return false;
    }
    if (Waiting().size() >= MaxRuns) {
        why = "a thousand runs already wait to be sent";
        return false;
    }
    char name[64];
    // Zero-padded hex of fixed width makes the order of the names the order of the times: 255 ends
    // in 0ff and sorts before 256, which ends in 100. A negative time is raised to 0, as the cast
    // would turn it into a huge one that sorts last.
    std::snprintf(name, sizeof name, "%s%016llx-%016llx%s", Prefix.data(),
                  static_cast<unsigned long long>(std::max<std::int64_t>(endedMs, 0)),
                  static_cast<unsigned long long>(NameHash(replay)), Extension.data());
    const std::string_view contents(reinterpret_cast<const char*>(replay.data()), replay.size());
    return Folder.Replace(name, contents, why);
}

std::vector<std::string> TRunOutbox::Waiting() const {
    std::vector<std::string> names;
    for (std::string& name : Folder.Names())
        if (IsRunName(name)) names.push_back(std::move(name));
    // Runs that ended in the same millisecond are ordered by their hash.
    std::sort(names.begin(), names.end());
    return names;
}

std::optional<std::vector<std::uint8_t>> TRunOutbox::Read(const std::string& name,
                                                          std::string& why) const {
    const int descriptor = Folder.OpenRegularFile(name, MaxRunBytes, why);
    if (descriptor < 0) return std::nullopt;
    std::vector<std::uint8_t> bytes(MaxRunBytes + 1);
    std::size_t have = 0;
    for (;;) {
        // One read may return less than was asked for, so the loop goes on until 0 marks the end
        // of the file or the buffer is full.
        const ssize_t got = ::read(descriptor, bytes.data() + have, bytes.size() - have);
        if (got < 0) {
            why = "the run could not be read";
            ::close(descriptor);
            return std::nullopt;
        }
        if (got == 0) break;
        have += static_cast<std::size_t>(got);
        if (have == bytes.size()) break;
    }
    ::close(descriptor);
    bytes.resize(have);
    return bytes;
}

void TRunOutbox::Remove(const std::string& name) const {
    // Other files in the folder are left alone, whatever name is passed.
    if (IsRunName(name)) Folder.Remove(name);
}

std::optional<std::filesystem::path> OutboxFolderFor(const char* xdgDataHome, const char* home) {
    const std::optional<std::filesystem::path> replays = ReplayFolderFor(xdgDataHome, home);
    if (!replays) return std::nullopt;
    // Swaps the last part of the replay folder's path, so the two folders lie side by side.
    return replays->parent_path() / "outbox";
}

std::optional<std::filesystem::path> DefaultOutboxFolder() {
    return OutboxFolderFor(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

} // namespace vostral::online
