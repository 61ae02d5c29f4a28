// A folder of the player's own (the rendered tunes' cache, the kept replays), held open and used
// by file names inside it. Nothing in it is ever followed elsewhere: the folder is refused if it is
// a symbolic link or belongs to someone else, a link or anything else in a file's place is replaced
// rather than written through, and a file is read only if it is a regular file, so that neither a
// link nor a FIFO can make the game write, delete or wait anywhere else.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vostral {

class TCacheFolder {
public:
    // The folder at path, made (with its parents) if it is not there. None, and why, if it is
    // a symbolic link, not a folder, or not the player's own.
    static std::optional<TCacheFolder> Open(const std::filesystem::path& path, std::string& why);
    ~TCacheFolder();
    TCacheFolder(TCacheFolder&& other) noexcept;
    TCacheFolder& operator=(TCacheFolder&& other) noexcept;
    TCacheFolder(const TCacheFolder&) = delete;
    TCacheFolder& operator=(const TCacheFolder&) = delete;

    const std::filesystem::path& Path() const { return Where; }

    // Writes contents as the file name, whole or not at all: through a temporary file
    // ".NAME.XXXXXX", locked while it is written, renamed over whatever had the name before (a
    // link is replaced, never followed). False, and why, if a step fails; errno then still
    // says what failed.
    bool Replace(const std::string& name, std::string_view contents, std::string& why) const;
    // Whether path lies on the same file system as the folder, so that freeing room in one
    // frees it for the other.
    bool SharesFileSystemWith(const std::filesystem::path& path) const;
    // A descriptor for reading the file name, if it is a regular file of at most maxBytes;
    // -1, and why, if not. Neither a link nor a FIFO is opened, and the call never waits.
    int OpenRegularFile(const std::string& name, std::uint64_t maxBytes, std::string& why) const;

    // The names in the folder.
    std::vector<std::string> Names() const;
    // Removes the entry name, a link itself rather than what it points to; not a folder.
    void Remove(const std::string& name) const;
    // Removes Replace's temporary file name if its writer is gone (nobody holds it locked).
    void RemoveIfAbandoned(const std::string& name) const;

private:
    TCacheFolder(int descriptor, std::filesystem::path where)
        : Descriptor(descriptor), Where(std::move(where)) {}
    int Descriptor;
    std::filesystem::path Where;
};

} // namespace vostral
