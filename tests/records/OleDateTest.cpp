// Dates in the OLE Automation format: made from the clock in local time, read as calendar days.
#include "OleDate.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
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

// The calendar day as yyyy-mm-dd, or "none".
std::string Day(double oleDate) {
    const std::optional<TCalendarDate> date = CalendarDateOf(oleDate);
    if (!date) return "none";
    std::array<char, 16> text{};
    std::snprintf(text.data(), text.size(), "%04d-%02d-%02d", date->Year, date->Month, date->Day);
    return text.data();
}

struct TCalendarDayCase {
    double OleDate;
    const char* Shown;
};

class CalendarDayTest : public ::testing::TestWithParam<TCalendarDayCase> {};

TEST_P(CalendarDayTest, IsTheCalendarDay) {
    EXPECT_EQ(Day(GetParam().OleDate), GetParam().Shown);
}

INSTANTIATE_TEST_SUITE_P(
    Dates, CalendarDayTest,
    ::testing::Values(TCalendarDayCase{36526.0, "2000-01-01"},   // the defaults' date
                      TCalendarDayCase{36526.999, "2000-01-01"}, // late in the evening
                      TCalendarDayCase{25569.0, "1970-01-01"},   // the Unix epoch
                      TCalendarDayCase{0.0, "1899-12-30"},       // the OLE epoch
                      TCalendarDayCase{-0.5, "1899-12-30"},      // its noon, counted backwards
                      TCalendarDayCase{-1.25, "1899-12-29"},     // the day before, 06:00
                      TCalendarDayCase{60.0, "1900-02-28"},      // 1900 was no leap year
                      TCalendarDayCase{61.0, "1900-03-01"},
                      TCalendarDayCase{36585.0, "2000-02-29"}, // 2000 was one
                      TCalendarDayCase{46022.0, "2025-12-31"},
                      TCalendarDayCase{2958465.9, "9999-12-31"}, // 9999-12-31, the last day
                      TCalendarDayCase{-693593.0, "0001-01-01"}, // 0001-01-01, the first
                      TCalendarDayCase{2958466.0, "none"}, TCalendarDayCase{-693594.0, "none"},
                      TCalendarDayCase{1e300, "none"},
                      TCalendarDayCase{std::numeric_limits<double>::quiet_NaN(), "none"},
                      TCalendarDayCase{-std::numeric_limits<double>::infinity(), "none"}));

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
    EXPECT_EQ(Day(date), "2000-01-02");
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
