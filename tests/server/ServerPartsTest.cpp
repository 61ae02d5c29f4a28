// The server's small parts: names, the query's values, the rate limits, the bearer header and
// the JSON it writes.
#include "Json.h"
#include "PlayerName.h"
#include "Query.h"
#include "RateLimiter.h"
#include "Tokens.h"

#include <gtest/gtest.h>

#include <string>

namespace vostral::server {
namespace {

TEST(PlayerName, TakesAnyScriptAndRefusesWhatIsNoName) {
    for (const char* name : {"a", "王将", "Ünal", "Σίσυφος", "😀😀", "x; drop table runs; --"})
        EXPECT_FALSE(NameProblem(name)) << name;
    // Besides markup, quotes and control characters, the list holds bytes that are not well-formed
    // UTF-8, such as a lone 0xFF or a sequence cut short.
    for (const char* name :
         {"", "<i>", "a&b", "quote\"", "it's", "tab\t", "bell\a", "\x7f", "\xc2\x85",
          "\xe2\x80\xae", "\xef\xbb\xbf", "\xff", "\xc0\xaf", "\xed\xa0\x80", "\xe2\x82"})
        EXPECT_TRUE(NameProblem(name)) << name;
    // The length limit at its edge: 95 one-byte letters pass and 96 do not.
    EXPECT_FALSE(NameProblem(std::string(95, 'n')));
    EXPECT_TRUE(NameProblem(std::string(96, 'n')));
    EXPECT_EQ(TrimmedName("  two words  "), "two words");
}

TEST(Query, DecodesItsValuesAndRefusesBrokenEscapes) {
    EXPECT_EQ(QueryValue("name=a%20b+c&day=1", "name"), "a b c");
    EXPECT_EQ(QueryValue("name=a&day=2024-01-01", "day"), "2024-01-01");
    EXPECT_EQ(QueryValue("name=%E7%8E%8B", "name"), "王");
    // A key without an equals sign is present with an empty value, which differs from the nullopt
    // of an absent key.
    EXPECT_EQ(QueryValue("flag", "flag"), "");
    EXPECT_EQ(QueryValue("name=a", "day"), std::nullopt);
    // A broken escape gives the same nullopt as an absent key, so the result alone does not tell
    // the two apart.
    for (const char* broken : {"name=%", "name=%4", "name=%zz", "name=a%2"})
        EXPECT_EQ(QueryValue(broken, "name"), std::nullopt) << broken;
    EXPECT_EQ(SplitTarget("/table/normal?limit=3").Path, "/table/normal");
    EXPECT_EQ(SplitTarget("/table/normal?limit=3").Query, "limit=3");
}

TEST(RateLimiter, SpendsItsBurstThenEarnsItBack) {
    TRateLimiter limiter(2, 4, std::chrono::seconds(1));
    const auto start = TRateLimiter::TClock::time_point{} + std::chrono::hours(1);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(limiter.Take("a", start), 0) << i;
    // Two a second means one every 500 ms; that wait is reported as 1, since 0 means the request
    // was taken.
    EXPECT_EQ(limiter.Take("a", start), 1);
    EXPECT_EQ(limiter.Take("b", start), 0); // another key has its own bucket
    // Half a second earns exactly one request, so the refusal above cost nothing and the next call
    // at the same moment is refused again.
    EXPECT_EQ(limiter.Take("a", start + std::chrono::milliseconds(500)), 0);
    EXPECT_EQ(limiter.Take("a", start + std::chrono::milliseconds(500)), 1);
    TRateLimiter slow(3, 3, std::chrono::minutes(1));
    for (int i = 0; i < 3; ++i)
        slow.Take("t", start);
    // Three a minute, all spent: the next is earned after 60 / 3 = 20 seconds.
    EXPECT_EQ(slow.Take("t", start), 20); // a write every 20 s
}

TEST(Tokens, AreRandomAndReadFromTheBearerHeader) {
    const std::string token = NewToken();
    EXPECT_EQ(token.size(), 64U);
    EXPECT_NE(token, NewToken());
    // The published SHA-256 digest of "abc", in lower-case hex.
    EXPECT_EQ(Hex(TokenHash("abc")),
              "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(BearerToken("Bearer abc"), "abc");
    // The scheme's case does not matter, and extra spaces before the token are skipped.
    EXPECT_EQ(BearerToken("bearer  abc"), "abc");
    for (const char* header : {"", "Bearer", "Bearer ", "Basic abc", "Bearerabc"})
        EXPECT_EQ(BearerToken(header), std::nullopt) << header;
}

TEST(Json, EscapesQuotesControlsAndMarkup) {
    EXPECT_EQ(JsonString("a\"b\\c\n\x01<&>"), "\"a\\\"b\\\\c\\n\\u0001\\u003c\\u0026\\u003e\"");
    EXPECT_EQ(JsonError("x", "y"), "{\"error\":{\"code\":\"x\",\"message\":\"y\"}}");
}

} // namespace
} // namespace vostral::server
