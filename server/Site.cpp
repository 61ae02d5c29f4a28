#include "Site.h"

#include "Query.h"
#include "Tokens.h"

#include <brotli/encode.h>
#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <thread>
#include <vector>

namespace vostral::server {

namespace fs = std::filesystem;

namespace {

std::string TypeOf(const fs::path& path) {
    static const std::map<std::string, std::string, std::less<>> types{
        {".html", "text/html; charset=utf-8"},
        {".css", "text/css; charset=utf-8"},
        {".js", "text/javascript; charset=utf-8"},
        {".mjs", "text/javascript; charset=utf-8"},
        {".json", "application/json"},
        {".webmanifest", "application/manifest+json"},
        // The browser compiles the module as it arrives only when it is said to be one.
        {".wasm", "application/wasm"},
        {".svg", "image/svg+xml"},
        {".png", "image/png"},
        {".bmp", "image/bmp"},
        {".ico", "image/x-icon"},
        {".opus", "audio/ogg"},
        {".txt", "text/plain; charset=utf-8"},
    };
    const auto type = types.find(path.extension().string());
    return type == types.end() ? "application/octet-stream" : type->second;
}

std::string ReadWhole(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (!in && !in.eof()) throw std::runtime_error("cannot read " + path.string());
    return bytes;
}

std::string GzipOf(const std::string& bytes) {
    z_stream stream{};
    // 15 + 16: the largest window, with gzip's header and trailer.
    if (deflateInit2(&stream, 9, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY) != Z_OK)
        throw std::runtime_error("zlib cannot start");
    std::string out(deflateBound(&stream, bytes.size()), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    const int done = deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    if (done != Z_STREAM_END) throw std::runtime_error("zlib cannot compress");
    return out;
}

std::string BrotliOf(const std::string& bytes) {
    std::size_t size = BrotliEncoderMaxCompressedSize(bytes.size());
    std::string out(size, '\0');
    if (!BrotliEncoderCompress(BROTLI_MAX_QUALITY, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC,
                               bytes.size(), reinterpret_cast<const std::uint8_t*>(bytes.data()),
                               &size, reinterpret_cast<std::uint8_t*>(out.data())))
        throw std::runtime_error("brotli cannot compress");
    out.resize(size);
    return out;
}

// Compressed forms are kept only where they save something: a picture or a sound compressed
// already would be sent larger, and Brotli's best, the slow part of the start, is spent only
// where gzip found something to save.
void Compress(TSiteFile& file) {
    std::string gzip = GzipOf(file.Identity);
    if (gzip.size() + file.Identity.size() / 20 >= file.Identity.size()) return;
    std::string brotli = BrotliOf(file.Identity);
    if (brotli.size() < gzip.size()) file.Brotli = std::move(brotli);
    file.Gzip = std::move(gzip);
}

// The q-value an Accept-Encoding header gives a coding: its own entry, else "*", else none
// (-1). Entries are "coding;q=0.5", separated by commas.
double Quality(std::string_view header, std::string_view coding) {
    double own = -1, any = -1;
    while (!header.empty()) {
        const auto comma = header.find(',');
        std::string_view entry = header.substr(0, comma);
        header = comma == std::string_view::npos ? std::string_view{} : header.substr(comma + 1);
        const auto semicolon = entry.find(';');
        std::string_view name = entry.substr(0, semicolon);
        const auto trim = [](std::string_view& s) {
            while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
                s.remove_prefix(1);
            while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
                s.remove_suffix(1);
        };
        trim(name);
        double q = 1;
        if (semicolon != std::string_view::npos) {
            std::string_view parameter = entry.substr(semicolon + 1);
            trim(parameter);
            if (parameter.starts_with("q=") || parameter.starts_with("Q=")) {
                // 0, 0.xxx or 1: only whether it is zero matters here.
                const std::string_view value = parameter.substr(2);
                q = value.find_first_not_of("0.") == std::string_view::npos ? 0 : 1;
            }
        }
        const bool same = std::equal(name.begin(), name.end(), coding.begin(), coding.end(),
                                     [](char a, char b) { return std::tolower(a) == b; });
        if (same) own = q;
        if (name == "*") any = q;
    }
    return own >= 0 ? own : any;
}

} // namespace

TSite TSite::Load(const fs::path& folder) {
    std::error_code error;
    const fs::path root = fs::canonical(folder, error);
    if (error || !fs::is_directory(root))
        throw std::runtime_error("the site folder " + folder.string() + " is not a folder");
    TSite site;
    std::vector<TSiteFile*> files;
    for (fs::recursive_directory_iterator walk(root, error), end; !error && walk != end;
         walk.increment(error)) {
        // A link is followed only to a file inside the folder, so that no link serves
        // anything else of the machine.
        const fs::path real = fs::canonical(walk->path(), error);
        if (error) continue;
        const auto [stop, _] = std::mismatch(root.begin(), root.end(), real.begin(), real.end());
        if (stop != root.end() || !fs::is_regular_file(real)) continue;
        TSiteFile file;
        file.ContentType = TypeOf(real);
        file.Identity = ReadWhole(real);
        // Lexically: relative() would name a link by where it leads.
        const std::string key = "/" + walk->path().lexically_relative(root).generic_string();
        files.push_back(&site.Files.emplace(key, std::move(file)).first->second);
    }
    if (error)
        throw std::runtime_error("cannot read the site folder " + folder.string() + ": " +
                                 error.message());
    // Brotli's best is slow: the files are compressed on every core.
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t i = next++; i < files.size(); i = next++) {
            TSiteFile& file = *files[i];
            const auto bytes = reinterpret_cast<const std::uint8_t*>(file.Identity.data());
            file.Hash = Hex(Sha256({bytes, file.Identity.size()})).substr(0, 32);
            Compress(file);
        }
    };
    std::vector<std::jthread> workers;
    const unsigned cores = std::clamp(std::thread::hardware_concurrency(), 1U, 8U);
    for (unsigned i = 0; i < cores; ++i)
        workers.emplace_back(work);
    workers.clear();
    return site;
}

const TSiteFile* TSite::Find(std::string_view path) const {
    auto decoded = PercentDecoded(path, TPlus::Plus);
    // A NUL ends a name in the file system: no file of the site has one.
    if (!decoded || !decoded->starts_with('/') || decoded->find('\0') != std::string::npos)
        return nullptr;
    if (decoded->ends_with('/')) *decoded += "index.html";
    const auto file = Files.find(*decoded);
    return file == Files.end() ? nullptr : &file->second;
}

TEncoding ChooseEncoding(std::string_view acceptEncoding, const TSiteFile& file) {
    if (!file.Brotli.empty() && Quality(acceptEncoding, "br") > 0) return TEncoding::Brotli;
    if (!file.Gzip.empty() && Quality(acceptEncoding, "gzip") > 0) return TEncoding::Gzip;
    return TEncoding::Identity;
}

std::string_view EncodingName(TEncoding encoding) {
    switch (encoding) {
    case TEncoding::Brotli:
        return "br";
    case TEncoding::Gzip:
        return "gzip";
    case TEncoding::Identity:
        break;
    }
    return "identity";
}

TSiteAnswer Represent(const TSiteFile& file, std::string_view acceptEncoding) {
    TSiteAnswer answer;
    answer.Encoding = ChooseEncoding(acceptEncoding, file);
    answer.Body = answer.Encoding == TEncoding::Brotli ? &file.Brotli
                  : answer.Encoding == TEncoding::Gzip ? &file.Gzip
                                                       : &file.Identity;
    // Each encoding its own strong tag: the bytes differ.
    answer.ETag = "\"" + file.Hash +
                  (answer.Encoding == TEncoding::Identity
                       ? std::string()
                       : "-" + std::string(EncodingName(answer.Encoding))) +
                  "\"";
    return answer;
}

bool NotModified(std::string_view ifNoneMatch, const TSiteFile& file) {
    if (ifNoneMatch.empty()) return false;
    if (ifNoneMatch.find('*') != std::string_view::npos) return true;
    // Any of the file's tags: a proxy may have changed the encoding it asked with.
    return ifNoneMatch.find("\"" + file.Hash) != std::string_view::npos;
}

} // namespace vostral::server
