// What a match on one screen says in words, in the player's language: who plays each side,
// and the line under both boards (paused, who won and each player's figures, the rematch).
#pragma once

#include "Match.h"
#include "Messages.h"
#include "Render.h"
#include "VersusPlan.h"

#include <string>

namespace vostral::frame {

// The name of a side: the players by their number, or "you" and the computer with its level.
inline std::string VersusSideName(int player, int opponent, const TTranslator& translator) {
    if (!AgainstComputer(opponent))
        return translator.Translate(player == 0 ? text::VersusPlayerOne : text::VersusPlayerTwo);
    if (player == 0) return translator.Translate(text::VersusYou);
    return FormatText(translator.Translate(text::VersusComputer), {std::to_string(opponent)});
}

// The name on a side's panel: the computer's level on a line of its own.
inline std::string VersusPanelName(int player, int opponent, const TTranslator& translator) {
    if (!AgainstComputer(opponent) || player == 0)
        return VersusSideName(player, opponent, translator);
    return FormatText(translator.Translate(text::VersusComputerPanel), {std::to_string(opponent)});
}

// One player's figures, as the end of a match tells them.
inline std::string VersusFiguresLine(int player, int opponent, const TMatchFigures& figures,
                                     const TTranslator& translator) {
    const auto number = [](std::int32_t value) { return std::to_string(value); };
    return FormatText(translator.Translate(text::VersusFigures),
                      {VersusSideName(player, opponent, translator), number(figures.Chains),
                       number(figures.LongestChain), number(figures.Sent),
                       number(figures.Cancelled), number(figures.Received),
                       number(figures.PiecesPerMinute())});
}

// The line under both boards: empty while the match runs; paused; or its end, the figures of
// both players and how to play again, one line each.
inline std::string VersusStatusText(const TMatchView& view, int opponent,
                                    const TTranslator& translator) {
    if (view.Result == TMatchResult::Playing)
        return view.Paused ? translator.Translate(text::VersusPaused) : std::string();
    std::string lines;
    switch (view.Result) {
    case TMatchResult::FirstWon:
    case TMatchResult::SecondWon:
        lines = FormatText(
            translator.Translate(text::VersusWon),
            {VersusSideName(view.Result == TMatchResult::FirstWon ? 0 : 1, opponent, translator)});
        break;
    case TMatchResult::Draw:
        lines = translator.Translate(text::VersusDraw);
        break;
    case TMatchResult::Stopped:
        lines = translator.Translate(text::VersusStopped);
        break;
    case TMatchResult::NotStarted:
    case TMatchResult::Playing:
        return {};
    }
    for (int player = 0; player < TMatch::Players; ++player)
        lines += "\n" + VersusFiguresLine(player, opponent,
                                          view.Sides[static_cast<std::size_t>(player)].Figures,
                                          translator);
    return lines + "\n" + translator.Translate(text::VersusRematch);
}

} // namespace vostral::frame
