// The settings kept in a store file at a path, as the window and vostral-sim keep them.
#include "SettingsFile.h"

#include "DefaultRecord.h"
#include "FullNames.h"
#include "HiScoreBytes.h"
#include "HiScoreTable.h"
#include "Ranking.h"
#include "RegistryFile.h"
#include "Render.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

namespace vostral {
namespace {

// Saves settings and a hi-score record to a store file by its path, loads them again and compares
// the two. Each test has its own temporary folder with no store in it at first, so it decides
// itself what a load finds: nothing, an earlier save, a folder or text written by hand. A second
// fixture fills a record with names that its fixed fields cannot all hold and follows the full
// names through a save, a rewrite by another program and damaged values. Records are mostly
// compared by their encoded bytes, which leave out the full names, so those are checked apart
// through the rendered table and FullNameOf.
class SettingsFileTest : public ::testing::Test {
protected:
    std::string StorePath() const { return Folder.File("Vostral.reg"); }

    test::TTempFolder Folder;
};

TEST_F(SettingsFileTest, NoFileIsAFirstStartAndWritesNothing) {
    TSettings settings;
    // Set to something other than the default, so that the check below proves the load put the
    // default back rather than left the field alone.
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

    // A save merges the file's record into the one given and keeps the higher stage, so the new
    // stage must lie above the default record's 1 to show up after the reload.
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
    // The save fails too, because it has to read the file's record for the merge before it can
    // write.
    EXPECT_THROW(SaveHiScoreFile(StorePath(), record), ERegistryException);
}

// The players' names in full are kept beside the record in the same key, and given back only
// to the rows they were typed for.
class FullNamesFileTest : public SettingsFileTest {
protected:
    FullNamesFileTest() {
        Record = test::DefaultRecord();
        Enter(0, 0, 20000, "Zoë");
        Enter(0, 1, 15000, "Łukasz");
        Enter(0, 2, 12000, "Мария");
        Enter(1, 0, 3, "Ana 😀");
        Enter(1, 1, 4, VeryLong);
    }

    // The order matters: a full name belongs to one particular row, so KeepFullName runs last,
    // when the row already holds its score, date and encoded name.
    void Enter(int table, int row, std::int32_t point, const std::string& name) {
        // The date is a day count with the time as its fraction: 40000.5 appears in the table as
        // 09/07/06, and the 7 seconds as 7秒.
        WriteRow(Record, table, row, point, 40000.5, 7);
        Codec.EncodeName(name, Record.Name[std::size_t(table)][std::size_t(row)]);
        KeepFullName(Record, table, row, name, Codec);
    }

    THiScore Load() {
        TSettings settings;
        // Starts from an empty record rather than from Record, so whatever the tests compare must
        // have come from the file.
        THiScore read{};
        LoadSettingsFile(StorePath(), settings, read);
        return read;
    }

    // The rows as the table shows them: place, score, seconds, date and name.
    std::string Table(const THiScore& record, int mode) {
        const TMessage table{.Id = TMessageId::HiScoreTable,
                             .Mode = mode,
                             .Rows = ReadHiScoreTable(record, mode, Codec)};
        return RenderMessage(table, TTranslator{}).Text;
    }

    static constexpr const char* VeryLong =
        "Ζωή Καραγιάννη-Παπαδοπούλου του Αλεξάνδρου και της Ελένης από τη Θεσσαλονίκη";
    THiScore Record;
    TShiftJisCodec Codec;
};

TEST_F(FullNamesFileTest, NamesInAnyScriptAreShownAfterASaveAndAReload) {
    SaveHiScoreFile(StorePath(), Record);
    const THiScore read = Load();
    EXPECT_EQ(Table(read, 0), Table(Record, 0));
    EXPECT_EQ(Table(read, 1), Table(Record, 1));
    // The spaces before and the line end after each name pin the whole last column, so a name
    // shortened or with a replaced letter would not match.
    for (const char* name : {"Zoë", "Łukasz", "Мария"})
        EXPECT_NE(Table(read, 0).find(std::string("   ") + name + "\n"), std::string::npos);
    EXPECT_NE(Table(read, 1).find("   Ana 😀\n"), std::string::npos);
    // The very long name is kept up to 95 bytes, cut between two letters.
    const std::string_view kept = FullNameOf(read, 1, 1);
    // Greek letters take two bytes in UTF-8, spaces and the hyphen one. The first 95 bytes of
    // VeryLong end just after the space behind της, so here the limit is reached exactly.
    EXPECT_EQ(kept.size(), 95u);
    EXPECT_TRUE(std::string_view(VeryLong).starts_with(kept));
    // The 724 bytes stay what they were.
    EXPECT_EQ(EncodeHiScore(read), EncodeHiScore(Record));
}

TEST_F(FullNamesFileTest, ARecordThatAnotherProgramRewroteShowsItsOwnNames) {
    SaveHiScoreFile(StorePath(), Record);
    {
        // Another program writes "Score" alone, with the first row's score changed.
        TRegistryFile store(StorePath());
        // Only "Score" is replaced; the names saved before stay in the key. Their first row was
        // kept for 20000 points and now meets 20001, so its full name no longer applies.
        THiScore rewritten = Record;
        rewritten.Point[0][0] = 20001;
        store.OpenKey(ScoreKey, false);
        store.WriteBinaryData("Score", EncodeHiScore(rewritten));
        store.Release();
    }
    const THiScore read = Load();
    EXPECT_EQ(FullNameOf(read, 0, 0), "");
    // The table falls back to the name in the record's own field, where ë, which Shift-JIS lacks,
    // was encoded as a question mark.
    EXPECT_NE(Table(read, 0).find("20001点\t7秒\t09/07/06   Zo?\n"), std::string::npos)
        << Table(read, 0);
    EXPECT_EQ(FullNameOf(read, 0, 1), "Łukasz"); // its row is as it was
}

TEST_F(FullNamesFileTest, AFileWithoutTheNamesOrWithADamagedValueReadsAsBefore) {
    // The expected result: with the first byte of each full name cleared, the table has only the
    // encoded names to show.
    THiScore older = Record;
    for (auto& table : older.FullName)
        for (auto& name : table)
            name[0] = '\0';
    const std::string score = "[HKEY_CURRENT_USER\\Software\\Kelvane\\Vostral]\n\"Score\"=hex:" +
                              [&] {
                                  std::string hex;
                                  // Writes each byte as two hex digits, high half first, with
                                  // commas between: 16 becomes "10".
                                  for (const std::uint8_t byte : EncodeHiScore(Record)) {
                                      static constexpr char Digits[] = "0123456789abcdef";
                                      if (!hex.empty()) hex += ',';
                                      hex += Digits[byte >> 4];
                                      hex += Digits[byte & 15];
                                  }
                                  return hex;
                              }() +
                              "\n";
    // In turn: no value, a string, a number and two binary values that do not hold usable names.
    // Each must load without an error and leave the record as it is.
    for (const std::string names :
         {"", "\"ScoreNames\"=\"Zoë\"\n", "\"ScoreNames\"=dword:00000001\n",
          "\"ScoreNames\"=hex:01,00,ff\n", "\"ScoreNames\"=hex:07\n"}) {
        Folder.Write("Vostral.reg", "Windows Registry Editor Version 5.00\n\n" + score + names);
        const THiScore read = Load();
        EXPECT_EQ(EncodeHiScore(read), EncodeHiScore(Record)) << names;
        EXPECT_EQ(Table(read, 0), Table(older, 0)) << names;
        EXPECT_EQ(Table(read, 1), Table(older, 1)) << names;
    }
}

TEST_F(FullNamesFileTest, ARecordWhoseNamesFitTheirFieldsIsWrittenAsBefore) {
    THiScore plain = test::DefaultRecord();
    SaveHiScoreFile(StorePath(), plain);
    // The value is written only when some name needs it, so a record of plain names gives a file
    // without it.
    EXPECT_EQ(Folder.Read("Vostral.reg").find("ScoreNames"), std::string::npos);
}

} // namespace
} // namespace vostral
