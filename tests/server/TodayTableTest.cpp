// Today's table kept hot: a page is served while it is young and for its own day, offset and
// limit only, and a run taken meanwhile drops it, even one taken while the page was being read.
#include "TodayTable.h"

#include <gtest/gtest.h>

#include <string>

namespace vostral::server {
namespace {

using namespace std::chrono_literals;
constexpr std::int32_t Day = 20'000;

TEST(TodayTable, ServesAYoungPageOfItsOwnDayOffsetAndLimit) {
    TTodayTable today(1s);
    const auto t0 = TTodayTable::TClock::now();
    EXPECT_FALSE(today.Find(Day, 0, 20, t0));
    today.Keep(Day, 0, 20, "page", today.Drops(), t0);
    EXPECT_EQ(today.Find(Day, 0, 20, t0 + 999ms), "page");
    EXPECT_FALSE(today.Find(Day, 0, 20, t0 + 1s));
    EXPECT_FALSE(today.Find(Day, 20, 20, t0));
    EXPECT_FALSE(today.Find(Day, 0, 10, t0));
    EXPECT_FALSE(today.Find(Day - 1, 0, 20, t0));
    // The next day's first page forgets the day before.
    today.Keep(Day + 1, 0, 20, "tomorrow", today.Drops(), t0);
    EXPECT_FALSE(today.Find(Day, 0, 20, t0));
    EXPECT_EQ(today.Find(Day + 1, 0, 20, t0), "tomorrow");
}

TEST(TodayTable, ARunTakenDropsThePagesAndOneReadBeforeItIsNotKept) {
    TTodayTable today(1s);
    const auto t0 = TTodayTable::TClock::now();
    today.Keep(Day, 0, 20, "page", today.Drops(), t0);
    today.Keep(Day, 20, 20, "second page", today.Drops(), t0);
    today.Drop();
    EXPECT_FALSE(today.Find(Day, 0, 20, t0));
    EXPECT_FALSE(today.Find(Day, 20, 20, t0));
    // A reader started before a run was taken brings the page without it: it is not kept.
    const std::uint64_t before = today.Drops();
    today.Drop();
    today.Keep(Day, 0, 20, "page without the run", before, t0);
    EXPECT_FALSE(today.Find(Day, 0, 20, t0));
}

TEST(TodayTable, KeepsABoundedCountOfPages) {
    TTodayTable today(1s);
    const auto t0 = TTodayTable::TClock::now();
    for (int offset = 0; offset < 1000; ++offset)
        today.Keep(Day, offset, 1, std::to_string(offset), today.Drops(), t0);
    EXPECT_EQ(today.Find(Day, 999, 1, t0), "999");
    int kept = 0;
    for (int offset = 0; offset < 1000; ++offset)
        kept += today.Find(Day, offset, 1, t0).has_value();
    EXPECT_LE(kept, 64);
}

} // namespace
} // namespace vostral::server
