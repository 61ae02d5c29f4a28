// The lock file beside the store as a hostile local user may leave it: a link to nowhere, a
// folder, a file the player may not write to.
#include "StoreLock.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>

namespace vostral {
namespace {

using namespace std::chrono_literals;
namespace fs = std::filesystem;

class StoreLockTest : public ::testing::Test {
protected:
    void SetUp() override { fs::create_directories(Folder.File("Kelvane")); }

    std::string StorePath() const { return Folder.File("Kelvane/Vostral.reg"); }
    std::string LockPath() const { return TStoreLock::LockPath(StorePath()); }

    // The message of the error that taking the lock raises; fails the test if it is had.
    std::string LockError() const {
        try {
            const TStoreLock lock(StorePath(), 0ms);
        } catch (const ERegistryException& error) {
            return error.what();
        }
        ADD_FAILURE() << "the lock was had";
        return {};
    }

    test::TTempFolder Folder;
};

TEST_F(StoreLockTest, ADanglingLinkIsNotFollowedAndSaysWhatToRemove) {
    const std::string target = Folder.File("elsewhere-made-by-the-lock");
    fs::create_symlink(target, LockPath());
    const std::string message = LockError();
    EXPECT_NE(message.find(LockPath()), std::string::npos) << message;
    EXPECT_NE(message.find("symbolic link"), std::string::npos) << message;
    EXPECT_NE(message.find("remove"), std::string::npos) << message;
    EXPECT_FALSE(fs::exists(fs::symlink_status(target))) << "a file was made at the link's target";
    EXPECT_TRUE(fs::is_symlink(LockPath()));
}

TEST_F(StoreLockTest, ALinkToAFileIsNotFollowedEither) {
    Folder.Write("victim", "kept");
    fs::create_symlink(Folder.File("victim"), LockPath());
    EXPECT_NE(LockError().find("symbolic link"), std::string::npos);
    EXPECT_EQ(Folder.Read("victim"), "kept");
}

TEST_F(StoreLockTest, AFolderInItsPlaceIsNamedWithWhatToRemove) {
    fs::create_directories(LockPath());
    const std::string message = LockError();
    EXPECT_NE(message.find(LockPath() + " is a folder"), std::string::npos) << message;
    EXPECT_NE(message.find("remove it"), std::string::npos) << message;
    EXPECT_TRUE(fs::is_directory(LockPath()));
}

TEST_F(StoreLockTest, AFifoInItsPlaceDoesNotHoldTheGameUp) {
    ASSERT_EQ(::mkfifo(LockPath().c_str(), 0600), 0);
    EXPECT_NE(LockError().find("not a regular file"), std::string::npos);
}

// A lock file that the player may not write to still locks: flock needs only a read
// descriptor. Run in a child process as a user other than the file's owner when the tests run
// as root, whom no permission stops.
TEST_F(StoreLockTest, ALockFileThatCannotBeWrittenStillLocks) {
    Folder.Write("Kelvane/Vostral.reg.lock", "");
    fs::permissions(LockPath(),
                    fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    fs::permissions(Folder.Path,
                    fs::perms::all & ~fs::perms::group_write & ~fs::perms::others_write);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        constexpr uid_t Nobody = 65534;
        if (::geteuid() == 0 && (::setgid(Nobody) != 0 || ::setuid(Nobody) != 0)) ::_exit(3);
        try {
            const TStoreLock first(StorePath(), 0ms);
            try {
                const TStoreLock second(StorePath(), 0ms);
                ::_exit(1); // had twice: the read-only descriptor did not lock
            } catch (const ELockBusy&) {
                ::_exit(0);
            }
        } catch (...) {
            ::_exit(2); // the read-only lock file could not be locked at all
        }
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

} // namespace
} // namespace vostral
