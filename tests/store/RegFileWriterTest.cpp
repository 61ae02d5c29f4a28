// Writing store files the way the registry editor exports keys, and reading them back.
#include "RegFileWriter.h"

#include "RegFileParser.h"

#include <gtest/gtest.h>

#include <sstream>

namespace vostral {
namespace {

// Gives string data with its two-byte terminator, for ASCII text only. The writer puts a string in
// quotes only if that terminator is there, as the "NoNul" value further down shows.
std::vector<std::uint8_t> Utf16Sz(std::string_view ascii) {
    std::vector<std::uint8_t> data;
    for (const char c : ascii)
        data.insert(data.end(), {static_cast<std::uint8_t>(c), 0});
    data.insert(data.end(), {0, 0});
    return data;
}

// The keys are added out of order and the parent last, yet it is written first. Each key gets its
// values before the next AddKey, so no reference is used after a later key has been put in.
TEST(RegFileWriterTest, WritesKeysAndValuesAsTheRegistryEditorDoes) {
    TRegDocument document;
    TRegKey& form = document.AddKey("HKEY_CURRENT_USER\\Software\\Kelvane\\Vostral\\Form");
    // The bytes are lowest first and the text is highest digit first: 26 01 00 00 is written as
    // 00000126, always with eight digits.
    form.SetValue("Left", RegDword, {0x26, 0x01, 0, 0});
    form.SetValue("Top", RegDword, {0xff, 0xff, 0xff, 0xff});
    TRegKey& picture = document.AddKey("HKEY_CURRENT_USER\\Software\\Kelvane\\Vostral\\Picture");
    picture.SetValue("Main", RegSz, Utf16Sz("C:\\Games\\\"V\"\\Shogi.bmp"));
    picture.SetValue("", RegSz, Utf16Sz(""));
    TRegKey& root = document.AddKey("HKEY_CURRENT_USER\\Software\\Kelvane\\Vostral");
    root.SetValue("Score", RegBinary, {1, 0, 0xab});
    // A type without a notation of its own is written with its number in hexadecimal, even when
    // there is no data. Quotes in a name are escaped as they are in a string.
    root.SetValue("Odd \"name\"", 0x0b, {});

    // Lines end in LF alone, and a blank line follows each key, the last one too.
    EXPECT_EQ(FormatRegFile(document), "Windows Registry Editor Version 5.00\n"
                                       "\n"
                                       "[HKEY_CURRENT_USER\\Software\\Kelvane\\Vostral]\n"
                                       "\"Score\"=hex:01,00,ab\n"
                                       "\"Odd \\\"name\\\"\"=hex(b):\n"
                                       "\n"
                                       "[HKEY_CURRENT_USER\\Software\\Kelvane\\Vostral\\Form]\n"
                                       "\"Left\"=dword:00000126\n"
                                       "\"Top\"=dword:ffffffff\n"
                                       "\n"
                                       "[HKEY_CURRENT_USER\\Software\\Kelvane\\Vostral\\Picture]\n"
                                       "\"Main\"=\"C:\\\\Games\\\\\\\"V\\\"\\\\Shogi.bmp\"\n"
                                       "@=\"\"\n"
                                       "\n");
}

// The name part takes 12 characters, 22 bytes take 66 and the backslash one, 79 in all; another
// byte would make 82. A continued line has 2 + 25 * 3 + 1 = 78, and a 26th byte would make 81.
TEST(RegFileWriterTest, LongBinaryDataGoesOnOverLinesOfAtMostEightyCharacters) {
    TRegDocument document;
    std::vector<std::uint8_t> data(724);
    // Neighbouring bytes differ, so a byte lost or swapped at a line break shows when the text is
    // read back.
    for (std::size_t i = 0; i < data.size(); ++i)
        data[i] = static_cast<std::uint8_t>(i * 7);
    document.AddKey("HKEY_CURRENT_USER\\Software\\Kelvane\\Vostral")
        .SetValue("Score", RegBinary, data);
    const std::string text = FormatRegFile(document);

    std::istringstream lines(text);
    std::string line;
    std::getline(lines, line); // header
    std::getline(lines, line); // blank
    std::getline(lines, line); // key
    std::getline(lines, line);
    // The first line: the name, 22 bytes and the backslash; then 25 bytes to a line.
    EXPECT_EQ(line.rfind("\"Score\"=hex:00,07,0e,", 0), 0u);
    EXPECT_EQ(line.size(), 79u);
    EXPECT_EQ(line.back(), '\\');
    std::size_t bytes = 22;
    // The blank line after the key ends the loop; testing for it also makes line.back() valid
    // inside.
    while (std::getline(lines, line) && !line.empty()) {
        EXPECT_LE(line.size(), 80u);
        EXPECT_EQ(line.rfind("  ", 0), 0u);
        const bool last = line.back() != '\\';
        // The last line has no comma after its final byte, so n bytes take 3n - 1 characters after
        // the indent. Here 702 bytes follow the first line: 28 lines of 25, then 2 bytes in 7
        // characters, and (7 - 2 + 1) / 3 = 2.
        bytes += last ? (line.size() - 2 + 1) / 3 : 25;
        if (!last) {
            EXPECT_EQ(line.size(), 2u + 25 * 3 + 1);
        }
    }
    EXPECT_EQ(bytes, 724u);
    EXPECT_EQ(ParseRegFile(text, "x.reg"), document);
}

// Each of these would be lost or changed in the usual notation: a line break would end the quoted
// line, a missing terminator would be added on reading, half a surrogate pair has no UTF-8 form,
// and a dword of two bytes would come back with four. Hex with the type number keeps both type and
// bytes.
TEST(RegFileWriterTest, AStringNoQuotedLineCanCarryIsWrittenAsHex) {
    TRegDocument document;
    TRegKey& key = document.AddKey("K");
    key.SetValue("Lines", RegSz, Utf16Sz("a\nb"));
    key.SetValue("NoNul", RegSz, {'a', 0});
    // The bytes 00 D8 are U+D800, the first half of a pair, and the terminator follows where the
    // second half would have to stand.
    key.SetValue("LoneSurrogate", RegSz, {0x00, 0xD8, 0, 0});
    key.SetValue("ShortDword", RegDword, {1, 2});
    const std::string text = FormatRegFile(document);
    EXPECT_NE(text.find("\"Lines\"=hex(1):61,00,0a,00,62,00,00,00\n"), std::string::npos);
    EXPECT_NE(text.find("\"NoNul\"=hex(1):61,00\n"), std::string::npos);
    EXPECT_NE(text.find("\"LoneSurrogate\"=hex(1):00,d8,00,00\n"), std::string::npos);
    EXPECT_NE(text.find("\"ShortDword\"=hex(4):01,02\n"), std::string::npos);
    EXPECT_EQ(ParseRegFile(text, "x.reg"), document);
}

TEST(RegFileWriterTest, WhatTheParserReadsComesBackUnchanged) {
    const std::string file = "Windows Registry Editor Version 5.00\r\n"
                             "\r\n"
                             "; a player's note\r\n"
                             "[HKEY_LOCAL_MACHINE\\Software\\Elsewhere]\r\n"
                             "\"Unicode\"=\"将棋 ｼｮｳｷﾞ \\\\ \\\"\"\r\n"
                             "\"Multi\"=hex(7):61,00,00,00,62,00,00,00,00,00\r\n"
                             "\r\n"
                             "[HKEY_CURRENT_USER\\Software\\Kelvane\\Vostral\\Custom]\r\n"
                             "; about Speed\r\n"
                             "\"Speed\"=dword:00000003\r\n"
                             "@=hex(0):\r\n"
                             "; the end\r\n";
    const TRegDocument document = ParseRegFile(file, "x.reg");
    const std::string written = FormatRegFile(document);
    // The documents are compared and not the texts, because the file has CR LF and the writer uses
    // LF.
    EXPECT_EQ(ParseRegFile(written, "x.reg"), document);
    EXPECT_NE(written.find("; a player's note\n[HKEY_LOCAL_MACHINE"), std::string::npos);
    EXPECT_NE(written.find("; about Speed\n\"Speed\"=dword:00000003\n"), std::string::npos);
}

// The second "[A]" opens the first key again, so the comment above it moves up to where A stands.
// "[-X]" removes a key that was never there, which is no error, and the comment below it goes on
// to C.
TEST(RegFileWriterTest, CommentsStayAboveTheKeyTheyStandAbove) {
    const TRegDocument document = ParseRegFile("Windows Registry Editor Version 5.00\n"
                                               "[A]\n"
                                               "; about B\n"
                                               "[B]\n"
                                               "[-X]\n"
                                               "; about C\n"
                                               "[C]\n"
                                               "; more about A\n"
                                               "[A]\n",
                                               "x.reg");
    const std::string written = FormatRegFile(document);
    EXPECT_EQ(written, "Windows Registry Editor Version 5.00\n\n"
                       "; more about A\n[A]\n\n"
                       "; about B\n[B]\n\n"
                       "; about C\n[C]\n\n");
    EXPECT_EQ(ParseRegFile(written, "x.reg"), document);
}

// The comment comes after B is gone and no key follows it, so it is kept with A, the last key
// left, and written below that key's values.
TEST(RegFileWriterTest, CommentsBelowARemovedKeyStayAtTheEnd) {
    const TRegDocument document = ParseRegFile("Windows Registry Editor Version 5.00\n"
                                               "[A]\n"
                                               "[B]\n"
                                               "[-B]\n"
                                               "; the last word\n",
                                               "x.reg");
    const std::string written = FormatRegFile(document);
    EXPECT_EQ(written, "Windows Registry Editor Version 5.00\n\n[A]\n; the last word\n\n");
    EXPECT_EQ(ParseRegFile(written, "x.reg"), document);
}

// A key comes before its subkeys, and those before the next key beside it. Comparing the paths as
// plain strings would put Vostral2 between Vostral and Vostral\Form, since "2" has a lower code
// than the backslash.
TEST(RegFileWriterTest, NewKeysFollowTheRegistryEditorsOrder) {
    TRegDocument document;
    document.AddKey("HKEY_CURRENT_USER\\Software\\Kelvane\\Vostral\\Picture");
    document.AddKey("HKEY_CURRENT_USER\\Software\\Kelvane\\Vostral");
    document.AddKey("HKEY_CURRENT_USER\\Software\\Kelvane\\Vostral2");
    document.AddKey("HKEY_CURRENT_USER\\Software\\Kelvane\\Vostral\\Form");
    // Adding a key that is there in another case makes no second one: five calls leave four keys,
    // and the first spelling stays.
    document.AddKey("hkey_current_user\\software\\kelvane\\vostral"); // the same key again
    std::vector<std::string> paths;
    for (const auto& key : document.Keys)
        paths.push_back(key.Path);
    EXPECT_EQ(paths, (std::vector<std::string>{
                         "HKEY_CURRENT_USER\\Software\\Kelvane\\Vostral",
                         "HKEY_CURRENT_USER\\Software\\Kelvane\\Vostral\\Form",
                         "HKEY_CURRENT_USER\\Software\\Kelvane\\Vostral\\Picture",
                         "HKEY_CURRENT_USER\\Software\\Kelvane\\Vostral2",
                     }));
}

} // namespace
} // namespace vostral
