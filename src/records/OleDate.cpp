#include "OleDate.h"

#include <cmath>
#include <ctime>

namespace vostral {

namespace {

constexpr std::int64_t SecondsPerDay = 86400;
// Day 0 of the OLE calendar, 1899-12-30, counted from 1970-01-01.
constexpr std::int64_t OleEpochInUnixDays = -25569;
// 0001-01-01 and 9999-12-31 as OLE day numbers.
constexpr double FirstDay = -693593.0;
constexpr double LastDay = 2958465.0;

// Days from 1970-01-01 to a day of the proleptic Gregorian calendar, and back (the civil
// calendar algorithms of Howard Hinnant).
std::int64_t DaysFromCivil(std::int64_t year, int month, int day) {
    // Years are counted from March, which puts the leap day at the very end; January and February
    // belong to the year before.
    year -= month <= 2 ? 1 : 0;
    // Division truncates toward zero, so negative years are shifted first to round down: year -1
    // falls in era -1, not 0.
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const std::int64_t yearOfEra = year - era * 400;
    // March is month 0 here, and (153 * month + 2) / 5 gives the days before a month: 31 for
    // April.
    const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

TCalendarDate CivilFromDays(std::int64_t days) {
    days += 719468;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const std::int64_t dayOfEra = days - era * 146097;
    // Taking out the leap days first leaves years of 365 days; the last term keeps the era's final
    // day, 146096, in year 399 instead of 400.
    const std::int64_t yearOfEra =
        (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
    const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
    const std::int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;
    const auto day = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
    const auto month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
    const std::int64_t year = yearOfEra + era * 400 + (month <= 2 ? 1 : 0);
    return {static_cast<int>(year), month, day};
}

} // namespace

double OleDateFromUnixTime(std::int64_t seconds, int milliseconds) {
    std::int64_t days = 0;
    std::int64_t secondOfDay = 0;
    const auto time = static_cast<std::time_t>(seconds);
    std::tm local{};
    if (localtime_r(&time, &local)) {
        days = DaysFromCivil(std::int64_t{local.tm_year} + 1900, local.tm_mon + 1, local.tm_mday);
        secondOfDay = local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
    } else {
        // Beyond what the C library can convert: count in UTC.
        days = seconds / SecondsPerDay - (seconds % SecondsPerDay < 0 ? 1 : 0);
        // The day was rounded down, so this is never negative: second -1 gives day -1 and second
        // 86399.
        secondOfDay = seconds - days * SecondsPerDay;
    }
    const std::int64_t oleDay = days - OleEpochInUnixDays;
    const double fraction =
        static_cast<double>(secondOfDay * 1000 + milliseconds) / (SecondsPerDay * 1000.0);
    // Before day 0 the fraction is subtracted so that its size still tells the time: day -2 at
    // 18:00 becomes -2.75.
    return oleDay >= 0 ? static_cast<double>(oleDay) + fraction
                       : static_cast<double>(oleDay) - fraction;
}

double OleDateOfUtcDay(std::int32_t day) {
    return static_cast<double>(std::int64_t{day} - OleEpochInUnixDays);
}

std::optional<TCalendarDate> CalendarDateOf(double oleDate) {
    // The test is negated so that a NaN fails it too. The extra day at each end leaves room for
    // the time of day: 2958465.75 is still 9999-12-31.
    if (!(oleDate > FirstDay - 1.0 && oleDate < LastDay + 1.0)) return std::nullopt;
    // The whole days, toward zero: the fraction is the time of day on either side of day 0.
    const auto oleDay = static_cast<std::int64_t>(std::trunc(oleDate));
    return CivilFromDays(oleDay + OleEpochInUnixDays);
}

} // namespace vostral
