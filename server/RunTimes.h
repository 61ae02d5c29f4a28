// When a checked run may have been played. The engine seeds an ordinary game with the wall
// clock's whole seconds when its board is made, and the replay keeps that reading: the run's
// start. A ranked run's seed is a second the server issued (POST /seed gives the server's own
// clock reading), so a run whose start is such a second, issued to its player and not used
// before, was started no earlier than the seed's issue; its game's clock must then fit between
// the issue and the submission. A run on any other start was played offline: it is checked for
// the same bounds against its own start and shown as played offline.
#pragma once

#include "Config.h"
#include "ReplayCheck.h"

#include <cstdint>
#include <optional>
#include <string>

namespace vostral::server {

// The issue of the seed the run started on, when the server issued one to its player.
struct TIssuedSeed {
    std::int64_t IssuedSeconds = 0;
    bool Used = false;
};

// A UTC day (days since 1970-01-01) as YYYY-MM-DD.
std::string DayText(std::int32_t day);

// A moment of Unix time as YYYY-MM-DDTHH:MM:SSZ.
std::string TimeText(std::int64_t unixSeconds);

// Why the run's times cannot be, or none. now is the server's clock at the submission.
std::optional<TRefusal> TimesProblem(const TCheckedRun& run, std::int64_t now,
                                     const std::optional<TIssuedSeed>& seed, const TConfig& config);

} // namespace vostral::server
