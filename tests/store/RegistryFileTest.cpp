// The settings store on a file: keys, values and their types, the registry error, and the
// file written whole or not at all.
#include "RegistryFile.h"

#include "NearlyFullDisk.h"
#include "RegFileTestFiles.h"
#include "TempFolder.h"

#include <gtest/gtest.h>

namespace vostral {
namespace {

// Drives a TRegistryFile over a path in a temporary folder and checks the outcome from outside, by
// raw file contents, folder listings or a second store on the same path. The constructor loads the
// file and raises parse and read errors at once. OpenKey chooses the key that reads and writes go
// to, writes wait in memory, and Release puts them on disk, so save errors surface there.
// Round-trip tests end the writing store's scope first, so that nothing but the file carries the
// values over.
class RegistryFileTest : public ::testing::Test {
protected:
    std::string StorePath() const { return Folder.File("Vostral.reg"); }

    // Expects the registry error with exactly this message after the file's path.
    template <typename TAction>
    void ExpectError(TAction action, const std::string& message) {
        try {
            action();
            // FAIL returns from this helper alone, so after a missing error the calling test still
            // goes on to its next check.
            FAIL() << "no registry error";
        } catch (const ERegistryException& error) {
            // The whole text is compared, so callers build the path into the message themselves;
            // it does not always stand first.
            EXPECT_EQ(std::string(error.what()), message);
        }
    }

    test::TTempFolder Folder;
};

TEST_F(RegistryFileTest, WithoutAFileTheStoreIsEmptyAndStaysUnwrittenUntilAValueIs) {
    TRegistryFile store(StorePath());
    EXPECT_FALSE(store.OpenKey("\\Software\\Kelvane\\Vostral\\Form", false));
    // Creating a key succeeds but is no reason to save: the Release below leaves the folder empty.
    EXPECT_TRUE(store.OpenKey("\\Software\\Kelvane\\Vostral\\Picture", true));
    EXPECT_FALSE(store.ValueExists("Main"));
    store.Release();
    EXPECT_TRUE(Folder.Names().empty());

    EXPECT_TRUE(store.OpenKey("\\Software\\Kelvane\\Vostral", true));
    store.WriteInteger("Answer", 42);
    store.Release();
    // 42 is 0x2a, padded to eight digits. Picture was created before the first Release and holds
    // no value, yet it is written now: the key stayed in memory until a value caused a save.
    EXPECT_EQ(Folder.Read("Vostral.reg"),
              "Windows Registry Editor Version 5.00\n"
              "\n"
              "[HKEY_CURRENT_USER\\Software\\Kelvane\\Vostral]\n"
              "\"Answer\"=dword:0000002a\n"
              "\n"
              "[HKEY_CURRENT_USER\\Software\\Kelvane\\Vostral\\Picture]\n"
              "\n");
    EXPECT_EQ(Folder.Names(), std::vector<std::string>{"Vostral.reg"});
}

// A save that fails for want of room says so by its kind, so that the window can make room
// for the record and try again; the file as it was stays.
TEST(FullDiskRegistryFileTest, ASaveWithoutRoomRaisesTheStoreFull) {
    const test::TNearlyFullDisk disk;
    if (!disk.Why.empty()) GTEST_SKIP() << disk.Why;
    const std::string path = (disk.Path() / "Vostral.reg").string();
    {
        TRegistryFile store(path);
        store.OpenKey("\\Software\\Kelvane\\Vostral", true);
        store.WriteString("Before", "kept");
        store.Release();
    }
    // Filled after the first save, which needs room itself and leaves the contents that must
    // survive.
    ASSERT_TRUE(disk.Fill(0));
    TRegistryFile store(path);
    store.OpenKey("\\Software\\Kelvane\\Vostral", true);
    store.WriteString("After", "no room");
    EXPECT_THROW(store.Release(), EStoreFull);
    // A fresh store shows what is on disk; the failed one was given After and would prove nothing
    // about the file.
    TRegistryFile read(path);
    ASSERT_TRUE(read.OpenKey("\\Software\\Kelvane\\Vostral", false));
    EXPECT_EQ(read.ReadString("Before"), "kept");
    EXPECT_FALSE(read.ValueExists("After"));
}

TEST_F(RegistryFileTest, ValuesComeBackWithTheirTypes) {
    {
        TRegistryFile store(StorePath());
        store.OpenKey("\\Software\\Kelvane\\Vostral\\Picture", true);
        store.WriteString("Main", "/home/p/将棋 \"sheet\"\\Shogi.bmp");
        store.WriteString("Board", "");
        store.OpenKey("\\Software\\Kelvane\\Vostral\\Form", true);
        // -1 sets all 32 bits of a dword, so reading must turn 0xffffffff back into a signed
        // number.
        store.WriteInteger("Left", -1);
        store.OpenKey("\\Software\\Kelvane\\Vostral", true);
        const std::vector<std::uint8_t> data{1, 2, 3};
        store.WriteBinaryData("Score", data);
        store.Release();
    }
    TRegistryFile store(StorePath());
    ASSERT_TRUE(store.OpenKey("\\Software\\Kelvane\\Vostral\\Picture", false));
    // Written as Main and read as main: value names match whatever their case, and so do key names
    // in the SOFTWARE open below.
    EXPECT_EQ(store.ReadString("main"), "/home/p/将棋 \"sheet\"\\Shogi.bmp");
    EXPECT_TRUE(store.ValueExists("Board"));
    EXPECT_EQ(store.ReadString("Board"), "");
    ASSERT_TRUE(store.OpenKey("\\SOFTWARE\\Kelvane\\Vostral\\Form", false));
    EXPECT_EQ(store.ReadInteger("Left"), -1);
    ASSERT_TRUE(store.OpenKey("\\Software\\Kelvane\\Vostral", false));
    std::array<std::uint8_t, 8> buffer{};
    // The result is the stored length, 3, not the buffer's 8; a caller needs it to tell data from
    // the unused bytes after it.
    EXPECT_EQ(store.ReadBinaryData("Score", buffer), 3u);
    EXPECT_EQ(buffer, (std::array<std::uint8_t, 8>{1, 2, 3, 0, 0, 0, 0, 0}));
}

TEST_F(RegistryFileTest, KeysOpenAbsoluteOrBelowTheOpenKey) {
    Folder.Write("Vostral.reg", "Windows Registry Editor Version 5.00\n\n"
                                "[HKEY_CURRENT_USER\\Software\\Kelvane\\Vostral\\Form]\n");
    TRegistryFile store(StorePath());
    // A parent of a key in the file exists too.
    EXPECT_TRUE(store.OpenKey("\\Software\\Kelvane", false));
    // Without a leading backslash the path continues from the open key, so Software\Kelvane and
    // Vostral\Form join into the name checked next.
    EXPECT_TRUE(store.OpenKey("Vostral\\Form", false));
    EXPECT_EQ(store.CurrentKey(), "HKEY_CURRENT_USER\\Software\\Kelvane\\Vostral\\Form");
    // A failed open leaves the open key open.
    EXPECT_FALSE(store.OpenKey("\\Software\\Kelvane\\Vostral\\Picture", false));
    // The path holds an empty name between two backslashes and is refused even though creation is
    // asked for. So is the name with a line break, which would split its one-line heading in the
    // file.
    EXPECT_FALSE(store.OpenKey("\\Software\\\\Kelvane", true));
    EXPECT_FALSE(store.OpenKey("\\Software\\Line\nBreak", true));
    EXPECT_EQ(store.CurrentKey(), "HKEY_CURRENT_USER\\Software\\Kelvane\\Vostral\\Form");
    EXPECT_TRUE(store.OpenKey("\\", false));
    EXPECT_EQ(store.CurrentKey(), "HKEY_CURRENT_USER");
}

TEST_F(RegistryFileTest, ReadingAValueAsAnotherTypeRaisesTheRegistryError) {
    // Written by hand, since WriteInteger would not produce a dword of two bytes. In Path,
    // 41,00,00,00 is a UTF-16LE letter A and its terminating zero, hence the "A" read at the end.
    Folder.Write("Vostral.reg", "Windows Registry Editor Version 5.00\n\n"
                                "[HKEY_CURRENT_USER\\Software\\Kelvane\\Vostral]\n"
                                "\"Score\"=\"a string\"\n"
                                "\"Long\"=hex:00,01,02,03,04\n"
                                "\"Left\"=hex(4):01,02\n"
                                "\"Path\"=hex(2):41,00,00,00\n");
    TRegistryFile store(StorePath());
    ASSERT_TRUE(store.OpenKey("\\Software\\Kelvane\\Vostral", false));
    const std::string where = StorePath() + ": value \"";
    const std::string key = "\" of key HKEY_CURRENT_USER\\Software\\Kelvane\\Vostral: ";
    std::array<std::uint8_t, 4> buffer{};
    ExpectError([&] { store.ReadBinaryData("Score", buffer); },
                where + "Score" + key +
                    "expected binary data (REG_BINARY), found a string (REG_SZ)");
    ExpectError([&] { store.ReadInteger("Score"); },
                where + "Score" + key +
                    "expected a 32-bit integer (REG_DWORD), found a string (REG_SZ)");
    ExpectError([&] { store.ReadString("Long"); },
                where + "Long" + key +
                    "expected a string (REG_SZ), found binary data (REG_BINARY)");
    ExpectError([&] { store.ReadBinaryData("Long", buffer); },
                where + "Long" + key + "5 bytes of binary data do not fit into 4");
    // hex(4) spells a dword as raw bytes, here two of them. The file still loads; the length is
    // checked when the value is read as an integer.
    ExpectError([&] { store.ReadInteger("Left"); },
                where + "Left" + key + "a 32-bit integer (REG_DWORD) of 2 bytes instead of 4");
    // A missing value raises the error too, so a caller with a default has to ask ValueExists
    // first.
    ExpectError([&] { store.ReadInteger("Missing"); },
                where + "Missing" + key + "there is no such value");
    // An expandable string reads as a string, unexpanded.
    EXPECT_EQ(store.ReadString("Path"), "A");
}

TEST_F(RegistryFileTest, AFileThatCannotBeParsedNamesFileAndLine) {
    Folder.Write("Vostral.reg",
                 "Windows Registry Editor Version 5.00\n\n[K]\n\"Left\"=dword:xyz\n");
    // Lines count from one, blank ones included: heading, blank, [K], Left. The constructor
    // throws, so the caller gets no half-loaded store.
    ExpectError([&] { TRegistryFile store(StorePath()); },
                StorePath() + ":4: a dword takes one to eight hexadecimal digits");
}

TEST_F(RegistryFileTest, WhatTheGameDoesNotKnowIsKeptWhenTheFileIsWrittenBack) {
    Folder.Write("Vostral.reg",
                 test::AsciiToUtf16Le("Windows Registry Editor Version 5.00\r\n\r\n"
                                      "[HKEY_CURRENT_USER\\Software\\Kelvane\\Vostral]\r\n"
                                      "\"Mode\"=hex(b):01,00,00,00,00,00,00,00\r\n"
                                      "\r\n"
                                      "[HKEY_CURRENT_USER\\Software\\Other]\r\n"
                                      "\"Keep\"=\"me\"\r\n"));
    {
        TRegistryFile store(StorePath());
        store.OpenKey("\\Software\\Kelvane\\Vostral", true);
        // One new value rewrites the whole file, so the Mode value and the Other key, which this
        // test does not touch, must be carried through. The CRLF line ends come back as plain LF.
        store.WriteBinaryData("Score", std::vector<std::uint8_t>{9});
        store.Release();
    }
    // Written back in UTF-8.
    EXPECT_EQ(Folder.Read("Vostral.reg"), "Windows Registry Editor Version 5.00\n"
                                          "\n"
                                          "[HKEY_CURRENT_USER\\Software\\Kelvane\\Vostral]\n"
                                          "\"Mode\"=hex(b):01,00,00,00,00,00,00,00\n"
                                          "\"Score\"=hex:09\n"
                                          "\n"
                                          "[HKEY_CURRENT_USER\\Software\\Other]\n"
                                          "\"Keep\"=\"me\"\n"
                                          "\n");
}

TEST_F(RegistryFileTest, AFailedWriteRaisesTheErrorAndLeavesNoTemporaryFile) {
    // Constructed while the path is still free; with a folder already there the constructor itself
    // would throw, as the last test shows.
    TRegistryFile store(StorePath());
    store.OpenKey("\\Software\\Kelvane\\Vostral", true);
    // A value must be pending, or Release would have nothing to save and would not fail.
    store.WriteInteger("Left", 1);
    // Something that is no file has taken the store's place meanwhile.
    std::filesystem::create_directories(Folder.File("Vostral.reg/in-the-way"));
    ExpectError([&] { store.Release(); },
                "cannot save the settings: cannot replace " + StorePath() + ": Is a directory");
    EXPECT_EQ(Folder.Names(), std::vector<std::string>{"Vostral.reg"});
}

TEST_F(RegistryFileTest, AFolderThatCannotBeMadeRaisesTheError) {
    Folder.Write("config", "a file, not a folder");
    // A plain file in the middle of the path does not stop the constructor; the trouble shows when
    // Release tries to make the folder.
    TRegistryFile store(Folder.File("config/Kelvane/Vostral.reg"));
    store.WriteInteger("Left", 1);
    ExpectError([&] { store.Release(); }, "cannot save the settings: cannot create the folder " +
                                              Folder.File("config/Kelvane") + ": Not a directory");
}

TEST_F(RegistryFileTest, TheFolderIsMadeAndALinkIsFollowed) {
    const std::string nested = Folder.File("config/Kelvane/Vostral.reg");
    {
        TRegistryFile store(nested);
        store.WriteInteger("x", 1);
        store.Release();
    }
    EXPECT_TRUE(std::filesystem::is_regular_file(nested));

    // A store file kept elsewhere and linked in stays linked.
    std::filesystem::create_symlink(nested, StorePath());
    {
        TRegistryFile store(StorePath());
        store.WriteInteger("y", 2);
        store.Release();
    }
    // Renaming a new file over the link would leave a regular file here and the linked one
    // unchanged, so the save has to replace the link's target.
    EXPECT_TRUE(std::filesystem::is_symlink(StorePath()));
    EXPECT_NE(Folder.Read("config/Kelvane/Vostral.reg").find("\"y\"=dword:00000002"),
              std::string::npos);
}

TEST_F(RegistryFileTest, AFolderInPlaceOfTheFileCannotBeRead) {
    std::filesystem::create_directory(StorePath());
    // Unlike a missing file, a folder here does not count as an empty store; otherwise the trouble
    // would stay hidden until a save.
    ExpectError([&] { TRegistryFile store(StorePath()); },
                "cannot read " + StorePath() + ": Is a directory");
}

} // namespace
} // namespace vostral
