// Texts in the player's language: a translator answers a source text with its translation,
// and the formatter puts arguments into the %1, %2, ... of a pattern as Qt's QString::arg does.
#pragma once

#include "Message.h"
#include "ReplayProblem.h"
#include "SourceText.h"
#include "Statistics.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace vostral {

// The Japanese original: every text as it is written in the sources.
class TTranslator {
public:
    virtual ~TTranslator() = default;
    virtual std::string Translate(const TSourceText& text) const { return text.Source; }
};

// The pattern with each %1 ... %9 replaced by that argument; a % without an argument after it
// stays as it is.
std::string FormatText(std::string_view pattern, std::initializer_list<std::string_view> args);

struct TRenderedMessage {
    std::string Caption; // the box's title bar, or the name dialog's title
    std::string Text;    // the box's text; empty for the name dialog
    std::string Details; // lines under the text, set apart: the run's figures of a game over
};

// What the box says: its text, and its details under it after an empty line.
std::string BoxText(const TRenderedMessage& shown);

TRenderedMessage RenderMessage(const TMessage& message, const TTranslator& translator);

// A table row's name as the tables and the kept replays' list show it: a first start's made-up
// row's in the translator's language, any other as the record holds it.
std::string ShownRowName(const THiScoreTableRow& row, const TTranslator& translator);
// The statistics over all games, as the box under View > Statistics shows them.
TRenderedMessage RenderStatistics(const TStatistics& statistics, const TTranslator& translator);

// Why a replay was refused, as a clause (lower case, no full stop, in English) that follows the
// file's name; empty for no problem.
std::string RenderReplayProblem(const TReplayProblem& problem, const TTranslator& translator);

} // namespace vostral
