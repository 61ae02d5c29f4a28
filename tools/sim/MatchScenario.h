// A versus match driven by scenario lines: two games on one virtual clock, their set-up, keys
// and ticks, and the match's own view printed. A scenario becomes a match's with its "versus"
// line; every line after it goes to the match.
#pragma once

#include "Computer.h"
#include "Match.h"
#include "MatchReplay.h"
#include "Scenario.h"
#include "VirtualClockHost.h"

#include <array>
#include <memory>
#include <ostream>
#include <string>

namespace vostral::sim {

class TMatchScenario {
public:
    TMatchScenario(std::ostream& out, const TMatchRules& rules);

    // Runs one line of the scenario (not blank, no comment); raises TScenarioError for a line
    // it cannot take.
    void Execute(const TCommandLine& line);

    // The rules a "versus" line gives: none, or target points, margin, margin step, rows a
    // turn and delay, each in its unit (points, milliseconds, rows).
    static TMatchRules RulesOf(const TCommandLine& line);

private:
    int Player(std::string_view text) const;
    // Lets ms pass at the front end's beat, ticking the match; with a player and a state,
    // stops right after the tick in which that player's game reaches it.
    void Run(std::int64_t ms, int player = -1, int state = -1);
    void Replay();

    std::ostream& Out;
    TVirtualClockHost Host;
    std::unique_ptr<TMatch> Match; // large: two games
    // The computer players of a "computer" line, each acting at every tick.
    std::array<std::unique_ptr<TComputerPlayer>, TMatch::Players> Computers;
    std::unique_ptr<TMatchRecording> Recording; // from a "record" line on
};

// The line a match's view prints, and each player's: what waits and flies, and the figures.
void WriteMatch(std::ostream& out, const TMatch& match);

// Where a match ended, as --match --record and --replay print it (ReplayEnd.h's lines), as it
// was played and as its replay played back.
std::string MatchEndLines(const TMatch& match);
std::string MatchEndLines(const TMatchReplayOutcome& outcome);

} // namespace vostral::sim
