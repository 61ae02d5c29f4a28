/*
 * Turns the body of a server's answer into rows, an outcome, a message or a seed, and keeps no
 * state between calls. Each reader parses the JSON for itself and looks fields up by name, and a
 * null pointer stands for a field that does not read as the type asked for. ReadWorldTable passes
 * the listed rows and the player's own through ReadRow, so both obey the same checks.
 * JudgeSubmission goes by the status first and turns to the body only for what the status cannot
 * tell.
 */
#include "WorldAnswers.h"

#include "Json.h"

#include <algorithm>
#include <cmath>

namespace vostral::online {

namespace {

// A whole number that fits, or none.
std::optional<std::int64_t> Integer(const TJson& value) {
    const double* number = value.Number();
    // Up to 9.0e15 a double holds each whole number exactly (that ends at 2^53, about 9.007e15),
    // so the cast below loses nothing. 12.0 gives 12; 12.5 gives none.
    if (number == nullptr || !std::isfinite(*number) || std::floor(*number) != *number ||
        std::fabs(*number) > 9.0e15)
        return std::nullopt;
    return static_cast<std::int64_t>(*number);
}

std::optional<TWorldRow> ReadRow(const TJson& row) {
    const auto place = Integer(row["place"]);
    const auto id = Integer(row["id"]);
    const auto score = Integer(row["score"]);
    const auto seconds = Integer(row["time"]);
    const auto stage = Integer(row["stage"]);
    const std::string* name = row["name"].String();
    const std::string* date = row["date"].String();
    const bool* offline = row["offline"].Bool();
    const std::string* replay = row["replay"].String();
    // One missing field fails the row, and with it ReadWorldTable's whole table. The stage is
    // checked while still 64 bits wide, before it is narrowed to int.
    if (!place || !id || !score || !seconds || !stage || name == nullptr || date == nullptr ||
        offline == nullptr || *stage < 0 || *stage > 1000)
        return std::nullopt;
    TWorldRow read;
    read.Place = *place;
    read.Id = *id;
    read.Name = *name;
    read.Score = *score;
    read.Seconds = *seconds;
    read.Stage = static_cast<int>(*stage);
    read.Date = *date;
    read.Offline = *offline;
    // A replay that is absent or no replay path costs the row only its link: Replay stays empty
    // and the row is kept.
    if (replay != nullptr && IsReplayPath(*replay)) read.Replay = *replay;
    return read;
}

} // namespace

std::optional<TWorldTable> ReadWorldTable(TWorldTableKind kind, std::string_view body) {
    const std::optional<TJson> answer = ParseJson(body);
    if (!answer) return std::nullopt;
    const TJson::TArray* rows = (*answer)["rows"].Array();
    if (rows == nullptr) return std::nullopt;
    TWorldTable table;
    table.Kind = kind;
    for (const TJson& row : *rows) {
        std::optional<TWorldRow> read = ReadRow(row);
        if (!read) return std::nullopt;
        table.Rows.push_back(std::move(*read));
    }
    const TJson& mine = (*answer)["mine"];
    // Null leaves Mine empty; anything else has to read as a row.
    if (!mine.IsNull()) {
        table.Mine = ReadRow(mine);
        if (!table.Mine) return std::nullopt;
    }
    return table;
}

std::string RefusalMessage(std::string_view body) {
    const std::optional<TJson> answer = ParseJson(body);
    if (!answer) return {};
    const std::string* message = (*answer)["error"]["message"].String();
    return message != nullptr ? *message : std::string();
}

TSubmitOutcome JudgeSubmission(int status, std::string_view body) {
    // Kind starts as Again, so an early return that sets nothing keeps the run waiting: status 0,
    // 302 and 503 all end that way.
    TSubmitOutcome outcome;
    if (status == 200 || status == 201) {
        // The server wrote the row (or had it): the run has gone, whatever the body says.
        outcome.Kind = TSubmitOutcome::Taken;
        if (const std::optional<TJson> answer = ParseJson(body)) {
            // A malformed token is dropped, but the outcome stays Taken.
            if (const std::string* token = (*answer)["token"].String(); token && IsToken(*token))
                outcome.Token = *token;
            if (const bool* duplicate = (*answer)["duplicate"].Bool())
                outcome.Duplicate = *duplicate;
        }
        return outcome;
    }
    // Busy, limited, timed out or down: the run itself is not at fault.
    if (status < 400 || status == 408 || status == 429 || status >= 500) return outcome;
    // A refusal is the server's only when it says why, as it always does: anything else (a
    // proxy's page, an address that is no world server) leaves the run waiting.
    const std::optional<TJson> answer = ParseJson(body);
    const std::string* code = answer ? (*answer)["error"]["code"].String() : nullptr;
    if (code == nullptr) return outcome;
    outcome.Reason = RefusalMessage(body);
    // The code stands in when the message is missing or empty.
    if (outcome.Reason.empty()) outcome.Reason = *code;
    const bool nameAtFault = *code == "bad_name" || *code == "name_taken";
    outcome.Kind = nameAtFault ? TSubmitOutcome::NameRefused : TSubmitOutcome::Refused;
    return outcome;
}

bool IsToken(std::string_view token) {
    return token.size() == 64 && std::all_of(token.begin(), token.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
           });
}

std::optional<std::int64_t> ReadSeed(std::string_view body) {
    const std::optional<TJson> answer = ParseJson(body);
    if (!answer) return std::nullopt;
    return Integer((*answer)["seed"]);
}

} // namespace vostral::online
