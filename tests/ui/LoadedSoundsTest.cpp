// The window's sound comes from the module beside the program, loaded after the first frame:
// a module that loads plays the game's sounds; one that is missing, damaged, not this game's
// or from another build of it leaves the game silent, with a reason that names it.
#include "LoadedSounds.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <QDir>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace vostral {
namespace {

// Sets an environment variable for the life of the object, then puts the old value back.
class TEnvironmentSetting {
public:
    TEnvironmentSetting(const char* name, const std::string& value) : Name(name) {
        if (const char* old = std::getenv(name)) Old = old;
        setenv(name, value.c_str(), 1);
    }
    ~TEnvironmentSetting() {
        if (Old)
            setenv(Name, Old->c_str(), 1);
        else
            unsetenv(Name);
    }
    TEnvironmentSetting(const TEnvironmentSetting&) = delete;
    TEnvironmentSetting& operator=(const TEnvironmentSetting&) = delete;

private:
    const char* Name;
    std::optional<std::string> Old;
};

std::vector<std::int16_t> ReadSamples(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::vector<std::int16_t> samples(bytes.size() / sizeof(std::int16_t));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(std::int16_t));
    return samples;
}

// The loudest sample of a piece's click through the module beside the program, the effects'
// gain given to the sound before it opens, as the window gives its settings' volumes.
int LoudestClick(std::optional<double> effectsGain) {
    test::TTempFolder folder;
    // SDL's disk driver writes what the mixer puts out; the players find their files in the
    // folder they run in, as the game does.
    const TEnvironmentSetting driver("SDL_AUDIODRIVER", "disk");
    const TEnvironmentSetting output("SDL_DISKAUDIOFILE", folder.File("out.raw"));
    const TEnvironmentSetting cache("XDG_CACHE_HOME", folder.File("cache"));
    const QString before = QDir::currentPath();
    EXPECT_TRUE(QDir::setCurrent(QStringLiteral(VOSTRAL_GAME_DIR)));
    {
        TLoadedSounds sounds;
        if (effectsGain) sounds.SetGains(1.0, *effectsGain);
        sounds.Open(VOSTRAL_GAME_DIR);
        EXPECT_EQ(sounds.ModuleError(), "");
        EXPECT_EQ(sounds.DeviceError(), "");
        sounds.PlaySound(TSound::Ochi);
        std::this_thread::sleep_for(std::chrono::milliseconds(600));
    }
    QDir::setCurrent(before);

    const std::vector<std::int16_t> samples = ReadSamples(folder.File("out.raw"));
    int loudest = 0;
    for (const std::int16_t sample : samples)
        loudest = std::max(loudest, std::abs(int{sample}));
    return loudest;
}

TEST(LoadedSoundsTest, TheModuleBesideTheProgramPlaysTheEffects) {
    EXPECT_GT(LoudestClick(std::nullopt), 1000) << "the piece's click was not heard";
}

TEST(LoadedSoundsTest, TheVolumesGivenBeforeTheModuleOpensReachItsPlayers) {
    const int full = LoudestClick(1.0);
    ASSERT_GT(full, 1000);
    EXPECT_NEAR(LoudestClick(0.5), full / 2, full / 50);
    EXPECT_EQ(LoudestClick(0.0), 0) << "muted, the click was heard";
}

struct TBrokenModule {
    const char* Name;
    std::function<void(const test::TTempFolder&)> Make;
    const char* Reason;
};

class BrokenModuleTest : public ::testing::TestWithParam<TBrokenModule> {};

TEST_P(BrokenModuleTest, TheGameGoesOnSilentAndSaysWhy) {
    test::TTempFolder folder;
    GetParam().Make(folder);
    TLoadedSounds sounds;
    sounds.Open(folder.Path.string());
    const std::string path = folder.File(SoundModuleFile);
    EXPECT_NE(sounds.ModuleError().find(path), std::string::npos) << sounds.ModuleError();
    EXPECT_NE(sounds.ModuleError().find(GetParam().Reason), std::string::npos)
        << sounds.ModuleError();
    EXPECT_EQ(sounds.DeviceError(), "");
    // Every call is a quiet no-op, and a second opening tries nothing more.
    sounds.PlaySound(TSound::Tori);
    sounds.KeepMusicAlive();
    sounds.PauseResumeMusic();
    sounds.StopMusic();
    const std::string first = sounds.ModuleError();
    sounds.Open(VOSTRAL_GAME_DIR);
    EXPECT_EQ(sounds.ModuleError(), first);
}

INSTANTIATE_TEST_SUITE_P(
    Modules, BrokenModuleTest,
    ::testing::Values(TBrokenModule{"Missing", [](const test::TTempFolder&) {}, "No such file"},
                      TBrokenModule{"Damaged",
                                    [](const test::TTempFolder& folder) {
                                        folder.Write(SoundModuleFile, "not a shared object at all");
                                    },
                                    "cannot load the sound module"},
                      TBrokenModule{"AnotherLibrary",
                                    [](const test::TTempFolder& folder) {
                                        std::filesystem::copy_file(VOSTRAL_OTHER_MODULE,
                                                                   folder.File(SoundModuleFile));
                                    },
                                    "is not this game's"},
                      TBrokenModule{"FromAnotherBuild",
                                    [](const test::TTempFolder& folder) {
                                        std::filesystem::copy_file(VOSTRAL_OLDER_MODULE,
                                                                   folder.File(SoundModuleFile));
                                    },
                                    "was built for another version of the game"}),
    [](const ::testing::TestParamInfo<TBrokenModule>& module) { return module.param.Name; });

} // namespace
} // namespace vostral
