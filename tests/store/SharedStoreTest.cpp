// Two windows on one settings file: each save takes the lock, merges the file's record into
// its own and writes the merge, so that neither window's rows are lost.
#include "SettingsFile.h"

#include "DefaultRecord.h"
#include "Ranking.h"
#include "RegistryFile.h"
#include "StoreLock.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace vostral {
namespace {

using namespace std::chrono_literals;

class SharedStoreTest : public ::testing::Test {
protected:
    std::string StorePath() const { return Folder.File("Kelvane/Vostral.reg"); }

    // The record and settings as a window reads them when it is made.
    THiScore Opened(TSettings& settings) const {
        TRegistryFile store(StorePath());
        THiScore record{};
        LoadSettings(store, settings, record);
        return record;
    }
    THiScore Opened() const {
        TSettings settings;
        return Opened(settings);
    }
    // The record as the next start of the game reads it (LoadSettingsFile).
    THiScore Started() const {
        TSettings settings;
        THiScore record{};
        LoadSettingsFile(StorePath(), settings, record);
        return record;
    }

    // A finished normal-mode run entered as the game enters it: first place, pushing the rest
    // down.
    static void Enter(THiScore& record, std::int32_t point, const char* name) {
        for (std::size_t r = THiScore::Rows - 1; r > 0; --r) {
            record.Point[0][r] = record.Point[0][r - 1];
            record.Date[0][r] = record.Date[0][r - 1];
            record.Time[0][r] = record.Time[0][r - 1];
            record.Name[0][r] = record.Name[0][r - 1];
        }
        record.Point[0][0] = point;
        record.Date[0][0] = 45000.0 + point;
        record.Time[0][0] = 60;
        record.Name[0][0] = {};
        std::copy_n(name, std::strlen(name), record.Name[0][0].begin());
    }

    static std::vector<std::int32_t> Points(const THiScore& record) {
        return {record.Point[0].begin(), record.Point[0].end()};
    }

    test::TTempFolder Folder;
};

TEST_F(SharedStoreTest, TwoWindowsThatSaveInTurnKeepBothRows) {
    TSettings settingsA, settingsB;
    THiScore a = Opened(settingsA);
    THiScore b = Opened(settingsB);
    Enter(a, 30000, "A");
    SaveHiScoreFile(StorePath(), a); // A's new row, written at once
    Enter(b, 20000, "B");
    SaveHiScoreFile(StorePath(), b); // B's, which takes in A's
    EXPECT_EQ(Points(b)[0], 30000);
    EXPECT_EQ(Points(b)[1], 20000);

    settingsA.Form.Left = 11;
    SaveSettingsFile(StorePath(), settingsA, a); // A closes
    EXPECT_EQ(Points(a)[1], 20000) << "the merge is what A holds now";
    settingsB.Form.Left = 22;
    SaveSettingsFile(StorePath(), settingsB, b); // B closes

    TSettings settings;
    const THiScore stored = Opened(settings);
    EXPECT_EQ(Points(stored), (std::vector<std::int32_t>{30000, 20000, 10000, 9000, 8000, 7000,
                                                         6000, 5000, 4000, 3000}));
    EXPECT_EQ(std::string(stored.Name[0][0].data()), "A");
    EXPECT_EQ(std::string(stored.Name[0][1].data()), "B");
    // The other settings are the last closing window's.
    EXPECT_EQ(settings.Form.Left, 22);
}

// Window B read the file before window A saved a first place of 12000 points; B's run ties it
// and is told it has the first place, dated before A's row (a clock set back), at the same
// moment or after. The file B saves shows B's run first, as announced. A's next save takes B's
// row in by the entry rule, above A's only if it is the newer: both rows stay.
TEST_F(SharedStoreTest, EachWindowKeepsTheOrderItsPlayerWasShown) {
    const auto enterFirst = [](THiScore& record, double date, const char* name) {
        ASSERT_EQ(PlaceRun(record, 0, 12000, 0), 0);
        WriteRow(record, 0, 0, 12000, date, 60);
        record.Name[0][0] = {};
        std::copy_n(name, std::strlen(name), record.Name[0][0].begin());
    };
    const auto names = [](const THiScore& record) {
        return std::vector<std::string>{record.Name[0][0].data(), record.Name[0][1].data()};
    };
    for (const double bDate : {25000.0, 46000.0, 46001.0}) {
        std::filesystem::remove(StorePath());
        THiScore a = Opened();
        THiScore b = Opened();
        enterFirst(a, 46000.0, "A");
        SaveHiScoreFile(StorePath(), a);
        enterFirst(b, bDate, "B");
        SaveHiScoreFile(StorePath(), b);
        EXPECT_EQ(names(b), (std::vector<std::string>{"B", "A"})) << "B dated " << bDate;
        EXPECT_EQ(names(Opened()), (std::vector<std::string>{"B", "A"})) << "B dated " << bDate;
        SaveHiScoreFile(StorePath(), a);
        const std::vector<std::string> afterA = bDate > 46000.0
                                                    ? std::vector<std::string>{"B", "A"}
                                                    : std::vector<std::string>{"A", "B"};
        EXPECT_EQ(names(a), afterA) << "B dated " << bDate;
    }
}

TEST_F(SharedStoreTest, TheHigherUnlockedStageIsKept) {
    THiScore a = Opened();
    THiScore b = Opened();
    a.MaxStage = 6;
    SaveHiScoreFile(StorePath(), a);
    b.MaxStage = 3;
    SaveHiScoreFile(StorePath(), b);
    EXPECT_EQ(b.MaxStage, 6);
    EXPECT_EQ(Opened().MaxStage, 6);
}

TEST_F(SharedStoreTest, ProcessesSavingAtOnceLoseNoRow) {
    // Each process opens the store, enters a row of its own and saves, all at the same moment.
    constexpr int Writers = 8;
    int start[2];
    ASSERT_EQ(::pipe(start), 0);
    std::vector<pid_t> children;
    for (int i = 0; i < Writers; ++i) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(start[1]);
            THiScore record = Opened();
            char go = 0;
            [[maybe_unused]] const auto got = ::read(start[0], &go, 1); // until the pipe closes
            Enter(record, 20000 + i, "proc");
            try {
                SaveHiScoreFile(StorePath(), record);
            } catch (...) {
                ::_exit(1);
            }
            ::_exit(0);
        }
        children.push_back(child);
    }
    ::close(start[0]);
    ::close(start[1]); // every child goes
    for (const pid_t child : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    const std::vector<std::int32_t> points = Points(Opened());
    for (int i = 0; i < Writers; ++i)
        EXPECT_NE(std::find(points.begin(), points.end(), 20000 + i), points.end()) << i;
    EXPECT_EQ(points[Writers], 10000);
    EXPECT_EQ(Folder.Names(), std::vector<std::string>{"Kelvane"});
}

TEST_F(SharedStoreTest, ASaveWaitsForTheOtherWindowsSave) {
    THiScore record = Opened();
    Enter(record, 20000, "late");
    auto held = std::make_unique<TStoreLock>(StorePath());
    std::thread release([&] {
        std::this_thread::sleep_for(200ms);
        held.reset();
    });
    const auto before = std::chrono::steady_clock::now();
    SaveHiScoreFile(StorePath(), record);
    const auto waited = std::chrono::steady_clock::now() - before;
    release.join();
    EXPECT_GE(waited, 150ms);
    EXPECT_EQ(Points(Opened())[0], 20000);
}

TEST_F(SharedStoreTest, ALockHeldTooLongIsAnErrorThatSaysWhere) {
    const TStoreLock held(StorePath());
    try {
        const TStoreLock second(StorePath(), 50ms);
        FAIL() << "the lock was had twice";
    } catch (const ERegistryException& error) {
        EXPECT_NE(std::string(error.what()).find(StorePath() + ".lock"), std::string::npos)
            << error.what();
    }
}

// Another program keeps the lock while a window closes (its save waits the whole patience):
// the run is not lost but kept beside the store, where a start sees it and the next save of any
// window takes it into the store and removes it.
TEST_F(SharedStoreTest, AHeldLockAtTheCloseKeepsTheRunForTheNextSave) {
    THiScore closing = Opened();
    THiScore other = Opened(); // another window, open all along
    Enter(closing, 30000, "kept");
    {
        const TStoreLock held(StorePath());
        try {
            SaveSettingsFile(StorePath(), TSettings{}, closing, 50ms);
            FAIL() << "saved with the lock held elsewhere";
        } catch (const ELockBusy& error) {
            EXPECT_NE(std::string(error.what()).find("Vostral.reg.pending-"), std::string::npos)
                << error.what();
        }
        // A record kept while the lock is still held counts once too.
        EXPECT_THROW(SaveHiScoreFile(StorePath(), closing, 0ms), ELockBusy);
    }
    const auto pending = [&] {
        int files = 0;
        for (const std::string& name : Folder.Names("Kelvane"))
            files += name.starts_with("Vostral.reg.pending-") ? 1 : 0;
        return files;
    };
    EXPECT_EQ(pending(), 2);
    EXPECT_EQ(Points(Opened())[0], 10000) << "the store itself could not be written";
    EXPECT_EQ(Points(Started())[0], 30000) << "a start shows the kept run";

    SaveHiScoreFile(StorePath(), other);
    EXPECT_EQ(Points(other), (std::vector<std::int32_t>{30000, 10000, 9000, 8000, 7000, 6000, 5000,
                                                        4000, 3000, 2000}));
    EXPECT_EQ(pending(), 0);
    TRegistryFile store(StorePath());
    THiScore stored{};
    ASSERT_TRUE(ReadHiScore(store, stored));
    EXPECT_EQ(Points(stored), Points(other));
    EXPECT_EQ(Folder.Names("Kelvane"),
              (std::vector<std::string>{"Vostral.reg", "Vostral.reg.lock"}));
}

// Two windows that could not save each keep their own pending record; neither overwrites the
// other's.
TEST_F(SharedStoreTest, PendingRecordsOfTwoWindowsAreBothMerged) {
    THiScore a = Opened();
    THiScore b = Opened();
    Enter(a, 30000, "A");
    Enter(b, 20000, "B");
    {
        const TStoreLock held(StorePath());
        EXPECT_THROW(SaveHiScoreFile(StorePath(), a, 0ms), ELockBusy);
        EXPECT_THROW(SaveHiScoreFile(StorePath(), b, 0ms), ELockBusy);
    }
    THiScore later = Started();
    EXPECT_EQ(Points(later)[0], 30000);
    EXPECT_EQ(Points(later)[1], 20000);
    SaveHiScoreFile(StorePath(), later);
    EXPECT_EQ(Points(Opened()), Points(later));
    EXPECT_EQ(Folder.Names("Kelvane"),
              (std::vector<std::string>{"Vostral.reg", "Vostral.reg.lock"}));
}

TEST_F(SharedStoreTest, ADamagedFileIsNeitherMergedNorOverwritten) {
    const std::string damaged = "Windows Registry Editor Version 5.00\n\n[HKEY_CURRENT_USER\n";
    std::filesystem::create_directories(Folder.File("Kelvane"));
    Folder.Write("Kelvane/Vostral.reg", damaged);
    THiScore record = test::DefaultRecord();
    EXPECT_THROW(SaveHiScoreFile(StorePath(), record), ERegistryException);
    EXPECT_THROW(SaveSettingsFile(StorePath(), TSettings{}, record), ERegistryException);
    EXPECT_EQ(Folder.Read("Kelvane/Vostral.reg"), damaged);
}

TEST_F(SharedStoreTest, TidyingRemovesWhatAKilledSaveLeftButNotDuringASave) {
    THiScore record = Opened();
    SaveHiScoreFile(StorePath(), record);
    Folder.Write("Kelvane/.Vostral.reg.k1ll3d", "half a store");
    {
        const TStoreLock saving(StorePath()); // another window is saving right now
        EXPECT_EQ(TidyStore(StorePath()), 0);
        EXPECT_TRUE(std::filesystem::exists(Folder.File("Kelvane/.Vostral.reg.k1ll3d")));
    }
    EXPECT_EQ(TidyStore(StorePath()), 1);
    EXPECT_FALSE(std::filesystem::exists(Folder.File("Kelvane/.Vostral.reg.k1ll3d")));
}

} // namespace
} // namespace vostral
