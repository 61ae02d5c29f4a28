// The server's answers are read by a reader of the game's own: what JSON allows, and nothing
// else.
#include "Json.h"

#include <gtest/gtest.h>

#include <string>

namespace vostral::online {
namespace {

// Gives ParseJson texts as a server might send them and checks either the values inside the result
// or that there is no result at all. A refused text gives a result that tests false, so the tests
// that look inside assert it first and only then dereference it. Values are reached by key through
// operator[] and read through a getter for the expected type. The accepting tests cover value
// kinds and string escapes, the refusing ones broken syntax and nesting that goes too deep.
TEST(JsonTest, ReadsEveryKindOfValue) {
    const auto value = ParseJson(R"( {"a":[1,-2.5,3e2,true,false,null],"b":{"c":"d"},"e":""} )");
    ASSERT_TRUE(value);
    const TJson::TArray* a = (*value)["a"].Array();
    ASSERT_NE(a, nullptr);
    ASSERT_EQ(a->size(), 6u);
    EXPECT_EQ(*(*a)[0].Number(), 1);
    EXPECT_EQ(*(*a)[1].Number(), -2.5);
    EXPECT_EQ(*(*a)[2].Number(), 300);
    EXPECT_TRUE(*(*a)[3].Bool());
    EXPECT_FALSE(*(*a)[4].Bool());
    EXPECT_TRUE((*a)[5].IsNull());
    EXPECT_EQ(*(*value)["b"]["c"].String(), "d");
    EXPECT_EQ(*(*value)["e"].String(), "");
    // A key that is absent gives a null value, and so does a key looked up in a string, so a chain
    // of lookups needs no check at each step.
    EXPECT_TRUE((*value)["missing"].IsNull());
    EXPECT_TRUE((*value)["b"]["c"]["deeper"].IsNull());
}

TEST(JsonTest, DecodesEscapesIntoUtf8) {
    struct TCase {
        const char* Json;
        std::string Text;
    };
    // Raw strings let the backslashes reach the parser undecoded. The surrogate pair works out as
    // 0x10000 + (0x3D << 10) + 0x200 = 0x1F600, which takes four bytes in UTF-8.
    const TCase cases[] = {
        {R"("a\"b\\c\/d")", "a\"b\\c/d"},
        {R"("\b\f\n\r\t")", "\b\f\n\r\t"},
        {R"("\u00e9")", "\xC3\xA9"},
        {R"("\u5c06")", "\xE5\xB0\x86"},           // 将
        {R"("\ud83d\ude00")", "\xF0\x9F\x98\x80"}, // a pair of surrogates: one character
        {"\"\xE9\xA3\x9B\"", "\xE9\xA3\x9B"},      // UTF-8 as it came
    };
    for (const TCase& c : cases) {
        const auto value = ParseJson(c.Json);
        ASSERT_TRUE(value) << c.Json;
        ASSERT_NE(value->String(), nullptr) << c.Json;
        EXPECT_EQ(*value->String(), c.Text) << c.Json;
    }
}

TEST(JsonTest, RefusesWhatIsNotJson) {
    // Either half of a surrogate pair is refused when alone, as is a bare line break inside a
    // string. A complete value followed by more text fails too.
    const char* cases[] = {
        "",       "   ",     "{",         "[1,]",        "{\"a\":1,}",  "{a:1}",    "01",
        "1.",     ".5",      "-",         "1e",          "+1",          "tru",      "nul",
        "\"open", "\"\\x\"", "\"\\u12\"", "\"\\ud83d\"", "\"\\ude00\"", "\"a\nb\"", "1 2",
        "{} x",   "[1 2]",   "{\"a\" 1}",
    };
    for (const char* text : cases)
        EXPECT_FALSE(ParseJson(text)) << text;
}

TEST(JsonTest, BoundsItsNesting) {
    const std::string deep = std::string(MaxJsonDepth, '[') + std::string(MaxJsonDepth, ']');
    EXPECT_TRUE(ParseJson(deep));
    // The brackets balance, so depth is the only reason to refuse this text.
    const std::string tooDeep =
        std::string(MaxJsonDepth + 2, '[') + std::string(MaxJsonDepth + 2, ']');
    EXPECT_FALSE(ParseJson(tooDeep));
    // A hostile answer far deeper than any stack is refused, not followed.
    EXPECT_FALSE(ParseJson(std::string(1'000'000, '[')));
}

} // namespace
} // namespace vostral::online
