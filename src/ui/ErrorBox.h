// Errors the player meets: those that keep the game from starting (a piece picture or settings
// that cannot be read) and those met while it runs or closes, shown in a critical message box
// and on standard error.
#pragma once

#include "SourceText.h"

#include <string_view>

namespace vostral {

void ShowStartupError(std::string_view message);

// An error the player meets while the game runs or closes: what could not be done, from the
// texts, and why, as the system says it. Shown in a critical message box in the player's
// language, and on standard error in English, as the system's own reasons mostly are; the game
// goes on.
void ShowError(const TSourceText& what, std::string_view why);
// The same with a sentence from the texts after the reason, in the box alone: what the error
// means for the player.
void ShowError(const TSourceText& what, std::string_view why, const TSourceText& after);

// The same on standard error alone, for a program that is ending and opens no box.
void ReportError(const TSourceText& what, std::string_view why);

} // namespace vostral
