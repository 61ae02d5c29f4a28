// Ranking a finished run: the dialog's title, the row written whatever the dialog's end, the
// record kept at once, the table shown, and the state afterwards.
#include "DefaultRecord.h"
#include "FakeHost.h"
#include "Game.h"
#include "GameProbe.h"
#include "GameView.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace vostral {
namespace {

class HiScoreEntryTest : public ::testing::Test {
protected:
    HiScoreEntryTest() {
        // The rows are dated in local time; UTC keeps the expected dates simple.
        setenv("TZ", "UTC0", 1);
        tzset();
        Game.ChangeRecord([](THiScore& record) { ClearHiScore(record); });
        Host.ClockMs = 946684800LL * 1000 + 43200 * 1000; // 2000-01-01 12:00 UTC
    }

    // A run that ended as the game cycle leaves it for the ranking tick.
    void Finish(int startStage, std::int32_t totalPoint, std::int32_t totalTimeMs) {
        Game.AwaitRanking(startStage, totalPoint, totalTimeMs);
        test::Probe(Game).EntryHiScore();
    }

    std::string NameAt(int m, int r) const {
        return Game.Record().Name[static_cast<std::size_t>(m)][static_cast<std::size_t>(r)].data();
    }

    test::TFakeHost Host;
    TGame Game{Host};
};

struct TEntryCase {
    const char* Title;
    int StartStage;
    std::int32_t Point, TimeMs;
    const char* DialogTitle; // "" when no dialog opens
    int Table, Place;
};

class EntryCaseTest : public HiScoreEntryTest, public ::testing::WithParamInterface<TEntryCase> {};

TEST_P(EntryCaseTest, RanksTheRunOnTheDefaultTables) {
    const auto& c = GetParam();
    Host.NameAnswer = "Kelvane";
    const THiScore before = Game.Record();
    Finish(c.StartStage, c.Point, c.TimeMs);
    if (std::string(c.DialogTitle).empty()) {
        EXPECT_TRUE(Host.NameTitles.empty());
        EXPECT_EQ(Host.HiScoreSaves, 0);
        EXPECT_EQ(Game.Record().Point, before.Point);
        EXPECT_EQ(Game.Record().Time, before.Time);
        EXPECT_EQ(Game.Record().Name, before.Name);
    } else {
        EXPECT_EQ(Host.NameTitles, std::vector<std::string>{c.DialogTitle});
        EXPECT_EQ(Host.HiScoreSaves, 1);
        const auto m = static_cast<std::size_t>(c.Table);
        const auto r = static_cast<std::size_t>(c.Place);
        EXPECT_EQ(Game.Record().Point[m][r], c.Point);
        EXPECT_EQ(Game.Record().Time[m][r], c.TimeMs / 1000);
        EXPECT_EQ(Game.Record().Date[m][r], 36526.5);
        EXPECT_EQ(NameAt(c.Table, c.Place), "Kelvane");
    }
    // The table of the run's mode is shown, and the game rests.
    ASSERT_EQ(Host.Messages.size(), 1u);
    EXPECT_EQ(Host.Messages[0].substr(0, Host.Messages[0].find(" | ")),
              c.StartStage == 0 ? "ハイスコア（通常モード）" : "ハイスコア（ステージモード）");
    EXPECT_EQ(Game.View().State(), 0);
    EXPECT_FALSE(Game.View().Timer().Enabled);
}

INSTANTIATE_TEST_SUITE_P(
    Runs, EntryCaseTest,
    ::testing::Values(
        TEntryCase{"ThousandPointsEnterTenth", 0, 1000, 5000, "10位です！！！", 0, 9},
        TEntryCase{"NineHundredNinetyNineDoNotEnter", 0, 999, 5000, "", 0, 0},
        TEntryCase{"EqualToTheFirstIsTheHighScore", 0, 10000, 1, "ハイスコアです！！！", 0, 0},
        TEntryCase{"ThirdPlace", 0, 8000, 0, "3位です！！！", 0, 2},
        TEntryCase{"TenThousandSecondsEnterTenth", 1, 0, 10000999, "10位です！！！", 1, 9},
        TEntryCase{"TenThousandAndOneSecondsDoNot", 1, 999999, 10001000, "", 1, 0},
        TEntryCase{"ARunFromAnotherStageRecordsNothing", 3, 999999, 0, "", 1, 0}),
    [](const auto& testInfo) { return std::string(testInfo.param.Title); });

TEST_F(HiScoreEntryTest, AnEqualScoreGoesAboveTheOlderRowAndTheTenthFallsOut) {
    Host.NameAnswer = "new";
    Finish(0, 10000, 0);
    EXPECT_EQ(NameAt(0, 0), "new");
    EXPECT_EQ(Game.Record().Point[0][1], 10000);
    EXPECT_EQ(NameAt(0, 1), "\x82\xC8\x82\xB5"); // "なし"
    EXPECT_EQ(Game.Record().Point[0][9], 2000);
}

TEST_F(HiScoreEntryTest, StageModeCountsWholeSeconds) {
    Game.ChangeRecord([](THiScore& record) {
        for (std::size_t r = 0; r < 10; ++r)
            record.Time[1][r] = static_cast<std::int32_t>(5 + r); // 5 .. 14 seconds
    });
    Host.NameAnswer = "quick";
    Finish(1, 0, 10999); // 10 seconds: level with the row of 10 seconds, so above it
    EXPECT_EQ(Host.NameTitles, std::vector<std::string>{"6位です！！！"});
    EXPECT_EQ(Game.Record().Time[1][5], 10);
    EXPECT_EQ(Game.Record().Time[1][6], 10);
    EXPECT_EQ(NameAt(1, 5), "quick");
}

TEST_F(HiScoreEntryTest, ACancelledDialogStillWritesTheRow) {
    // A cancel with no name confirmed in this run of the program gives an empty name.
    Host.NameAnswer = "";
    Finish(0, 5000, 0);
    EXPECT_EQ(Game.Record().Point[0][5], 5000);
    EXPECT_EQ(NameAt(0, 5), "");
    EXPECT_EQ(Host.HiScoreSaves, 1);
}

TEST_F(HiScoreEntryTest, NamesAreStoredAsShiftJisAndShownAsTyped) {
    Host.NameAnswer = "名無しの権兵衛さん、こんにちは"; // 15 characters, 30 bytes
    Finish(0, 20000, 0);
    // Nine two-byte characters fill 18 of the 19 bytes; the tenth is left out whole.
    EXPECT_EQ(std::string(Game.Record().Name[0][0].data()),
              "\x96\xBC\x96\xB3\x82\xB5\x82\xCC\x8C\xA0\x95\xBA\x89\x71\x82\xB3\x82\xF1");
    Host.Messages.clear();
    test::Probe(Game).ShowHiScore(0);
    ASSERT_EQ(Host.Messages.size(), 1u);
    // The table shows the name whole: the record keeps it in full beside the field.
    EXPECT_NE(
        Host.Messages[0].find("第1位：\t20000点\t0秒\t00/01/01   名無しの権兵衛さん、こんにちは\n"),
        std::string::npos);

    Host.NameAnswer = "Ω 😀 한";
    Finish(0, 20000, 0);
    EXPECT_EQ(std::string(Game.Record().Name[0][0].data()), "\x83\xB6 ? ?");
    Host.Messages.clear();
    test::Probe(Game).ShowHiScore(0);
    ASSERT_EQ(Host.Messages.size(), 1u);
    EXPECT_NE(Host.Messages[0].find("第1位：\t20000点\t0秒\t00/01/01   Ω 😀 한\n"),
              std::string::npos);
    EXPECT_NE(Host.Messages[0].find("第2位：\t20000点\t0秒\t00/01/01   名無しの権兵衛さん、"),
              std::string::npos);
}

TEST_F(HiScoreEntryTest, ShowingATableFromTheMenuLeavesTheGameAsItIs) {
    Game.Command(TCommand::Start);
    Host.ClockMs += 100;
    Game.Command(TCommand::Tick);
    const int state = Game.View().State();
    Game.Command(TCommand::HiScore, 1);
    EXPECT_EQ(Game.View().State(), state);
    EXPECT_TRUE(Game.View().Timer().Enabled);
    ASSERT_EQ(Host.Messages.size(), 1u);
    EXPECT_EQ(Host.Messages[0].substr(0, Host.Messages[0].find(" | ")),
              "ハイスコア（ステージモード）");
}

TEST_F(HiScoreEntryTest, TheTableShowsTheRecordLineByLine) {
    test::Probe(Game).ShowHiScore(0);
    ASSERT_EQ(Host.Messages.size(), 1u);
    EXPECT_EQ(Host.Messages[0],
              "ハイスコア（通常モード） | " + std::string(test::DefaultNormalTable));
}

} // namespace
} // namespace vostral
