// The kept replays: one for each row of both tables, going with its row; the last ten games;
// the folder and its files used without following links.
#include "ReplayShelf.h"

#include "DefaultRecord.h"
#include "NearlyFullDisk.h"
#include "Ranking.h"
#include "ShiftJisCodec.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstring>
#include <iterator>
#include <optional>

namespace vostral {
namespace {

namespace fs = std::filesystem;

class ReplayShelfTest : public ::testing::Test {
protected:
    fs::path ShelfPath() const { return Folder.Path / "data" / "vostral" / "replays"; }

    TReplayShelf Open() {
        std::string why;
        auto shelf = TReplayShelf::Open(ShelfPath(), why);
        // Throwing turns a shelf that did not open into a test failure with its reason, where the
        // dereference below would have no shelf to use.
        if (!shelf) throw std::runtime_error(why);
        return std::move(*shelf);
    }

    // A replay's bytes that tell replays apart; the shelf does not look inside.
    static std::vector<std::uint8_t> Bytes(std::uint8_t mark, std::size_t size = 100) {
        return std::vector<std::uint8_t>(size, mark);
    }

    // Enters a run into table 0 as the game does, and keeps its replay as its row's.
    int Enter(const TReplayShelf& shelf, std::int32_t point, double date, std::uint8_t mark) {
        const int place = PlaceRun(Record, 0, point, 60);
        if (place == THiScore::Rows) return place;
        WriteRow(Record, 0, place, point, date, 60);
        std::string why;
        EXPECT_TRUE(shelf.KeepRunRow(
            Record, 0, point, 60, [&](std::string_view) { return Bytes(mark); }, why))
            << why;
        shelf.Prune(Record);
        return place;
    }

    // Gives an empty vector when the row has no replay. That cannot pass for a kept one, as Bytes
    // makes 100 bytes unless told otherwise.
    std::vector<std::uint8_t> ReadRow(const TReplayShelf& shelf, int table, int row) {
        for (const TKeptReplay& kept : shelf.List(Record)) {
            if (kept.Kind == TKeptReplay::TableRow && kept.Table == table && kept.Row == row) {
                std::string why;
                const auto bytes = shelf.Read(kept, why);
                EXPECT_TRUE(bytes) << why;
                return bytes ? *bytes : std::vector<std::uint8_t>{};
            }
        }
        return {};
    }

    test::TTempFolder Folder;
    THiScore Record = test::DefaultRecord();
};

TEST_F(ReplayShelfTest, TheFolderFollowsXdgDataHome) {
    EXPECT_EQ(ReplayFolderFor("/data", "/home/p"), fs::path("/data/vostral/replays"));
    // The XDG rules accept only absolute paths, so a relative one is treated like an unset
    // variable and the folder under the home is used.
    EXPECT_EQ(ReplayFolderFor("relative", "/home/p"),
              fs::path("/home/p/.local/share/vostral/replays"));
    EXPECT_EQ(ReplayFolderFor(nullptr, "/home/p"),
              fs::path("/home/p/.local/share/vostral/replays"));
    // With neither variable there is no place to choose, and the result is empty instead of a
    // guess.
    EXPECT_EQ(ReplayFolderFor(nullptr, nullptr), std::nullopt);
}

TEST_F(ReplayShelfTest, TheFolderIsMadePrivate) {
    Open();
    struct stat status {};
    ASSERT_EQ(::stat(ShelfPath().c_str(), &status), 0);
    // The mask leaves the permission bits: the owner may do everything, the group and others
    // nothing.
    EXPECT_EQ(status.st_mode & 0777, 0700u);
}

TEST_F(ReplayShelfTest, EveryRowHasItsReplayAndItGoesWhenTheRowIsPushedOut) {
    const TReplayShelf shelf = Open();
    // The scores rise from 20000 to 29000, so each run enters at the top and moves the earlier
    // ones down.
    for (int i = 0; i < THiScore::Rows; ++i)
        Enter(shelf, 20000 + 1000 * i, 40000.0 + i, static_cast<std::uint8_t>(i));
    // Ten rows, ten replays, each found at its row wherever the row moved.
    EXPECT_EQ(shelf.List(Record).size(), 10u);
    // Row 0 holds the last run, mark 9, and row 9 the first, mark 0; hence 9 - r.
    for (int r = 0; r < THiScore::Rows; ++r)
        EXPECT_EQ(ReadRow(shelf, 0, r), Bytes(static_cast<std::uint8_t>(9 - r))) << r;
    // An eleventh run pushes the lowest row out, and its replay with it.
    Enter(shelf, 50000, 40100.0, 42);
    EXPECT_EQ(ReadRow(shelf, 0, 0), Bytes(42));
    // The run of 20000 with mark 0 has left the table, and mark 1 has moved from row 8 to row 9.
    EXPECT_EQ(ReadRow(shelf, 0, 9), Bytes(1));
    EXPECT_EQ(shelf.List(Record).size(), 10u);
    // The files are counted as well, because a leftover without a row need not show in the list.
    EXPECT_EQ(Folder.Names("data/vostral/replays").size(), 10u);
}

TEST_F(ReplayShelfTest, ARunsReplayIsMadeWithItsRowsNameAndARunNoRowHoldsKeepsNothing) {
    const TReplayShelf shelf = Open();
    const int place = PlaceRun(Record, 0, 30000, 75);
    WriteRow(Record, 0, place, 30000, 40000.0, 75);
    TShiftJisCodec codec;
    codec.EncodeName("太郎", Record.Name[0][static_cast<std::size_t>(place)]);
    std::string named;
    std::string why;
    const auto withName = [&](std::string_view name) {
        named = name;
        return Bytes(7);
    };
    ASSERT_TRUE(shelf.KeepRunRow(Record, 0, 30000, 75, withName, why)) << why;
    EXPECT_EQ(named, "太郎");
    EXPECT_EQ(ReadRow(shelf, 0, place), Bytes(7));
    // A run with a score and time no row has (a better run came first): no replay is made.
    named = "untouched";
    EXPECT_TRUE(shelf.KeepRunRow(Record, 0, 12345, 75, withName, why));
    EXPECT_EQ(named, "untouched");
    EXPECT_EQ(shelf.List(Record).size(), 1u);
}

TEST_F(ReplayShelfTest, ARowPushedOutByAnotherWindowsSaveLosesItsReplayAtThePrune) {
    const TReplayShelf shelf = Open();
    Enter(shelf, 20000, 40000.0, 1);
    // Another window's save brought ten better rows: this window's record now holds them.
    THiScore merged = test::DefaultRecord();
    // The ten rows run from 90000 down to 89991, so the row of 20000 entered above is gone from
    // table 0.
    for (int r = 0; r < THiScore::Rows; ++r)
        WriteRow(merged, 0, r, 90000 - r, 40001.0, 1);
    shelf.Prune(merged);
    EXPECT_TRUE(shelf.List(merged).empty());
    EXPECT_TRUE(Folder.Names("data/vostral/replays").empty());
}

TEST_F(ReplayShelfTest, TheLastTenGamesAreKeptTheLatestFirst) {
    const TReplayShelf shelf = Open();
    // Thirteen games, three more than are kept. The shelf drops the oldest while keeping a new
    // one; no Prune is called here.
    for (int game = 0; game < 13; ++game) {
        std::string why;
        ASSERT_TRUE(shelf.KeepLastGame(Bytes(static_cast<std::uint8_t>(game)),
                                       1700000000000 + 1000 * game, why))
            << why;
    }
    const std::vector<TKeptReplay> kept = shelf.List(Record);
    ASSERT_EQ(kept.size(), 10u);
    for (int age = 0; age < 10; ++age) {
        EXPECT_EQ(kept[std::size_t(age)].Kind, TKeptReplay::LastGame);
        EXPECT_EQ(kept[std::size_t(age)].Age, age);
        std::string why;
        // Age 0 is game 12, the latest, and age 9 is game 3; games 0 to 2 are gone.
        EXPECT_EQ(shelf.Read(kept[std::size_t(age)], why), Bytes(std::uint8_t(12 - age)));
    }
    EXPECT_EQ(Folder.Names("data/vostral/replays").size(), 10u);
}

// Ten games kept with the clock a year ahead, then the clock set right: each game kept since
// is the latest, and the oldest of those kept before goes, as it would with the clock right.
TEST_F(ReplayShelfTest, AClockSetBackKeepsTheLastGamesInTheOrderTheyWereKept) {
    const TReplayShelf shelf = Open();
    const std::int64_t now = 1700000000000;
    const std::int64_t yearAhead = now + 365LL * 24 * 60 * 60 * 1000;
    std::string why;
    for (int game = 0; game < 10; ++game)
        ASSERT_TRUE(shelf.KeepLastGame(Bytes(std::uint8_t(game)), yearAhead + 1000 * game, why))
            << why;
    for (int game = 10; game < 13; ++game) {
        ASSERT_TRUE(shelf.KeepLastGame(Bytes(std::uint8_t(game)), now + 1000 * game, why)) << why;
        shelf.Prune(Record);
    }
    const std::vector<TKeptReplay> kept = shelf.List(Record);
    ASSERT_EQ(kept.size(), 10u);
    for (int age = 0; age < 10; ++age)
        EXPECT_EQ(shelf.Read(kept[std::size_t(age)], why), Bytes(std::uint8_t(12 - age)))
            << "age " << age;
    EXPECT_EQ(Folder.Names("data/vostral/replays").size(), 10u);
}

// A shelf's highest number cannot grow past sixteen digits: the latest game takes it.
TEST_F(ReplayShelfTest, TheHighestNumberIsTakenByTheLatestGame) {
    const TReplayShelf shelf = Open();
    std::string why;
    ASSERT_TRUE(shelf.KeepLastGame(Bytes(1), 9'999'999'999'999'999, why)) << why;
    ASSERT_TRUE(shelf.KeepLastGame(Bytes(2), 1700000000000, why)) << why;
    const std::vector<TKeptReplay> kept = shelf.List(Record);
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].File, "last-9999999999999999.vsrp");
    EXPECT_EQ(shelf.Read(kept[0], why), Bytes(2));
}

TEST_F(ReplayShelfTest, AReplayLongerThanTheBoundIsNotKept) {
    const TReplayShelf shelf = Open();
    std::string why;
    // One byte over the bound is refused with a reason; exactly the bound is accepted below.
    EXPECT_FALSE(shelf.KeepLastGame(Bytes(1, TReplayShelf::MaxReplayBytes + 1), 1, why));
    EXPECT_NE(why.find("more than the 16384"), std::string::npos) << why;
    EXPECT_TRUE(shelf.KeepLastGame(Bytes(1, TReplayShelf::MaxReplayBytes), 1, why)) << why;
    // 30 replays of 16384 bytes: two tables of ten rows and the last ten games.
    static_assert(TReplayShelf::MaxTotalBytes == 480 * 1024);
}

// A shelf on a disk with no room left: the last games make room for a new replay, the oldest
// first, and never a row's replay; the store's file makes room the same way.
class FullDiskShelfTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!Disk.Why.empty()) GTEST_SKIP() << Disk.Why;
        if (4 * Disk.BlockBytes() > TReplayShelf::MaxReplayBytes)
            GTEST_SKIP() << "the disk's blocks of " << Disk.BlockBytes()
                         << " bytes are too large for four in a kept replay";
        std::string why;
        auto shelf = TReplayShelf::Open(Disk.Path() / "replays", why);
        ASSERT_TRUE(shelf) << why;
        Shelf.emplace(std::move(*shelf));
        for (int game = 0; game < 3; ++game)
            ASSERT_TRUE(Shelf->KeepLastGame(Game(std::uint8_t(game)), 1000 + game, why)) << why;
        Record = test::DefaultRecord();
        ASSERT_TRUE(Shelf->KeepRow(Game(9), Record, 0, 0, why)) << why;
        ASSERT_TRUE(Disk.Fill(0)) << "the disk keeps " << Disk.FreeBlocks() << " blocks free";
    }
    // A replay of a block, so that each takes the room of one other.
    std::vector<std::uint8_t> Game(std::uint8_t mark) const {
        return std::vector<std::uint8_t>(Disk.BlockBytes(), mark);
    }
    std::vector<std::uint8_t> LastGames() const {
        std::vector<std::uint8_t> marks;
        std::string why;
        for (const TKeptReplay& kept : Shelf->List(Record))
            if (const auto bytes = Shelf->Read(kept, why)) marks.push_back(bytes->front());
        return marks;
    }

    test::TNearlyFullDisk Disk;
    std::optional<TReplayShelf> Shelf;
    THiScore Record{};
};

TEST_F(FullDiskShelfTest, ANewReplayTakesTheRoomOfTheOldestLastGames) {
    std::string why;
    ASSERT_TRUE(Shelf->KeepLastGame(Game(3), 2000, why)) << why;
    EXPECT_EQ(LastGames(), (std::vector<std::uint8_t>{9, 3, 2, 1}));
    // A row's replay, two blocks long, takes the room of two.
    std::vector<std::uint8_t> longer = Game(8);
    longer.resize(2 * longer.size(), 8);
    WriteRow(Record, 0, 1, 100, 40000.0, 60);
    ASSERT_TRUE(Shelf->KeepRow(longer, Record, 0, 1, why)) << why;
    EXPECT_EQ(LastGames(), (std::vector<std::uint8_t>{9, 8, 3}));
}

TEST_F(FullDiskShelfTest, AReplayIsNotKeptWhenOnlyRowsReplaysAreLeft) {
    std::string why;
    std::vector<std::uint8_t> huge = Game(7);
    huge.resize(4 * huge.size(), 7); // as long as a kept replay may be, more than the room
    EXPECT_FALSE(Shelf->KeepLastGame(huge, 2000, why));
    EXPECT_NE(why.find(std::strerror(ENOSPC)), std::string::npos) << why;
    // Every last game went for it, the row's replay stayed, and nothing half-written is left.
    EXPECT_EQ(LastGames(), (std::vector<std::uint8_t>{9}));
    const auto files = fs::directory_iterator(Disk.Path() / "replays");
    EXPECT_EQ(std::distance(fs::begin(files), fs::end(files)), 1);
}

TEST_F(FullDiskShelfTest, TheStoreOnTheSameDiskIsGivenTheRoomOfTheOldestLastGame) {
    EXPECT_TRUE(Shelf->MakeRoomFor(Disk.Path() / "Vostral.reg"));
    EXPECT_EQ(LastGames(), (std::vector<std::uint8_t>{9, 2, 1}));
    EXPECT_EQ(Disk.FreeBlocks(), 1u);
    // A store on another disk is given nothing: the replays would go for no room.
    const test::TTempFolder elsewhere;
    EXPECT_FALSE(Shelf->MakeRoomFor(elsewhere.Path / "Vostral.reg"));
    EXPECT_EQ(LastGames(), (std::vector<std::uint8_t>{9, 2, 1}));
    EXPECT_TRUE(Shelf->MakeRoomFor(Disk.Path() / "Vostral.reg"));
    EXPECT_TRUE(Shelf->MakeRoomFor(Disk.Path() / "Vostral.reg"));
    EXPECT_FALSE(Shelf->MakeRoomFor(Disk.Path() / "Vostral.reg"));
    EXPECT_EQ(LastGames(), (std::vector<std::uint8_t>{9}));
}

TEST_F(ReplayShelfTest, ALinkOrAFileWhereTheFolderShouldBeIsRefused) {
    fs::create_directories(ShelfPath().parent_path());
    fs::create_directories(Folder.Path / "elsewhere");
    // The link leads to a usable folder, so following it would succeed. It must be refused for
    // being a link.
    fs::create_directory_symlink(Folder.Path / "elsewhere", ShelfPath());
    std::string why;
    EXPECT_FALSE(TReplayShelf::Open(ShelfPath(), why));
    EXPECT_NE(why.find("is a symbolic link"), std::string::npos) << why;

    // Removes the link itself, not the folder it leads to.
    fs::remove(ShelfPath());
    Folder.Write("data/vostral/replays", "a file");
    EXPECT_FALSE(TReplayShelf::Open(ShelfPath(), why));
    EXPECT_NE(why.find("is not a folder"), std::string::npos) << why;
}

TEST_F(ReplayShelfTest, ALinkInAReplaysPlaceIsReplacedNeverFollowed) {
    const TReplayShelf shelf = Open();
    Enter(shelf, 20000, 40000.0, 1);
    const std::string name = RowReplayName(Record, 0, 0);
    Folder.Write("victim", "untouched");
    fs::remove(ShelfPath() / name);
    fs::create_symlink(Folder.Path / "victim", ShelfPath() / name);
    // Reading a link is refused.
    const TKeptReplay row{TKeptReplay::TableRow, 0, 0, 0, name};
    std::string why;
    EXPECT_FALSE(shelf.Read(row, why));
    EXPECT_NE(why.find("symbolic link"), std::string::npos) << why;
    // Writing replaces the link.
    EXPECT_TRUE(shelf.KeepRow(Bytes(7), Record, 0, 0, why)) << why;
    EXPECT_EQ(Folder.Read("victim"), "untouched");
    EXPECT_FALSE(fs::is_symlink(ShelfPath() / name));
    EXPECT_EQ(ReadRow(shelf, 0, 0), Bytes(7));
}

TEST_F(ReplayShelfTest, AFolderOrAFifoInAReplaysPlaceIsAClearFailure) {
    const TReplayShelf shelf = Open();
    const std::string name = RowReplayName(Record, 0, 0);
    // A folder with something in it cannot be replaced by renaming a file onto it, so the write
    // fails at its last step.
    fs::create_directories(ShelfPath() / name / "inside");
    std::string why;
    EXPECT_FALSE(shelf.KeepRow(Bytes(1), Record, 0, 0, why));
    EXPECT_NE(why.find("cannot rename"), std::string::npos) << why;
    EXPECT_NE(why.find(ShelfPath().string()), std::string::npos) << why;
    // Nothing is left behind but what was there.
    EXPECT_EQ(Folder.Names("data/vostral/replays"), std::vector<std::string>{name});
    const TKeptReplay row{TKeptReplay::TableRow, 0, 0, 0, name};
    EXPECT_FALSE(shelf.Read(row, why));
    EXPECT_NE(why.find("not a regular file"), std::string::npos) << why;

    // Built by hand, since Read is tested here without a listing. Opening a FIFO in the ordinary
    // way would block until a writer came and hang the test.
    const TKeptReplay fifo{TKeptReplay::LastGame, 0, 0, 0, "last-0000000000000001.vsrp"};
    ASSERT_EQ(::mkfifo((ShelfPath() / fifo.File).c_str(), 0600), 0);
    EXPECT_FALSE(shelf.Read(fifo, why)); // at once, waiting for no writer
    EXPECT_NE(why.find("not a regular file"), std::string::npos) << why;
}

TEST_F(ReplayShelfTest, AHugeFileInAReplaysPlaceIsNotRead) {
    const TReplayShelf shelf = Open();
    const TKeptReplay huge{TKeptReplay::LastGame, 0, 0, 0, "last-0000000000000001.vsrp"};
    // 1 << 20 is 1048576 bytes, 64 times the bound for one replay.
    Folder.Write("data/vostral/replays/" + huge.File, std::string(1 << 20, 'x'));
    std::string why;
    EXPECT_FALSE(shelf.Read(huge, why));
    EXPECT_NE(why.find("more than it may hold"), std::string::npos) << why;
}

} // namespace
} // namespace vostral
