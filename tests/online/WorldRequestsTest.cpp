// The requests' paths: what the player types or the server answers never names another request.
#include "WorldRequests.h"

#include <gtest/gtest.h>

namespace vostral::online {
namespace {

// Covers the functions that turn typed or received text into the parts of a request. ServerBase
// reduces what was typed to scheme, host and port or gives nothing; TablePath and SubmitPath build
// the paths that go with such a base, and IsReplayPath decides whether a path from an answer may
// be requested. The cases are mostly texts that would change the meaning of a request if they were
// copied in unaltered.
TEST(WorldRequestsTest, ServerBaseTakesAnHttpAddressAndNothingElse) {
    struct TCase {
        const char* Typed;
        std::optional<std::string> Base;
    };
    // Spaces around the address and a single closing slash are dropped, so that a path starting
    // with a slash can be appended. A longer path, a query, a user name, an inner space or a line
    // break refuses the whole address. A colon needs a port after it, six digits are too many, and
    // an opening bracket needs its closing one.
    const TCase cases[] = {
        {"http://127.0.0.1:8080", "http://127.0.0.1:8080"},
        {"  https://tables.example.org/  ", "https://tables.example.org"},
        {"http://[::1]:9000", "http://[::1]:9000"},
        {"http://localhost", "http://localhost"},
        {"", std::nullopt},
        {"127.0.0.1:8080", std::nullopt},
        {"ftp://example.org", std::nullopt},
        {"http://", std::nullopt},
        {"http://example.org/path", std::nullopt},
        {"http://example.org?x=1", std::nullopt},
        {"http://exa mple.org", std::nullopt},
        {"http://user@example.org", std::nullopt},
        {"http://example.org:", std::nullopt},
        {"http://example.org:123456", std::nullopt},
        {"http://example.org\r\nHost: other", std::nullopt},
        {"http://[::1", std::nullopt},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(ServerBase(c.Typed), c.Base) << c.Typed;
}

TEST(WorldRequestsTest, TablePathsNameTheirTable) {
    EXPECT_EQ(TablePath(TWorldTableKind::Normal, 0, 20), "/table/normal?offset=0&limit=20");
    EXPECT_EQ(TablePath(TWorldTableKind::Stage, 40, 20), "/table/stage?offset=40&limit=20");
    EXPECT_EQ(TablePath(TWorldTableKind::Daily, 0, 100), "/table/daily?offset=0&limit=100");
}

TEST(WorldRequestsTest, AFirstSubmissionsNameIsEncodedWhole) {
    // With no name the parameter is left out altogether, not sent empty.
    EXPECT_EQ(SubmitPath(std::nullopt), "/replay");
    EXPECT_EQ(SubmitPath("Kaito"), "/replay?name=Kaito");
    // A name cannot add a parameter, end the path or break the request line.
    EXPECT_EQ(SubmitPath("a&token=x #1"), "/replay?name=a%26token%3Dx%20%231");
    // Dots stay as they are, but each slash becomes %2F, so "../" cannot climb out of the
    // parameter.
    EXPECT_EQ(SubmitPath("a\r\nb/../"), "/replay?name=a%0D%0Ab%2F..%2F");
    EXPECT_EQ(SubmitPath("\xE5\xB0\x86"), "/replay?name=%E5%B0%86");
}

TEST(WorldRequestsTest, AFarTooLongNameGoesCutAtACharactersStartStillTooLong) {
    const std::string prefix = "/replay?name=";
    // Every byte of 王 is encoded in three characters; 512 is no multiple of its three bytes.
    std::string kings;
    for (int i = 0; i < 1500; ++i)
        kings += "\xE7\x8E\x8B";
    // 1500 characters make 4500 bytes. The cut at 512 leaves room for 170 whole characters, 510
    // bytes, since 171 would need 513. Each one takes nine characters once encoded, hence 170 * 9.
    const std::string sentKings = SubmitPath(kings);
    EXPECT_EQ(sentKings.size(), prefix.size() + 170 * 9);
    EXPECT_TRUE(sentKings.ends_with("%E7%8E%8B"));
    // The letter x needs no encoding, so the cut shows directly: 4000 become SentNameBytes, and a
    // name of just that length goes unchanged.
    EXPECT_EQ(SubmitPath(std::string(4000, 'x')), prefix + std::string(SentNameBytes, 'x'));
    EXPECT_EQ(SubmitPath(std::string(SentNameBytes, 'x')),
              prefix + std::string(SentNameBytes, 'x'));
}

TEST(WorldRequestsTest, OnlyAReplaysPathIsFollowed) {
    EXPECT_TRUE(IsReplayPath("/replay/1"));
    EXPECT_TRUE(IsReplayPath("/replay/123456789"));
    // The number must be there, be digits only and end the path. Nine digits pass above and the
    // nineteen in the last case do not, so its length is bounded as well. The two addresses with a
    // host fail because the path must begin with /replay/ itself.
    for (const char* path :
         {"/replay/", "/replay/1/x", "/replay/-1", "/replay/1?x", "/table/normal",
          "//evil.example/replay/1", "http://evil.example/replay/1", "/replay/../seed",
          "/replay/1234567890123456789"})
        EXPECT_FALSE(IsReplayPath(path)) << path;
}

} // namespace
} // namespace vostral::online
