// The players as the game has them, with the helper program rendering a short tune into the
// test's own cache, and what the tests of the tune and of its cache share.
#pragma once

#include "Sound.h"
#include "SoundFolder.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace vostral::test {

inline constexpr int Rate = TAudioDevice::SampleRate;
inline constexpr double Audible = 0.01;

const std::vector<std::string>& SoundFonts();

// One second at 120 beats a minute: a piano chord held almost to the end, whose fading carries
// on into the next round.
std::vector<std::uint8_t> ShortTune();

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path);

class RenderedTuneTest : public SoundFolderTest {
protected:
    void SetUp() override;
    void OpenPlayers(std::optional<std::filesystem::path> renderer = VOSTRAL_TUNE_RENDERER);
    // As the game does on each tick of play, until the tune plays.
    bool KeepTheTuneAlive();
    // The cache's folder, and the file the short tune is rendered into, once a first start
    // has made it.
    std::filesystem::path CacheFolder() const { return Folder / "cache" / "vostral"; }
    std::filesystem::path RenderOnce();

    std::optional<TSoundPlayers> Players;
};

} // namespace vostral::test
