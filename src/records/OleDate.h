// Dates of the high-score rows in the OLE Automation format that the stored record uses: days
// since 1899-12-30 00:00 local time, the fraction being the time of day. Before that day the
// whole days count down while the fraction still counts forward (-1.25 is 1899-12-29 06:00).
#pragma once

#include <cstdint>
#include <optional>

namespace vostral {

// The local date and time of a moment given as Unix time (seconds since 1970-01-01 UTC and
// the milliseconds within that second).
double OleDateFromUnixTime(std::int64_t seconds, int milliseconds);

// The start of a UTC day (days since 1970-01-01) as an OLE date, for showing it.
double OleDateOfUtcDay(std::int32_t day);

struct TCalendarDate {
    int Year = 0;
    int Month = 0; // 1..12
    int Day = 0;   // 1..31
    bool operator==(const TCalendarDate&) const = default;
};

// The calendar day of an OLE date; none for dates outside the years 1 to 9999 (which only a
// damaged record holds).
std::optional<TCalendarDate> CalendarDateOf(double oleDate);

} // namespace vostral
