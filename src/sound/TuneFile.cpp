/*
 * Writes a rendered tune as a WAV file of one fixed layout and plays it back from disk.
 * WriteTuneFile builds the whole file in memory and hands it to TCacheFolder::Replace;
 * TTuneFile::Open gets a descriptor from the same folder class and accepts only that layout, with
 * a loop inside the sound. Render relies on what Open checked: it reads small blocks and takes
 * Position from the loop's end back to its start. A failed read sets Broken, which Ended reports
 * and Start clears.
 */
#include "TuneFile.h"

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
// Where WriteTuneFile puts each chunk; the frames follow the header.
constexpr std::uint32_t FmtAt = 12;
// With FmtAt at 12 this comes to 36, which puts DataAt at 104 and makes HeaderBytes 112.
constexpr std::uint32_t SmplAt = FmtAt + 8 + FmtBytes;
constexpr std::uint32_t DataAt = SmplAt + 8 + SmplBytes;
constexpr std::uint32_t HeaderBytes = DataAt + 8;

std::uint64_t LongestTuneFrames(int sampleRate) {
    // Widened before multiplying; at 44100 Hz it gives 2 * 300 * 44100 = 26460000 frames.
    return std::uint64_t(2) * LongestRoundSeconds * std::uint64_t(sampleRate);
}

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

// Fills the whole buffer or fails: a short read goes on where it stopped, and reaching the file's
// end counts as failure. pread is given its offset, so the descriptor's own position plays no
// part.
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

std::uint64_t LongestTuneFileBytes(int sampleRate) {
    return HeaderBytes + LongestTuneFrames(sampleRate) * FrameBytes;
}

bool WriteTuneFile(const TCacheFolder& folder, const std::string& name, int sampleRate,
                   const std::vector<std::int16_t>& stereo, TTuneLoop loop, std::string& why) {
    // Summed in 64 bits, as Start + Length could wrap in 32 and slip past the checks below.
    const std::uint64_t frames = std::uint64_t(loop.Start) + loop.Length;
    if (loop.Length == 0 || frames * Channels > stereo.size() ||
        frames > LongestTuneFrames(sampleRate)) {
        why = "the loop lies outside the tune";
        return false;
    }
    // Even at 192000 Hz, the highest rate ReadTuneRequest lets through, the limit comes to
    // 460800000 bytes, so 32 bits hold it.
    const auto dataBytes = std::uint32_t(frames * FrameBytes);
    std::string file;
    file.reserve(HeaderBytes + dataBytes);
    PutTag(file, "RIFF");
    PutU32(file, HeaderBytes - 8 + dataBytes);
    PutTag(file, "WAVE");
    PutTag(file, "fmt ");
    PutU32(file, FmtBytes);
    PutU16(file, 1); // integer PCM
    PutU16(file, Channels);
    PutU32(file, std::uint32_t(sampleRate));
    PutU32(file, std::uint32_t(sampleRate) * FrameBytes);
    PutU16(file, FrameBytes);
    PutU16(file, 16);
    PutTag(file, "smpl");
    PutU32(file, SmplBytes);
    // The period is one frame's length in whole nanoseconds: 22675 at 44100 Hz.
    for (std::uint32_t field :
         {0u, 0u, std::uint32_t(1000000000u / unsigned(sampleRate)), 60u, 0u, 0u, 0u, 1u, 0u})
        PutU32(file, field); // maker, product, period, unity note, tuning, SMPTE, loops, extra
    // The last frame counts as part of the loop: Start 1000 and Length 500 give 1499, and Open
    // adds the 1 back.
    for (std::uint32_t field : {0u, 0u, loop.Start, loop.Start + loop.Length - 1, 0u, 0u})
        PutU32(file, field); // id, forward, first and last frame, fraction, for ever
    PutTag(file, "data");
    PutU32(file, dataBytes);
    for (std::size_t i = 0; i < frames * Channels; ++i)
        PutU16(file, static_cast<std::uint16_t>(stereo[i]));
    return folder.Replace(name, file, why);
}

std::unique_ptr<TTuneFile> TTuneFile::Open(const TCacheFolder& folder, const std::string& name,
                                           int sampleRate, std::string& why) {
    const int descriptor = folder.OpenRegularFile(name, LongestTuneFileBytes(sampleRate), why);
    if (descriptor < 0) return nullptr;
    // Until a TTuneFile exists nothing else closes the descriptor, so each refusal below must go
    // through here.
    const auto refuse = [&](const std::string& reason) -> std::unique_ptr<TTuneFile> {
        ::close(descriptor);
        why = (folder.Path() / name).string() + ": " + reason;
        return nullptr;
    };
    // The size is at most LongestTuneFileBytes, far below 2^32: the sums below cannot wrap.
    struct stat status {};
    if (::fstat(descriptor, &status) != 0) return refuse(SystemError());
    const auto size = std::uint64_t(status.st_size);
    // The file is ours, written by WriteTuneFile: its chunks stand where it put them, so the
    // header is one stretch of bytes, read at once, and no chunk is looked for.
    unsigned char header[HeaderBytes];
    if (size < HeaderBytes || !ReadAt(descriptor, header, HeaderBytes, 0) ||
        std::memcmp(header, "RIFF", 4) != 0 || std::memcmp(header + 8, "WAVE", 4) != 0 ||
        std::memcmp(header + FmtAt, "fmt ", 4) != 0 ||
        std::memcmp(header + SmplAt, "smpl", 4) != 0 ||
        std::memcmp(header + DataAt, "data", 4) != 0 || U32At(header + FmtAt + 4) != FmtBytes ||
        U32At(header + SmplAt + 4) != SmplBytes)
        return refuse("not a tune rendered by the game");
    if (U32At(header + 4) != size - 8 || U32At(header + DataAt + 4) != size - HeaderBytes)
        return refuse("its size is not the one its header gives");
    const unsigned char* format = header + FmtAt + 8;
    if (U16At(format) != 1 || U16At(format + 2) != Channels ||
        U32At(format + 4) != std::uint32_t(sampleRate) ||
        U32At(format + 8) != std::uint64_t(sampleRate) * FrameBytes ||
        U16At(format + 12) != FrameBytes || U16At(format + 14) != 16)
        return refuse("not 16-bit stereo at " + std::to_string(sampleRate) + " Hz");
    // Offsets within the chunk's contents: the loop count is the eighth 32-bit field, at 28. The
    // loop's own record follows the 36 header bytes, its first and last frame coming after two
    // other fields.
    const unsigned char* sampler = header + SmplAt + 8;
    if (U32At(sampler + 28) != 1) return refuse("it has no loop");
    const std::uint64_t first = U32At(sampler + 36 + 8), last = U32At(sampler + 36 + 12);
    const std::uint64_t frames = (size - HeaderBytes) / FrameBytes;
    if ((size - HeaderBytes) % FrameBytes != 0) return refuse("its sound ends inside a frame");
    // Together these two checks keep the loop at one frame or more and inside the sound, which
    // Render needs to make progress and to stay within the file.
    if (last < first) return refuse("its loop ends before it starts");
    if (last >= frames) return refuse("its loop goes past the end of the sound");
    const TTuneLoop loop{std::uint32_t(first), std::uint32_t(last - first + 1)};
    return std::unique_ptr<TTuneFile>(new TTuneFile(descriptor, HeaderBytes, loop));
}

TTuneFile::~TTuneFile() {
    ::close(Descriptor);
}

bool TTuneFile::Start() {
    Position = 0;
    Broken = false;
    return true;
}

// Plays in parts, each cut at the block's size, the buffer's end or the loop's end, whichever
// comes first. With 1000 frames wanted, 300 left before the loop's end and a loop of over 700
// frames, the parts are 300, 512 and 188.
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
        // Decodes in place: bytes views Block itself, and sample i is built from the same two
        // bytes it then overwrites, so no sample still to be decoded is lost.
        for (std::size_t i = 0; i < std::size_t(part) * Channels; ++i)
            Block[i] = static_cast<std::int16_t>(U16At(bytes + 2 * i));
        CopyStereoFrames(Block.data(), part, out, channels);
        done += part;
        Position += std::uint32_t(part);
        // Going back at once keeps Position below end, so the next part is never empty.
        if (Position == end) Position = LoopFrames.Start;
    }
}

} // namespace vostral
