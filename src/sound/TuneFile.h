// The background tune rendered once into a WAV file (16-bit stereo PCM), played from there
// instead of being synthesised again for every buffer. The file holds the tune's first round
// and, marked by a loop in its "smpl" chunk, the part that repeats for ever: from the end of
// the first round's lingering notes to the same moment one round later. Played round the loop,
// it sounds exactly as the synthesiser playing the tune round and round.
#pragma once

#include "CacheFolder.h"
#include "TuneSource.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace vostral {

// Frames [Start, Start + Length) repeat for ever once played.
struct TTuneLoop {
    std::uint32_t Start = 0;
    std::uint32_t Length = 0;
};

// A round longer than this is not rendered: the tune is played by the synthesiser instead.
constexpr int LongestRoundSeconds = 300;

// The most a rendering at the rate can hold: its first round and the loop come to less than
// two of the longest rounds. A larger file is no tune of ours.
std::uint64_t LongestTuneFileBytes(int sampleRate);

// Writes interleaved stereo frames with their loop, which must lie inside them, as the file
// name in the folder, whole or not at all.
bool WriteTuneFile(const TCacheFolder& folder, const std::string& name, int sampleRate,
                   const std::vector<std::int16_t>& stereo, TTuneLoop loop, std::string& why);

class TTuneFile : public TTuneSource {
public:
    // The tune in the folder's file name, if it is one of ours at the given rate: null, and
    // why, if not. Only its header is read, one fixed stretch of bytes, whatever the file
    // holds; every field in it is checked against the file's size.
    static std::unique_ptr<TTuneFile> Open(const TCacheFolder& folder, const std::string& name,
                                           int sampleRate, std::string& why);
    ~TTuneFile() override;
    TTuneFile(const TTuneFile&) = delete;
    TTuneFile& operator=(const TTuneFile&) = delete;

    bool Start() override;
    bool Ended() const override { return Broken; }
    // Reads the frames from the file as it goes: a buffer's worth at a time, never the whole
    // tune in memory. A file cut short under it ends the tune.
    void Render(std::int16_t* frames, int count, int channels) override;

    TTuneLoop Loop() const { return LoopFrames; }

private:
    TTuneFile(int descriptor, std::uint64_t dataOffset, TTuneLoop loop)
        : Descriptor(descriptor), DataOffset(dataOffset), LoopFrames(loop) {}

    static constexpr int BlockFrames = 512;
    int Descriptor;
    std::uint64_t DataOffset; // where the first frame starts in the file
    TTuneLoop LoopFrames;
    std::uint32_t Position = 0; // the next frame to play
    bool Broken = false;
    std::array<std::int16_t, 2 * BlockFrames> Block{};
};

} // namespace vostral
