// Reading store files: as the registry editor exports them, as a player may have edited them,
// and damaged.
#include "RegFileParser.h"

#include "RegFileTestFiles.h"
#include "Registry.h"

#include <gtest/gtest.h>

namespace vostral {
namespace {

// An export of the game's keys by the registry editor, with CR LF line ends; the binary
// "Score" (a short record of 52 bytes) goes on over three lines.
constexpr std::string_view RegeditExport =
    "Windows Registry Editor Version 5.00\r\n"
    "\r\n"
    "[HKEY_CURRENT_USER\\Software\\Kelvane\\Vostral]\r\n"
    "\"Score\"=hex:02,00,00,00,10,27,00,00,28,23,00,00,40,1f,00,00,58,1b,00,00,70,17,\\\r\n"
    "  00,00,88,13,00,00,a0,0f,00,00,b8,0b,00,00,d0,07,00,00,e8,03,00,00,10,27,00,\\\r\n"
    "  00,28,23,00,00\r\n"
    "\r\n"
    "[HKEY_CURRENT_USER\\Software\\Kelvane\\Vostral\\Form]\r\n"
    "\"Left\"=dword:00000126\r\n"
    "\"Top\"=dword:00000072\r\n"
    "\"Width\"=dword:000001a0\r\n"
    "\"Height\"=dword:ffffff85\r\n"
    "\r\n"
    "[HKEY_CURRENT_USER\\Software\\Kelvane\\Vostral\\Picture]\r\n"
    "\"Main\"=\"C:\\\\Games\\\\\\\"Vostral\\\"\\\\Shogi.bmp\"\r\n"
    "\"Board\"=\"\"\r\n"
    "\r\n";

// Builds the data that a string value holds: each character as its byte and a zero byte, low byte
// first, then a terminator of two zero bytes. "A" gives 41 00 00 00, and the empty string gives 00
// 00, not empty data. The high byte is zero for ASCII text alone, so other characters need their
// bytes written out, as the Japanese test does.
std::vector<std::uint8_t> Utf16Sz(std::string_view ascii) {
    std::vector<std::uint8_t> data;
    for (const char c : ascii) {
        data.push_back(static_cast<std::uint8_t>(c));
        data.push_back(0);
    }
    data.insert(data.end(), {0, 0});
    return data;
}

// Checks the document read from RegeditExport, whatever encoding and line ends the text came in. A
// failed ASSERT leaves this function alone, not the test that called it. The function must return
// void for ASSERT to be usable here.
void ExpectGameKeys(const TRegDocument& document) {
    // The counts and pointers are asserted before they are used, since an index past the end or a
    // null key would crash the run instead of failing the test.
    ASSERT_EQ(document.Keys.size(), 3u);
    const TRegKey& root = document.Keys[0];
    EXPECT_EQ(root.Path, "HKEY_CURRENT_USER\\Software\\Kelvane\\Vostral");
    ASSERT_EQ(root.Values.size(), 1u);
    EXPECT_EQ(root.Values[0].Name, "Score");
    EXPECT_EQ(root.Values[0].Type, RegBinary);
    // MaxStage 2, then the scores 10000, 9000, ... 1000, 10000, 9000.
    std::vector<std::uint8_t> score{0x02, 0, 0, 0};
    // Each score is four bytes, lowest first: 10000 is 0x2710 and gives 10 27 00 00. Two computed
    // bytes are enough because the scores all stay below 65536. With the four bytes of the stage
    // that makes 4 + 12 * 4 = 52. The export breaks its first line inside 6000 (70,17 then 00,00),
    // so this also proves that continued lines are joined without losing or adding a byte.
    for (const int point :
         {10000, 9000, 8000, 7000, 6000, 5000, 4000, 3000, 2000, 1000, 10000, 9000})
        score.insert(score.end(), {static_cast<std::uint8_t>(point & 0xFF),
                                   static_cast<std::uint8_t>(point >> 8), 0, 0});
    EXPECT_EQ(root.Values[0].Data, score);

    const TRegKey* form = document.FindKey("HKEY_CURRENT_USER\\Software\\Kelvane\\Vostral\\Form");
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(form->Values.size(), 4u);
    EXPECT_EQ(form->Values[0].Type, RegDword);
    // A dword is written highest digit first but kept lowest byte first: 00000126 becomes 26 01 00
    // 00.
    EXPECT_EQ(form->Values[0].Data, (std::vector<std::uint8_t>{0x26, 0x01, 0, 0}));
    // The height has its top bit set; as a signed 32-bit number ffffff85 is -123, and its bytes
    // must come through unchanged.
    EXPECT_EQ(form->Values[3].Data, (std::vector<std::uint8_t>{0x85, 0xff, 0xff, 0xff}));

    // The path is in lower case on purpose: keys are found without regard to case, and so are
    // values, as "MAIN" below shows.
    const TRegKey* picture =
        document.FindKey("hkey_current_user\\software\\kelvane\\vostral\\picture");
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->FindValue("MAIN")->Type, RegSz);
    // In the file each backslash and each inner quote has a backslash before it; the data holds
    // the plain characters.
    EXPECT_EQ(picture->FindValue("Main")->Data, Utf16Sz("C:\\Games\\\"Vostral\"\\Shogi.bmp"));
    EXPECT_EQ(picture->FindValue("Board")->Data, Utf16Sz(""));
}

// The mark FF FE at the front is what tells the parser that two bytes make a character.
TEST(RegFileParserTest, ReadsTheRegistryEditorsUtf16Export) {
    ExpectGameKeys(ParseRegFile(test::AsciiToUtf16Le(RegeditExport), "Vostral.reg"));
}

// Three forms of the same text must give the same keys: LF alone, LF after a byte-order mark, and
// CR LF without a mark.
TEST(RegFileParserTest, ReadsUtf8WithAndWithoutAByteOrderMark) {
    std::string lf(RegeditExport);
    // The export has CR only at its line ends, so erasing them all changes nothing else. The
    // continued lines of "Score" then end in a backslash directly before LF.
    std::erase(lf, '\r');
    ExpectGameKeys(ParseRegFile(lf, "Vostral.reg"));
    ExpectGameKeys(ParseRegFile("\xEF\xBB\xBF" + lf, "Vostral.reg"));
    ExpectGameKeys(ParseRegFile(RegeditExport, "Vostral.reg"));
}

TEST(RegFileParserTest, ReadsJapaneseTextInBothEncodings) {
    // "将棋.bmp": U+5C06 U+68CB, then ASCII.
    std::string utf16 = test::AsciiToUtf16Le("Windows Registry Editor Version 5.00\r\n\r\n[A]\r\n"
                                             "\"Main\"=\"");
    // The low byte comes first, so U+5C06 is 06 5C. That 5C is also the code of the ASCII
    // backslash: looking for escapes before the bytes are decoded would find one here.
    utf16 += std::string("\x06\x5C\xCB\x68", 4);
    // The helper puts a byte-order mark before every text it makes. The two bytes are cut off
    // here, or the mark would stand as a character in the middle of the value.
    utf16 += test::AsciiToUtf16Le(".bmp\"\r\n").substr(2);
    const std::string utf8 = "Windows Registry Editor Version 5.00\n\n[A]\n\"Main\"=\"将棋.bmp\"\n";
    const std::vector<std::uint8_t> expected{0x06, 0x5C, 0xCB, 0x68, '.', 0, 'b',
                                             0,    'm',  0,    'p',  0,   0, 0};
    // Should a key or value be missing, at() throws and the test fails, where [] would read past
    // the end.
    EXPECT_EQ(ParseRegFile(utf16, "x.reg").Keys.at(0).Values.at(0).Data, expected);
    EXPECT_EQ(ParseRegFile(utf8, "x.reg").Keys.at(0).Values.at(0).Data, expected);
}

// The number in hex(TYPE) is the registry type in hexadecimal: 2, 7 and b are read as the
// expandable string, the string list and the 64-bit number, and plain hex is binary.
TEST(RegFileParserTest, KeepsValuesOfEveryTypeAndComments) {
    const TRegDocument document = ParseRegFile("Windows Registry Editor Version 5.00\n"
                                               "\n"
                                               "; kept for the next start\n"
                                               "[HKEY_CURRENT_USER\\Software\\Other]\n"
                                               "@=\"default\"\n"
                                               "\"Path\"=hex(2):25,00,41,00,00,00\n"
                                               "\"List\"=hex(7):61,00,00,00,00,00\n"
                                               "\"Big\"=hex(b):01,02,03,04,05,06,07,08\n"
                                               "\"Empty\"=hex:\n"
                                               "\"Spaced\" = hex: 0a , 0B ,c\n"
                                               "; at the end\n",
                                               "x.reg");
    ASSERT_EQ(document.Keys.size(), 1u);
    const TRegKey& key = document.Keys[0];
    // A comment belongs to the key line that follows it and keeps its semicolon. With no key or
    // value left to follow, it goes to CommentsAfter of the last key.
    EXPECT_EQ(key.CommentsBefore, std::vector<std::string>{"; kept for the next start"});
    EXPECT_EQ(key.CommentsAfter, std::vector<std::string>{"; at the end"});
    ASSERT_EQ(key.Values.size(), 6u);
    // The default value, written as @, is kept under the empty name.
    EXPECT_EQ(key.Values[0].Name, "");
    EXPECT_EQ(key.Values[1].Type, RegExpandSz);
    EXPECT_EQ(key.Values[2].Type, RegMultiSz);
    EXPECT_EQ(key.Values[3].Type, RegQword);
    EXPECT_EQ(key.Values[3].Data.size(), 8u);
    EXPECT_EQ(key.Values[4].Type, RegBinary);
    // Nothing at all after "hex:" is a value without data, whereas a gap between two commas is an
    // error, as the MissingByte case shows.
    EXPECT_TRUE(key.Values[4].Data.empty());
    // Hand edits are accepted here: blanks around the equals sign and the bytes, capital digits,
    // and a byte of one digit, so that "c" is 0c.
    EXPECT_EQ(key.Values[5].Data, (std::vector<std::uint8_t>{0x0a, 0x0b, 0x0c}));
}

// The lines act in order, as commands. "[a]" opens "[A]" again, "X" overwrites x with 3, the minus
// sign removes y, and "[-A\B]" removes that key. A and C remain, under the spelling that first
// made them.
TEST(RegFileParserTest, RemovalsAndRepeatsActAsAnImportWould) {
    const TRegDocument document = ParseRegFile("Windows Registry Editor Version 5.00\n"
                                               "[A]\n"
                                               "\"x\"=dword:1\n"
                                               "\"y\"=dword:2\n"
                                               "[A\\B]\n"
                                               "[C]\n"
                                               "[a]\n"
                                               "\"X\"=dword:3\n"
                                               "\"y\"=-\n"
                                               "[-A\\B]\n",
                                               "x.reg");
    ASSERT_EQ(document.Keys.size(), 2u);
    EXPECT_EQ(document.Keys[0].Path, "A");
    ASSERT_EQ(document.Keys[0].Values.size(), 1u);
    EXPECT_EQ(document.Keys[0].Values[0].Name, "x");
    EXPECT_EQ(document.Keys[0].Values[0].Data[0], 3);
    EXPECT_EQ(document.Keys[1].Path, "C");
}

// After a removal the keys and values that moved are still found by their names, in any case.
TEST(RegFileParserTest, KeysAndValuesAreFoundAfterRemovalsMovedThem) {
    // Removing A moves B from place 1 to place 0, and "[b]" must still find it there. Removing z
    // moves y from place 2 to place 1 before "Y" is looked up. A lookup that remembered the old
    // places would write to the wrong entry or add a second one.
    const TRegDocument document = ParseRegFile("Windows Registry Editor Version 5.00\n"
                                               "[A]\n"
                                               "\"v\"=dword:1\n"
                                               "[B]\n"
                                               "\"w\"=dword:2\n"
                                               "\"z\"=dword:5\n"
                                               "\"y\"=dword:8\n"
                                               "[-A]\n"
                                               "[b]\n"
                                               "\"W\"=dword:3\n"
                                               "\"z\"=-\n"
                                               "\"Y\"=dword:9\n"
                                               "\"Z\"=dword:6\n"
                                               "[a]\n"
                                               "\"v\"=dword:7\n",
                                               "x.reg");
    ASSERT_EQ(document.Keys.size(), 2u);
    EXPECT_EQ(document.Keys[0].Path, "B");
    // A key written again after its removal is a new one: it stands last and takes the new
    // spelling, and only the value given since then is in it.
    EXPECT_EQ(document.Keys[1].Path, "a");
    const auto& values = document.Keys[0].Values;
    ASSERT_EQ(values.size(), 3u);
    EXPECT_EQ(values[0].Name, "w");
    EXPECT_EQ(values[0].Data[0], 3);
    EXPECT_EQ(values[1].Name, "y");
    EXPECT_EQ(values[1].Data[0], 9);
    EXPECT_EQ(values[2].Name, "Z"); // removed, then written anew: last
    EXPECT_EQ(values[2].Data[0], 6);
    ASSERT_EQ(document.Keys[1].Values.size(), 1u);
    EXPECT_EQ(document.Keys[1].Values[0].Data[0], 7);
}

// A file with nothing but blank lines needs no header. As soon as there is other text, the header
// must come first, as the OlderExport and TornHeader cases show.
TEST(RegFileParserTest, AnEmptyFileHoldsNothing) {
    EXPECT_TRUE(ParseRegFile("", "x.reg").Keys.empty());
    EXPECT_TRUE(ParseRegFile("\r\n \n", "x.reg").Keys.empty());
    EXPECT_TRUE(ParseRegFile("Windows Registry Editor Version 5.00\r\n", "x.reg").Keys.empty());
}

struct TDamagedCase {
    // Becomes the last part of the test's name, so it must be unique and made of letters and
    // digits only.
    const char* Title;
    std::string Text;
    // What follows the file name and its colon in the error: mostly the line number, counted from
    // 1, and then the reason.
    std::string Message;
};

class DamagedFileTest : public ::testing::TestWithParam<TDamagedCase> {};

// The whole message is compared, so a changed wording or line number fails the case. An exception
// of another type is not caught here and fails it as well.
TEST_P(DamagedFileTest, RaisesTheRegistryErrorNamingFileAndLine) {
    const auto& c = GetParam();
    try {
        ParseRegFile(c.Text, "/home/p/.config/Kelvane/Vostral.reg");
        FAIL() << "parsed without an error";
    } catch (const ERegistryException& error) {
        EXPECT_EQ(std::string(error.what()), "/home/p/.config/Kelvane/Vostral.reg:" + c.Message);
    }
}

constexpr std::string_view Header = "Windows Registry Editor Version 5.00\n\n[K]\n";

// The texts are C++ literals, so "C:\\Games" is C:\Games in the file, where \G is no escape the
// format knows. An error on a continued line names that line, not the one where the value began.
// HalfAUtf16Character gives its length because the text holds zero bytes: 7 bytes are the mark,
// two whole characters and half of a third. Its message has no line number, only a blank after the
// colon.
INSTANTIATE_TEST_SUITE_P(
    Files, DamagedFileTest,
    ::testing::Values(
        TDamagedCase{"OlderExport", "REGEDIT4\n\n[K]\n",
                     "1: not a settings file: the first line must be \"Windows Registry "
                     "Editor Version 5.00\""},
        TDamagedCase{"TornHeader", "Windows Registry Ed",
                     "1: not a settings file: the first line must be \"Windows Registry "
                     "Editor Version 5.00\""},
        TDamagedCase{"ValueBeforeAnyKey", "Windows Registry Editor Version 5.00\n\"a\"=\"b\"\n",
                     "2: a value must follow a key line in brackets"},
        TDamagedCase{"UnclosedKey", "Windows Registry Editor Version 5.00\n\n[K\n",
                     "3: a key line must end with \"]\""},
        TDamagedCase{"EmptyKey", "Windows Registry Editor Version 5.00\n[]\n",
                     "2: \"\" is not a key path"},
        TDamagedCase{"EmptyKeyName", "Windows Registry Editor Version 5.00\n[A\\\\B]\n",
                     "2: \"A\\\\B\" is not a key path"},
        TDamagedCase{"UnquotedName", std::string(Header) + "Main=\"x\"\n",
                     "4: expected a key in brackets, a value name in quotes or \"@\""},
        TDamagedCase{"NoEquals", std::string(Header) + "\"Main\" \"x\"\n",
                     "4: expected \"=\" after the value name"},
        TDamagedCase{"UnknownEscape", std::string(Header) + "\"Main\"=\"C:\\Games\"\n",
                     "4: only \\\\ and \\\" may follow a backslash in a string"},
        TDamagedCase{"UnclosedString", std::string(Header) + "\"Main\"=\"Shogi.bmp\n",
                     "4: a string lacks its closing quote"},
        TDamagedCase{"TextAfterString", std::string(Header) + "\"Main\"=\"a\" b\n",
                     "4: unexpected text after the string"},
        TDamagedCase{"UnknownKind", std::string(Header) + "\"Main\"=str:x\n",
                     "4: unknown kind of value: expected \"string\", dword:, hex: or hex(TYPE):"},
        TDamagedCase{"DwordTooLong", std::string(Header) + "\"Left\"=dword:000001260\n",
                     "4: a dword takes one to eight hexadecimal digits"},
        TDamagedCase{"DwordNotHex", std::string(Header) + "\"Left\"=dword:12g\n",
                     "4: a dword takes one to eight hexadecimal digits"},
        TDamagedCase{"BadHexType", std::string(Header) + "\"x\"=hex(q):00\n",
                     "4: expected hex(TYPE): with the type in hexadecimal"},
        TDamagedCase{"BadByte", std::string(Header) + "\"Score\"=hex:01,0g,03\n",
                     "4: \"0g\" is not a byte in hexadecimal"},
        TDamagedCase{"ByteTooLong", std::string(Header) + "\"Score\"=hex:01,002\n",
                     "4: \"002\" is not a byte in hexadecimal"},
        TDamagedCase{"MissingByte", std::string(Header) + "\"Score\"=hex:01,,03\n",
                     "4: \"\" is not a byte in hexadecimal"},
        TDamagedCase{"BadByteOnAContinuedLine",
                     std::string(Header) + "\"Score\"=hex:01,02,\\\n  03,zz\n",
                     "5: \"zz\" is not a byte in hexadecimal"},
        TDamagedCase{"CutOffInTheMiddleOfHexData",
                     std::string(Header) + "\"Score\"=hex:01,02,\\\n  03,04,\\\n",
                     "5: the hex data goes on past the end of the file"},
        TDamagedCase{"NotUtf8", std::string(Header) + "\"Main\"=\"\xE9t\xE9\"\n",
                     "4: the text is neither UTF-8 nor UTF-16 with a byte-order mark"},
        TDamagedCase{"HalfAUtf16Character", std::string("\xFF\xFEW\0i\0n", 7),
                     " the UTF-16 text ends in half a character"}),
    [](const auto& testInfo) { return std::string(testInfo.param.Title); });

} // namespace
} // namespace vostral
