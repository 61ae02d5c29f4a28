/*
 * Writes days and moments as text, and decides whether a checked run's times are possible.
 * TimesProblem tests in turn the start against the server's clock, the daily deadline, the reuse
 * of an issued seed and the room for the run's length, and returns the first refusal it meets. It
 * reads no clock and keeps no state: the caller passes now, the seed and the limits.
 */
#include "RunTimes.h"

#include "DailyTable.h"

#include <chrono>
#include <cstdio>
#include <string>

namespace vostral::server {

namespace {

TRefusal Refused(std::string code, std::string message) {
    return {422, std::move(code), std::move(message)};
}

// The game's clock in whole seconds, rounded up: a run of 0.4 s still needs a second to pass.
std::int64_t LengthSeconds(const TCheckedRun& run) {
    // 400 ms gives 1399 / 1000 = 1, and an exact 2000 ms stays 2.
    return (run.LengthMs + 999) / 1000;
}

} // namespace

std::string DayText(std::int32_t day) {
    const std::chrono::year_month_day date{std::chrono::sys_days{std::chrono::days{day}}};
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return text;
}

std::string TimeText(std::int64_t unixSeconds) {
    // Division cuts toward zero, so a time before 1970 is shifted first to round down: -1 gives
    // day -1 and second 86399, written 1969-12-31T23:59:59Z.
    const std::int64_t day = unixSeconds >= 0 ? unixSeconds / 86400 : (unixSeconds - 86399) / 86400;
    const std::int64_t second = unixSeconds - day * 86400;
    char text[16];
    std::snprintf(text, sizeof text, "T%02d:%02d:%02dZ", static_cast<int>(second / 3600),
                  static_cast<int>(second / 60 % 60), static_cast<int>(second % 60));
    return DayText(static_cast<std::int32_t>(day)) + text;
}

std::optional<TRefusal> TimesProblem(const TCheckedRun& run, std::int64_t now,
                                     const std::optional<TIssuedSeed>& seed,
                                     const TConfig& config) {
    const std::int64_t slack = config.ClockSlackSeconds;
    if (run.StartSeconds > now + slack)
        return Refused("start_in_future", "the game starts " +
                                              std::to_string(run.StartSeconds - now) +
                                              " s after the server's clock");
    if (run.StartSeconds < now - config.MaxStartAgeSeconds)
        return Refused("start_too_old", "the game started more than " +
                                            std::to_string(config.MaxStartAgeSeconds) +
                                            " s before its submission");
    if (run.Kind == TRunKind::Daily) {
        // The first second after the day: day 0 ends at 86400. Widened before multiplying, since
        // 32 bits would overflow from day 24855 on.
        const std::int64_t dayEnds = (static_cast<std::int64_t>(run.Day) + 1) * 86400;
        if (now > dayEnds + config.DailyGraceSeconds)
            return Refused("outside_day", "the day's game of " + DayText(run.Day) +
                                              " came after its day was over");
    }
    // Without an issued seed this test is passed over, and the run is measured from its own start
    // below.
    if (seed && seed->Used)
        return Refused("seed_used", "the seed this game started on already played a ranked game");
    // Played from its start (or from its seed's issue) to its end, it cannot have been
    // submitted before that much time had passed.
    const std::int64_t from = seed ? seed->IssuedSeconds : run.StartSeconds;
    // With no slack, a seed issued at 1000 and 90500 ms of play (91 s), now must be at least 1091.
    if (from + LengthSeconds(run) > now + slack)
        return Refused("time_does_not_fit",
                       "the game's " + std::to_string(LengthSeconds(run)) +
                           " s of play do not fit in the " + std::to_string(now - from) + " s " +
                           (seed ? "since its seed was issued" : "since it started"));
    return std::nullopt;
}

} // namespace vostral::server
