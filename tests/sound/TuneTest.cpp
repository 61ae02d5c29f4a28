// The tune rendered once by the helper program into the player's cache, and played from there.
#include "MidiSynth.h"
#include "Sound.h"
#include "SoundFolder.h"
#include "TuneCache.h"
#include "TuneFile.h"
#include "TuneRender.h"

#include <cstdlib>
#include <fstream>
#include <optional>

namespace vostral {
namespace {

using namespace std::chrono_literals;
using TMode = TMusicPlayer::TMode;
using TOrigin = TMusicPlayer::TOrigin;
using test::WriteBytes;

constexpr int Rate = TAudioDevice::SampleRate;
constexpr double Audible = 0.01;

const std::vector<std::string>& SoundFonts() {
    static const std::vector<std::string> fonts{"/usr/share/sounds/sf2/default-GM.sf2"};
    return fonts;
}

// One second at 120 beats a minute: a piano chord held almost to the end, whose fading carries
// on into the next round.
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

std::vector<std::int16_t> Ramp(int frames) {
    std::vector<std::int16_t> stereo;
    for (int i = 0; i < frames; ++i) {
        stereo.push_back(std::int16_t(i));
        stereo.push_back(std::int16_t(-i));
    }
    return stereo;
}

TEST(TuneRenderTest, TheLoopIsOneRoundAndTheFirstRoundIsWhatTheSynthesiserPlays) {
    std::string why;
    const auto tune = RenderTune(Rate, ShortTune(), SoundFonts(), why);
    ASSERT_TRUE(tune) << why;
    // A round is a second long, as the MIDI player counts it: in blocks of 64 frames, by the
    // millisecond.
    EXPECT_NEAR(double(tune->Loop.Length), Rate, 2 * 64);
    // The chord's fading makes the second round begin otherwise than the first.
    EXPECT_GT(tune->Loop.Start, 0u);
    EXPECT_LT(tune->Loop.Start, tune->Loop.Length);
    ASSERT_EQ(tune->Stereo.size(), 2 * std::size_t(tune->Loop.Start + tune->Loop.Length));

    auto synth = TMidiSynth::Create(Rate, ShortTune(), SoundFonts(), why);
    ASSERT_TRUE(synth && synth->Start()) << why;
    std::vector<std::int16_t> live(tune->Stereo.size());
    synth->Render(live.data(), int(live.size() / 2), 2);
    EXPECT_TRUE(std::equal(live.begin(), live.begin() + 2 * std::ptrdiff_t(tune->Loop.Length),
                           tune->Stereo.begin()))
        << "the first round differs from the synthesiser's";
}

TEST(TuneRenderTest, TheLoopClosesWhereTheRoundsSoundAlike) {
    // Rounds of 1000 frames, the second carrying the first one's last note over its first 300
    // frames and playing one note a little later (frames 600 to 650).
    constexpr int Round = 1000;
    std::vector<std::int16_t> stereo(2 * 3 * Round);
    for (int frame = 0; frame < 3 * Round; ++frame) {
        const int within = frame % Round;
        std::int16_t value = std::int16_t((within * 37) % 2000 - 1000);
        if (frame >= Round && within < 300) value = std::int16_t(value + 5000);
        if (frame >= Round && within >= 600 && within < 650) value = std::int16_t(-value);
        stereo[2 * std::size_t(frame)] = stereo[2 * std::size_t(frame) + 1] = value;
    }
    const TTuneLoop loop = FindLoop(stereo, Round, 2 * Round);
    EXPECT_EQ(loop.Length, std::uint32_t(Round));
    EXPECT_GE(loop.Start, 300u) << "the loop closes inside the carried-over note";
    EXPECT_LT(loop.Start, 600u) << "not the first place where the rounds are alike";
}

class TuneFileTest : public test::SoundFolderTest {};

TEST_F(TuneFileTest, PlaysTheFirstRoundThenTheLoopForEver) {
    std::string why;
    ASSERT_TRUE(WriteTuneFile(Folder / "tune.wav", Rate, Ramp(100), {40, 60}, why)) << why;
    auto tune = TTuneFile::Open(Folder / "tune.wav", Rate, why);
    ASSERT_TRUE(tune) << why;
    ASSERT_TRUE(tune->Start());
    // More than one block at a time, and in two calls split inside the loop.
    std::vector<std::int16_t> stereo(2 * 1300);
    tune->Render(stereo.data(), 700, 2);
    tune->Render(stereo.data() + 2 * 700, 600, 2);
    for (int frame = 0; frame < 1300; ++frame) {
        const int expected = frame < 100 ? frame : 40 + (frame - 100) % 60;
        ASSERT_EQ(stereo[2 * std::size_t(frame)], expected) << "at frame " << frame;
        ASSERT_EQ(stereo[2 * std::size_t(frame) + 1], -expected) << "at frame " << frame;
    }
    EXPECT_FALSE(tune->Ended());
    // One channel gets the mean of the two; a start goes back to the beginning.
    ASSERT_TRUE(tune->Start());
    std::vector<std::int16_t> mono(10, 99);
    tune->Render(mono.data(), 10, 1);
    EXPECT_EQ(mono, std::vector<std::int16_t>(10, 0));
}

struct TDamage {
    const char* Name;
    // Changes the file's bytes; returns the rate to open it at.
    int (*Apply)(std::vector<std::uint8_t>& bytes);
};

std::string DamageName(const ::testing::TestParamInfo<TDamage>& info) {
    return info.param.Name;
}

class DamagedTuneFileTest : public TuneFileTest, public ::testing::WithParamInterface<TDamage> {};

TEST_P(DamagedTuneFileTest, IsRefusedWithTheReason) {
    std::string why;
    ASSERT_TRUE(WriteTuneFile(Folder / "tune.wav", Rate, Ramp(100), {40, 60}, why)) << why;
    std::ifstream in(Folder / "tune.wav", std::ios::binary);
    std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                    std::istreambuf_iterator<char>()};
    const int rate = GetParam().Apply(bytes);
    WriteBytes(Folder / "tune.wav", bytes);
    EXPECT_FALSE(TTuneFile::Open(Folder / "tune.wav", rate, why));
    EXPECT_NE(why.find("tune.wav: "), std::string::npos) << why;
}

INSTANTIATE_TEST_SUITE_P(
    Damage, DamagedTuneFileTest,
    ::testing::Values(TDamage{"CutShort",
                              [](auto& bytes) {
                                  bytes.resize(bytes.size() - 100);
                                  return Rate;
                              }},
                      TDamage{"Empty",
                              [](auto& bytes) {
                                  bytes.clear();
                                  return Rate;
                              }},
                      TDamage{"Garbage",
                              [](auto& bytes) {
                                  std::fill(bytes.begin(), bytes.end(), 0x5A);
                                  return Rate;
                              }},
                      TDamage{"OtherRate", [](auto&) { return 48000; }},
                      // The loop's last frame (offset 12 + 24 + 8 + 36 + 12) moved past the sound.
                      TDamage{"LoopPastTheEnd",
                              [](auto& bytes) {
                                  bytes[92] = 0xFF;
                                  return Rate;
                              }},
                      TDamage{"HeaderOnly",
                              [](auto& bytes) {
                                  bytes.resize(40);
                                  return Rate;
                              }}),
    DamageName);

TEST_F(TuneFileTest, AFileCutShortWhilePlayingEndsTheTune) {
    std::string why;
    ASSERT_TRUE(WriteTuneFile(Folder / "tune.wav", Rate, Ramp(2000), {0, 2000}, why)) << why;
    auto tune = TTuneFile::Open(Folder / "tune.wav", Rate, why);
    ASSERT_TRUE(tune && tune->Start()) << why;
    std::filesystem::resize_file(Folder / "tune.wav", 1000);
    std::vector<std::int16_t> stereo(2 * 600, 7);
    tune->Render(stereo.data(), 600, 2);
    EXPECT_TRUE(tune->Ended());
}

// The players as the game has them, with the helper program rendering into the test's cache.
class RenderedTuneTest : public test::SoundFolderTest {
protected:
    void SetUp() override {
        SoundFolderTest::SetUp();
        CopySoundFiles("Vostral.mid");
        WriteBytes(Folder / "Vostral.mid", ShortTune());
    }
    void OpenPlayers(std::optional<std::filesystem::path> renderer = VOSTRAL_TUNE_RENDERER) {
        Players.emplace();
        Players->mpBgm.UseRenderer(std::move(renderer));
        Players->Open();
        ASSERT_TRUE(Players->mpBgm.Enabled()) << Players->mpBgm.Error();
    }
    // As the game does on each tick of play, until the tune plays.
    bool KeepTheTuneAlive() {
        return test::WaitFor(
            [&] {
                Players->KeepMusicAlive();
                return Players->mpBgm.Mode() == TMode::Playing;
            },
            30000);
    }
    std::optional<TSoundPlayers> Players;
};

TEST_F(RenderedTuneTest, IsRenderedOnceAndHeardFromTheCache) {
    Record();
    OpenPlayers();
    EXPECT_EQ(Players->mpBgm.Origin(), TOrigin::Rendering);
    EXPECT_EQ(Players->mpBgm.Mode(), TMode::Stopped) << "the tune plays before it is there";
    ASSERT_TRUE(KeepTheTuneAlive());
    EXPECT_EQ(Players->mpBgm.Origin(), TOrigin::File);
    const std::filesystem::path cached = Players->mpBgm.CacheFile();
    EXPECT_EQ(cached.parent_path(), Folder / "cache" / "vostral");
    EXPECT_TRUE(std::filesystem::is_regular_file(cached));
    std::this_thread::sleep_for(1500ms);
    Players.reset();
    EXPECT_GT(Recorded().Rms(), Audible);

    // The next start plays it from the cache at once.
    UseDriver("dummy");
    OpenPlayers();
    EXPECT_EQ(Players->mpBgm.Origin(), TOrigin::File);
    Players->KeepMusicAlive();
    EXPECT_EQ(Players->mpBgm.Mode(), TMode::Playing);
    EXPECT_EQ(Players->mpBgm.CacheFile(), cached);
}

TEST_F(RenderedTuneTest, ADamagedRenderingIsMadeAgainAndAnotherTuneReplacesIt) {
    UseDriver("dummy");
    OpenPlayers();
    Players->WaitForTune();
    const std::filesystem::path first = Players->mpBgm.CacheFile();
    Players.reset();

    WriteBytes(first, {'R', 'I', 'F', 'F'});
    OpenPlayers();
    EXPECT_EQ(Players->mpBgm.Origin(), TOrigin::Rendering);
    ASSERT_TRUE(KeepTheTuneAlive());
    EXPECT_EQ(Players->mpBgm.Origin(), TOrigin::File);
    Players.reset();

    // A player's own tune gets its own rendering, and the old one goes, with what a rendering
    // killed midway left behind.
    const std::filesystem::path killed =
        first.parent_path() / ".Vostral-0123456789abcdef.wav.Ab12Cd";
    WriteBytes(killed, {'R', 'I', 'F', 'F'});
    std::vector<std::uint8_t> other = ShortTune();
    other[27] = 62; // D for C
    WriteBytes(Folder / "Vostral.mid", other);
    OpenPlayers();
    ASSERT_TRUE(KeepTheTuneAlive());
    EXPECT_NE(Players->mpBgm.CacheFile(), first);
    EXPECT_TRUE(std::filesystem::exists(Players->mpBgm.CacheFile()));
    EXPECT_FALSE(std::filesystem::exists(first));
    EXPECT_FALSE(std::filesystem::exists(killed));
}

TEST_F(RenderedTuneTest, WithoutTheRendererTheSynthesiserPlaysIt) {
    Record();
    OpenPlayers(std::filesystem::path("/bin/false")); // a renderer that fails
    ASSERT_TRUE(KeepTheTuneAlive());
    EXPECT_EQ(Players->mpBgm.Origin(), TOrigin::Synthesiser);
    std::this_thread::sleep_for(1000ms);
    Players.reset();
    EXPECT_GT(Recorded().Rms(), Audible);

    UseDriver("dummy");
    OpenPlayers(std::nullopt); // none beside the program
    EXPECT_EQ(Players->mpBgm.Origin(), TOrigin::Synthesiser);
}

} // namespace
} // namespace vostral
