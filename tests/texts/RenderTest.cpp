// The game's messages rendered in Japanese, character for character as the game has always
// shown them, and in English.
#include "Render.h"
#include "Catalogues.h"
#include "DefaultRecord.h"
#include "Ranking.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace vostral {
namespace {

// Arguments go in without the result being scanned again: in the last case the first argument is
// itself "%2", and a second pass would turn "%2 b" into "b b".
TEST(FormatTextTest, PutsEachArgumentInItsPlace) {
    EXPECT_EQ(FormatText("%2 and %1", {"a", "b"}), "b and a");
    EXPECT_EQ(FormatText("%1%1", {"x"}), "xx");
    // A placeholder without an argument, a lone % and one at the end stay as written.
    EXPECT_EQ(FormatText("%3 100% %", {"a"}), "%3 100% %");
    // An argument is never read as a pattern.
    EXPECT_EQ(FormatText("%1 %2", {"%2", "b"}), "%2 b");
}

// One message, the language to show it in, and both parts expected of it. An empty Text is
// compared as well, so a message that is all caption must really leave its text empty.
struct TRenderCase {
    TMessage Message;
    TLanguage Language;
    const char* Caption;
    const char* Text;
};

class RenderTest : public ::testing::TestWithParam<TRenderCase> {};

TEST_P(RenderTest, RendersTheMessage) {
    const TRenderedMessage shown =
        RenderMessage(GetParam().Message, TranslatorFor(GetParam().Language));
    EXPECT_EQ(shown.Caption, GetParam().Caption);
    EXPECT_EQ(shown.Text, GetParam().Text);
}

constexpr auto Ja = TLanguage::Japanese;
constexpr auto En = TLanguage::English;

// Fields not named in a message keep their defaults. The last stage's message is given no number,
// yet its text says 10, so that figure does not come from Number; the place and score messages do
// take theirs from it.
INSTANTIATE_TEST_SUITE_P(
    Messages, RenderTest,
    ::testing::Values(
        TRenderCase{
            {.Id = TMessageId::GameOver, .Number = 1230}, Ja, "ゲームオーバー", "1230 点でした"},
        TRenderCase{{.Id = TMessageId::GameOver, .Number = 1230},
                    En,
                    "Game over",
                    "You scored 1230 points"},
        TRenderCase{{.Id = TMessageId::StageCleared, .Number = 3},
                    Ja,
                    "ステージクリア！",
                    "ステージ 3 をクリアしました。\n次のステージに進みます。"},
        TRenderCase{{.Id = TMessageId::StageCleared, .Number = 3},
                    En,
                    "Stage clear!",
                    "You cleared stage 3.\nOn to the next stage."},
        TRenderCase{{.Id = TMessageId::LastStageCleared},
                    Ja,
                    "ステージクリア！",
                    "ステージ 10 をクリアしました！！"},
        TRenderCase{{.Id = TMessageId::FirstPlace}, Ja, "ハイスコアです！！！", ""},
        TRenderCase{{.Id = TMessageId::FirstPlace}, En, "High score!", ""},
        TRenderCase{{.Id = TMessageId::Place, .Number = 3}, Ja, "3位です！！！", ""},
        TRenderCase{{.Id = TMessageId::Place, .Number = 3}, En, "You placed 3!", ""}));

TEST(TableRenderTest, TheDefaultTableReadsLineByLine) {
    TShiftJisCodec codec;
    // The record holds names as Shift-JIS bytes, so the rows are decoded through the codec before
    // they go into the message. The renderer works on these decoded rows and not on the record.
    const TMessage table{.Id = TMessageId::HiScoreTable,
                         .Mode = 0,
                         .Rows = ReadHiScoreTable(test::DefaultRecord(), 0, codec)};
    const TRenderedMessage shown = RenderMessage(table, TranslatorFor(Ja));
    EXPECT_EQ(shown.Caption, "ハイスコア（通常モード）");
    EXPECT_EQ(shown.Text, test::DefaultNormalTable);
}

// No rows are given, since only the caption is compared: Mode 0 is the normal table and Mode 1 the
// stage table.
TEST(TableRenderTest, TheCaptionNamesTheMode) {
    EXPECT_EQ(RenderMessage({.Id = TMessageId::HiScoreTable, .Mode = 1}, TranslatorFor(Ja)).Caption,
              "ハイスコア（ステージモード）");
    EXPECT_EQ(RenderMessage({.Id = TMessageId::HiScoreTable, .Mode = 1}, TranslatorFor(En)).Caption,
              "High scores (stage mode)");
    EXPECT_EQ(RenderMessage({.Id = TMessageId::HiScoreTable, .Mode = 0}, TranslatorFor(En)).Caption,
              "High scores (normal mode)");
}

// Every English row has its fields in the same columns as the Japanese: separated by the same
// tabs, so the box lines them up in both.
TEST(TableRenderTest, TheEnglishRowsKeepTheColumns) {
    TShiftJisCodec codec;
    const TMessage table{.Id = TMessageId::HiScoreTable,
                         .Rows = ReadHiScoreTable(test::DefaultRecord(), 0, codec)};
    const std::string ja = RenderMessage(table, TranslatorFor(Ja)).Text;
    const std::string en = RenderMessage(table, TranslatorFor(En)).Text;
    // The cut runs one past the newline, so the row's ending is compared too. The first row is
    // checked in full, and the counts below then cover the whole table.
    EXPECT_EQ(en.substr(0, en.find('\n') + 1), "No. 1\t10000 pts\t1000 s\t2000-01-01   None\n");
    const auto count = [](const std::string& text, char c) {
        return std::count(text.begin(), text.end(), c);
    };
    EXPECT_EQ(count(en, '\t'), count(ja, '\t'));
    EXPECT_EQ(count(en, '\n'), count(ja, '\n'));
}

// A first start's made-up rows are named in the language shown wherever later rows pushed
// them; a player who typed "なし" keeps the name typed.
TEST(TableRenderTest, TheMadeUpRowsAreNamedInTheLanguageShown) {
    THiScore record = test::DefaultRecord();
    TShiftJisCodec codec;
    // The best default row has 10000 points, so a run of 20000 takes place 0 and the made-up rows
    // move down by one.
    const int place = PlaceRun(record, 0, 20000, 5);
    WriteRow(record, 0, place, 20000, 45000.0, 5);
    // In Japanese the typed name looks just like a made-up one. Only the English pass can show
    // that the typed row is left alone while the row below it changes to "None".
    codec.EncodeName("なし", record.Name[0][static_cast<std::size_t>(place)]);
    const TMessage table{.Id = TMessageId::HiScoreTable,
                         .Rows = ReadHiScoreTable(record, 0, codec)};
    for (const auto& [language, madeUp] :
         {std::pair{En, "   None\n"}, std::pair{Ja, "   なし\n"}}) {
        const std::string text = RenderMessage(table, TranslatorFor(language)).Text;
        // The start of the second row. The first check takes everything before it, the new row
        // with its newline; the second takes the made-up row up to and including its own newline.
        const std::size_t first = text.find('\n') + 1;
        EXPECT_TRUE(text.substr(0, first).ends_with("   なし\n")) << text;
        EXPECT_TRUE(text.substr(first, text.find('\n', first) + 1 - first).ends_with(madeUp))
            << text;
    }
    // The record keeps the made-up rows' bytes as they are.
    EXPECT_EQ(record.Name[0][1], test::DefaultRecord().Name[0][0]);
}

// Fills the table with the widest values its fields can show and checks that the last row still
// comes out uncut, after nine others just as long.
TEST(TableRenderTest, TheLongestRowIsWhole) {
    THiScore record;
    TShiftJisCodec codec;
    for (std::size_t r = 0; r < 10; ++r) {
        // The lowest 32-bit value is the longest to print, eleven characters with its sign.
        record.Point[0][r] = std::numeric_limits<std::int32_t>::min();
        record.Time[0][r] = std::numeric_limits<std::int32_t>::min();
        // Not a number stands for a date that cannot be shown, which the table prints as dashes.
        record.Date[0][r] = std::numeric_limits<double>::quiet_NaN();
        // Byte B1 is the half-width katakana ｱ in Shift-JIS, one byte for one character. The name
        // fills its field with no terminating zero, so the reader must stop at the field's end.
        record.Name[0][r].fill('\xB1');
    }
    const std::string text =
        RenderMessage({.Id = TMessageId::HiScoreTable, .Rows = ReadHiScoreTable(record, 0, codec)},
                      TranslatorFor(Ja))
            .Text;
    std::string name;
    // Twenty characters, one for each byte of the name field. In UTF-8 each takes three bytes, so
    // the name grows from 20 bytes to 60.
    for (int i = 0; i < 20; ++i)
        name += "ｱ";
    const std::string last = "第10位：\t-2147483648点\t-2147483648秒\t--/--/--   " + name + "\n";
    // Fatal, because the subtraction below is unsigned and would wrap round on a shorter text.
    ASSERT_GE(text.size(), last.size());
    EXPECT_EQ(text.substr(text.size() - last.size()), last);
}

// A table's date reads year/month/day in Japanese as it always has, and in full year-month-day
// in English, whose reader would take 27/01/04 for a day first; the day's table the same.
struct TDateCase {
    // Days since 1899-12-30, with the time of day as the fraction: 46391.4 is 09:36 on 2027-01-04.
    double OleDate;
    TLanguage Language;
    const char* Shown;
};

class TableDateTest : public ::testing::TestWithParam<TDateCase> {};

TEST_P(TableDateTest, ShowsTheDateInTheLanguagesOrder) {
    THiScore record = test::DefaultRecord();
    // Only the date of the first row changes. The row still counts as made-up, so its name follows
    // the language.
    record.Date[0][0] = GetParam().OleDate;
    TShiftJisCodec codec;
    const std::string text =
        RenderMessage({.Id = TMessageId::HiScoreTable, .Rows = ReadHiScoreTable(record, 0, codec)},
                      TranslatorFor(GetParam().Language))
            .Text;
    const std::string first = text.substr(0, text.find('\n'));
    // Either name is accepted, so one body serves both languages. The tab in front pins the start
    // of the date: "2027/01/04" would not pass for "27/01/04".
    EXPECT_TRUE(first.ends_with(std::string("\t") + GetParam().Shown + "   なし") ||
                first.ends_with(std::string("\t") + GetParam().Shown + "   None"))
        << first;
}

// The cases reach both ends of the calendar, years 1 and 9999, and day zero itself. 2958465.9 must
// drop its fraction, since rounding up would leave year 9999. The undated row has as many dashes
// as its language's date has characters, eight or ten.
INSTANTIATE_TEST_SUITE_P(
    Dates, TableDateTest,
    ::testing::Values(TDateCase{46391.4, Ja, "27/01/04"}, TDateCase{46391.4, En, "2027-01-04"},
                      TDateCase{36526.0, Ja, "00/01/01"}, TDateCase{36526.0, En, "2000-01-01"},
                      TDateCase{0.0, En, "1899-12-30"}, TDateCase{-693593.0, En, "0001-01-01"},
                      TDateCase{2958465.9, En, "9999-12-31"},
                      TDateCase{std::numeric_limits<double>::quiet_NaN(), Ja, "--/--/--"},
                      TDateCase{std::numeric_limits<double>::quiet_NaN(), En, "----------"}));

TEST(TableRenderTest, TheDaysTableShowsItsDatesInTheLanguagesOrder) {
    TDailyTable daily;
    // 2027-01-04 is day 20822 since 1970-01-01.
    ASSERT_TRUE(KeepDailyResult(daily, {20822, 340, 61}));
    // The same stored day is rendered twice. Only the order of the date and the units differ
    // between the languages, and the tabs stay where they are.
    const TMessage message{.Id = TMessageId::DailyTable, .Daily = daily};
    EXPECT_EQ(RenderMessage(message, TranslatorFor(Ja)).Text, "27/01/04\t340点\t61秒\n");
    EXPECT_EQ(RenderMessage(message, TranslatorFor(En)).Text, "2027-01-04\t340 pts\t61 s\n");
}

// The row a run has just entered ends with the same mark in both languages, in the normal and
// stage tables as in the day's table (whose rows end with the time); no other row does, and a
// table without a new row marks none.
TEST(TableRenderTest, TheNewRowIsMarkedAlone) {
    TShiftJisCodec codec;
    TDailyTable daily;
    // Three consecutive days with 100, 101 and 102 points, each of which must be accepted as a new
    // row.
    for (const std::int32_t day : {20820, 20821, 20822})
        ASSERT_TRUE(KeepDailyResult(daily, {day, 100 + day % 10, 60}));
    ASSERT_EQ(daily.Count, 3);
    // A table with the number of rows it should render, which also gives the index of its last row
    // below.
    struct TTableCase {
        TMessage Table;
        int Rows = 0;
    };
    const std::array tables{
        TTableCase{{.Id = TMessageId::HiScoreTable,
                    .Rows = ReadHiScoreTable(test::DefaultRecord(), 0, codec)},
                   10},
        TTableCase{{.Id = TMessageId::HiScoreTable,
                    .Mode = 1,
                    .Rows = ReadHiScoreTable(test::DefaultRecord(), 1, codec)},
                   10},
        TTableCase{{.Id = TMessageId::DailyTable, .Daily = daily}, 3},
    };
    for (const TTableCase& shown : tables) {
        for (const TLanguage language : {Ja, En}) {
            // -1 means no new row. The others are the first row, the third and the last; in the
            // day's table of three rows the last two are the same.
            for (const int newRow : {-1, 0, 2, shown.Rows - 1}) {
                // A fresh copy each time, so the shared case stays unmarked for the next round.
                TMessage table = shown.Table;
                table.NewRow = newRow;
                const std::string text = RenderMessage(table, TranslatorFor(language)).Text;
                int row = 0;
                // Walks the text line by line, counting rows on the way. It relies on the newline
                // that ends each row, the last one included, to find where the next begins.
                for (std::size_t start = 0; start < text.size(); ++row) {
                    const std::size_t end = text.find('\n', start);
                    const std::string line = text.substr(start, end - start);
                    // Comparing the two truths checks both ways at once: the new row must have the
                    // mark, and a row that is not new must lack it.
                    EXPECT_EQ(line.ends_with("  ←"), row == newRow) << line;
                    start = end + 1;
                }
                EXPECT_EQ(row, shown.Rows) << text;
            }
        }
    }
}

// Every reason a replay is refused has words of its own in both languages, its numbers in
// their places; no problem says nothing.
TEST(ReplayProblemRenderTest, EveryProblemHasItsOwnWordsInBothLanguages) {
    for (const TLanguage language : {TLanguage::Japanese, TLanguage::English}) {
        const TTranslator& translator = TranslatorFor(language);
        // A default problem has no reason set and renders as nothing, which is why the loop below
        // starts at id 1.
        EXPECT_EQ(RenderReplayProblem({}, translator), "");
        std::set<std::string> said;
        // The ids are walked as plain numbers, so they must run without gaps from 1 to
        // LastReplayProblem. A reason added after it is not covered until that constant moves.
        const auto last = static_cast<int>(LastReplayProblem);
        for (int id = 1; id <= last; ++id) {
            const std::string text = RenderReplayProblem(
                {.Id = static_cast<TReplayProblemId>(id), .First = 120, .Second = 90}, translator);
            EXPECT_NE(text, "") << id;
            // Both numbers are always supplied, so a % left over would be a placeholder that was
            // not filled.
            EXPECT_EQ(text.find('%'), std::string::npos) << text;
            said.insert(text);
        }
        // The set drops duplicates, so it reaches full size only if no two reasons share their
        // words in this language.
        EXPECT_EQ(said.size(), static_cast<std::size_t>(last));
    }
    // The two values differ so that swapping recorded and replayed would show in the text.
    const TReplayProblem score{
        .Id = TReplayProblemId::ScoreNotReproduced, .First = 120, .Second = 90};
    EXPECT_EQ(RenderReplayProblem(score, TranslatorFor(TLanguage::Japanese)),
              "リプレイが記録された得点になりません：記録 120、再生 90");
    EXPECT_EQ(RenderReplayProblem(score, TranslatorFor(TLanguage::English)),
              "the replay does not reproduce its recorded score: recorded 120, replayed 90");
    // Each figure is named with its own two values.
    const std::vector<std::pair<TReplayProblem, std::string>> figures{
        {{.Id = TReplayProblemId::TotalNotReproduced, .First = 300, .Second = 0},
         "the replay does not reproduce its recorded total score: recorded 300, replayed 0"},
        {{.Id = TReplayProblemId::TimeNotReproduced, .First = 61200, .Second = 60900},
         "the replay does not reproduce its recorded play time: recorded 61200 ms, replayed 60900 "
         "ms"},
        {{.Id = TReplayProblemId::StageNotReproduced, .First = 3, .Second = 2},
         "the replay does not reproduce its recorded last stage: recorded 3, replayed 2"},
        {{.Id = TReplayProblemId::OlderVersion, .First = 1},
         "the replay was recorded by an older version of the game, and this version plays it "
         "otherwise"},
    };
    // The figures are printed as given: the time stays in milliseconds, 61200 and not 61.2
    // seconds, and a replayed 0 is still written out. The older version's reason carries a number
    // too, but its text does not show it.
    for (const auto& [problem, english] : figures)
        EXPECT_EQ(RenderReplayProblem(problem, TranslatorFor(TLanguage::English)), english);
}

} // namespace
} // namespace vostral
