// The text of a high-score table's message box.
#include "HiScoreTable.h"

#include <gtest/gtest.h>

#include <limits>

namespace vostral {
namespace {

TEST(HiScoreTableTest, TheDefaultTableReadsLineByLine) {
    THiScore record;
    ClearHiScore(record);
    TShiftJisCodec codec;
    EXPECT_EQ(FormatHiScoreTable(record, 0, codec).View(),
              "第1位：\t10000点\t1000秒\t00/01/01   なし\n"
              "第2位：\t9000点\t2000秒\t00/01/01   なし\n"
              "第3位：\t8000点\t3000秒\t00/01/01   なし\n"
              "第4位：\t7000点\t4000秒\t00/01/01   なし\n"
              "第5位：\t6000点\t5000秒\t00/01/01   なし\n"
              "第6位：\t5000点\t6000秒\t00/01/01   なし\n"
              "第7位：\t4000点\t7000秒\t00/01/01   なし\n"
              "第8位：\t3000点\t8000秒\t00/01/01   なし\n"
              "第9位：\t2000点\t9000秒\t00/01/01   なし\n"
              "第10位：\t1000点\t10000秒\t00/01/01   なし\n");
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
