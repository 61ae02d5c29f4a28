// A versus match's replay: both players' records in one file (the format's version 3,
// docs/replay-format.md), each a player's game as it read its host and the obstruction that
// dropped on it, so that each plays back alone to its final board; the file also says how the
// match ended, its rules and what each player sent and cancelled, which no single record holds.
#pragma once

#include "Match.h"
#include "Replay.h"
#include "ReplayPlayer.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>

namespace vostral {

// Records a match's two games from the next start on; large (two recorders' buffers): made
// once, on the heap.
class TMatchRecording {
public:
    // Both players' records start again empty and follow the match from its next command.
    void Begin(TMatch& match);
    // The file of the match as it stands (after its end): 0 if a record is full or out is too
    // small. Detaches the recorders.
    std::size_t WriteFile(TMatch& match, std::span<std::uint8_t> out);
    static constexpr std::size_t MaxFileBytes = 2 * TReplayFormat::MaxFileBytes + 128;

private:
    std::array<TReplayRecorder, TMatch::Players> Recorders;
};

struct TMatchReplayOutcome {
    // None when both records played through to their summaries and the result agrees with
    // them; otherwise why not, and whose record it was (Player; -1 for the file's own header
    // and checksum).
    TReplayProblem Problem;
    int Player = -1;
    TMatchResult Result = TMatchResult::NotStarted;
    TMatchRules Rules;
    std::array<TReplayOutcome, TMatch::Players> Players{};
    std::array<TMatchFigures, TMatch::Players> Figures{};
};

// Whether a file is a match's replay (version 3), to choose the player before anything else.
bool IsMatchReplay(std::span<const std::uint8_t> file);

// A match's file taken apart, for a front end that watches it (a TReplayWatch for each record,
// OpenMatchRecord) or plays it back: the header and the bytes of each record, which lie in the
// file. Checked as far as the header goes (the magic, the version, the checksum, the numbers
// and the records' lengths); each record is checked as it is opened.
struct TMatchReplayParts {
    TReplayProblem Problem;
    TMatchResult Result = TMatchResult::NotStarted;
    TMatchRules Rules;
    std::array<std::int32_t, TMatch::Players> Sent{};
    std::array<std::int32_t, TMatch::Players> Cancelled{};
    std::array<std::span<const std::uint8_t>, TMatch::Players> Records{};
};
TMatchReplayParts SplitMatchReplay(std::span<const std::uint8_t> file);

// Checks the file, plays each record from a first start and compares the ends.
TMatchReplayOutcome PlayMatchReplay(std::span<const std::uint8_t> file);

} // namespace vostral
