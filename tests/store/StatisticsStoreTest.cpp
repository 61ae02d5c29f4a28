// The statistics over all games in the store: kept and read back, added to what the store
// holds now (another window's games count too), and damaged values read as zero.
#include "Settings.h"
#include "SettingsFile.h"

#include "RegistryFile.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace vostral {
namespace {

// Runs each case against a store file in a temporary folder that googletest makes anew with the
// fixture, so no case sees another's totals. A case starts with no file, writes raw registry text
// through WriteStore, or seeds totals by passing SomeGames to AddStatisticsFile. It then checks
// the totals that the add returns, what ReadStatisticsFile gives back, or the text in the file.
class StatisticsStoreTest : public ::testing::Test {
protected:
    std::string StorePath() const { return Folder.File("Vostral.reg"); }

    // Supplies the version line and the key line, so values holds only value lines, each ending in
    // a newline. Whatever the file held before is replaced.
    void WriteStore(std::string_view values) {
        Folder.Write("Vostral.reg",
                     "Windows Registry Editor Version 5.00\n\n"
                     "[HKEY_CURRENT_USER\\Software\\Kelvane\\Vostral\\Statistics]\n" +
                         std::string(values));
    }

    test::TTempFolder Folder;
};

TStatistics SomeGames() {
    TStatistics games;
    games.Games = 3;
    games.PlaySeconds = 7325;
    games.BestScore = 4560;
    games.LongestChain = 4;
    // Gives each kind a different count (1, 11, 21 and so on), so a count kept under another
    // kind's name fails the comparison.
    for (std::size_t kind = 0; kind < games.Captures.size(); ++kind)
        games.Captures[kind] = static_cast<std::int32_t>(10 * kind + 1);
    return games;
}

TEST_F(StatisticsStoreTest, NoStoreReadsAsNothingPlayed) {
    EXPECT_EQ(ReadStatisticsFile(StorePath()), TStatistics{});
}

TEST_F(StatisticsStoreTest, WhatIsAddedIsKeptAndReadBack) {
    EXPECT_EQ(AddStatisticsFile(StorePath(), SomeGames()), SomeGames());
    EXPECT_EQ(ReadStatisticsFile(StorePath()), SomeGames());
    const std::string text = Folder.Read("Vostral.reg");
    // A dword is written as eight lower-case hex digits: 7325 seconds is 1c9d, kind 11 has 10 * 11
    // + 1 = 111 = 6f, and CapturedJama is kind 12 with 121 = 79.
    EXPECT_NE(text.find("\"Games\"=dword:00000003"), std::string::npos) << text;
    EXPECT_NE(text.find("\"PlayTime\"=dword:00001c9d"), std::string::npos) << text;
    EXPECT_NE(text.find("\"Captured11\"=dword:0000006f"), std::string::npos) << text;
    EXPECT_NE(text.find("\"CapturedJama\"=dword:00000079"), std::string::npos) << text;
}

// Another window's games went in meanwhile: the store's totals take both.
TEST_F(StatisticsStoreTest, AGameIsAddedToWhatTheStoreHoldsNow) {
    AddStatisticsFile(StorePath(), SomeGames());
    TStatistics one;
    one.Games = 1;
    one.PlaySeconds = 60;
    one.BestScore = 9000;
    one.LongestChain = 2;
    one.Captures[7] = 5;
    // Counts add up while bests take the larger: 3 + 1 games, 7325 + 60 seconds, 71 + 5 captures
    // of kind 7.
    const TStatistics sum = AddStatisticsFile(StorePath(), one);
    EXPECT_EQ(sum.Games, 4);
    EXPECT_EQ(sum.PlaySeconds, 7385);
    EXPECT_EQ(sum.BestScore, 9000) << "the better of the two";
    EXPECT_EQ(sum.LongestChain, 4) << "the better of the two";
    EXPECT_EQ(sum.Captures[7], 76);
    EXPECT_EQ(sum.Captures[0], 1);
    EXPECT_EQ(ReadStatisticsFile(StorePath()), sum);
}

// A hand-edited or damaged value counts from zero, and costs neither the other statistics
// nor the rest of the store.
TEST_F(StatisticsStoreTest, DamagedValuesReadAsZero) {
    // Wrong types, an empty string and ffffffff, which is -1 as a signed 32-bit number, stand
    // among two sound values that must survive.
    WriteStore("\"Games\"=\"many\"\n"
               "\"PlayTime\"=hex:01,02\n"
               "\"BestScore\"=dword:ffffffff\n"
               "\"LongestChain\"=dword:00000003\n"
               "\"Captured07\"=dword:00000009\n"
               "\"CapturedJama\"=\"\"\n");
    TStatistics expected;
    expected.LongestChain = 3;
    expected.Captures[7] = 9;
    EXPECT_EQ(ReadStatisticsFile(StorePath()), expected);
    TSettings settings;
    THiScore record;
    TRegistryFile store(StorePath());
    EXPECT_NO_THROW(LoadSettings(store, settings, record));
    // The next game writes whole values over the damaged ones.
    TStatistics one;
    one.Games = 1;
    // The damaged "many" counts as 0, so the total is 0 + 1.
    EXPECT_EQ(AddStatisticsFile(StorePath(), one).Games, 1);
    EXPECT_EQ(ReadStatisticsFile(StorePath()).Games, 1);
}

TEST_F(StatisticsStoreTest, TheSettingsSaveLeavesTheStatisticsAlone) {
    AddStatisticsFile(StorePath(), SomeGames());
    TSettings settings;
    THiScore record;
    LoadSettingsFile(StorePath(), settings, record);
    // Saves into the same file that holds the totals, so a save that dropped the Statistics key
    // would fail here.
    SaveSettingsFile(StorePath(), settings, record);
    EXPECT_EQ(ReadStatisticsFile(StorePath()), SomeGames());
}

TEST_F(StatisticsStoreTest, CountsStopAtTheLargest32BitValue) {
    TStatistics most = SomeGames();
    // Adding 7325 to a total 10 below the limit would pass it by 7315, so the sum has to be
    // capped.
    most.PlaySeconds = std::numeric_limits<std::int32_t>::max() - 10;
    AddStatisticsFile(StorePath(), most);
    EXPECT_EQ(AddStatisticsFile(StorePath(), SomeGames()).PlaySeconds,
              std::numeric_limits<std::int32_t>::max());
}

} // namespace
} // namespace vostral
