// Reading a whole file, and replacing one so that a crash or a power cut at any moment leaves
// either the old file or the new one: the new contents go to a temporary file in the same
// folder, are flushed to the disk, and the temporary file is then renamed over the old one.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vostral {

// The file's bytes, or none if there is no file at path (nor its folder). Raises
// std::system_error if it exists but cannot be read.
std::optional<std::string> ReadWholeFile(const std::string& path);

// Writes contents as the file at path, creating its folder if need be. A symbolic link at
// path is followed, so the file it points to is replaced (or made), not the link. Raises
// std::system_error, leaving the old file as it was, if any step fails or if the file is
// read-only for its owner. The temporary file, ".NAME.XXXXXX" beside the file, is locked
// (flock) while it is written.
void ReplaceFileAtomically(const std::string& path, std::string_view contents);

// Writes contents as a new file at path, safely as ReplaceFileAtomically does, but never over
// a file that is there already: returns false then, having written nothing. The temporary file
// is named as those of the store at besideStore, whose folder path must be in, so that
// RemoveStaleTemporaryFiles for that store removes it if its writer is killed. Raises
// std::system_error if any step fails.
bool CreateFileAtomically(const std::string& path, const std::string& besideStore,
                          std::string_view contents);

// The file that path names, symbolic links followed, whether it exists or not.
std::filesystem::path FileBehindLinks(const std::string& path);

// The folder of a file's path: "." for a bare name.
std::filesystem::path FolderOf(const std::filesystem::path& file);

// The files beside the store at path (in the folder of the file behind its links) named before,
// the store's file name, after and six letters or digits, as mkstemp makes them. None if the
// links cannot be followed or the folder read.
std::vector<std::filesystem::path> FilesBeside(const std::string& path, std::string_view before,
                                               std::string_view after);

// Removes the temporary files of ReplaceFileAtomically beside the file at path whose writer
// is gone (killed in the middle of a save): those that nobody holds locked. Returns how many
// it removed; one it cannot look at or remove stays.
int RemoveStaleTemporaryFiles(const std::string& path);

} // namespace vostral
