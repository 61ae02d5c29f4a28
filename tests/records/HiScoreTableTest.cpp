// The text of a high-score table's message box.
#include "HiScoreTable.h"
#include "DefaultRecord.h"

#include <gtest/gtest.h>

#include <limits>

namespace vostral {
namespace {

TEST(HiScoreTableTest, TheDefaultTableReadsLineByLine) {
    TShiftJisCodec codec;
    EXPECT_EQ(FormatHiScoreTable(test::DefaultRecord(), 0, codec).View(), test::DefaultNormalTable);
}

TEST(HiScoreTableTest, TheTitleNamesTheMode) {
    EXPECT_EQ(HiScoreTableTitle(0), "ハイスコア（通常モード）");
    EXPECT_EQ(HiScoreTableTitle(1), "ハイスコア（ステージモード）");
    EXPECT_EQ(HiScoreTableTitle(-3), "ハイスコア（ステージモード）");
}

TEST(HiScoreTableTest, TheStageTableShowsItsOwnRows) {
    THiScore record;
    ClearHiScore(record);
    record.Point[1][0] = 4321;
    record.Time[1][0] = 654;
    record.Date[1][0] = 45000.75;
    record.Name[1][0] = {'K', 'e', 'l', 'v', 'a', 'n', 'e', '\0', 'x'};
    TShiftJisCodec codec;
    const auto text = FormatHiScoreTable(record, 1, codec);
    EXPECT_EQ(text.View().substr(0, text.View().find('\n') + 1),
              "第1位：\t4321点\t654秒\t23/03/15   Kelvane\n");
    // Any mode but 0 is the stage table; none reads outside the record.
    EXPECT_EQ(FormatHiScoreTable(record, 7, codec).View(), text.View());
}

TEST(HiScoreTableTest, TheLongestRowsFitTheBuffer) {
    THiScore record;
    TShiftJisCodec codec;
    for (std::size_t m = 0; m < 2; ++m) {
        for (std::size_t r = 0; r < 10; ++r) {
            record.Point[m][r] = std::numeric_limits<std::int32_t>::min();
            record.Time[m][r] = std::numeric_limits<std::int32_t>::min();
            record.Date[m][r] = std::numeric_limits<double>::quiet_NaN();
            record.Name[m][r].fill('\xB1'); // twenty half-width katakana, no NUL
        }
    }
    const auto text = FormatHiScoreTable(record, 0, codec);
    std::string name;
    for (int i = 0; i < 20; ++i)
        name += "ｱ";
    const std::string last = "第10位：\t-2147483648点\t-2147483648秒\t--/--/--   " + name + "\n";
    ASSERT_GE(text.View().size(), last.size());
    EXPECT_EQ(text.View().substr(text.View().size() - last.size()), last);
}

} // namespace
} // namespace vostral
