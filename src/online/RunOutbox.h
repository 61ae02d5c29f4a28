// The runs waiting to be sent to the world tables, on the desktop: one file each in a folder of
// the player's data ($XDG_DATA_HOME/vostral/outbox, or ~/.local/share/vostral/outbox), held as
// the kept replays are (TCacheFolder: private, never a link, each file written whole or not at
// all). A run is named after the moment it ended and its bytes ("run-<ms>-<hash>.vsrp"), so that
// the names keep the order of the games and one replay added twice is one file. A file leaves
// only when the server has answered for it (WorldAnswers.h): a run is never lost, and since
// the server makes one row of a replay sent twice, never counted twice either.
#pragma once

#include "CacheFolder.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace vostral::online {

class TRunOutbox {
public:
    static constexpr std::size_t MaxRunBytes = 65600; // the server's largest replay
    static constexpr std::size_t MaxRuns = 1000;      // beyond it a new run is not queued

    // The folder, made (private) if it is not there; none, and why, if it cannot be.
    static std::optional<TRunOutbox> Open(const std::filesystem::path& folder, std::string& why);

    // Queues a run's replay that ended at endedMs since the Unix epoch; false, and why, if it
    // cannot be written.
    bool Add(std::span<const std::uint8_t> replay, std::int64_t endedMs, std::string& why) const;
    // The runs waiting, the oldest first.
    std::vector<std::string> Waiting() const;
    // A waiting run's bytes; none, and why, if it cannot be read.
    std::optional<std::vector<std::uint8_t>> Read(const std::string& name, std::string& why) const;
    // A run the server answered for.
    void Remove(const std::string& name) const;

    const std::filesystem::path& Path() const { return Folder.Path(); }

private:
    explicit TRunOutbox(TCacheFolder folder) : Folder(std::move(folder)) {}
    TCacheFolder Folder;
};

// The folder from the two environment values (either may be null); none if neither gives an
// absolute folder.
std::optional<std::filesystem::path> OutboxFolderFor(const char* xdgDataHome, const char* home);
std::optional<std::filesystem::path> DefaultOutboxFolder();

} // namespace vostral::online
