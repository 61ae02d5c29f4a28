// The world tables' server's answers read into what the game shows and does: a table's rows,
// a submission's outcome for the queue of runs waiting, a refusal's reason. An answer that is
// not what the server sends reads as none, never as rows half made.
#pragma once

#include "WorldRequests.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vostral::online {

struct TWorldRow {
    std::int64_t Place = 0;
    std::int64_t Id = 0;
    std::string Name;
    std::int64_t Score = 0;
    std::int64_t Seconds = 0; // the stage table's ranking
    int Stage = 0;
    std::string Date;     // the run's start in UTC, YYYY-MM-DDTHH:MM:SSZ
    bool Offline = false; // played on a seed of its own
    std::string Replay;   // its replay's path, checked by IsReplayPath; empty if it was not one
};

struct TWorldTable {
    TWorldTableKind Kind = TWorldTableKind::Normal;
    std::vector<TWorldRow> Rows;
    std::optional<TWorldRow> Mine; // the player's best row and its place, however far down
};

// The body of GET /table/...; none if it is no table.
std::optional<TWorldTable> ReadWorldTable(TWorldTableKind kind, std::string_view body);

// What becomes of a run waiting to be sent, from the answer to its submission.
struct TSubmitOutcome {
    enum TKind : std::uint8_t {
        Taken,       // 201, or 200 for a duplicate: it leaves the queue
        Refused,     // refused for itself (4xx with a reason): it leaves the queue, the reason told
                     // once
        NameRefused, // a first submission's name refused (bad or taken): the run waits for another
        Again,       // no answer, the server busy or limited, or down: the run waits and goes again
    };
    TKind Kind = Again;
    std::string Token;  // a first submission's new token, when Taken
    std::string Reason; // the server's message, when refused
    bool Duplicate = false;
};

// status 0 is no answer at all (no connection, a broken one).
TSubmitOutcome JudgeSubmission(int status, std::string_view body);

// The refusal's message of an error answer, or empty if it has none.
std::string RefusalMessage(std::string_view body);

// A token as the server gives it: 64 hexadecimal digits. Anything else (a damaged store) is
// never sent, so that it cannot change the request it would travel in.
bool IsToken(std::string_view token);

// The seed of POST /seed's answer.
std::optional<std::int64_t> ReadSeed(std::string_view body);

} // namespace vostral::online
