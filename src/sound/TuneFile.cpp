#include "TuneFile.h"

#include "FileStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <system_error>

namespace vostral {
namespace {

constexpr int Channels = 2;
constexpr int FrameBytes = Channels * 2;
constexpr std::uint32_t FmtBytes = 16;
constexpr std::uint32_t SmplBytes = 36 + 24; // the header and one loop

void PutU16(std::string& out, unsigned value) {
    out.push_back(static_cast<char>(value & 0xFF));
    out.push_back(static_cast<char>((value >> 8) & 0xFF));
}

void PutU32(std::string& out, std::uint32_t value) {
    for (int shift = 0; shift < 32; shift += 8)
        out.push_back(static_cast<char>((value >> shift) & 0xFF));
}

void PutTag(std::string& out, const char* tag) {
    out.append(tag, 4);
}

std::uint32_t U32At(const unsigned char* bytes) {
    return std::uint32_t(bytes[0]) | std::uint32_t(bytes[1]) << 8 | std::uint32_t(bytes[2]) << 16 |
           std::uint32_t(bytes[3]) << 24;
}

unsigned U16At(const unsigned char* bytes) {
    return unsigned(bytes[0]) | unsigned(bytes[1]) << 8;
}

bool ReadAt(int descriptor, unsigned char* bytes, std::size_t size, std::uint64_t offset) {
    while (size > 0) {
        const ssize_t got = ::pread(descriptor, bytes, size, off_t(offset));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return false;
        bytes += got;
        size -= std::size_t(got);
        offset += std::uint64_t(got);
    }
    return true;
}

std::string SystemError() {
    return std::error_code(errno, std::generic_category()).message();
}

} // namespace

bool WriteTuneFile(const std::filesystem::path& path, int sampleRate,
                   const std::vector<std::int16_t>& stereo, TTuneLoop loop, std::string& why) {
    const std::uint64_t frames = std::uint64_t(loop.Start) + loop.Length;
    if (loop.Length == 0 || frames * Channels > stereo.size() ||
        frames * FrameBytes > 0xFFFF0000u) {
        why = "the loop lies outside the tune";
        return false;
    }
    const auto dataBytes = std::uint32_t(frames * FrameBytes);
    std::string header;
    PutTag(header, "RIFF");
    PutU32(header, 4 + (8 + FmtBytes) + (8 + SmplBytes) + (8 + dataBytes));
    PutTag(header, "WAVE");
    PutTag(header, "fmt ");
    PutU32(header, FmtBytes);
    PutU16(header, 1); // integer PCM
    PutU16(header, Channels);
    PutU32(header, std::uint32_t(sampleRate));
    PutU32(header, std::uint32_t(sampleRate) * FrameBytes);
    PutU16(header, FrameBytes);
    PutU16(header, 16);
    PutTag(header, "smpl");
    PutU32(header, SmplBytes);
    for (std::uint32_t field :
         {0u, 0u, std::uint32_t(1000000000u / unsigned(sampleRate)), 60u, 0u, 0u, 0u, 1u, 0u})
        PutU32(header, field); // maker, product, period, unity note, tuning, SMPTE, loops, extra
    for (std::uint32_t field : {0u, 0u, loop.Start, loop.Start + loop.Length - 1, 0u, 0u})
        PutU32(header, field); // id, forward, first and last frame, fraction, for ever
    PutTag(header, "data");
    PutU32(header, dataBytes);

    std::string file = std::move(header);
    file.reserve(file.size() + dataBytes);
    for (std::size_t i = 0; i < frames * Channels; ++i)
        PutU16(file, static_cast<std::uint16_t>(stereo[i]));
    try {
        ReplaceFileAtomically(path.string(), file);
    } catch (const std::system_error& error) {
        why = error.what();
        return false;
    }
    return true;
}

std::unique_ptr<TTuneFile> TTuneFile::Open(const std::filesystem::path& path, int sampleRate,
                                           std::string& why) {
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) {
        why = path.string() + ": " + SystemError();
        return nullptr;
    }
    const auto refuse = [&](const std::string& reason) -> std::unique_ptr<TTuneFile> {
        ::close(descriptor);
        why = path.string() + ": " + reason;
        return nullptr;
    };
    unsigned char bytes[SmplBytes];
    if (!ReadAt(descriptor, bytes, 12, 0) || std::memcmp(bytes, "RIFF", 4) != 0 ||
        std::memcmp(bytes + 8, "WAVE", 4) != 0)
        return refuse("not a WAV file");
    bool format = false, looped = false;
    TTuneLoop loop;
    std::uint64_t at = 12;
    while (ReadAt(descriptor, bytes, 8, at)) {
        const std::uint32_t size = U32At(bytes + 4);
        const std::uint64_t body = at + 8;
        if (std::memcmp(bytes, "fmt ", 4) == 0) {
            if (size < FmtBytes || !ReadAt(descriptor, bytes, FmtBytes, body))
                return refuse("its format is cut short");
            format = U16At(bytes) == 1 && U16At(bytes + 2) == Channels &&
                     U32At(bytes + 4) == std::uint32_t(sampleRate) && U16At(bytes + 14) == 16;
            if (!format)
                return refuse("not 16-bit stereo at " + std::to_string(sampleRate) + " Hz");
        } else if (std::memcmp(bytes, "smpl", 4) == 0) {
            if (size < SmplBytes || !ReadAt(descriptor, bytes, SmplBytes, body) ||
                U32At(bytes + 28) < 1)
                return refuse("it has no loop");
            const std::uint32_t first = U32At(bytes + 36 + 8), last = U32At(bytes + 36 + 12);
            if (last < first) return refuse("its loop ends before it starts");
            loop = {first, last - first + 1};
            looped = true;
        } else if (std::memcmp(bytes, "data", 4) == 0) {
            if (!format || !looped) return refuse("its format or loop come after the sound");
            const std::uint64_t frames = size / FrameBytes;
            if (std::uint64_t(loop.Start) + loop.Length > frames)
                return refuse("its loop goes past the end of the sound");
            struct stat status {};
            if (::fstat(descriptor, &status) != 0 ||
                std::uint64_t(status.st_size) < body + std::uint64_t(size))
                return refuse("the sound is cut short");
            return std::unique_ptr<TTuneFile>(new TTuneFile(descriptor, body, loop));
        }
        at = body + size + (size & 1);
    }
    return refuse("it holds no sound");
}

TTuneFile::~TTuneFile() {
    ::close(Descriptor);
}

bool TTuneFile::Start() {
    Position = 0;
    Broken = false;
    return true;
}

void TTuneFile::Render(std::int16_t* frames, int count, int channels) {
    const std::uint32_t end = LoopFrames.Start + LoopFrames.Length;
    for (int done = 0; done < count;) {
        const int part = int(std::min<std::uint64_t>(
            {std::uint64_t(count - done), BlockFrames, std::uint64_t(end - Position)}));
        std::int16_t* out = frames + std::ptrdiff_t(done) * channels;
        unsigned char* bytes = reinterpret_cast<unsigned char*>(Block.data());
        if (Broken || !ReadAt(Descriptor, bytes, std::size_t(part) * FrameBytes,
                              DataOffset + std::uint64_t(Position) * FrameBytes)) {
            // The mixer filled the buffer with silence; what is left of it stays so.
            Broken = true;
            return;
        }
        for (std::size_t i = 0; i < std::size_t(part) * Channels; ++i)
            Block[i] = static_cast<std::int16_t>(U16At(bytes + 2 * i));
        CopyStereoFrames(Block.data(), part, out, channels);
        done += part;
        Position += std::uint32_t(part);
        if (Position == end) Position = LoopFrames.Start;
    }
}

} // namespace vostral
