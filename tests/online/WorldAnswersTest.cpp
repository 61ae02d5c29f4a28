// The server's answers read into rows and into what becomes of a waiting run.
#include "WorldAnswers.h"

#include <gtest/gtest.h>

namespace vostral::online {
namespace {

// Checks how the bodies of the server's answers become a table, a verdict on a sent run, or a
// seed. ReadWorldTable and ReadSeed give nothing for a body that does not fit, whereas
// JudgeSubmission gives an outcome for every pair of status and body tried here. The row below is
// one complete entry, shared by the tests that need a table with a valid row in it.
constexpr const char* Row =
    R"({"place":1,"id":7,"name":"Kaito","score":12300,"time":95,"stage":3,)"
    R"("date":"2027-01-04T18:00:00Z","day":"2027-01-04","offline":true,"replay":"/replay/7"})";

TEST(WorldAnswersTest, ReadsATableWithThePlayersOwnRow) {
    // The player's own row has place 4711 and is not among the rows sent, so it has to be read
    // from "mine" and cannot be looked up in Rows.
    const std::string body = std::string(R"({"table":"normal","rows":[)") + Row + R"(],"mine":)" +
                             R"({"place":4711,"id":9,"name":"me","score":10,"time":5,"stage":1,)"
                             R"("date":"2027-01-04T18:00:00Z","day":"2027-01-04","offline":false,)"
                             R"("replay":"/replay/9"}})";
    const auto table = ReadWorldTable(TWorldTableKind::Normal, body);
    ASSERT_TRUE(table);
    ASSERT_EQ(table->Rows.size(), 1u);
    const TWorldRow& row = table->Rows[0];
    EXPECT_EQ(row.Place, 1);
    EXPECT_EQ(row.Id, 7);
    EXPECT_EQ(row.Name, "Kaito");
    EXPECT_EQ(row.Score, 12300);
    EXPECT_EQ(row.Seconds, 95);
    EXPECT_EQ(row.Stage, 3);
    EXPECT_EQ(row.Date, "2027-01-04T18:00:00Z");
    EXPECT_TRUE(row.Offline);
    EXPECT_EQ(row.Replay, "/replay/7");
    ASSERT_TRUE(table->Mine);
    EXPECT_EQ(table->Mine->Place, 4711);
    EXPECT_FALSE(table->Mine->Offline);
}

// An empty table is still a table: null for "mine" leaves Mine unset without making the read fail.
TEST(WorldAnswersTest, ATableWithoutThePlayerHasNoOwnRow) {
    const auto table =
        ReadWorldTable(TWorldTableKind::Stage, R"({"table":"stage","rows":[],"mine":null})");
    ASSERT_TRUE(table);
    EXPECT_TRUE(table->Rows.empty());
    EXPECT_FALSE(table->Mine);
}

TEST(WorldAnswersTest, AnAnswerThatIsNoTableGivesNoRows) {
    // One bad row, or a bad "mine", costs the whole table; the good part is not returned alone. A
    // number sent as a string is not converted.
    for (
        const char* body :
        {"", "<html>", R"({"rows":{}})", R"({"rows":[{"place":1}]})",
         R"({"rows":[],"mine":{"place":"1"}})",
         R"({"rows":[{"place":1.5,"id":7,"name":"a","score":1,"time":1,"stage":1,"date":"d","offline":false}]})"})
        EXPECT_FALSE(ReadWorldTable(TWorldTableKind::Normal, body)) << body;
}

TEST(WorldAnswersTest, ARowsReplayOutsideTheServersReplaysIsNotFollowed) {
    std::string body = std::string(R"({"rows":[)") + Row + "]}";
    // The 9 is the length of "/replay/7". The row itself survives and only its replay path is
    // emptied. This body also has no "mine" key, which is accepted just like null.
    body.replace(body.find("/replay/7"), 9, "https://elsewhere/x");
    const auto table = ReadWorldTable(TWorldTableKind::Normal, body);
    ASSERT_TRUE(table);
    EXPECT_EQ(table->Rows[0].Replay, "");
}

TEST(WorldAnswersTest, ARunLeavesTheQueueOnlyOnAnAnswerForIt) {
    // Sixty-four characters from a to f, so that it passes IsToken and is handed on in the
    // outcome.
    const std::string token(64, 'a');
    struct TCase {
        int Status;
        std::string Body;
        TSubmitOutcome::TKind Kind;
        std::string Reason;
    };
    // A 200 or 201 takes the run even if its body cannot be read. Refusing needs an error object
    // with a code as well as a fitting status: 413 with too_large refuses, 413 with an empty body
    // waits. 429 and 503 wait even with such an object. The codes name_taken and bad_name concern
    // the name, so they have a kind of their own. The reason is the message, or the code where
    // there is no message, as with "damaged".
    const TCase cases[] = {
        {201, R"({"id":1,"duplicate":false,"token":")" + token + R"("})", TSubmitOutcome::Taken,
         ""},
        {200, R"({"id":1,"duplicate":true})", TSubmitOutcome::Taken, ""},
        {201, "not json", TSubmitOutcome::Taken, ""},
        {0, "", TSubmitOutcome::Again, ""},
        {429, R"({"error":{"code":"rate_limited","message":"slow down"}})", TSubmitOutcome::Again,
         ""},
        {503, R"({"error":{"code":"database_unavailable","message":"later"}})",
         TSubmitOutcome::Again, ""},
        {502, "<html>bad gateway</html>", TSubmitOutcome::Again, ""},
        {408, "", TSubmitOutcome::Again, ""},
        {422, R"({"error":{"code":"not_reproduced","message":"the score differs"}})",
         TSubmitOutcome::Refused, "the score differs"},
        {413, R"({"error":{"code":"too_large","message":"over 65600 bytes"}})",
         TSubmitOutcome::Refused, "over 65600 bytes"},
        {422, R"({"error":{"code":"damaged"}})", TSubmitOutcome::Refused, "damaged"},
        // No world server's refusal: a static server, a proxy's page. The run waits.
        {404, "<html>not found</html>", TSubmitOutcome::Again, ""},
        {413, "", TSubmitOutcome::Again, ""},
        {405, R"({"message":"no"})", TSubmitOutcome::Again, ""},
        {401, R"({"error":{"code":"unknown_token","message":"no player has this token"}})",
         TSubmitOutcome::Refused, "no player has this token"},
        {409, R"({"error":{"code":"name_taken","message":"the name is taken"}})",
         TSubmitOutcome::NameRefused, "the name is taken"},
        {400, R"({"error":{"code":"bad_name","message":"no markup"}})", TSubmitOutcome::NameRefused,
         "no markup"},
    };
    for (const TCase& c : cases) {
        const TSubmitOutcome outcome = JudgeSubmission(c.Status, c.Body);
        EXPECT_EQ(outcome.Kind, c.Kind) << c.Status << " " << c.Body;
        // For a run that waits, the reason stays empty even when the body had a message, as with
        // "slow down".
        EXPECT_EQ(outcome.Reason, c.Reason) << c.Status << " " << c.Body;
    }
    // These two lines count on the first two cases staying in their places; a new case belongs
    // after them.
    EXPECT_EQ(JudgeSubmission(201, cases[0].Body).Token, token);
    EXPECT_TRUE(JudgeSubmission(200, cases[1].Body).Duplicate);
}

TEST(WorldAnswersTest, OnlyATokenAsTheServerMakesItIsKept) {
    EXPECT_TRUE(IsToken(std::string(64, 'f')));
    EXPECT_FALSE(IsToken(std::string(63, 'f')));
    // This text is 64 characters long with its line break, so checking the length alone would let
    // it through.
    EXPECT_FALSE(IsToken(std::string(63, 'f') + "\n"));
    EXPECT_FALSE(IsToken(std::string(64, 'g')));
    // The raw string holds JSON escapes, which decode to a real line break inside the token. The
    // run still counts as taken, and only the token is dropped, so a bad token does not cause the
    // run to be sent again.
    const auto outcome = JudgeSubmission(201, R"({"token":"abc\r\nX-Evil: 1"})");
    EXPECT_EQ(outcome.Kind, TSubmitOutcome::Taken);
    EXPECT_EQ(outcome.Token, "");
}

TEST(WorldAnswersTest, ReadsASeed) {
    EXPECT_EQ(ReadSeed(R"({"seed":1799000000})"), 1799000000);
    // A seed written as a string is refused rather than converted, and a missing one gives no
    // value instead of zero.
    EXPECT_FALSE(ReadSeed(R"({"seed":"1"})"));
    EXPECT_FALSE(ReadSeed("{}"));
}

} // namespace
} // namespace vostral::online
