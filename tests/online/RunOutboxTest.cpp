// The runs waiting to be sent: kept whole in the player's folder, in the order they were played,
// until the server has answered for each.
#include "RunOutbox.h"

#include "TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>

namespace vostral::online {
using test::TTempFolder;
namespace {

namespace fs = std::filesystem;

// Runs an outbox on a real folder that belongs to one test alone. A test adds runs as bytes with a
// number that sets their order, asks Waiting() for their names, and passes those names to Read()
// or Remove(). The state lives in the folder and not in the object, so a second Open() in the same
// test sees what the first one stored.
class RunOutboxTest : public ::testing::Test {
protected:
    // Throws on failure because the fatal ASSERT macros work only in functions returning void;
    // GoogleTest reports the exception as a failure of the test.
    TRunOutbox Open() {
        std::string why;
        auto outbox = TRunOutbox::Open(Folder.Path / "vostral" / "outbox", why);
        if (!outbox) throw std::runtime_error(why);
        return std::move(*outbox);
    }
    // Fills the whole run with one value, so a run read back can be told by its mark.
    static std::vector<std::uint8_t> Bytes(std::uint8_t mark, std::size_t size = 100) {
        return std::vector<std::uint8_t>(size, mark);
    }
    TTempFolder Folder;
};

TEST_F(RunOutboxTest, KeepsEveryRunInTheOrderItWasPlayedUntilItIsRemoved) {
    const TRunOutbox outbox = Open();
    std::string why;
    // Added as 2, 1, 3 but numbered 2000, 1000, 3000: the order must come from the second
    // argument, not from the order of adding. Waiting entry i therefore holds mark i + 1.
    ASSERT_TRUE(outbox.Add(Bytes(2), 2000, why)) << why;
    ASSERT_TRUE(outbox.Add(Bytes(1), 1000, why)) << why;
    ASSERT_TRUE(outbox.Add(Bytes(3), 3000, why)) << why;
    // Another window, or the next start, finds them all.
    const TRunOutbox again = Open();
    const std::vector<std::string> waiting = again.Waiting();
    ASSERT_EQ(waiting.size(), 3u);
    for (std::size_t i = 0; i < waiting.size(); ++i)
        EXPECT_EQ(again.Read(waiting[i], why), Bytes(static_cast<std::uint8_t>(i + 1))) << why;
    // Taking out the middle run leaves the names of the others as they were, so names from an
    // earlier Waiting() can still be used.
    again.Remove(waiting[1]);
    EXPECT_EQ(again.Waiting(), (std::vector<std::string>{waiting[0], waiting[2]}));
}

TEST_F(RunOutboxTest, OneRunAddedTwiceWaitsOnce) {
    const TRunOutbox outbox = Open();
    std::string why;
    // Both the bytes and the number are the same here; that is what makes it one run.
    ASSERT_TRUE(outbox.Add(Bytes(5), 1000, why));
    ASSERT_TRUE(outbox.Add(Bytes(5), 1000, why));
    EXPECT_EQ(outbox.Waiting().size(), 1u);
}

TEST_F(RunOutboxTest, RefusesWhatTheServerWouldNotTake) {
    const TRunOutbox outbox = Open();
    std::string why;
    EXPECT_FALSE(outbox.Add({}, 1000, why));
    // One byte over the limit is refused, while a run of exactly MaxRunBytes is taken below and
    // read back at full size.
    EXPECT_FALSE(outbox.Add(Bytes(1, TRunOutbox::MaxRunBytes + 1), 1000, why));
    EXPECT_FALSE(why.empty());
    EXPECT_TRUE(outbox.Add(Bytes(1, TRunOutbox::MaxRunBytes), 1000, why)) << why;
    EXPECT_EQ(outbox.Read(outbox.Waiting().at(0), why)->size(), TRunOutbox::MaxRunBytes);
}

TEST_F(RunOutboxTest, IgnoresWhatIsNoRunOfItsOwn) {
    const TRunOutbox outbox = Open();
    std::ofstream(outbox.Path() / "notes.txt") << "x";
    std::ofstream(outbox.Path() / "run-1.vsrp") << "x";
    // The link's name has the full form, two groups of sixteen digits, so Waiting() lists it,
    // unlike run-1.vsrp. It is Read() that turns it down.
    fs::create_symlink("/etc/passwd", outbox.Path() / "run-0000000000000001-0000000000000001.vsrp");
    std::string why;
    const std::vector<std::string> waiting = outbox.Waiting();
    ASSERT_EQ(waiting.size(), 1u);
    // A link in a run's place is never read through.
    EXPECT_FALSE(outbox.Read(waiting[0], why));
    // Remove() leaves a file alone when its name is not that of a run, even inside the outbox
    // folder.
    outbox.Remove("notes.txt");
    EXPECT_TRUE(fs::exists(outbox.Path() / "notes.txt"));
}

TEST_F(RunOutboxTest, LivesBesideTheKeptReplays) {
    // An absolute first argument wins over the home folder. Without one, the path is built under
    // .local/share in the home folder, and a relative first argument with no home gives no folder.
    EXPECT_EQ(OutboxFolderFor("/data", "/home/p"), fs::path("/data/vostral/outbox"));
    EXPECT_EQ(OutboxFolderFor(nullptr, "/home/p"), fs::path("/home/p/.local/share/vostral/outbox"));
    EXPECT_EQ(OutboxFolderFor("relative", nullptr), std::nullopt);
}

} // namespace
} // namespace vostral::online
