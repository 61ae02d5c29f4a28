// The settings kept in a store file at a path, as the window and vostral-sim keep them.
#include "SettingsFile.h"

#include "DefaultRecord.h"
#include "HiScoreBytes.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

namespace vostral {
namespace {

class SettingsFileTest : public ::testing::Test {
protected:
    std::string StorePath() const { return Folder.File("Vostral.reg"); }

    test::TTempFolder Folder;
};

TEST_F(SettingsFileTest, NoFileIsAFirstStartAndWritesNothing) {
    TSettings settings;
    settings.MainPicture = "changed";
    THiScore record{};
    LoadSettingsFile(StorePath(), settings, record);
    EXPECT_EQ(settings.MainPicture, "Shogi.bmp");
    EXPECT_FALSE(settings.Form.Stored);
    EXPECT_EQ(EncodeHiScore(record), EncodeHiScore(test::DefaultRecord()));
    EXPECT_FALSE(std::filesystem::exists(StorePath()));
}

TEST_F(SettingsFileTest, WhatIsSavedIsReadBackAndAChangedRecordKeepsTheOtherValues) {
    TSettings saved;
    saved.BoardPicture = "Wood.bmp";
    saved.Form.Left = 10;
    THiScore record = test::DefaultRecord();
    SaveSettingsFile(StorePath(), saved, record);

    record.MaxStage = 7;
    SaveHiScoreFile(StorePath(), record);

    TSettings read;
    THiScore readRecord{};
    LoadSettingsFile(StorePath(), read, readRecord);
    EXPECT_EQ(read.BoardPicture, "Wood.bmp");
    EXPECT_TRUE(read.Form.Stored);
    EXPECT_EQ(read.Form.Left, 10);
    EXPECT_EQ(readRecord.MaxStage, 7);
    EXPECT_EQ(EncodeHiScore(readRecord), EncodeHiScore(record));
}

TEST_F(SettingsFileTest, AFileThatCannotBeReadIsAnError) {
    TSettings settings;
    THiScore record{};
    // A folder where the file should be.
    std::filesystem::create_directories(StorePath());
    EXPECT_THROW(LoadSettingsFile(StorePath(), settings, record), ERegistryException);
    EXPECT_THROW(SaveHiScoreFile(StorePath(), record), ERegistryException);
}

} // namespace
} // namespace vostral
