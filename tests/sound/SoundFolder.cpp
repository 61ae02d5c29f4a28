/*
 * Gives each test a temporary working folder and turns raw sound bytes into samples it can
 * measure. The driver and the recording's path travel to SDL through environment variables, so a
 * test picks them after SetUp and before it opens the players. What the disk driver wrote is then
 * read back as stereo frames, to be measured or compared with the samples of a WAV file.
 */
#include "SoundFolder.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace vostral::test {
namespace {

std::vector<char> ReadAll(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Little-endian and signed: FF FF gives -1. Without the unsigned casts a low byte of 0x80 or more
// would sign-extend over the high one. The caller checks that both bytes exist.
std::int16_t SampleAt(const std::vector<char>& bytes, std::size_t at) {
    const auto low = static_cast<unsigned char>(bytes[at]);
    const auto high = static_cast<unsigned char>(bytes[at + 1]);
    return static_cast<std::int16_t>(low | (high << 8));
}

// Starts at the highest byte, so 10 27 00 00 gives 0x2710, or 10000.
std::uint32_t Uint32At(const std::vector<char>& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    return value;
}

} // namespace

void WriteBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

double TRecording::Rms(std::size_t from, std::size_t to) const {
    // An empty range counts as silence and avoids dividing by zero. The range must lie within the
    // recording.
    if (to <= from) return 0;
    double sum = 0;
    for (std::size_t i = from; i < to; ++i)
        sum += double(Left[i]) * Left[i] + double(Right[i]) * Right[i];
    // Two samples a frame, hence the 2: a steady 16384 in both channels gives 0.5.
    return std::sqrt(sum / double(2 * (to - from))) / 32768.0;
}

const std::vector<std::string>& SoundFolderTest::SoundFiles() {
    static const std::vector<std::string> files{"Vostral.mid", "Jama.wav", "Tori.wav", "Ochi.wav"};
    return files;
}

void SoundFolderTest::SetUp() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "vostral-sound-XXXXXX").string();
    // mkdtemp replaces the X's in place, so pattern holds the real name afterwards.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    Folder = pattern;
    RecordingFile = Folder / "recording.raw";
    PreviousFolder = std::filesystem::current_path();
    std::filesystem::current_path(Folder);
    // Rendered tunes go into the test's folder, never into the cache of whoever runs it.
    setenv("XDG_CACHE_HOME", (Folder / "cache").c_str(), 1);
}

void SoundFolderTest::TearDown() {
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("SDL_DISKAUDIOFILE");
    unsetenv("XDG_CACHE_HOME");
    // Leave the folder before it is deleted.
    std::filesystem::current_path(PreviousFolder);
    std::filesystem::remove_all(Folder);
}

// copy_file throws if the target exists, so a file can be copied only once per test.
void SoundFolderTest::CopySoundFiles(const std::string& except) {
    for (const auto& name : SoundFiles())
        if (name != except)
            std::filesystem::copy_file(std::filesystem::path(VOSTRAL_GAME_DIR) / name,
                                       Folder / name);
}

void SoundFolderTest::UseDriver(const std::string& driver) {
    setenv("SDL_AUDIODRIVER", driver.c_str(), 1);
}

void SoundFolderTest::Record() {
    UseDriver("disk");
    setenv("SDL_DISKAUDIOFILE", RecordingFile.c_str(), 1);
}

TRecording SoundFolderTest::Recorded() const {
    const auto bytes = ReadAll(RecordingFile);
    TRecording recording;
    // A frame is four bytes, left then right. An incomplete last frame is dropped, so 10 bytes
    // give 2 frames.
    for (std::size_t at = 0; at + 4 <= bytes.size(); at += 4) {
        recording.Left.push_back(SampleAt(bytes, at));
        recording.Right.push_back(SampleAt(bytes, at + 2));
    }
    return recording;
}

std::vector<std::int16_t> SoundFolderTest::WaveSamples(const std::string& name) {
    const auto bytes = ReadAll(std::filesystem::path(VOSTRAL_GAME_DIR) / name);
    // Walk the RIFF chunks to "data".
    std::size_t at = 12;
    // The chunks start after the 12-byte RIFF header, each with a 4-byte id and a 4-byte size. A
    // 16-byte chunk at 12 leads to 12 + 8 + 16 = 36.
    while (at + 8 <= bytes.size() && std::string(&bytes[at], 4) != "data")
        at += 8 + Uint32At(bytes, at + 4);
    std::vector<std::int16_t> samples;
    // The walk ran off the end: no "data" chunk, or no file.
    if (at + 8 > bytes.size()) return samples;
    const std::size_t end = std::min(bytes.size(), at + 8 + Uint32At(bytes, at + 4));
    for (std::size_t i = at + 8; i + 2 <= end; i += 2)
        samples.push_back(SampleAt(bytes, i));
    return samples;
}

} // namespace vostral::test
