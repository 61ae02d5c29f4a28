// Dates in the OLE Automation format: made from the clock in local time, shown as yy/mm/dd.
#include "OleDate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <optional>
#include <string>

namespace vostral {
namespace {

// Sets the local time zone for one test and puts the old one back.
class TTimeZone {
public:
    explicit TTimeZone(const char* zone) {
        if (const char* old = std::getenv("TZ")) Old = old;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~TTimeZone() {
        if (Old)
            setenv("TZ", Old->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }
    TTimeZone(const TTimeZone&) = delete;
    TTimeZone& operator=(const TTimeZone&) = delete;

private:
    std::optional<std::string> Old;
};

std::string Short(double oleDate) {
    const TShortDate date = FormatShortDate(oleDate);
    return {date.data(), date.size()};
}

struct TShortDateCase {
    double OleDate;
    const char* Shown;
};

class ShortDateTest : public ::testing::TestWithParam<TShortDateCase> {};

TEST_P(ShortDateTest, ShowsTwoDigitYearMonthAndDay) {
    EXPECT_EQ(Short(GetParam().OleDate), GetParam().Shown);
}

INSTANTIATE_TEST_SUITE_P(
    Dates, ShortDateTest,
    ::testing::Values(TShortDateCase{36526.0, "00/01/01"},   // the defaults' date
                      TShortDateCase{36526.999, "00/01/01"}, // late in the evening
                      TShortDateCase{25569.0, "70/01/01"},   // the Unix epoch
                      TShortDateCase{0.0, "99/12/30"},       // the OLE epoch
                      TShortDateCase{-0.5, "99/12/30"},      // its noon, counted backwards
                      TShortDateCase{-1.25, "99/12/29"},     // the day before, 06:00
                      TShortDateCase{60.0, "00/02/28"},      // 1900 was no leap year
                      TShortDateCase{61.0, "00/03/01"},
                      TShortDateCase{36585.0, "00/02/29"}, // 2000 was one
                      TShortDateCase{46022.0, "25/12/31"},
                      TShortDateCase{2958465.9, "99/12/31"}, // 9999-12-31, the last day
                      TShortDateCase{-693593.0, "01/01/01"}, // 0001-01-01, the first
                      TShortDateCase{2958466.0, "--/--/--"}, TShortDateCase{-693594.0, "--/--/--"},
                      TShortDateCase{1e300, "--/--/--"},
                      TShortDateCase{std::numeric_limits<double>::quiet_NaN(), "--/--/--"},
                      TShortDateCase{-std::numeric_limits<double>::infinity(), "--/--/--"}));

TEST(OleDateTest, TheClockGivesDaysAndTheTimeOfDayInLocalTime) {
    const TTimeZone utc("UTC0");
    // 2000-01-01 00:00:00 UTC is 946684800 s of Unix time.
    EXPECT_DOUBLE_EQ(OleDateFromUnixTime(946684800, 0), 36526.0);
    EXPECT_DOUBLE_EQ(OleDateFromUnixTime(946684800 + 6 * 3600, 0), 36526.25);
    EXPECT_DOUBLE_EQ(OleDateFromUnixTime(946684800 + 43200, 500), 36526.5 + 0.5 / 86400);
    EXPECT_DOUBLE_EQ(OleDateFromUnixTime(0, 0), 25569.0);
}

TEST(OleDateTest, LocalTimeDecidesTheDay) {
    const TTimeZone tokyo("JST-9");
    // 2000-01-01 18:00 UTC is already 2000-01-02 03:00 in Tokyo.
    const double date = OleDateFromUnixTime(946684800 + 18 * 3600, 0);
    EXPECT_DOUBLE_EQ(date, 36527.125);
    EXPECT_EQ(Short(date), "00/01/02");
}

TEST(OleDateTest, BeforeDayZeroTheWholeDaysCountDownAndTheTimeStillForward) {
    const TTimeZone utc("UTC0");
    // 1899-12-29 06:00 UTC.
    const std::int64_t seconds = -2209161600LL - 86400 + 6 * 3600;
    EXPECT_DOUBLE_EQ(OleDateFromUnixTime(seconds, 0), -1.25);
}

TEST(OleDateTest, CalendarDayOfADate) {
    EXPECT_EQ(CalendarDateOf(36526.75), (TCalendarDate{2000, 1, 1}));
    EXPECT_EQ(CalendarDateOf(45000.0), (TCalendarDate{2023, 3, 15}));
    EXPECT_FALSE(CalendarDateOf(std::nan("")));
}

} // namespace
} // namespace vostral
