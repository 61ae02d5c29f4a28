// A test fixture for the sound players: each test runs in a fresh folder of its own, which
// holds the sound files the test asks for, with SDL's audio driver chosen by the test. The
// "disk" driver writes the mixer's output into a file, in real time, for the test to measure.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace vostral::test {

// Interleaved stereo frames, as the mixer puts them out.
struct TRecording {
    std::vector<std::int16_t> Left, Right;

    std::size_t Frames() const { return Left.size(); }
    // Root mean square of both channels over frames [from, to), as a fraction of full scale.
    double Rms(std::size_t from, std::size_t to) const;
    double Rms() const { return Rms(0, Frames()); }
};

class SoundFolderTest : public ::testing::Test {
protected:
    static const std::vector<std::string>& SoundFiles();

    void SetUp() override;
    void TearDown() override;

    // Copies the game's sound files, but for the one named, into the folder.
    void CopySoundFiles(const std::string& except = "");
    void UseDriver(const std::string& driver);
    // The disk driver, writing into the folder.
    void Record();
    TRecording Recorded() const;

    // The samples of one of the game's WAV files (one channel).
    static std::vector<std::int16_t> WaveSamples(const std::string& name);

    std::filesystem::path Folder;
    std::filesystem::path RecordingFile;

private:
    std::filesystem::path PreviousFolder;
};

// Writes the bytes as the file at path, replacing what was there.
void WriteBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);

// Waits up to timeoutMs for done() to hold; true if it did.
template <typename TDone>
bool WaitFor(TDone done, int timeoutMs = 5000);

} // namespace vostral::test

#include <chrono>
#include <thread>

template <typename TDone>
bool vostral::test::WaitFor(TDone done, int timeoutMs) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}
