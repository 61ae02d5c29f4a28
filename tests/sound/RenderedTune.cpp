/*
 * Runs the sound players on a tiny MIDI file built in memory. Set-up writes it under the name of
 * the game's tune, and a test then opens the players with a renderer or none and polls until the
 * tune plays. RenderOnce goes through one whole start and returns the cached file's path with the
 * players closed again.
 */
#include "RenderedTune.h"

#include <fstream>
#include <iterator>

namespace vostral::test {

const std::vector<std::string>& SoundFonts() {
    static const std::vector<std::string> fonts{"/usr/share/sounds/sf2/default-GM.sf2"};
    return fonts;
}

// Delta times are base-128 numbers in which each byte but the last has its top bit set: 0x81 0x20
// is 1 * 128 + 32 = 160. The track length must match the event bytes: 3 + 4 + 4 + 5 + 4 + 4 = 24.
std::vector<std::uint8_t> ShortTune() {
    // clang-format off
    return {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0, 96, // format 0, 96 ticks a beat
            'M', 'T', 'r', 'k', 0, 0, 0, 24,                   // 24 bytes of events:
            0x00, 0xC0, 0,                                     // piano
            0x00, 0x90, 60, 110,                               // C
            0x00, 0x90, 64, 110,                               // and E
            0x81, 0x20, 0x80, 60, 0,                           // both off at tick 160
            0x00, 0x80, 64, 0,
            0x20, 0xFF, 0x2F, 0x00};                           // the end at tick 192
    // clang-format on
}

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void RenderedTuneTest::SetUp() {
    SoundFolderTest::SetUp();
    CopySoundFiles("Vostral.mid");
    WriteBytes(Folder / "Vostral.mid", ShortTune());
}

void RenderedTuneTest::OpenPlayers(std::optional<std::filesystem::path> renderer) {
    // Destroys any players still held, so the renderer is set on a fresh set before it opens.
    Players.emplace();
    Players->mpBgm.UseRenderer(std::move(renderer));
    Players->Open();
    ASSERT_TRUE(Players->mpBgm.Enabled()) << Players->mpBgm.Error();
}

// False if 30 seconds pass without the tune playing.
bool RenderedTuneTest::KeepTheTuneAlive() {
    return WaitFor(
        [&] {
            Players->KeepMusicAlive();
            return Players->mpBgm.Mode() == TMusicPlayer::TMode::Playing;
        },
        30000);
}

std::filesystem::path RenderedTuneTest::RenderOnce() {
    UseDriver("dummy");
    OpenPlayers();
    Players->WaitForTune();
    const std::filesystem::path cached = Players->mpBgm.CacheFile();
    EXPECT_EQ(Players->mpBgm.Origin(), TMusicPlayer::TOrigin::File);
    Players.reset();
    return cached;
}

} // namespace vostral::test
