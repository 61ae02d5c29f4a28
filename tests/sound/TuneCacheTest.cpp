// The player's cache of rendered tunes as a hostile neighbour or a damaged disk leaves it:
// links in place of the file or the folder, another user's folder, files that are not tunes.
// The game never writes, deletes or waits through any of them, and the tune plays regardless.
#include "RenderedTune.h"
#include "TuneFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <future>
#include <map>

namespace vostral {
namespace {

using namespace std::chrono_literals;
using TOrigin = TMusicPlayer::TOrigin;
using test::ReadBytes;
using test::RenderedTuneTest;
using test::WriteBytes;

constexpr std::size_t LoopFirstAt = 88, LoopLastAt = 92;

// Every file under path (or path itself) with its bytes, links as where they point.
std::map<std::string, std::string> Snapshot(const std::filesystem::path& path) {
    std::map<std::string, std::string> files;
    const auto add = [&](const std::filesystem::path& file) {
        const auto bytes = ReadBytes(file);
        files[file.string()] = std::filesystem::is_symlink(file)
                                   ? "-> " + std::filesystem::read_symlink(file).string()
                                   : std::string(bytes.begin(), bytes.end());
    };
    if (!std::filesystem::is_directory(path)) {
        add(path);
        return files;
    }
    for (const auto& entry : std::filesystem::recursive_directory_iterator(path))
        add(entry.path());
    return files;
}

// The helper program as the game starts it, on a target of our choosing; its exit status.
int RunRenderer(const std::filesystem::path& target, const std::filesystem::path& midi) {
    const std::string command = std::string("'") + VOSTRAL_TUNE_RENDERER + "' " +
                                std::to_string(test::Rate) + " '" + target.string() + "' '" +
                                midi.string() + "' '" + test::SoundFonts()[0] + "' 2>/dev/null";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128;
}

TEST_F(RenderedTuneTest, ALinkInTheTunesPlaceIsReplacedNotFollowed) {
    const std::filesystem::path cached = RenderOnce();
    // A tune of another kind: played, were the link read; changed, were it written through.
    std::string why;
    const auto elsewhere = TCacheFolder::Open(Folder / "elsewhere", why);
    ASSERT_TRUE(elsewhere) << why;
    std::vector<std::int16_t> stereo(2 * 1000, 1234);
    ASSERT_TRUE(WriteTuneFile(*elsewhere, "tune.wav", test::Rate, stereo, {0, 1000}, why)) << why;
    const auto target = Folder / "elsewhere" / "tune.wav";
    const auto before = ReadBytes(target);
    std::filesystem::remove(cached);
    std::filesystem::create_symlink(target, cached);

    UseDriver("dummy");
    OpenPlayers();
    EXPECT_EQ(Players->mpBgm.Origin(), TOrigin::Synthesiser) << "the link was read";
    EXPECT_TRUE(Players->mpBgm.RenderingPending());
    Players->WaitForTune();
    EXPECT_EQ(Players->mpBgm.Origin(), TOrigin::File);
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(cached)));
    EXPECT_EQ(ReadBytes(target), before) << "the rendering went through the link";
}

struct TUntrustedFolder {
    const char* Name;
    // Makes the cache's folder at path, with the folder elsewhere; returns what must not change.
    std::filesystem::path (*Make)(const std::filesystem::path& path,
                                  const std::filesystem::path& elsewhere);
    const char* Why;
    bool NeedsRoot; // to give a folder away
};

std::string UntrustedFolderName(const ::testing::TestParamInfo<TUntrustedFolder>& info) {
    return info.param.Name;
}

// A folder holding what the tidy-up of the cache removes: another tune and what a killed
// rendering left.
void FillLikeACache(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    WriteBytes(folder / "Vostral-0123456789abcdef.wav", {'R', 'I', 'F', 'F'});
    WriteBytes(folder / ".Vostral-0123456789abcdef.wav.Ab12Cd", {'R', 'I', 'F', 'F'});
}

class UntrustedCacheFolderTest : public RenderedTuneTest,
                                 public ::testing::WithParamInterface<TUntrustedFolder> {};

TEST_P(UntrustedCacheFolderTest, IsNotUsedAndTheTuneIsSynthesised) {
    if (GetParam().NeedsRoot && ::geteuid() != 0) GTEST_SKIP() << "only root gives folders away";
    std::filesystem::create_directories(CacheFolder().parent_path());
    const std::filesystem::path watched = GetParam().Make(CacheFolder(), Folder / "elsewhere");
    const auto before = Snapshot(watched);

    UseDriver("dummy");
    ::testing::internal::CaptureStderr();
    OpenPlayers();
    const std::string said = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(Players->mpBgm.Origin(), TOrigin::Synthesiser);
    EXPECT_FALSE(Players->mpBgm.RenderingPending());
    const std::string& why = Players->mpBgm.CacheError();
    EXPECT_NE(why.find(CacheFolder().string() + GetParam().Why), std::string::npos) << why;
    const std::string line = "vostral: the tune's cache is not used (" + why + ")";
    EXPECT_NE(said.find(line), std::string::npos) << said;
    EXPECT_EQ(said.find(line), said.rfind(line)) << "said more than once: " << said;
    ASSERT_TRUE(KeepTheTuneAlive());
    Players.reset();

    // The helper program, asked to render there all the same, refuses the folder too.
    EXPECT_NE(RunRenderer(CacheFolder() / "Vostral-fedcba9876543210.wav", Folder / "Vostral.mid"),
              0);
    EXPECT_EQ(Snapshot(watched), before);
}

INSTANTIATE_TEST_SUITE_P(
    Folder, UntrustedCacheFolderTest,
    ::testing::Values(TUntrustedFolder{"SymbolicLink",
                                       [](const auto& path, const auto& elsewhere) {
                                           FillLikeACache(elsewhere);
                                           std::filesystem::create_directory_symlink(elsewhere,
                                                                                     path);
                                           return elsewhere;
                                       },
                                       " is a symbolic link", false},
                      TUntrustedFolder{"AnotherUsers",
                                       [](const auto& path, const auto&) {
                                           FillLikeACache(path);
                                           EXPECT_EQ(::chown(path.c_str(), 65534, 65534), 0);
                                           return path;
                                       },
                                       " belongs to another user", true},
                      TUntrustedFolder{"AFile",
                                       [](const auto& path, const auto&) {
                                           WriteBytes(path, {'n', 'o', 't', 'e', 's'});
                                           return path;
                                       },
                                       " is not a folder", false}),
    UntrustedFolderName);

struct THostileTune {
    const char* Name;
    // Puts it in the place of the rendered tune, whose bytes are given.
    void (*Make)(const std::filesystem::path& path, std::vector<std::uint8_t> tune);
};

std::string HostileTuneName(const ::testing::TestParamInfo<THostileTune>& info) {
    return info.param.Name;
}

class HostileTuneFileTest : public RenderedTuneTest,
                            public ::testing::WithParamInterface<THostileTune> {};

TEST_P(HostileTuneFileTest, NeitherStopsTheGameNorTheSound) {
    const std::filesystem::path cached = RenderOnce();
    auto bytes = ReadBytes(cached);
    std::filesystem::remove(cached);
    GetParam().Make(cached, std::move(bytes));

    UseDriver("dummy");
    Players.emplace();
    Players->mpBgm.UseRenderer(VOSTRAL_TUNE_RENDERER);
    {
        // Opened on this thread, as the window opens it (SDL keeps data for each thread that
        // calls it, which a thread of the test's own would leave behind); a watchdog ends the
        // test if the opening hangs.
        std::promise<void> opened;
        const auto watchdog = std::async(std::launch::async, [done = opened.get_future()] {
            if (done.wait_for(10s) == std::future_status::ready) return;
            std::fputs("opening the tune hangs\n", stderr);
            std::abort();
        });
        Players->Open();
        opened.set_value();
    }
    EXPECT_EQ(Players->mpBgm.Origin(), TOrigin::Synthesiser);
    ASSERT_TRUE(KeepTheTuneAlive());
    // The mixer goes on: an effect plays to its end beside the tune.
    Players->PlaySound(TSound::Ochi);
    EXPECT_TRUE(test::WaitFor([&] { return !Players->mpOchi.Playing(); }, 10000));
    // The rendering takes the file's place.
    Players->WaitForTune();
    EXPECT_EQ(Players->mpBgm.Origin(), TOrigin::File);
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(cached)));
}

INSTANTIATE_TEST_SUITE_P(
    Tune, HostileTuneFileTest,
    ::testing::Values(
        // A loop of 2^32 frames, whose length wraps to 0 in 32 bits.
        THostileTune{"WrappedLoop",
                     [](const auto& path, auto tune) {
                         for (std::size_t i = 0; i < 4; ++i) {
                             tune[LoopFirstAt + i] = 0;
                             tune[LoopLastAt + i] = 0xFF;
                         }
                         WriteBytes(path, tune);
                     }},
        THostileTune{"Fifo",
                     [](const auto& path, auto) { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); }},
        // A WAV header and nothing: 4 GiB of empty chunks, 8 bytes each, taking no room.
        THostileTune{"Sparse4GiB",
                     [](const auto& path, auto tune) {
                         tune.resize(12);
                         WriteBytes(path, tune);
                         std::filesystem::resize_file(path, std::uintmax_t(4) << 30);
                     }}),
    HostileTuneName);

} // namespace
} // namespace vostral
