// The browser edition's site (the folder scripts/web builds), served at the server's own origin
// so that the page finds its server there. Every file is read once at the start and compressed
// then with gzip and Brotli, so that a request costs a lookup: no disk, no compression, and no
// path of a request ever reaches the file system (only the files found inside the folder at the
// start are known, a link leading out of it is left out).
#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace vostral::server {

struct TSiteFile {
    std::string ContentType;
    // The SHA-256 of the file's bytes, short: each encoding's ETag is made from it.
    std::string Hash;
    std::string Identity;
    // Empty where compressing saves nothing (pictures and sounds compressed already).
    std::string Gzip;
    std::string Brotli;
};

enum class TEncoding { Identity, Gzip, Brotli };

struct TSiteAnswer {
    const std::string* Body = nullptr;
    TEncoding Encoding = TEncoding::Identity;
    std::string ETag;
};

class TSite {
public:
    TSite() = default;
    // Reads and compresses every file under the folder; throws with the file that failed.
    static TSite Load(const std::filesystem::path& folder);

    // The file a request's path names ("/" and a folder's "/" name its index.html), still
    // percent-encoded as it came; null when the site has no such file.
    const TSiteFile* Find(std::string_view path) const;
    std::size_t Count() const { return Files.size(); }
    bool Empty() const { return Files.empty(); }

private:
    std::map<std::string, TSiteFile, std::less<>> Files;
};

// The smallest encoding the request's Accept-Encoding takes (its q-values honoured, q=0 a
// refusal), among those the file has.
TEncoding ChooseEncoding(std::string_view acceptEncoding, const TSiteFile& file);
TSiteAnswer Represent(const TSiteFile& file, std::string_view acceptEncoding);
std::string_view EncodingName(TEncoding encoding);
// Whether an If-None-Match header names the file's content in any of its encodings.
bool NotModified(std::string_view ifNoneMatch, const TSiteFile& file);

} // namespace vostral::server
