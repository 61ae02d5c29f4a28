// Where a replayed or recorded game ended, as one line: the simulator's --record and --replay
// print it, and the page's test module returns it, so that equal lines mean equal games
// whichever engine played them.
#pragma once

#include "Match.h"
#include "Message.h"
#include "Render.h"
#include "Replay.h"

#include <cstdint>
#include <string>

namespace vostral::sim {

// "replay score S total T time MS stage N start M hash H", H in 16 hexadecimal digits, and
// " assisted" after it for a game played with an assist on at some moment.
std::string ReplayEndLine(const TReplaySummary& end, std::uint64_t hash, bool assisted = false);

// A game-over box whole, with the run's figures under its score, as a scenario prints it after
// its figures command: "message CAPTION | TEXT", escaped into one line.
std::string GameOverBoxLine(const TMessage& gameOver, const TTranslator& translator);

// Where a match ended, as lines: "match RESULT" (first-won, second-won, draw, stopped), then
// for each player "player P " and its replay line, then for each player "figures P chains C
// longest L sent S cancelled X received R pieces N a-minute M".
struct TMatchEndPlayer {
    TReplaySummary End;
    std::uint64_t Hash = 0;
    TMatchFigures Figures;
};
std::string MatchEndLines(TMatchResult result,
                          const std::array<TMatchEndPlayer, TMatch::Players>& players);
std::string_view MatchResultName(TMatchResult result);

} // namespace vostral::sim
