// The store file's replacement around links, read-only files and the temporary files that a
// save killed half-way leaves behind.
#include "FileStore.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vostral {
namespace {

class FileStoreTest : public ::testing::Test {
protected:
    std::string StorePath() const { return Folder.File("Vostral.reg"); }

    test::TTempFolder Folder;
};

TEST_F(FileStoreTest, ADanglingLinkKeepsItsLinkAndItsTargetIsMade) {
    // The player keeps the settings elsewhere, in a folder that does not exist yet.
    const std::string target = Folder.File("elsewhere/settings.reg");
    std::filesystem::create_symlink(target, StorePath());
    ReplaceFileAtomically(StorePath(), "new");
    EXPECT_TRUE(std::filesystem::is_symlink(StorePath()));
    EXPECT_EQ(Folder.Read("elsewhere/settings.reg"), "new");

    // A relative link, through a second link, is followed from the folder it stands in.
    std::filesystem::create_symlink("Vostral.reg", Folder.File("second.reg"));
    ReplaceFileAtomically(Folder.File("second.reg"), "again");
    EXPECT_TRUE(std::filesystem::is_symlink(Folder.File("second.reg")));
    EXPECT_TRUE(std::filesystem::is_symlink(StorePath()));
    EXPECT_EQ(Folder.Read("elsewhere/settings.reg"), "again");
}

// A new file beside the store never takes the place of one that is there, nor of a link, and
// leaves no temporary file behind.
TEST_F(FileStoreTest, ANewFileNeverReplacesOne) {
    const std::string path = Folder.File("Vostral.reg.pending-abc123");
    EXPECT_TRUE(CreateFileAtomically(path, StorePath(), "first"));
    EXPECT_FALSE(CreateFileAtomically(path, StorePath(), "second"));
    EXPECT_EQ(Folder.Read("Vostral.reg.pending-abc123"), "first");

    const std::string link = Folder.File("Vostral.reg.pending-link01");
    std::filesystem::create_symlink(Folder.File("victim"), link);
    EXPECT_FALSE(CreateFileAtomically(link, StorePath(), "third"));
    EXPECT_FALSE(std::filesystem::exists(Folder.File("victim")));
    EXPECT_EQ(Folder.Names(), (std::vector<std::string>{"Vostral.reg.pending-abc123",
                                                        "Vostral.reg.pending-link01"}));
}

TEST_F(FileStoreTest, ALinkToItselfIsAnError) {
    std::filesystem::create_symlink("Vostral.reg", StorePath());
    EXPECT_THROW(ReplaceFileAtomically(StorePath(), "x"), std::system_error);
    EXPECT_TRUE(std::filesystem::is_symlink(StorePath()));
}

TEST_F(FileStoreTest, AReadOnlyStoreIsNotReplaced) {
    Folder.Write("Vostral.reg", "the player's");
    ASSERT_EQ(::chmod(StorePath().c_str(), 0444), 0);
    try {
        ReplaceFileAtomically(StorePath(), "the game's");
        FAIL() << "a read-only file was replaced";
    } catch (const std::system_error& error) {
        EXPECT_EQ(std::string(error.what()),
                  "cannot replace " + StorePath() + ", which is read-only: Permission denied");
    }
    EXPECT_EQ(Folder.Read("Vostral.reg"), "the player's");
    struct stat info {};
    ASSERT_EQ(::stat(StorePath().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0444u);
    EXPECT_EQ(Folder.Names(), std::vector<std::string>{"Vostral.reg"});
}

TEST_F(FileStoreTest, AStoreThatOthersMayNotWriteIsStillTheOwners) {
    Folder.Write("Vostral.reg", "old");
    ASSERT_EQ(::chmod(StorePath().c_str(), 0600), 0);
    ReplaceFileAtomically(StorePath(), "new");
    EXPECT_EQ(Folder.Read("Vostral.reg"), "new");
}

TEST_F(FileStoreTest, StaleTemporaryFilesGoAndALiveWritersStays) {
    Folder.Write("Vostral.reg", "store");
    Folder.Write(".Vostral.reg.AbC123", "killed during a save");
    Folder.Write(".Vostral.reg.zzzzzz", "killed during another");
    Folder.Write(".Vostral.reg.live01", "being written");
    // Not the game's: other names, another file's, a folder.
    Folder.Write(".Vostral.reg.toolong", "");
    Folder.Write(".Other.reg.AbC123", "");
    Folder.Write("Vostral.reg.AbC123", "");
    std::filesystem::create_directory(Folder.File(".Vostral.reg.folder"));

    // A writer at work holds its file locked.
    const int live = ::open(Folder.File(".Vostral.reg.live01").c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(live, 0);
    ASSERT_EQ(::flock(live, LOCK_EX), 0);
    EXPECT_EQ(RemoveStaleTemporaryFiles(StorePath()), 2);
    EXPECT_EQ(Folder.Names(), (std::vector<std::string>{
                                  ".Other.reg.AbC123", ".Vostral.reg.folder", ".Vostral.reg.live01",
                                  ".Vostral.reg.toolong", "Vostral.reg", "Vostral.reg.AbC123"}));
    ::close(live);
    // Once its writer is gone it is stale too.
    EXPECT_EQ(RemoveStaleTemporaryFiles(StorePath()), 1);
    EXPECT_FALSE(std::filesystem::exists(Folder.File(".Vostral.reg.live01")));
}

TEST_F(FileStoreTest, StaleTemporaryFilesOfALinkedStoreAreBesideItsTarget) {
    std::filesystem::create_directory(Folder.File("elsewhere"));
    std::filesystem::create_symlink(Folder.File("elsewhere/settings.reg"), StorePath());
    Folder.Write("elsewhere/.settings.reg.Q1w2E3", "killed during a save");
    EXPECT_EQ(RemoveStaleTemporaryFiles(StorePath()), 1);
    EXPECT_TRUE(std::filesystem::is_empty(Folder.File("elsewhere")));
}

// A FIFO in the store's place is refused at once instead of waiting for a writer. Should the
// read wait after all, the test gives it a writer after two seconds and fails.
TEST_F(FileStoreTest, AFifoAsTheStoreIsRefusedWithoutWaiting) {
    ASSERT_EQ(::mkfifo(StorePath().c_str(), 0600), 0);
    auto reading = std::async(std::launch::async, [this] { return ReadWholeFile(StorePath()); });
    if (reading.wait_for(std::chrono::seconds(2)) != std::future_status::ready) {
        const int writer = ::open(StorePath().c_str(), O_WRONLY);
        if (writer >= 0) ::close(writer);
        reading.wait();
        FAIL() << "reading the FIFO waited for a writer";
    }
    try {
        reading.get();
        FAIL() << "a FIFO was read as the store";
    } catch (const std::system_error& error) {
        EXPECT_NE(std::string(error.what()).find("not a regular file"), std::string::npos)
            << error.what();
    }
}

TEST_F(FileStoreTest, NoFolderNothingToRemove) {
    EXPECT_EQ(RemoveStaleTemporaryFiles(Folder.File("missing/Vostral.reg")), 0);
}

} // namespace
} // namespace vostral
