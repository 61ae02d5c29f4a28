// The tables' tops kept hot: a page among the kept rows is cut from them while they are young;
// one reader at a time reads them again, the others served meanwhile; a run taken drops them,
// even one taken while they were being read.
#include "HotTables.h"

#include <gtest/gtest.h>

#include <string>

namespace vostral::server {
namespace {

using namespace std::chrono_literals;
constexpr std::int32_t Day = 20'000;
constexpr auto Normal = TRunKind::Normal;
constexpr auto Daily = TRunKind::Daily;

TTableTop Top(int count, bool whole) {
    TTableTop top;
    for (int i = 0; i < count; ++i)
        top.Rows.push_back("r" + std::to_string(i));
    top.Whole = whole;
    return top;
}

TEST(HotTables, PagesAreCutFromTheTopWhileItIsYoung) {
    THotTables hot(1s);
    const auto t0 = THotTables::TClock::now();
    const auto first = hot.Look(Normal, Day, 0, 2, t0);
    ASSERT_TRUE(first.Refresh);
    // While the first reader reads the top, the others read their pages themselves.
    const auto meanwhile = hot.Look(Normal, Day, 0, 2, t0);
    EXPECT_FALSE(meanwhile.Refresh);
    EXPECT_FALSE(meanwhile.Rows);
    hot.Keep(Normal, Day, Top(5, false), first.DropsBefore, t0);
    struct TCase {
        int Offset, Limit;
        std::optional<std::string> Rows;
    };
    for (const TCase& c : {TCase{0, 2, "r0,r1"}, TCase{3, 2, "r3,r4"}, TCase{4, 2, std::nullopt},
                           TCase{THotTables::Depth, 1, std::nullopt}}) {
        const auto look = hot.Look(Normal, Day, c.Offset, c.Limit, t0 + 999ms);
        EXPECT_EQ(look.Rows, c.Rows) << c.Offset << "+" << c.Limit;
        EXPECT_FALSE(look.Refresh);
    }
    // The normal table's top is no day's: the stage table and today's table are apart.
    EXPECT_EQ(hot.Look(Normal, Day + 1, 0, 1, t0).Rows, "r0");
    EXPECT_TRUE(hot.Look(TRunKind::Stage, Day, 0, 1, t0).Refresh);
    EXPECT_TRUE(hot.Look(Daily, Day, 0, 1, t0).Refresh);
}

TEST(HotTables, AWholeTableServesEveryPageEvenPastItsEnd) {
    THotTables hot(1s);
    const auto t0 = THotTables::TClock::now();
    hot.Keep(Daily, Day, Top(3, true), hot.Look(Daily, Day, 0, 20, t0).DropsBefore, t0);
    EXPECT_EQ(hot.Look(Daily, Day, 0, 20, t0).Rows, "r0,r1,r2");
    EXPECT_EQ(hot.Look(Daily, Day, 50, 20, t0).Rows, "");
}

TEST(HotTables, AnOldTopIsReadAgainByOneReaderAndServedToTheOthers) {
    THotTables hot(1s);
    const auto t0 = THotTables::TClock::now();
    hot.Keep(Normal, Day, Top(3, true), hot.Look(Normal, Day, 0, 1, t0).DropsBefore, t0);
    const auto old = hot.Look(Normal, Day, 0, 1, t0 + 1s);
    ASSERT_TRUE(old.Refresh);
    EXPECT_EQ(hot.Look(Normal, Day, 0, 1, t0 + 1s).Rows, "r0");
    TTableTop next = Top(3, true);
    next.Rows[0] = "new";
    hot.Keep(Normal, Day, next, old.DropsBefore, t0 + 1s);
    EXPECT_EQ(hot.Look(Normal, Day, 0, 1, t0 + 1s).Rows, "new");
    // A reading that failed lets the next reader try again.
    ASSERT_TRUE(hot.Look(Normal, Day, 0, 1, t0 + 3s).Refresh);
    hot.Abandon(Normal, Day);
    EXPECT_TRUE(hot.Look(Normal, Day, 0, 1, t0 + 3s).Refresh);
}

TEST(HotTables, ARunTakenDropsTheTopAndOneReadBeforeItIsNotKept) {
    THotTables hot(1s);
    const auto t0 = THotTables::TClock::now();
    hot.Keep(Normal, Day, Top(3, true), hot.Look(Normal, Day, 0, 1, t0).DropsBefore, t0);
    hot.Drop(Normal, Day);
    const auto after = hot.Look(Normal, Day, 0, 1, t0);
    ASSERT_TRUE(after.Refresh);
    // Another run taken while that reader read: what it brings lacks the run.
    hot.Drop(Normal, Day);
    hot.Keep(Normal, Day, Top(3, true), after.DropsBefore, t0);
    EXPECT_FALSE(hot.Look(Normal, Day, 0, 1, t0).Rows);
}

TEST(HotTables, TheNextDayForgetsTheDayBeforesTable) {
    THotTables hot(1s);
    const auto t0 = THotTables::TClock::now();
    hot.Keep(Daily, Day, Top(1, true), hot.Look(Daily, Day, 0, 1, t0).DropsBefore, t0);
    hot.Keep(Normal, Day, Top(1, true), hot.Look(Normal, Day, 0, 1, t0).DropsBefore, t0);
    hot.Keep(Daily, Day + 1, Top(2, true), hot.Look(Daily, Day + 1, 0, 1, t0).DropsBefore, t0);
    EXPECT_TRUE(hot.Look(Daily, Day, 0, 1, t0).Refresh);
    EXPECT_EQ(hot.Look(Normal, Day, 0, 1, t0).Rows, "r0");
}

} // namespace
} // namespace vostral::server
