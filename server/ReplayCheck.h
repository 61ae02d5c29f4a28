// A submitted replay played again by the engine: what it proves about its run (its table, its
// result, when it started), or why it proves nothing a table could show. No clock and no
// database: the times are checked on their own (RunTimes.h).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <variant>

namespace vostral::server {

enum class TRunKind : std::int16_t { Normal = 0, Stage = 1, Daily = 2 };

struct TCheckedRun {
    TRunKind Kind = TRunKind::Normal;
    std::int32_t Score = 0;        // the game's total points
    std::int32_t TotalTimeMs = 0;  // the time the stage table ranks by
    std::int64_t LengthMs = 0;     // the game's clock from start to end, pauses and all
    std::int32_t Stage = 0;        // the stage it reached
    std::int64_t StartSeconds = 0; // the wall clock when the board was made: the game's seed
    std::int32_t Day = 0;          // the UTC day of the start (the day's game's pairs)
    std::string Name;              // the name given to the local table, if any
};

// A refusal: a code for programs, a sentence for people, and the HTTP status.
struct TRefusal {
    unsigned Status = 422;
    std::string Code;
    std::string Message;
};

std::variant<TCheckedRun, TRefusal> CheckReplay(std::span<const std::uint8_t> file);

} // namespace vostral::server
