/*
 * Formats the end of a game or match as plain text that can be compared as strings. A match's
 * lines are built from its result name, one replay line for each player and then the figures.
 */
#include "ReplayEnd.h"

#include "SimHost.h"

#include <array>
#include <iomanip>
#include <sstream>

namespace vostral::sim {

std::string ReplayEndLine(const TReplaySummary& end, std::uint64_t hash, bool assisted) {
    std::ostringstream line;
    // The hash comes last because std::hex stays set on the stream and would turn later numbers
    // hexadecimal. Zero fill keeps its width fixed: 255 prints as 00000000000000ff.
    line << "replay score " << end.Score << " total " << end.TotalPoint << " time "
         << end.PlayTimeMs << " stage " << end.Stage << " start " << end.StartStage << " hash "
         << std::hex << std::setw(16) << std::setfill('0') << hash;
    if (assisted) line << " assisted";
    return line.str();
}

std::string GameOverBoxLine(const TMessage& gameOver, const TTranslator& translator) {
    const TRenderedMessage shown = RenderMessage(gameOver, translator);
    std::ostringstream line;
    line << "message ";
    // Caption and text are escaped separately, so the bar between them is written as it stands.
    WriteEscaped(line, shown.Caption);
    line << " | ";
    WriteEscaped(line, BoxText(shown));
    return line.str();
}

std::string_view MatchResultName(TMatchResult result) {
    // Indexed by the enum's value with no range check, so the order must follow TMatchResult.
    static constexpr std::array<std::string_view, 6> names{"not-started", "playing", "first-won",
                                                           "second-won",  "draw",    "stopped"};
    return names[static_cast<std::size_t>(result)];
}

std::string MatchEndLines(TMatchResult result,
                          const std::array<TMatchEndPlayer, TMatch::Players>& players) {
    std::ostringstream lines;
    lines << "match " << MatchResultName(result) << '\n';
    // ReplayEndLine has a stream of its own, so its hexadecimal setting does not reach the figures
    // below.
    for (std::size_t i = 0; i < players.size(); ++i)
        lines << "player " << i << ' ' << ReplayEndLine(players[i].End, players[i].Hash) << '\n';
    for (std::size_t i = 0; i < players.size(); ++i) {
        const TMatchFigures& figures = players[i].Figures;
        lines << "figures " << i << " chains " << figures.Chains << " longest "
              << figures.LongestChain << " sent " << figures.Sent << " cancelled "
              << figures.Cancelled << " received " << figures.Received << " pieces "
              << figures.PiecesPlaced << " a-minute " << figures.PiecesPerMinute() << '\n';
    }
    return lines.str();
}

} // namespace vostral::sim
