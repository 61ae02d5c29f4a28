// The game's own code page 932 table, used where iconv lacks it, against glibc's iconv: every
// byte, every pair of bytes and every code point must come out the same.
#include "ShiftJisCodec.h"

#include <gtest/gtest.h>
#include <iconv.h>

#include <string>

namespace vostral {
namespace {

std::string Decode(TShiftJisCodec& codec, std::string_view bytes) {
    TNameField field{};
    std::copy(bytes.begin(), bytes.end(), field.begin());
    std::array<char, TShiftJisCodec::MaxNameUtf8> out{};
    return {out.data(), codec.DecodeName(field, out)};
}

std::string Encode(TShiftJisCodec& codec, std::string_view text) {
    TNameField field{};
    codec.EncodeName(text, field);
    return field.data();
}

std::string Utf8(char32_t c) {
    std::string s;
    if (c < 0x80) {
        s += static_cast<char>(c);
    } else if (c < 0x800) {
        s += static_cast<char>(0xC0 | c >> 6);
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        s += static_cast<char>(0xE0 | c >> 12);
        s += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        s += static_cast<char>(0xF0 | c >> 18);
        s += static_cast<char>(0x80 | (c >> 12 & 0x3F));
        s += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        s += static_cast<char>(0x80 | (c & 0x3F));
    }
    return s;
}

class Cp932TableTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The comparison means something only if the desktop's codec really uses glibc's.
        const iconv_t probe = iconv_open("CP932", "UTF-8");
        ASSERT_NE(probe, reinterpret_cast<iconv_t>(-1)) << "this C library has no CP932 iconv";
        iconv_close(probe);
    }
    TShiftJisCodec Iconv;
    TShiftJisCodec Table{TCp932Source::OwnTable};
};

TEST_F(Cp932TableTest, EveryByteAndPairOfBytesDecodesAsGlibcDoes) {
    int mismatches = 0;
    for (int first = 1; first < 256; ++first) {
        const std::string one(1, static_cast<char>(first));
        EXPECT_EQ(Decode(Table, one), Decode(Iconv, one)) << "byte " << first;
        for (int second = 1; second < 256 && mismatches < 10; ++second) {
            const std::string two{static_cast<char>(first), static_cast<char>(second)};
            const std::string expected = Decode(Iconv, two);
            if (Decode(Table, two) != expected) {
                ++mismatches;
                ADD_FAILURE() << "bytes " << std::hex << first << ' ' << second;
            }
        }
    }
}

TEST_F(Cp932TableTest, EveryCodePointEncodesAsGlibcDoes) {
    int mismatches = 0;
    for (char32_t c = 1; c <= 0x10FFFF && mismatches < 10; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF) continue;
        const std::string text = Utf8(c);
        if (Encode(Table, text) != Encode(Iconv, text)) {
            ++mismatches;
            ADD_FAILURE() << "U+" << std::hex << static_cast<unsigned>(c);
        }
    }
}

// Malformed UTF-8 (overlong forms, surrogates, past U+10FFFF) is refused by both alike.
TEST_F(Cp932TableTest, MalformedUtf8EncodesAsGlibcDoes) {
    for (std::string_view text : {"\xC0\xAF", "\xE0\x80\xAF", "\xED\xA0\x80", "\xF0\x80\x80\xAF",
                                  "\xF4\x90\x80\x80", "\xE3\x81",
                                  "a\xFF"
                                  "b"})
        EXPECT_EQ(Encode(Table, text), Encode(Iconv, text)) << text;
}

struct TExtraCase {
    const char* Title;
    std::string Bytes; // code page 932
    std::string Text;  // UTF-8
};

class Cp932ExtrasTest : public ::testing::TestWithParam<TExtraCase> {};

// The code page 932 extras that plain Shift-JIS lacks or reads otherwise, both ways and from
// both sources.
TEST_P(Cp932ExtrasTest, RoundTripsFromEitherSource) {
    const auto& c = GetParam();
    for (auto source : {TCp932Source::IconvIfPresent, TCp932Source::OwnTable}) {
        TShiftJisCodec codec(source);
        EXPECT_EQ(Decode(codec, c.Bytes), c.Text);
        EXPECT_EQ(Encode(codec, c.Text), c.Bytes);
    }
}

INSTANTIATE_TEST_SUITE_P(Names, Cp932ExtrasTest,
                         ::testing::Values(TExtraCase{"WaveDash", "\x81\x60",
                                                      "\xEF\xBD\x9E"}, // ～ U+FF5E
                                           TExtraCase{"FullwidthMinus", "\x81\x7C", "\xEF\xBC\x8D"},
                                           TExtraCase{"NotSign", "\x81\xCA", "\xEF\xBF\xA2"},
                                           TExtraCase{"CircledOne", "\x87\x40", "\xE2\x91\xA0"},
                                           TExtraCase{"IbmKanji", "\xFA\x5C", "\xE7\xBA\x8A"}, // 纊
                                           TExtraCase{"Backslash", "\\~", "\\~"},
                                           TExtraCase{"HalfwidthKatakana", "\xB1", "\xEF\xBD\xB1"}),
                         [](const auto& testInfo) { return std::string(testInfo.param.Title); });

// Where several codes read as one character, names typed anew take the code glibc chooses.
TEST(Cp932Duplicates, EncodeToGlibcsChoice) {
    TShiftJisCodec table(TCp932Source::OwnTable);
    // 0xED40 (NEC's selection of IBM's kanji) and 0xFA5C (IBM's) are both 纊.
    EXPECT_EQ(Decode(table, "\xED\x40"), "\xE7\xBA\x8A");
    EXPECT_EQ(Encode(table, "\xE7\xBA\x8A"), "\xFA\x5C");
    // 0x8790 and 0x81E0 are both ≒.
    EXPECT_EQ(Decode(table, "\x87\x90"), "\xE2\x89\x92");
    EXPECT_EQ(Encode(table, "\xE2\x89\x92"), "\x81\xE0");
}

} // namespace
} // namespace vostral
