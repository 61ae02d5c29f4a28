// Reading the settings when the window is made and writing them when it closes.
#include "Settings.h"
#include "DefaultRecord.h"

#include "HiScoreBytes.h"
#include "RegistryFile.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

namespace vostral {
namespace {

// Loads and saves settings through a registry-like store and checks both the values and the text
// left on disk. The fixture's Settings and Record carry state from step to step, while Load and
// Save each open a new store on the same path, so whatever survives from one to the other went
// through the file. Tests either save first or write a store by hand, then load and compare. They
// also pin down which damaged values fall back to a default and which raise an error. The last
// tests swap the file for a store that records its calls, to check the order of the steps and the
// stop at a failed write.
class SettingsTest : public ::testing::Test {
protected:
    std::string StorePath() const { return Folder.File("Kelvane/Vostral.reg"); }

    // The folder does not exist until something makes it, so it is created before the write. The
    // keys go in as given after the header line, which lets a test hand over damaged values; an
    // earlier store is replaced whole.
    void WriteStore(std::string_view keys) {
        std::filesystem::create_directories(Folder.Path / "Kelvane");
        Folder.Write("Kelvane/Vostral.reg",
                     "Windows Registry Editor Version 5.00\n\n" + std::string(keys));
    }

    // Overwrites the fixture's Settings and Record. Tests that want to prove a value was read
    // change the member first, so that a load that skipped it would be noticed.
    void Load() {
        TRegistryFile store(StorePath());
        LoadSettings(store, Settings, Record);
    }

    // Opens the existing file if there is one, so values that SaveSettings does not write stay as
    // they were. Several tests below rely on that.
    void Save() {
        TRegistryFile store(StorePath());
        SaveSettings(store, Settings, Record);
    }

    test::TTempFolder Folder;
    TSettings Settings;
    THiScore Record;
};

TEST_F(SettingsTest, AFirstStartUsesTheDefaultsAndTheCloseWritesAllSevenValues) {
    // Opened here rather than through Load, because the test looks at the document in memory after
    // loading, before anything has reached the disk.
    TRegistryFile store(StorePath());
    Settings.MainPicture = "changed";
    Settings.Form.Width = 1;
    LoadSettings(store, Settings, Record);
    EXPECT_EQ(Settings.MainPicture, "Shogi.bmp");
    EXPECT_EQ(Settings.BoardPicture, "Board.bmp");
    EXPECT_FALSE(Settings.Form.Stored); // the window centres itself
    EXPECT_EQ(Settings.Form.Left, 294);
    EXPECT_EQ(Settings.Form.Top, 114);
    EXPECT_EQ(Settings.Form.Width, 416);
    EXPECT_EQ(Settings.Form.Height, 371);
    EXPECT_EQ(EncodeHiScore(Record), EncodeHiScore(test::DefaultRecord()));
    // The picture key and the game's key (its parent) are made, the window's is not; nothing
    // is written until a value is.
    const TRegDocument& made = store.Document();
    EXPECT_TRUE(made.KeyExists("HKEY_CURRENT_USER\\Software\\Kelvane\\Vostral\\Picture"));
    EXPECT_TRUE(made.KeyExists("HKEY_CURRENT_USER\\Software\\Kelvane\\Vostral"));
    EXPECT_FALSE(made.KeyExists("HKEY_CURRENT_USER\\Software\\Kelvane\\Vostral\\Form"));
    EXPECT_FALSE(std::filesystem::exists(StorePath()));

    // Opens a second store while the file is still absent, so this save also has to make the
    // Kelvane folder.
    Save();
    const std::string text = Folder.Read("Kelvane/Vostral.reg");
    // The numbers are the defaults in hex: 294 is 126, 114 is 72, 416 is 1a0 and 371 is 173.
    // "Score" starts with the stage, 1, as four bytes with the lowest first, then the low bytes of
    // the top score: 10,27 is 0x2710, or 10000.
    for (const char* line :
         {"[HKEY_CURRENT_USER\\Software\\Kelvane\\Vostral\\Picture]\n\"Main\"=\"Shogi.bmp\"\n"
          "\"Board\"=\"Board.bmp\"\n",
          "[HKEY_CURRENT_USER\\Software\\Kelvane\\Vostral\\Form]\n\"Left\"=dword:00000126\n"
          "\"Top\"=dword:00000072\n\"Width\"=dword:000001a0\n\"Height\"=dword:00000173\n",
          "[HKEY_CURRENT_USER\\Software\\Kelvane\\Vostral]\n\"Score\"=hex:01,00,00,00,10,27,"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
}

TEST_F(SettingsTest, TheNextStartPlacesTheWindowWhereItWasClosed) {
    // The left edge is negative, as on a screen to the left of the main one. It is stored as an
    // unsigned-looking dword, ffffffec for -20, and has to come back with its sign.
    Settings.Form = {true, -20, 30, 800, 600};
    Settings.MainPicture = "/home/p/絵/Shogi.bmp";
    Settings.BoardPicture = "";
    Save();
    // Loads into a new object, not the fixture's Settings, which still hold the saved values and
    // would hide a value that was not read.
    TSettings loaded;
    TRegistryFile store(StorePath());
    LoadSettings(store, loaded, Record);
    EXPECT_TRUE(loaded.Form.Stored);
    EXPECT_EQ(loaded.Form.Left, -20);
    EXPECT_EQ(loaded.Form.Top, 30);
    EXPECT_EQ(loaded.Form.Width, 800);
    EXPECT_EQ(loaded.Form.Height, 600);
    EXPECT_EQ(loaded.MainPicture, "/home/p/絵/Shogi.bmp");
    // An empty path is kept empty, not replaced by the default.
    EXPECT_EQ(loaded.BoardPicture, "");
}

TEST_F(SettingsTest, AWindowKeyWithOnlyAWidthKeepsTheDesignPositionAndHeight) {
    // One value is enough to make the key exist, and the key's existence is what sets Stored. Hex
    // 200 is the 512 expected below; the other three bounds take their defaults one by one.
    WriteStore("[HKEY_CURRENT_USER\\Software\\Kelvane\\Vostral\\Form]\n\"Width\"=dword:00000200\n");
    Load();
    EXPECT_TRUE(Settings.Form.Stored); // placed at the design position, not centred
    EXPECT_EQ(Settings.Form.Left, 294);
    EXPECT_EQ(Settings.Form.Top, 114);
    EXPECT_EQ(Settings.Form.Width, 512);
    EXPECT_EQ(Settings.Form.Height, 371);
}

TEST_F(SettingsTest, TheChosenLanguageIsKeptBesideTheRecordAndAbsentUntilChosen) {
    // With no language chosen the save does not even make the Option key, so the search is for the
    // key's name and not just the value's.
    Save();
    EXPECT_EQ(Folder.Read("Kelvane/Vostral.reg").find("Option"), std::string::npos);
    Load();
    EXPECT_EQ(Settings.Language, ""); // the locale decides

    Settings.Language = "en";
    Save();
    EXPECT_NE(
        Folder.Read("Kelvane/Vostral.reg")
            .find("[HKEY_CURRENT_USER\\Software\\Kelvane\\Vostral\\Option]\n\"Language\"=\"en\"\n"),
        std::string::npos);
    TSettings loaded;
    TRegistryFile store(StorePath());
    LoadSettings(store, loaded, Record);
    EXPECT_EQ(loaded.Language, "en");
}

TEST_F(SettingsTest, AStoreWithTheLanguageStillGivesEveryOtherValue) {
    // What an older version reads of a newer version's file: the same pictures, bounds and
    // record, the language value beside them untouched.
    WriteStore("[HKEY_CURRENT_USER\\Software\\Kelvane\\Vostral\\Option]\n\"Language\"=\"ja\"\n\n"
               "[HKEY_CURRENT_USER\\Software\\Kelvane\\Vostral\\Picture]\n\"Main\"=\"x.bmp\"\n");
    Load();
    EXPECT_EQ(Settings.MainPicture, "x.bmp");
    EXPECT_EQ(Settings.Language, "ja");
    Settings.Language.clear(); // a version without the value writes none, and leaves it be
    Save();
    // The save changes only the values it writes in the document it read, so an entry it has no
    // value for stays in the file.
    EXPECT_NE(Folder.Read("Kelvane/Vostral.reg").find("\"Language\"=\"ja\""), std::string::npos);
}

TEST_F(SettingsTest, TheOptionsAreKeptOnceChangedAndComeBack) {
    Save();
    Load();
    EXPECT_EQ(Settings.Options, TOptions{}); // full volumes, sound on, a window, plain colours
    EXPECT_EQ(Folder.Read("Kelvane/Vostral.reg").find("Option"), std::string::npos);

    TOptions chosen;
    chosen.MusicVolume = 30;
    chosen.EffectsVolume = 0;
    chosen.Muted = true;
    chosen.FullScreen = true;
    chosen.HighContrast = true;
    // A load sets Kept when it finds options in the store, so the expected value must carry it too
    // or the comparisons below would fail.
    chosen.Kept = true;
    {
        TRegistryFile store(StorePath());
        // Writes the options alone, without the pictures, the window or the record, as when they
        // are changed in the middle of a session.
        SaveOptions(store, chosen);
    }
    Load();
    EXPECT_EQ(Settings.Options, chosen);
    // The close writes them again with the rest; the language beside them stays absent.
    Save();
    Load();
    EXPECT_EQ(Settings.Options, chosen);
    EXPECT_EQ(Settings.Language, "");
}

// Options are read leniently: a number out of range is brought to the nearest limit and a value of
// another type gives the default. The picture, window and score values are strict instead and
// raise an error, as BadSettingsTest shows.
TEST_F(SettingsTest, ADamagedOptionCostsThatOptionAlone) {
    WriteStore("[HKEY_CURRENT_USER\\Software\\Kelvane\\Vostral\\Option]\n"
               "\"MusicVolume\"=dword:ffffffff\n\"EffectsVolume\"=dword:00000400\n"
               "\"Mute\"=\"yes\"\n\"FullScreen\"=dword:00000002\n\"Language\"=\"en\"\n");
    Load();
    EXPECT_EQ(Settings.Options.MusicVolume, 0);                     // -1 brought up to silence
    EXPECT_EQ(Settings.Options.EffectsVolume, TOptions::MaxVolume); // 1024 down to the full level
    EXPECT_FALSE(Settings.Options.Muted);                           // a string: the default
    EXPECT_TRUE(Settings.Options.FullScreen);                       // any other number than 0 is on
    EXPECT_FALSE(Settings.Options.HighContrast);
    // Options found in the file count as kept even though some of them were out of range or of the
    // wrong type.
    EXPECT_TRUE(Settings.Options.Kept);
    EXPECT_EQ(Settings.Language, "en");
}

TEST(OptionsTest, TheGainFollowsTheVolumeAndMuteSilencesBoth) {
    TOptions options;
    EXPECT_EQ(MusicGain(options), 1.0);
    options.MusicVolume = 25;
    options.EffectsVolume = 0;
    // The gain is the volume over 100, so 25 gives 0.25, a value a double holds exactly; that is
    // why a plain comparison will do.
    EXPECT_EQ(MusicGain(options), 0.25);
    EXPECT_EQ(EffectsGain(options), 0.0);
    options.EffectsVolume = 250; // out of range, as a damaged file may hold it
    EXPECT_EQ(EffectsGain(options), 1.0);
    // Mute wins over both volumes without changing them, so turning it off again brings back the
    // earlier levels.
    options.Muted = true;
    EXPECT_EQ(MusicGain(options), 0.0);
    EXPECT_EQ(EffectsGain(options), 0.0);
}

TEST_F(SettingsTest, TheAssistsAreWrittenOnceOneIsOnAndThenFollowTheChoice) {
    // No assist is on and the store has no "Assists" value yet; only with both true does a save
    // leave the value out.
    Save();
    EXPECT_EQ(Folder.Read("Kelvane/Vostral.reg").find("Assists"), std::string::npos);
    Settings.Assists = 5;
    Save();
    // Cleared so that the 5 expected after the load can only come from the file.
    Settings.Assists = 0;
    Load();
    EXPECT_EQ(Settings.Assists, 5);
    // Turned off again: the value says so, rather than going.
    Settings.Assists = 0;
    // The value is already in the store, so the 0 is written over it. Were it skipped like the
    // first time, the old 5 would come back at the next start.
    Save();
    EXPECT_NE(Folder.Read("Kelvane/Vostral.reg").find("\"Assists\"=dword:00000000"),
              std::string::npos);
    // Something other than 0 again, to show that a stored 0 is really read.
    Settings.Assists = 3;
    Load();
    EXPECT_EQ(Settings.Assists, 0);
}

TEST_F(SettingsTest, AssistsOfAnotherTypeReadAsNoneAndCostNothingElse) {
    WriteStore("[HKEY_CURRENT_USER\\Software\\Kelvane\\Vostral\\Option]\n\"Language\"=\"en\"\n"
               "\"Assists\"=\"all\"\n\n"
               "[HKEY_CURRENT_USER\\Software\\Kelvane\\Vostral\\Picture]\n\"Main\"=\"x.bmp\"\n");
    // Must be overwritten: a value of the wrong type resets the field to 0 and does not leave what
    // the caller had there.
    Settings.Assists = 7;
    Load();
    EXPECT_EQ(Settings.Assists, 0);
    EXPECT_EQ(Settings.Language, "en");
}

TEST_F(SettingsTest, TheHandlingIsKeptBesideTheOtherValuesAndAbsentUntilChosen) {
    Save();
    EXPECT_EQ(Folder.Read("Kelvane/Vostral.reg").find("Handling"), std::string::npos);
    Load();
    EXPECT_FALSE(Settings.Handling.Chosen());

    // Repeat delay, repeat interval, keys and pad buttons. In the file the two numbers appear in
    // hex: 400 as 190 and 30 as 1e.
    const THandlingSettings chosen{400, 30, "MoveLeft=65", "MoveLeft=West"};
    {
        TRegistryFile store(StorePath());
        // Stores the handling alone. The save further down then has to write the same four values
        // back as part of the whole settings.
        SaveHandling(store, chosen);
    }
    EXPECT_NE(Folder.Read("Kelvane/Vostral.reg")
                  .find("[HKEY_CURRENT_USER\\Software\\Kelvane\\Vostral\\Handling]\n"
                        "\"RepeatDelay\"=dword:00000190\n\"RepeatInterval\"=dword:0000001e\n"
                        "\"Keys\"=\"MoveLeft=65\"\n\"PadButtons\"=\"MoveLeft=West\"\n"),
              std::string::npos);
    Load();
    EXPECT_EQ(Settings.Handling, chosen);
    // The window's close writes them back with the rest, and the next start reads them again.
    Save();
    TSettings loaded;
    TRegistryFile store(StorePath());
    LoadSettings(store, loaded, Record);
    EXPECT_EQ(loaded.Handling, chosen);
}

// A hand-edited or damaged file: each handling value of another type reads as none kept (the
// front ends take its default), and costs nothing else.
TEST_F(SettingsTest, AHandlingValueOfAnotherTypeIsNoneKept) {
    WriteStore("[HKEY_CURRENT_USER\\Software\\Kelvane\\Vostral\\Handling]\n"
               "\"RepeatDelay\"=\"fast\"\n\"RepeatInterval\"=dword:00000028\n"
               "\"Keys\"=dword:00000001\n\"PadButtons\"=hex:01,02\n\n"
               "[HKEY_CURRENT_USER\\Software\\Kelvane\\Vostral\\Picture]\n\"Main\"=\"x.bmp\"\n");
    Load();
    // Only the interval has the right type, and hex 28 is 40. The others become 0 or an empty
    // string, which is how a value not chosen is held.
    EXPECT_EQ(Settings.Handling, (THandlingSettings{0, 40, "", ""}));
    EXPECT_EQ(Settings.MainPicture, "x.bmp");
}

TEST_F(SettingsTest, AWholeRecordComesBackIdentical) {
    Record = test::DefaultRecord();
    Record.MaxStage = 7;
    // The values are picked to be awkward: a negative score, a date with a fraction, and bytes
    // after the name's terminating zero. All must survive, since the record is compared byte for
    // byte and not by what is shown.
    Record.Point[1][4] = -5;
    Record.Date[0][9] = 45123.678;
    Record.Name[1][9] = {'\x96', '\xBC', 'x', '\0', 'j', 'u', 'n', 'k'};
    const THiScoreImage saved = EncodeHiScore(Record);
    Save();
    // Emptied between the save and the load, so the match below cannot come from the values still
    // in memory.
    Record = THiScore{};
    Load();
    EXPECT_EQ(EncodeHiScore(Record), saved);
}

TEST_F(SettingsTest, AShortScoreFillsTheRecordFromItsStartAndLeavesTheRestZero) {
    WriteStore(
        "[HKEY_CURRENT_USER\\Software\\Kelvane\\Vostral]\n\"Score\"=hex:05,00,00,00,10,27\n");
    // Filled with the default rows first, to prove that the load clears them: the zeros checked
    // below would otherwise still be old scores, times and names.
    Record = test::DefaultRecord();
    Load();
    // The six bytes cover the stage, 05,00,00,00, and the lower half of the first score, 10,27.
    // Fields follow in the record's own order, so everything after that point stays zero.
    EXPECT_EQ(Record.MaxStage, 5);
    EXPECT_EQ(Record.Point[0][0], 10000); // its two high bytes are the zeros of a fresh record
    EXPECT_EQ(Record.Point[0][1], 0);
    EXPECT_EQ(Record.Time[1][9], 0);
    EXPECT_EQ(Record.Date[0][0], 0.0);
    EXPECT_EQ(Record.Name[0][0][0], '\0');
}

TEST_F(SettingsTest, AnEmptyScoreLeavesAFreshRecord) {
    WriteStore("[HKEY_CURRENT_USER\\Software\\Kelvane\\Vostral]\n\"Score\"=hex:\n");
    Record = test::DefaultRecord();
    Load();
    // An empty value is not the same as an absent one: without "Score" the default record is used,
    // with stage 1 and its ten rows, but here the image is all zeros.
    EXPECT_EQ(EncodeHiScore(Record), THiScoreImage{});
}

// The day's games' table is kept as "Daily" beside "Score", which stays 724 bytes for an
// older version to read as before; it comes back whole.
TEST_F(SettingsTest, TheDayTableIsAValueOfItsOwnAndComesBack) {
    Record = test::DefaultRecord();
    KeepDailyResult(Record.Daily, {19675, 120, 61});
    KeepDailyResult(Record.Daily, {19674, 80, 45});
    const THiScoreImage saved = EncodeHiScore(Record);
    Save();
    // Reads the saved file straight from its document, without LoadSettings, to check the sizes as
    // they are stored.
    const TRegistryFile store(StorePath());
    const TRegKey* key = store.Document().FindKey("HKEY_CURRENT_USER\\Software\\Kelvane\\Vostral");
    // Stops the test here if the key is missing, since the lines below go through the pointer.
    ASSERT_NE(key, nullptr);
    ASSERT_NE(key->FindValue("Score"), nullptr);
    EXPECT_EQ(key->FindValue("Score")->Data.size(), HiScoreBytes);
    ASSERT_NE(key->FindValue("Daily"), nullptr);
    // Only the rows in use are written: two results give two rows, not the full table.
    EXPECT_EQ(key->FindValue("Daily")->Data.size(), 2 * DailyRowBytes);
    const TDailyTable daily = Record.Daily;
    Record = THiScore{};
    Load();
    // The encoded image does not include the day's table, so the table needs its own comparison on
    // the next line.
    EXPECT_EQ(EncodeHiScore(Record), saved);
    EXPECT_EQ(Record.Daily, daily);
}

// A damaged "Daily" costs that table at most, never the record or the other settings: another
// type, a value too long for the table, a row cut short.
TEST_F(SettingsTest, ADamagedDayTableNeverCostsTheRecord) {
    const std::string score = "\"Score\"=hex:05,00,00,00,10,27\n";
    // Builds 200 bytes of 01, more than the table can hold. Such a value is dropped whole, not cut
    // to the rows that would fit.
    const std::string longValue = [] {
        std::string hex = "\"Daily\"=hex:";
        for (int i = 0; i < 200; ++i)
            hex += i == 0 ? "01" : ",01";
        return hex + "\n";
    }();
    struct TCase {
        const char* Title;
        std::string Daily;
        int Rows;
    };
    const std::vector<TCase> cases{
        {"a string", "\"Daily\"=\"yesterday\"\n", 0},
        {"a number", "\"Daily\"=dword:00000007\n", 0},
        {"too long", longValue, 0},
        {"a row and a half", "\"Daily\"=hex:db,4c,00,00,0a,00,00,00,03,00,00,00,da,4c,00\n", 1},
    };
    for (const TCase& c : cases) {
        WriteStore("[HKEY_CURRENT_USER\\Software\\Kelvane\\Vostral]\n" + score + c.Daily);
        // Reset on each turn so that one case cannot pass on what the case before it loaded.
        Record = test::DefaultRecord();
        ASSERT_NO_THROW(Load()) << c.Title;
        EXPECT_EQ(Record.MaxStage, 5) << c.Title;
        EXPECT_EQ(Record.Daily.Count, c.Rows) << c.Title;
    }
    // Checks what the last case left in Record, so "a row and a half" must stay last in the list.
    // A row is three 32-bit numbers, lowest byte first: db,4c,00,00 is 19675, then 10 and 3. The
    // value has 15 bytes, one row of 12 and 3 more, which are dropped.
    EXPECT_EQ(Record.Daily.Rows[0], (TDailyResult{19675, 10, 3}));
}

struct TBadValueCase {
    // Also becomes the name of the generated test, so it may hold only letters, digits and
    // underscores and must differ from case to case.
    const char* Title;
    std::string Keys;
    std::string Message; // after the file's path
};

class BadSettingsTest : public SettingsTest, public ::testing::WithParamInterface<TBadValueCase> {};

// Compares the whole message, not just the exception's type, because it has to tell the user which
// file, key and value is at fault. The path differs from run to run, so it is put in front here
// and not stored in the cases.
TEST_P(BadSettingsTest, AValueOfAnotherTypeOrSizeRaisesTheRegistryError) {
    WriteStore(GetParam().Keys);
    try {
        Load();
        FAIL() << "loaded without an error";
    } catch (const ERegistryException& error) {
        EXPECT_EQ(std::string(error.what()), StorePath() + GetParam().Message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Values, BadSettingsTest,
    ::testing::Values(
        TBadValueCase{"LongerScore",
                      "[HKEY_CURRENT_USER\\Software\\Kelvane\\Vostral]\n\"Score\"=hex:" +
                          [] {
                              // One byte to begin with and 724 more from the loop make 725, one
                              // more than the record holds: the smallest value that is too long. A
                              // shorter one is accepted, as the tests above show.
                              std::string bytes = "00";
                              for (int i = 1; i < 725; ++i)
                                  bytes += ",00";
                              return bytes;
                          }() +
                          "\n",
                      ": value \"Score\" of key HKEY_CURRENT_USER\\Software\\Kelvane\\Vostral: "
                      "725 bytes of binary data do not fit into 724"},
        TBadValueCase{"ScoreAsString",
                      "[HKEY_CURRENT_USER\\Software\\Kelvane\\Vostral]\n\"Score\"=\"10000\"\n",
                      ": value \"Score\" of key HKEY_CURRENT_USER\\Software\\Kelvane\\Vostral: "
                      "expected binary data (REG_BINARY), found a string (REG_SZ)"},
        TBadValueCase{"LeftAsString",
                      "[HKEY_CURRENT_USER\\Software\\Kelvane\\Vostral\\Form]\n\"Left\"=\"294\"\n",
                      ": value \"Left\" of key "
                      "HKEY_CURRENT_USER\\Software\\Kelvane\\Vostral\\Form: expected a 32-bit "
                      "integer (REG_DWORD), found a string (REG_SZ)"},
        TBadValueCase{"MainAsInteger",
                      "[HKEY_CURRENT_USER\\Software\\Kelvane\\Vostral\\Picture]\n"
                      "\"Main\"=dword:00000001\n",
                      ": value \"Main\" of key "
                      "HKEY_CURRENT_USER\\Software\\Kelvane\\Vostral\\Picture: expected a string "
                      "(REG_SZ), found a 32-bit integer (REG_DWORD)"}),
    [](const auto& testInfo) { return std::string(testInfo.param.Title); });

// SaveHiScore touches the record's values only. The window key keeps its single Left value, and
// Top comes back as the default 114 because no one wrote it.
TEST_F(SettingsTest, KeepingTheRecordWritesTheScoreAndLeavesTheRest) {
    WriteStore("[HKEY_CURRENT_USER\\Software\\Kelvane\\Vostral\\Form]\n\"Left\"=dword:00000005\n");
    Record = test::DefaultRecord();
    Record.Point[0][0] = 123456;
    {
        TRegistryFile store(StorePath());
        SaveHiScore(store, Record);
    }
    Load();
    EXPECT_EQ(Record.Point[0][0], 123456);
    EXPECT_EQ(Settings.Form.Left, 5);
    EXPECT_EQ(Settings.Form.Top, 114);
}

// A store that records what it is asked and can fail one write, to follow the order of the
// steps and what happens after a failure.
class TRecordingRegistry final : public TRegistry {
public:
    std::vector<std::string> Calls;
    // Compared with the text given to Write, which for binary data includes the size: to fail the
    // score this would have to be "Score 724".
    std::string FailingValue;

    bool OpenKey(std::string_view key, bool canCreate) override {
        Calls.push_back("open " + std::string(key) + (canCreate ? " create" : ""));
        // Other keys open even when they may not be created, so their values are asked for. With
        // the window key missing, the load must go on without asking for the four bounds.
        return key != FormKey; // no window key
    }
    bool ValueExists(std::string_view name) override {
        Calls.push_back("exists " + std::string(name));
        // With no value present a load takes its defaults and does not get to the read methods,
        // and a save sees nothing kept from before.
        return false;
    }
    std::string ReadString(std::string_view) override { return {}; }
    std::int32_t ReadInteger(std::string_view) override { return 0; }
    std::size_t ReadBinaryData(std::string_view, std::span<std::uint8_t>) override { return 0; }
    void WriteString(std::string_view name, std::string_view) override { Write(name); }
    void WriteInteger(std::string_view name, std::int32_t) override { Write(name); }
    void WriteBinaryData(std::string_view name, std::span<const std::uint8_t> data) override {
        // The size goes into the call's text so that a test can check how many bytes were written
        // without keeping them.
        Write(std::string(name) + " " + std::to_string(data.size()));
    }
    void Release() override { Calls.emplace_back("release"); }

private:
    void Write(std::string_view name) {
        // Throws before the call is recorded, so after a failure the last entry in Calls is the
        // step that came before it.
        if (name == FailingValue) throw ERegistryException("cannot write " + FailingValue);
        Calls.push_back("write " + std::string(name));
    }
};

TEST(SettingsOrderTest, LoadingAsksForEachValueInTurn) {
    TRecordingRegistry registry;
    TSettings settings;
    THiScore record;
    LoadSettings(registry, settings, record);
    // Only the picture key and the game's own key are opened with leave to create; a start does
    // not make the others. As "Score" is missing, the values kept beside it are not asked for, and
    // release comes once at the end.
    EXPECT_EQ(registry.Calls, (std::vector<std::string>{
                                  "open \\Software\\Kelvane\\Vostral\\Picture create",
                                  "exists Main",
                                  "exists Board",
                                  "open \\Software\\Kelvane\\Vostral\\Form",
                                  "open \\Software\\Kelvane\\Vostral\\Option",
                                  "exists Language",
                                  "exists MusicVolume",
                                  "exists EffectsVolume",
                                  "exists Mute",
                                  "exists FullScreen",
                                  "exists HighContrast",
                                  "exists Assists",
                                  "exists Lesson",
                                  "open \\Software\\Kelvane\\Vostral\\Handling",
                                  "exists RepeatDelay",
                                  "exists RepeatInterval",
                                  "exists Keys",
                                  "exists PadButtons",
                                  "open \\Software\\Kelvane\\Vostral create",
                                  "exists Score",
                                  "release",
                              }));
    EXPECT_EQ(record.MaxStage, 1);
}

TEST(SettingsOrderTest, SavingWritesEveryValueAndStopsAtAFailedWrite) {
    TRecordingRegistry registry;
    const TSettings settings;
    const THiScore record;
    SaveSettings(registry, settings, record);
    // Option is opened without creating it, just to see whether "Assists" was kept. No language,
    // changed option or handling is set, so none of those is written and the Handling key is not
    // opened.
    EXPECT_EQ(registry.Calls, (std::vector<std::string>{
                                  "open \\Software\\Kelvane\\Vostral\\Picture create",
                                  "write Main",
                                  "write Board",
                                  "open \\Software\\Kelvane\\Vostral\\Form create",
                                  "write Left",
                                  "write Top",
                                  "write Width",
                                  "write Height",
                                  // No assist on, and none was kept before.
                                  "open \\Software\\Kelvane\\Vostral\\Option",
                                  "exists Assists",
                                  "open \\Software\\Kelvane\\Vostral create",
                                  "write Score 724",
                                  // No name needs keeping in full, and none was kept before;
                                  // no row is marked as played with an assist.
                                  "exists ScoreNames",
                                  "exists ScoreAssists",
                                  "release",
                              }));

    TRecordingRegistry failing;
    failing.FailingValue = "Top";
    EXPECT_THROW(SaveSettings(failing, settings, record), ERegistryException);
    // Nothing follows the last good write: neither the width and height, nor the record, nor a
    // release.
    EXPECT_EQ(failing.Calls.back(), "write Left");
}

} // namespace
} // namespace vostral
