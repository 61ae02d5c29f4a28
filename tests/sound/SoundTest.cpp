// The sound players on SDL's real drivers: the "disk" driver records what the mixer puts out,
// "dummy" plays into nothing, and drivers that fail stand for a machine without sound.
#include "Sound.h"
#include "SoundFolder.h"

#include <SDL_mixer.h>

#include <fstream>
#include <optional>

namespace vostral {
namespace {

using namespace std::chrono_literals;
using test::TRecording;
using test::WaitFor;
using TMode = TMusicPlayer::TMode;

// Anything this far above digital silence is heard; the quietest sound of the game, the
// click of a piece, has an RMS of about a tenth of full scale.
constexpr double Audible = 0.01;

class SoundTest : public test::SoundFolderTest {
protected:
    // Opens the players as the window does when it is first shown.
    void OpenPlayers() {
        Players.emplace();
        Players->Open();
    }
    // Closes the players and the device, which finishes the recording.
    void ClosePlayers() { Players.reset(); }

    TEffectPlayer& Effect(TSound sound) {
        switch (sound) {
        case TSound::Jama:
            return Players->mpJama;
        case TSound::Tori:
            return Players->mpTori;
        case TSound::Ochi:
            break;
        }
        return Players->mpOchi;
    }

    std::optional<TSoundPlayers> Players;
};

std::string SoundName(TSound sound) {
    switch (sound) {
    case TSound::Jama:
        return "Jama";
    case TSound::Tori:
        return "Tori";
    case TSound::Ochi:
        break;
    }
    return "Ochi";
}

TEST_F(SoundTest, TheTuneIsHeard) {
    CopySoundFiles();
    Record();
    OpenPlayers();
    ASSERT_TRUE(Players->mpBgm.Enabled()) << Players->mpBgm.Error();
    Players->KeepMusicAlive();
    std::this_thread::sleep_for(1500ms);
    EXPECT_EQ(Players->mpBgm.Mode(), TMode::Playing);
    ClosePlayers();

    const TRecording recording = Recorded();
    ASSERT_GT(recording.Frames(), TAudioDevice::SampleRate / 2);
    RecordProperty("TuneRms", std::to_string(recording.Rms()));
    EXPECT_GT(recording.Rms(), Audible);
}

class EffectTest : public SoundTest, public ::testing::WithParamInterface<TSound> {
protected:
    // Plays the effect, asks for it again while it plays (once the first part has reached the
    // recording) or after it has ended, and records until it has finished.
    TRecording PlayTwice(bool whilePlaying) {
        CopySoundFiles();
        Record();
        OpenPlayers();
        TEffectPlayer& effect = Effect(GetParam());
        EXPECT_TRUE(effect.Enabled()) << effect.Error();
        Players->PlaySound(GetParam());
        if (whilePlaying) {
            EXPECT_TRUE(WaitFor([&] { return Recorded().Rms() > 0; }));
            EXPECT_TRUE(effect.Playing()) << "the effect ended before the second request";
        } else {
            EXPECT_TRUE(WaitFor([&] { return !effect.Playing(); }));
            std::this_thread::sleep_for(50ms);
        }
        Players->PlaySound(GetParam());
        EXPECT_TRUE(WaitFor([&] { return !effect.Playing(); }));
        std::this_thread::sleep_for(100ms); // the last buffer reaches the file
        ClosePlayers();
        return Recorded();
    }

    // Where the effect's samples appear in both channels of the recording from frame from on;
    // the recording's length if they do not. The mixer turns the one channel of the file into
    // two through floating point, which may take one step off a sample.
    static std::size_t FindCopy(const TRecording& recording, const std::vector<std::int16_t>& wave,
                                std::size_t from) {
        constexpr int Tolerance = 1;
        const auto same = [](int a, int b) { return std::abs(a - b) <= Tolerance; };
        std::size_t lead = 0;
        while (lead < wave.size() && std::abs(wave[lead]) <= Tolerance)
            ++lead;
        std::size_t start = from;
        while (start < recording.Frames() && std::abs(recording.Left[start]) <= Tolerance)
            ++start;
        if (start < lead || start - lead + wave.size() > recording.Frames())
            return recording.Frames();
        start -= lead;
        for (std::size_t i = 0; i < wave.size(); ++i)
            if (!same(recording.Left[start + i], wave[i]) ||
                !same(recording.Right[start + i], wave[i]))
                return recording.Frames();
        return start;
    }

    static bool SilentFrom(const TRecording& recording, std::size_t from) {
        return recording.Rms(from, recording.Frames()) == 0;
    }
};

TEST_P(EffectTest, IsHeard) {
    const TRecording recording = PlayTwice(false);
    const auto wave = WaveSamples(SoundName(GetParam()) + ".wav");
    RecordProperty(SoundName(GetParam()) + "Rms", std::to_string(recording.Rms()));
    RecordProperty(SoundName(GetParam()) + "Seconds",
                   std::to_string(double(wave.size()) / TAudioDevice::SampleRate));
    EXPECT_GT(recording.Rms(), Audible / 10);
    std::size_t loudest = 0;
    for (std::size_t i = 0; i < recording.Frames(); ++i)
        loudest = std::max<std::size_t>(loudest, std::abs(int(recording.Left[i])));
    EXPECT_GT(double(loudest) / 32768.0, 0.5) << "each effect peaks well above half scale";
}

TEST_P(EffectTest, ASecondRequestWhileItPlaysDoesNotRestartIt) {
    const TRecording recording = PlayTwice(true);
    const auto wave = WaveSamples(SoundName(GetParam()) + ".wav");
    ASSERT_FALSE(wave.empty());
    const std::size_t copy = FindCopy(recording, wave, 0);
    ASSERT_LT(copy, recording.Frames()) << "the effect was not played through unchanged";
    EXPECT_TRUE(SilentFrom(recording, copy + wave.size())) << "the effect was played again";
}

TEST_P(EffectTest, AnEffectThatHasEndedPlaysAgainFromItsStart) {
    const TRecording recording = PlayTwice(false);
    const auto wave = WaveSamples(SoundName(GetParam()) + ".wav");
    const std::size_t first = FindCopy(recording, wave, 0);
    ASSERT_LT(first, recording.Frames());
    const std::size_t second = FindCopy(recording, wave, first + wave.size());
    ASSERT_LT(second, recording.Frames()) << "the second request was not played in full";
    EXPECT_TRUE(SilentFrom(recording, second + wave.size()));
}

// The device rests while nothing sounds; the first sound after a long rest is heard whole.
TEST_P(EffectTest, IsHeardInFullAfterALongSilence) {
    CopySoundFiles();
    Record();
    OpenPlayers();
    TEffectPlayer& effect = Effect(GetParam());
    Players->PlaySound(GetParam());
    EXPECT_TRUE(Players->DeviceRunning());
    EXPECT_TRUE(WaitFor([&] { return !effect.Playing(); }));
    EXPECT_TRUE(WaitFor([&] { return !Players->DeviceRunning(); }));
    constexpr auto Silence = 1500ms;
    std::this_thread::sleep_for(Silence);
    EXPECT_FALSE(Players->DeviceRunning());
    Players->PlaySound(GetParam());
    EXPECT_TRUE(Players->DeviceRunning());
    EXPECT_TRUE(WaitFor([&] { return !effect.Playing(); }));
    std::this_thread::sleep_for(100ms); // the last buffer reaches the file
    ClosePlayers();

    const TRecording recording = Recorded();
    const auto wave = WaveSamples(SoundName(GetParam()) + ".wav");
    const std::size_t first = FindCopy(recording, wave, 0);
    ASSERT_LT(first, recording.Frames());
    const std::size_t second = FindCopy(recording, wave, first + wave.size());
    ASSERT_LT(second, recording.Frames()) << "the effect after the silence was not heard whole";
    // A resting device hands the sound card nothing: the silence is hardly in the recording.
    const auto silentFrames = std::size_t(TAudioDevice::SampleRate * Silence.count() / 1000);
    EXPECT_LT(second - (first + wave.size()), silentFrames / 2);
    EXPECT_EQ(recording.Rms(first + wave.size(), second), 0);
}

INSTANTIATE_TEST_SUITE_P(Effects, EffectTest,
                         ::testing::Values(TSound::Jama, TSound::Tori, TSound::Ochi),
                         [](const auto& testInfo) { return SoundName(testInfo.param); });

// The effects' volume scales each sample the mixer puts out; at none the effect is not played
// at all, and the device stays at rest.
TEST_P(EffectTest, SoundsAtTheEffectsVolume) {
    const auto wave = WaveSamples(SoundName(GetParam()) + ".wav");
    int loudestInFile = 0;
    for (const std::int16_t sample : wave)
        loudestInFile = std::max(loudestInFile, std::abs(int{sample}));
    CopySoundFiles();
    for (const double gain : {0.5, 0.0}) {
        SCOPED_TRACE(gain);
        Record();
        OpenPlayers();
        Players->SetGains(1.0, gain);
        ASSERT_TRUE(WaitFor([&] { return !Players->DeviceRunning(); }));
        Players->PlaySound(GetParam());
        EXPECT_EQ(Players->DeviceRunning(), gain > 0);
        EXPECT_TRUE(WaitFor([&] { return !Effect(GetParam()).Playing(); }));
        std::this_thread::sleep_for(100ms); // the last buffer reaches the file
        ClosePlayers();
        const TRecording recording = Recorded();
        int loudest = 0;
        for (std::size_t i = 0; i < recording.Frames(); ++i)
            loudest = std::max(loudest, std::abs(int{recording.Left[i]}));
        EXPECT_NEAR(loudest, loudestInFile * gain, loudestInFile * 0.02);
    }
}

// The tune's volume scales it from the next buffer on; silent, it still plays on.
TEST_F(SoundTest, TheTuneSoundsAtTheMusicVolumeAndGoesOnSilent) {
    CopySoundFiles();
    Record();
    OpenPlayers();
    Players->WaitForTune();
    Players->KeepMusicAlive();
    std::this_thread::sleep_for(1000ms);
    const std::size_t full = Recorded().Frames();
    Players->SetGains(0.5, 1.0);
    std::this_thread::sleep_for(1000ms);
    const std::size_t half = Recorded().Frames();
    Players->SetGains(0.0, 1.0);
    std::this_thread::sleep_for(600ms);
    const std::size_t silent = Recorded().Frames();
    EXPECT_EQ(Players->mpBgm.Mode(), TMode::Playing);
    Players->SetGains(1.0, 1.0);
    std::this_thread::sleep_for(600ms);
    ClosePlayers();

    const TRecording recording = Recorded();
    // A buffer's length (about 23 ms) either side of each change is left out.
    constexpr std::size_t Margin = 2048;
    const double loud = recording.Rms(Margin, full);
    const double quieter = recording.Rms(full + Margin, half);
    ASSERT_GT(loud, Audible);
    EXPECT_GT(quieter, loud * 0.3);
    EXPECT_LT(quieter, loud * 0.7);
    EXPECT_EQ(recording.Rms(half + Margin, silent), 0);
    EXPECT_GT(recording.Rms(silent + Margin, recording.Frames()), Audible) << "the tune came back";
}

// A player may put a tune of their own in place of the game's: it is what plays.
TEST_F(SoundTest, APlayersOwnTuneIsHeard) {
    // A short middle C on the piano, then four seconds of nothing before the tune goes round.
    // clang-format off
    const std::vector<std::uint8_t> midi{
        'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0, 96, // format 0, 96 ticks a beat
        'M', 'T', 'r', 'k', 0, 0, 0, 16,                   // 16 bytes of events:
        0x00, 0xC0, 0,                                     // piano
        0x00, 0x90, 60, 100,                               // middle C
        0x30, 0x80, 60, 0,                                 // off after a quarter of a second
        0x85, 0x50, 0xFF, 0x2F, 0x00};                     // the end, four seconds in
    // clang-format on
    CopySoundFiles("Vostral.mid");
    test::WriteBytes(Folder / "Vostral.mid", midi);
    Record();
    OpenPlayers();
    ASSERT_TRUE(Players->mpBgm.Enabled()) << Players->mpBgm.Error();
    Players->KeepMusicAlive();
    std::this_thread::sleep_for(2500ms);
    ClosePlayers();

    // The note sounds, and then nothing does: the game's own tune would go on.
    const TRecording recording = Recorded();
    constexpr std::size_t Step = TAudioDevice::SampleRate / 20;
    std::size_t from = 0;
    while (from + Step <= recording.Frames() && recording.Rms(from, from + Step) == 0)
        from += Step;
    ASSERT_GT(recording.Frames(), from + 2 * TAudioDevice::SampleRate) << "no note heard";
    for (std::size_t at = from + Step; at < from + 4 * Step; at += Step) // past the onset
        EXPECT_GT(recording.Rms(at, at + Step), Audible) << "at frame " << at;
    const std::size_t quiet = from + TAudioDevice::SampleRate * 3 / 2;
    RecordProperty("RmsAfterTheNote", std::to_string(recording.Rms(quiet, quiet + 10 * Step)));
    EXPECT_LT(recording.Rms(quiet, quiet + 10 * Step), Audible / 10);
}

TEST_F(SoundTest, PauseAndResumePauseAndResumeTheTune) {
    CopySoundFiles();
    Record();
    OpenPlayers();
    Players->KeepMusicAlive();
    std::this_thread::sleep_for(700ms);
    Players->PauseResumeMusic();
    EXPECT_EQ(Players->mpBgm.Mode(), TMode::Paused);
    // The paused tune lets the device rest, so most of the pause never reaches the recording.
    EXPECT_TRUE(WaitFor([&] { return !Players->DeviceRunning(); }, 700));
    std::this_thread::sleep_for(200ms);
    Players->PauseResumeMusic();
    EXPECT_EQ(Players->mpBgm.Mode(), TMode::Playing);
    std::this_thread::sleep_for(700ms);
    ClosePlayers();

    // In 50 ms steps: sound, then what was recorded of the pause in exact silence, then sound
    // again.
    const TRecording recording = Recorded();
    constexpr std::size_t Step = TAudioDevice::SampleRate / 20;
    std::vector<bool> silent;
    for (std::size_t at = 0; at + Step <= recording.Frames(); at += Step)
        silent.push_back(recording.Rms(at, at + Step) == 0);
    std::size_t at = 0;
    const auto skip = [&](bool value) {
        const std::size_t start = at;
        while (at < silent.size() && silent[at] == value)
            ++at;
        return at - start;
    };
    skip(true); // the synthesiser's first note comes a moment after the start
    const std::size_t first = skip(false);
    const std::size_t pause = skip(true);
    const std::size_t second = skip(false);
    SCOPED_TRACE(testing::Message() << "steps of sound " << first << ", of silence " << pause
                                    << ", of sound " << second << ", in all " << silent.size());
    EXPECT_EQ(at, silent.size()) << "no other silence";
    EXPECT_LE(pause, 20U) << "the pause was not silent";
    // Steps that straddle the pause hold sound, so before and after may meet.
    EXPECT_GE(first + second, 24U) << "the tune played for 1.4 s in all";
    EXPECT_GE(first, 8U) << "the tune played before the pause";
    EXPECT_TRUE(second >= 8 || (pause == 0 && first >= 24)) << "the tune went on after the pause";
}

// The device runs while the tune plays, and rests once it is paused or stopped.
TEST_F(SoundTest, TheDeviceRunsOnlyWhileSomethingSounds) {
    CopySoundFiles();
    UseDriver("dummy");
    OpenPlayers();
    const auto rests = [&] { return WaitFor([&] { return !Players->DeviceRunning(); }); };
    const auto runsOn = [&] {
        // Longer than the watch's look at it: a device that stays running is meant to.
        std::this_thread::sleep_for(3 * TSilenceWatch::CheckInterval);
        return Players->DeviceRunning();
    };
    EXPECT_TRUE(rests()) << "opened, with nothing to play";
    Players->KeepMusicAlive();
    EXPECT_TRUE(runsOn()) << "the tune plays";
    Players->PauseResumeMusic();
    EXPECT_TRUE(rests()) << "the tune is paused";
    Players->PauseResumeMusic();
    EXPECT_TRUE(runsOn()) << "the tune resumed";
    Players->StopMusic();
    EXPECT_TRUE(rests()) << "the tune stopped";
    Players->KeepMusicAlive();
    Players->PlaySound(TSound::Tori);
    Players->StopMusic();
    EXPECT_TRUE(Players->DeviceRunning()) << "an effect still plays";
    EXPECT_TRUE(WaitFor([&] { return !Players->mpTori.Playing(); }));
    EXPECT_TRUE(rests()) << "the effect has ended";
}

// The mode of the tune after a sequence of the host's calls, on the "dummy" driver.
struct TMusicCase {
    const char* Name;
    std::vector<void (TSoundPlayers::*)()> Calls;
    TMode Expected;
};

class MusicModeTest : public SoundTest, public ::testing::WithParamInterface<TMusicCase> {};

TEST_P(MusicModeTest, FollowsTheGame) {
    CopySoundFiles();
    UseDriver("dummy");
    OpenPlayers();
    for (const auto call : GetParam().Calls)
        (*Players.*call)();
    EXPECT_EQ(Players->mpBgm.Mode(), GetParam().Expected);
}

constexpr auto Keep = &TSoundPlayers::KeepMusicAlive;
constexpr auto Toggle = &TSoundPlayers::PauseResumeMusic;
constexpr auto Stop = &TSoundPlayers::StopMusic;

INSTANTIATE_TEST_SUITE_P(
    Calls, MusicModeTest,
    ::testing::Values(
        TMusicCase{"SilentUntilTheFirstTick", {}, TMode::Stopped},
        TMusicCase{"TheFirstTickStartsIt", {Keep}, TMode::Playing},
        TMusicCase{"TicksLeaveItPlaying", {Keep, Keep, Keep}, TMode::Playing},
        TMusicCase{"PauseHoldsIt", {Keep, Toggle}, TMode::Paused},
        TMusicCase{"ResumeGoesOn", {Keep, Toggle, Toggle}, TMode::Playing},
        TMusicCase{"StopEndsIt", {Keep, Stop}, TMode::Stopped},
        TMusicCase{"ATickAfterAStopStartsAgain", {Keep, Stop, Keep}, TMode::Playing},
        TMusicCase{"PausingAStoppedTuneDoesNothing", {Keep, Stop, Toggle}, TMode::Stopped},
        TMusicCase{
            "StoppedWhilePausedThenStartedPlays", {Keep, Toggle, Stop, Keep}, TMode::Playing},
        TMusicCase{"ATickResumesAPausedTune", {Keep, Toggle, Keep}, TMode::Playing}),
    [](const auto& testInfo) { return std::string(testInfo.param.Name); });

// A missing or unreadable file switches off its own player and no other. A damaged tune must
// not even reach the MIDI synthesiser, which locks up on some (a truncated file does it).
struct TBrokenFile {
    const char* File;
    enum { Missing, Damaged, Truncated } How;

    std::string Name() const {
        static constexpr const char* Hows[] = {"Missing", "Damaged", "Truncated"};
        const std::string file = File;
        return Hows[How] + file.substr(0, file.find('.'));
    }
};

class BrokenFileTest : public SoundTest, public ::testing::WithParamInterface<TBrokenFile> {};

TEST_P(BrokenFileTest, SwitchesOffOnlyItsOwnPlayer) {
    const std::string broken = GetParam().File;
    CopySoundFiles(broken);
    const auto original = std::filesystem::path(VOSTRAL_GAME_DIR) / broken;
    if (GetParam().How == TBrokenFile::Damaged) std::ofstream(Folder / broken) << "not a sound\n";
    if (GetParam().How == TBrokenFile::Truncated) {
        std::filesystem::copy_file(original, Folder / broken);
        std::filesystem::resize_file(Folder / broken, std::filesystem::file_size(original) / 2);
    }
    UseDriver("dummy");
    OpenPlayers();

    Players->KeepMusicAlive();
    for (const TSound sound : {TSound::Jama, TSound::Tori, TSound::Ochi}) {
        Players->PlaySound(sound);
        const TEffectPlayer& effect = Effect(sound);
        const bool isBroken = effect.FileName == broken;
        EXPECT_EQ(effect.Enabled(), !isBroken) << effect.FileName;
        EXPECT_EQ(effect.Playing(), !isBroken) << effect.FileName;
        if (isBroken) {
            EXPECT_NE(effect.Error().find(broken), std::string::npos) << effect.Error();
        }
    }
    const bool tuneBroken = broken == "Vostral.mid";
    EXPECT_EQ(Players->mpBgm.Enabled(), !tuneBroken);
    EXPECT_EQ(Players->mpBgm.Mode(), tuneBroken ? TMode::Closed : TMode::Playing);
}

INSTANTIATE_TEST_SUITE_P(Files, BrokenFileTest,
                         ::testing::Values(TBrokenFile{"Vostral.mid", TBrokenFile::Missing},
                                           TBrokenFile{"Jama.wav", TBrokenFile::Missing},
                                           TBrokenFile{"Tori.wav", TBrokenFile::Missing},
                                           TBrokenFile{"Ochi.wav", TBrokenFile::Missing},
                                           TBrokenFile{"Vostral.mid", TBrokenFile::Damaged},
                                           TBrokenFile{"Vostral.mid", TBrokenFile::Truncated},
                                           TBrokenFile{"Ochi.wav", TBrokenFile::Damaged}),
                         [](const auto& testInfo) { return testInfo.param.Name(); });

TEST_F(SoundTest, WithoutAnyFileTheGameIsSilent) {
    UseDriver("dummy");
    OpenPlayers();
    Players->KeepMusicAlive();
    for (const TSound sound : {TSound::Jama, TSound::Tori, TSound::Ochi}) {
        Players->PlaySound(sound);
        EXPECT_FALSE(Effect(sound).Enabled());
    }
    EXPECT_EQ(Players->mpBgm.Mode(), TMode::Closed);
}

// Without a device every player is switched off, and every call still returns quietly.
class NoDeviceTest : public SoundTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(NoDeviceTest, EverythingRunsSilently) {
    CopySoundFiles();
    if (std::string(GetParam()) == "disk") {
        // The disk driver cannot create its file: the device fails to open.
        UseDriver("disk");
        setenv("SDL_DISKAUDIOFILE", (Folder / "no-such-folder" / "out.raw").c_str(), 1);
    } else {
        UseDriver(GetParam());
    }
    OpenPlayers();
    EXPECT_FALSE(Players->DeviceError().empty());
    EXPECT_FALSE(Players->mpBgm.Enabled());
    for (const TSound sound : {TSound::Jama, TSound::Tori, TSound::Ochi})
        EXPECT_FALSE(Effect(sound).Enabled());

    Players->KeepMusicAlive();
    Players->PauseResumeMusic();
    Players->PauseResumeMusic();
    Players->StopMusic();
    for (const TSound sound : {TSound::Jama, TSound::Tori, TSound::Ochi}) {
        Players->PlaySound(sound);
        EXPECT_FALSE(Effect(sound).Playing());
    }
    EXPECT_EQ(Players->mpBgm.Mode(), TMode::Closed);
    EXPECT_EQ(Mix_QuerySpec(nullptr, nullptr, nullptr), 0);
}

INSTANTIATE_TEST_SUITE_P(Drivers, NoDeviceTest, ::testing::Values("no-such-driver", "disk"),
                         [](const auto& testInfo) {
                             return std::string(testInfo.param) == "disk" ? "DeviceFailsToOpen"
                                                                          : "NoDriver";
                         });

TEST_F(SoundTest, OpeningTwiceKeepsThePlayersAsTheyAre) {
    CopySoundFiles();
    UseDriver("dummy");
    OpenPlayers();
    Players->KeepMusicAlive();
    Players->Open();
    EXPECT_EQ(Players->mpBgm.Mode(), TMode::Playing);
}

} // namespace
} // namespace vostral
