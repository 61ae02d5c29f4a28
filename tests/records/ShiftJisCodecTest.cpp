// Player names between UTF-8 and the record's Shift-JIS bytes.
#include "ShiftJisCodec.h"

#include <gtest/gtest.h>

namespace vostral {
namespace {

std::string Bytes(const TNameField& field) {
    return {field.data(), field.size()};
}

TNameField FieldOf(std::string_view bytes, char filler = '\0') {
    TNameField field;
    field.fill(filler);
    std::copy(bytes.begin(), bytes.end(), field.begin());
    return field;
}

std::string Decode(TShiftJisCodec& codec, const TNameField& field) {
    std::array<char, TShiftJisCodec::MaxNameUtf8> out{};
    return {out.data(), codec.DecodeName(field, out)};
}

// Every case holds for glibc's iconv and for the table used where iconv lacks code page 932.
constexpr std::array Sources{TCp932Source::IconvIfPresent, TCp932Source::OwnTable};

struct TEncodeCase {
    const char* Title;
    std::string Text;   // UTF-8, as the dialog gives it
    std::string Stored; // the code page 932 bytes before the NUL
};

class EncodeNameTest : public ::testing::TestWithParam<TEncodeCase> {};

TEST_P(EncodeNameTest, StoresAtMostNineteenBytesEndedByANul) {
    const auto& c = GetParam();
    ASSERT_LE(c.Stored.size(), 19u);
    for (auto source : Sources) {
        SCOPED_TRACE(source == TCp932Source::OwnTable ? "own table" : "iconv");
        TShiftJisCodec codec(source);
        TNameField field = FieldOf("", '#');
        codec.EncodeName(c.Text, field);
        EXPECT_EQ(Bytes(field).substr(0, c.Stored.size() + 1), c.Stored + '\0');
        // Nothing behind the NUL is touched.
        EXPECT_EQ(Bytes(field).substr(c.Stored.size() + 1),
                  std::string(20 - c.Stored.size() - 1, '#'));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Names, EncodeNameTest,
    ::testing::Values(
        TEncodeCase{"Ascii", "Kelvane", "Kelvane"}, TEncodeCase{"Empty", "", ""},
        TEncodeCase{"Japanese", "なし", "\x82\xC8\x82\xB5"},
        TEncodeCase{"HalfWidthKatakana", "ｷｬﾝｾﾙ", "\xB7\xAC\xDD\xBE\xD9"},
        TEncodeCase{"ExactlyNineteen", "abcdefghijklmnopqrs", "abcdefghijklmnopqrs"},
        TEncodeCase{"TwentyCutToNineteen", "abcdefghijklmnopqrst", "abcdefghijklmnopqrs"},
        // Nine two-byte characters fill 18 bytes; the tenth would end past 19 and is left out
        // whole, never split.
        TEncodeCase{"LongJapaneseCutAtACharacter", "あいうえおかきくけこ",
                    "\x82\xA0\x82\xA2\x82\xA4\x82\xA6\x82\xA8\x82\xA9\x82\xAB\x82\xAD\x82\xAF"},
        TEncodeCase{"OneByteBeforeTwo",
                    "a"
                    "あいうえおかきくけ",
                    "a\x82\xA0\x82\xA2\x82\xA4\x82\xA6\x82\xA8\x82\xA9\x82\xAB\x82\xAD\x82\xAF"},
        TEncodeCase{"EmojiIsNotShiftJis",
                    "A\xF0\x9F\x98\x80"
                    "B",
                    "A?B"},
        TEncodeCase{"HangulIsNotShiftJis", "\xED\x95\x9C", "?"},
        TEncodeCase{"BytesThatAreNotUtf8",
                    "a\xFF\xC3"
                    "zb",
                    "a??zb"},
        TEncodeCase{"CutUtf8AtTheEnd", "ab\xE3\x81", "ab??"},
        TEncodeCase{"NulEndsTheName", std::string("ab\0cd", 5), "ab"},
        // Control characters pasted into the dialog are left out: C0 (line breaks, tab,
        // escape), DEL and the C1 codes U+0080 to U+009F. U+00A0 is no control character:
        // it stays, as "?" since code page 932 has no such character.
        TEncodeCase{"LineBreaksAndTabLeftOut", "a\r\nb\tc\vd\fe", "abcde"},
        TEncodeCase{"EscapeAndDeleteLeftOut", "\x1B[31mred\x7F\x01", "[31mred"},
        TEncodeCase{"C1CodesLeftOut", "x\xC2\x80y\xC2\x9Bz\xC2\x85", "xyz"},
        TEncodeCase{"NoBreakSpaceKept", "x\xC2\xA0y", "x?y"},
        TEncodeCase{"OnlyControlsGiveAnEmptyName", "\n\t\x1B", ""},
        TEncodeCase{"ControlsTakeNoRoom", "abcdefghij\n\n\nklmnopqrs\t", "abcdefghijklmnopqrs"},
        TEncodeCase{"QuestionMarksCountTowardsTheLimit", std::string(25, '\xFF'),
                    std::string(19, '?')}),
    [](const auto& testInfo) { return std::string(testInfo.param.Title); });

struct TDecodeCase {
    const char* Title;
    std::string Field; // the stored bytes, NUL-padded to 20
    std::string Shown; // UTF-8
};

class DecodeNameTest : public ::testing::TestWithParam<TDecodeCase> {};

TEST_P(DecodeNameTest, ShowsTheNameUpToItsNul) {
    const auto& c = GetParam();
    for (auto source : Sources) {
        SCOPED_TRACE(source == TCp932Source::OwnTable ? "own table" : "iconv");
        TShiftJisCodec codec(source);
        EXPECT_EQ(Decode(codec, FieldOf(c.Field)), c.Shown);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Names, DecodeNameTest,
    ::testing::Values(TDecodeCase{"Default", "\x82\xC8\x82\xB5", "なし"},
                      TDecodeCase{"Empty", "", ""},
                      TDecodeCase{"BytesAfterTheNulMeanNothing", std::string("ab\0zz", 5), "ab"},
                      TDecodeCase{"NoNulShowsAllTwentyBytes", "abcdefghijklmnopqrst",
                                  "abcdefghijklmnopqrst"},
                      TDecodeCase{"TwentyHalfWidthKatakana", std::string(20, '\xB1'),
                                  [] {
                                      std::string s;
                                      for (int i = 0; i < 20; ++i)
                                          s += "ｱ";
                                      return s;
                                  }()},
                      TDecodeCase{"ByteThatStartsNoCharacter",
                                  "a\xA0"
                                  "b\xFF",
                                  "a?b?"},
                      TDecodeCase{"LeadByteWithABadTrailByte", "\x82\x20x", "? x"},
                      TDecodeCase{"LeadByteCutOffByTheFieldEnd", "abcdefghijklmnopqrs\x82",
                                  "abcdefghijklmnopqrs?"},
                      TDecodeCase{"LeadByteBeforeTheNul", "ab\x82", "ab?"}),
    [](const auto& testInfo) { return std::string(testInfo.param.Title); });

TEST(ShiftJisCodecTest, EveryStoredNameComesBackAsItWasEntered) {
    TShiftJisCodec codec;
    for (const std::string name : {"Kelvane", "名無しの権兵衛", "ﾃｽﾄ①髙", "a\\b~c"}) {
        TNameField field{};
        codec.EncodeName(name, field);
        EXPECT_EQ(Decode(codec, field), name);
    }
}

TEST(ShiftJisCodecTest, AnyTwentyBytesDecodeWithinTheBuffer) {
    TShiftJisCodec codec;
    // Every lead byte followed by every kind of trail byte, never a NUL, never read past the
    // field.
    for (int lead = 1; lead < 256; ++lead) {
        for (int trail = 1; trail < 256; trail += 7) {
            TNameField field;
            for (std::size_t i = 0; i < field.size(); ++i)
                field[i] = static_cast<char>(i % 2 == 0 ? lead : trail);
            const std::string shown = Decode(codec, field);
            EXPECT_FALSE(shown.empty());
            EXPECT_LE(shown.size(), TShiftJisCodec::MaxNameUtf8);
        }
    }
}

} // namespace
} // namespace vostral
