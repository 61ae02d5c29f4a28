// The language the game speaks: Japanese, the game's own, or English for everyone else.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace vostral {

enum class TLanguage : std::uint8_t { Japanese, English };

// The locale's variables as the C library reads them; an unset one is empty.
struct TLocaleVariables {
    std::string_view Language;   // LANGUAGE, a colon-separated list of preferences
    std::string_view LcAll;      // LC_ALL
    std::string_view LcMessages; // LC_MESSAGES
    std::string_view Lang;       // LANG
};

// The desktop's choice, as gettext makes it: the messages locale is the first set of LC_ALL,
// LC_MESSAGES and LANG; where it is unset, C or POSIX, nothing is chosen and the game speaks
// Japanese. Otherwise LANGUAGE's list, where it is set, or else the locale itself is read in
// order, and its first Japanese or English entry decides; a list of other languages only gets
// English.
TLanguage LanguageFromLocale(const TLocaleVariables& variables);

// The browser's choice: its preferred languages (navigator.languages) joined by colons. The
// first Japanese or English one decides; others only get English; an empty list Japanese.
TLanguage LanguageFromPreferences(std::string_view languages);

// The two-letter code the store and the page's <html lang> use.
std::string_view LanguageCode(TLanguage language);
std::optional<TLanguage> LanguageFromCode(std::string_view code);

} // namespace vostral
