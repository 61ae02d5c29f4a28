// The rows of a high-score table as its message box shows them.
#include "HiScoreTable.h"
#include "DefaultRecord.h"

#include <gtest/gtest.h>

#include <limits>

namespace vostral {
namespace {

TEST(HiScoreTableTest, TheStageTableShowsItsOwnRows) {
    THiScore record;
    ClearHiScore(record);
    record.Point[1][0] = 4321;
    record.Time[1][0] = 654;
    // Day 45000 is 2023-03-15 and .75 is 18:00; the row keeps the day and drops the time.
    record.Date[1][0] = 45000.75;
    // The x behind the NUL must not show up in NameView, which ends at the NUL.
    record.Name[1][0] = {'K', 'e', 'l', 'v', 'a', 'n', 'e', '\0', 'x'};
    TShiftJisCodec codec;
    const THiScoreTableRows rows = ReadHiScoreTable(record, 1, codec);
    EXPECT_EQ(rows[0].Point, 4321);
    EXPECT_EQ(rows[0].Seconds, 654);
    EXPECT_EQ(rows[0].Date, (TCalendarDate{2023, 3, 15}));
    EXPECT_EQ(rows[0].NameView(), "Kelvane");
    // Any mode but 0 is the stage table; none reads outside the record.
    const THiScoreTableRows again = ReadHiScoreTable(record, 7, codec);
    EXPECT_EQ(again[0].NameView(), "Kelvane");
    // Compared with the record itself, so the check does not depend on which score ClearHiScore
    // leaves there.
    EXPECT_EQ(ReadHiScoreTable(record, 0, codec)[0].Point, record.Point[0][0]);
}

TEST(HiScoreTableTest, TheLongestRowsFitTheirFields) {
    THiScore record;
    TShiftJisCodec codec;
    for (std::size_t m = 0; m < 2; ++m) {
        for (std::size_t r = 0; r < 10; ++r) {
            // In decimal the minimum takes 11 characters, -2147483648, the most a 32-bit value can
            // need.
            record.Point[m][r] = std::numeric_limits<std::int32_t>::min();
            record.Time[m][r] = std::numeric_limits<std::int32_t>::min();
            record.Date[m][r] = std::numeric_limits<double>::quiet_NaN();
            record.Name[m][r].fill('\xB1'); // twenty half-width katakana, no NUL
        }
    }
    const THiScoreTableRows rows = ReadHiScoreTable(record, 0, codec);
    std::string name;
    // Each stored byte becomes three in UTF-8, so the 20-byte field needs room for 60.
    for (int i = 0; i < 20; ++i)
        name += "ｱ";
    EXPECT_EQ(rows[9].NameView(), name);
    // NaN names no calendar day, so the row carries an empty date.
    EXPECT_EQ(rows[9].Date, std::nullopt);
    EXPECT_EQ(rows[9].Point, std::numeric_limits<std::int32_t>::min());
}

} // namespace
} // namespace vostral
