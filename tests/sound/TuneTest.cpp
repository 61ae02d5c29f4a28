// The tune rendered once by the helper program into the player's cache, and played from there.
#include "MidiSynth.h"
#include "RenderedTune.h"
#include "TuneCache.h"
#include "TuneFile.h"
#include "TuneRender.h"

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <future>
#include <optional>

namespace vostral {
namespace {

using namespace std::chrono_literals;
using TMode = TMusicPlayer::TMode;
using TOrigin = TMusicPlayer::TOrigin;
using test::WriteBytes;

using test::Audible;
using test::Rate;
using test::ReadBytes;
using test::ShortTune;
using test::SoundFonts;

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

TEST(TuneRenderTest, TheWholeRoundLoopPlaysAsTheTuneRoundItsLoopFromTheSecondRoundOn) {
    // A first round of 10 frames whose loop closes 3 frames into the second round: the round
    // that loops whole starts with those 3 frames, then the first round's frames 3 to 9.
    TRenderedTune tune{Ramp(13), {3, 10}};
    const auto round = WholeRoundLoop(tune);
    ASSERT_EQ(round.size(), 2 * std::size_t(10));
    EXPECT_EQ(round[0], 10);
    EXPECT_EQ(round[2 * 2], 12);
    EXPECT_EQ(round[2 * 3], 3);
    EXPECT_EQ(round[2 * 9 + 1], -9);
    // Played round and round, it sounds from its second round on exactly as the desktop's file
    // played round its loop sounds from the same moment.
    for (std::size_t frame = 10; frame < 50; ++frame) {
        const std::size_t desktop = 3 + (frame - 3) % 10;
        ASSERT_EQ(round[2 * (frame % 10)], tune.Stereo[2 * desktop]) << "at frame " << frame;
        ASSERT_EQ(round[2 * (frame % 10) + 1], tune.Stereo[2 * desktop + 1])
            << "at frame " << frame;
    }
}

class TuneFileTest : public test::SoundFolderTest {
protected:
    void SetUp() override {
        SoundFolderTest::SetUp();
        std::string why;
        Own = TCacheFolder::Open(Folder, why);
        ASSERT_TRUE(Own) << why;
    }
    std::optional<TCacheFolder> Own;
};

TEST_F(TuneFileTest, PlaysTheFirstRoundThenTheLoopForEver) {
    std::string why;
    ASSERT_TRUE(WriteTuneFile(*Own, "tune.wav", Rate, Ramp(100), {40, 60}, why)) << why;
    auto tune = TTuneFile::Open(*Own, "tune.wav", Rate, why);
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

// The header as WriteTuneFile lays it out: the loop's first and last frames, the number of
// loops and the sizes of the smpl and data chunks.
constexpr std::size_t LoopFirstAt = 88, LoopLastAt = 92, LoopCountAt = 72;
constexpr std::size_t SmplSizeAt = 40, DataSizeAt = 108, RiffSizeAt = 4;

void PutU32At(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value) {
    for (std::size_t i = 0; i < 4; ++i)
        bytes[at + i] = std::uint8_t(value >> (8 * i));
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
    ASSERT_TRUE(WriteTuneFile(*Own, "tune.wav", Rate, Ramp(100), {40, 60}, why)) << why;
    std::vector<std::uint8_t> bytes = ReadBytes(Folder / "tune.wav");
    const int rate = GetParam().Apply(bytes);
    WriteBytes(Folder / "tune.wav", bytes);
    EXPECT_FALSE(TTuneFile::Open(*Own, "tune.wav", rate, why));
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
                      // A loop of 2^32 frames, whose length wraps to 0 in 32 bits.
                      TDamage{"WrappedLoop",
                              [](auto& bytes) {
                                  PutU32At(bytes, LoopFirstAt, 0);
                                  PutU32At(bytes, LoopLastAt, 0xFFFFFFFF);
                                  return Rate;
                              }},
                      TDamage{"LoopStartsPastTheEnd",
                              [](auto& bytes) {
                                  PutU32At(bytes, LoopFirstAt, 0xFFFFFFF0);
                                  PutU32At(bytes, LoopLastAt, 0xFFFFFFFF);
                                  return Rate;
                              }},
                      TDamage{"LoopEndsBeforeItStarts",
                              [](auto& bytes) {
                                  PutU32At(bytes, LoopFirstAt, 50);
                                  PutU32At(bytes, LoopLastAt, 49);
                                  return Rate;
                              }},
                      TDamage{"NoLoop",
                              [](auto& bytes) {
                                  PutU32At(bytes, LoopCountAt, 0);
                                  return Rate;
                              }},
                      TDamage{"HugeSmplChunk",
                              [](auto& bytes) {
                                  PutU32At(bytes, SmplSizeAt, 0xFFFFFFFF);
                                  return Rate;
                              }},
                      TDamage{"HugeDataChunk",
                              [](auto& bytes) {
                                  PutU32At(bytes, DataSizeAt, 0xFFFFFFFC);
                                  return Rate;
                              }},
                      TDamage{"RiffSizeOtherThanTheFile",
                              [](auto& bytes) {
                                  PutU32At(bytes, RiffSizeAt, 0xFFFFFFFF);
                                  return Rate;
                              }},
                      TDamage{"HeaderOnly",
                              [](auto& bytes) {
                                  bytes.resize(40);
                                  return Rate;
                              }}),
    DamageName);

// What may stand in the tune file's place, with a header that looks right where there is one.
struct TNotATune {
    const char* Name;
    void (*Make)(const std::filesystem::path& path, const std::vector<std::uint8_t>& tune);
};

std::string NotATuneName(const ::testing::TestParamInfo<TNotATune>& info) {
    return info.param.Name;
}

class NotATuneFileTest : public TuneFileTest, public ::testing::WithParamInterface<TNotATune> {};

TEST_P(NotATuneFileTest, IsRefusedAtOnceWithoutReadingIt) {
    std::string why;
    ASSERT_TRUE(WriteTuneFile(*Own, "good.wav", Rate, Ramp(100), {40, 60}, why)) << why;
    GetParam().Make(Folder / "tune.wav", ReadBytes(Folder / "good.wav"));
    // A FIFO would block the open, a large file be read for long: a hang shows as a timeout.
    auto opened = std::async(std::launch::async, [&] {
        std::string reason;
        const bool open = TTuneFile::Open(*Own, "tune.wav", Rate, reason) != nullptr;
        return std::make_pair(open, reason);
    });
    ASSERT_EQ(opened.wait_for(10s), std::future_status::ready) << "the open hangs";
    const auto [open, reason] = opened.get();
    EXPECT_FALSE(open);
    EXPECT_NE(reason.find("tune.wav: "), std::string::npos) << reason;
}

INSTANTIATE_TEST_SUITE_P(
    Kind, NotATuneFileTest,
    ::testing::Values(
        TNotATune{"Fifo",
                  [](const auto& path, const auto&) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }},
        TNotATune{"LinkToATune",
                  [](const auto& path, const auto&) {
                      std::filesystem::create_symlink(path.parent_path() / "good.wav", path);
                  }},
        TNotATune{"Folder",
                  [](const auto& path, const auto&) { std::filesystem::create_directory(path); }},
        // 4 GiB with the tune's header, taking no room on the disk.
        TNotATune{"Sparse4GiB",
                  [](const auto& path, const auto& tune) {
                      WriteBytes(path, tune);
                      std::filesystem::resize_file(path, std::uintmax_t(4) << 30);
                  }},
        // One byte more than the longest rendering, its header saying so.
        TNotATune{"LongerThanAnyRendering",
                  [](const auto& path, const auto& tune) {
                      const std::uint64_t size = LongestTuneFileBytes(Rate) + 4;
                      std::vector<std::uint8_t> header(tune.begin(), tune.begin() + 112);
                      PutU32At(header, RiffSizeAt, std::uint32_t(size - 8));
                      PutU32At(header, DataSizeAt, std::uint32_t(size - 112));
                      WriteBytes(path, header);
                      std::filesystem::resize_file(path, size);
                  }}),
    NotATuneName);

TEST_F(TuneFileTest, AFileCutShortWhilePlayingEndsTheTune) {
    std::string why;
    ASSERT_TRUE(WriteTuneFile(*Own, "tune.wav", Rate, Ramp(2000), {0, 2000}, why)) << why;
    auto tune = TTuneFile::Open(*Own, "tune.wav", Rate, why);
    ASSERT_TRUE(tune && tune->Start()) << why;
    std::filesystem::resize_file(Folder / "tune.wav", 1000);
    std::vector<std::int16_t> stereo(2 * 600, 7);
    tune->Render(stereo.data(), 600, 2);
    EXPECT_TRUE(tune->Ended());
}

using test::RenderedTuneTest;

TEST_F(RenderedTuneTest, AFirstStartPlaysAtOnceAndTheRenderingFromTheNextStartOfTheTune) {
    Record();
    OpenPlayers();
    EXPECT_EQ(Players->mpBgm.Origin(), TOrigin::Synthesiser);
    EXPECT_TRUE(Players->mpBgm.RenderingPending());
    Players->KeepMusicAlive();
    EXPECT_EQ(Players->mpBgm.Mode(), TMode::Playing) << "silent until the rendering is there";
    // Where the recording stood as the game began: loading the soundfont takes its time.
    const std::size_t started = Recorded().Frames();
    const std::filesystem::path cached = Players->mpBgm.CacheFile();
    EXPECT_EQ(cached.parent_path(), CacheFolder());
    std::this_thread::sleep_for(500ms);
    ASSERT_TRUE(test::WaitFor([&] { return std::filesystem::is_regular_file(cached); }, 30000));
    Players->KeepMusicAlive();
    EXPECT_EQ(Players->mpBgm.Origin(), TOrigin::Synthesiser) << "changed in the middle of the tune";
    const std::size_t live = Recorded().Frames();

    // The next time the tune starts, it comes from the file.
    ASSERT_TRUE(test::WaitFor(
        [&] {
            Players->StopMusic();
            Players->KeepMusicAlive();
            return Players->mpBgm.Origin() == TOrigin::File;
        },
        30000));
    EXPECT_FALSE(Players->mpBgm.RenderingPending());
    EXPECT_EQ(Players->mpBgm.Mode(), TMode::Playing);
    std::this_thread::sleep_for(1000ms);
    Players.reset();
    const test::TRecording recording = Recorded();
    ASSERT_GT(live, started + std::size_t(Rate) / 4);
    EXPECT_GT(recording.Rms(started, live), Audible) << "before the rendering was there";
    EXPECT_GT(recording.Rms(live, recording.Frames()), Audible) << "from the file";

    // The next start plays it from the cache at once.
    UseDriver("dummy");
    OpenPlayers();
    EXPECT_EQ(Players->mpBgm.Origin(), TOrigin::File);
    EXPECT_FALSE(Players->mpBgm.RenderingPending());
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
    EXPECT_EQ(Players->mpBgm.Origin(), TOrigin::Synthesiser);
    EXPECT_TRUE(Players->mpBgm.RenderingPending());
    ASSERT_TRUE(KeepTheTuneAlive());
    Players->WaitForTune();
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
    Players->WaitForTune();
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
