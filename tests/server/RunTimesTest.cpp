// When a checked run may have been played: each bound at its edge, for a run on a seed the
// server issued and for one played offline.
#include "RunTimes.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace vostral::server {
namespace {

constexpr std::int64_t Day = 86400;
constexpr std::int64_t Now = 20000 * Day + 12 * 3600; // noon of a UTC day

TCheckedRun RunOf(std::int64_t start, std::int64_t lengthMs, TRunKind kind = TRunKind::Normal) {
    TCheckedRun run;
    run.Kind = kind;
    run.StartSeconds = start;
    run.Day = static_cast<std::int32_t>(start / Day);
    run.LengthMs = lengthMs;
    return run;
}

std::string Code(const TCheckedRun& run, std::int64_t now,
                 std::optional<TIssuedSeed> seed = std::nullopt) {
    TConfig config; // a day's age, 5 s of slack, an hour's grace
    const auto problem = TimesProblem(run, now, seed, config);
    return problem ? problem->Code : "";
}

TEST(RunTimes, EachBoundAtItsEdge) {
    struct TCase {
        const char* What;
        TCheckedRun Run;
        std::optional<TIssuedSeed> Seed;
        const char* Code;
    };
    const TCase cases[] = {
        {"started within the slack ahead", RunOf(Now + 5, 0), {}, ""},
        {"started past the slack ahead", RunOf(Now + 6, 0), {}, "start_in_future"},
        {"started a day ago", RunOf(Now - Day, 60'000), {}, ""},
        {"started a day and a second ago", RunOf(Now - Day - 1, 60'000), {}, "start_too_old"},
        {"a minute played in a minute and five seconds", RunOf(Now - 65, 60'000), {}, ""},
        {"a minute played in less", RunOf(Now - 54, 60'000), {}, "time_does_not_fit"},
        {"a part of a second counts whole", RunOf(Now - 6, 1'001), {}, ""},
        {"and one more", RunOf(Now - 6, 11'001), {}, "time_does_not_fit"},
        {"on a seed issued before the game's length", RunOf(Now - 100, 90'000),
         TIssuedSeed{Now - 100}, ""},
        {"on a seed issued too late for it", RunOf(Now - 100, 90'000), TIssuedSeed{Now - 80},
         "time_does_not_fit"},
        {"on a seed already used", RunOf(Now - 100, 1'000), TIssuedSeed{Now - 100, true},
         "seed_used"},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(Code(c.Run, Now, c.Seed), c.Code) << c.What;
}

TEST(RunTimes, TheDaysGameIsTakenUntilItsGraceRunsOut) {
    const std::int64_t dayStart = 20000 * Day;
    const TCheckedRun late = RunOf(dayStart + Day - 600, 300'000, TRunKind::Daily);
    EXPECT_EQ(Code(late, dayStart + Day + 3600), "");
    EXPECT_EQ(Code(late, dayStart + Day + 3601), "outside_day");
    // An ordinary game has no day to keep to.
    EXPECT_EQ(Code(RunOf(dayStart + Day - 600, 300'000), dayStart + Day + 7200), "");
}

TEST(RunTimes, WritesDaysAndMomentsInUtc) {
    EXPECT_EQ(DayText(0), "1970-01-01");
    EXPECT_EQ(DayText(19723), "2024-01-01");
    EXPECT_EQ(TimeText(1'700'000'000), "2023-11-14T22:13:20Z");
    EXPECT_EQ(TimeText(-1), "1969-12-31T23:59:59Z");
}

} // namespace
} // namespace vostral::server
