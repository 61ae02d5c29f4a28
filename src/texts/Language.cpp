/*
 * Chooses between Japanese and English from locale variables or a colon-separated preference list,
 * and maps the two languages to and from their short codes. LanguageFromLocale settles which
 * variable counts and hands its text to LanguageFromPreferences, where the first known entry wins.
 * No stated preference means Japanese, while a preference for other languages only means English.
 */
#include "Language.h"

namespace vostral {

namespace {

// "ja", "ja_JP.UTF-8", "ja-JP", "en@euro": the language before any territory, codeset or
// modifier.
std::string_view LanguagePart(std::string_view entry) {
    const std::size_t end = entry.find_first_of("_-.@");
    return end == std::string_view::npos ? entry : entry.substr(0, end);
}

// Language tags are matched without regard to case ("JA", "En-GB" are as good as "ja", "en").
bool SameLetters(std::string_view tag, std::string_view lowerCase) {
    // Equal lengths keep the index into lowerCase in range. Only A to Z are folded, by hand, so
    // the result does not depend on the C locale.
    if (tag.size() != lowerCase.size()) return false;
    for (std::size_t i = 0; i < tag.size(); ++i) {
        const char c =
            tag[i] >= 'A' && tag[i] <= 'Z' ? static_cast<char>(tag[i] - 'A' + 'a') : tag[i];
        if (c != lowerCase[i]) return false;
    }
    return true;
}

std::optional<TLanguage> Known(std::string_view entry) {
    const std::string_view language = LanguagePart(entry);
    if (SameLetters(language, "ja")) return TLanguage::Japanese;
    if (SameLetters(language, "en")) return TLanguage::English;
    return std::nullopt;
}

// "C.UTF-8" counts too, as the codeset is cut off first.
bool IsNoLanguage(std::string_view locale) {
    const std::string_view language = LanguagePart(locale);
    return language.empty() || language == "C" || language == "POSIX";
}

} // namespace

TLanguage LanguageFromPreferences(std::string_view languages) {
    bool any = false;
    while (!languages.empty()) {
        const std::size_t colon = languages.find(':');
        const std::string_view entry = languages.substr(0, colon);
        languages =
            colon == std::string_view::npos ? std::string_view{} : languages.substr(colon + 1);
        if (entry.empty()) continue;
        // Tells a list of unknown languages from an empty one: "fr:de" gives English, "::" gives
        // Japanese, and "fr:ja" has already returned Japanese.
        any = true;
        if (const auto known = Known(entry)) return *known;
    }
    return any ? TLanguage::English : TLanguage::Japanese;
}

TLanguage LanguageFromLocale(const TLocaleVariables& variables) {
    std::string_view locale = variables.LcAll;
    if (locale.empty()) locale = variables.LcMessages;
    if (locale.empty()) locale = variables.Lang;
    // Comes before the Language list is looked at, so with the locale "C" even a list of "en"
    // gives Japanese.
    if (IsNoLanguage(locale)) return TLanguage::Japanese;
    // A list of nothing but colons is as good as unset, and the locale then serves as a list of
    // one entry.
    const bool listed = variables.Language.find_first_not_of(':') != std::string_view::npos;
    return LanguageFromPreferences(listed ? variables.Language : locale);
}

std::string_view LanguageCode(TLanguage language) {
    return language == TLanguage::English ? "en" : "ja";
}

// Takes only the exact codes LanguageCode gives; "JA" or "en_US" yields nothing here, though a
// preference list accepts them.
std::optional<TLanguage> LanguageFromCode(std::string_view code) {
    if (code == "ja") return TLanguage::Japanese;
    if (code == "en") return TLanguage::English;
    return std::nullopt;
}

} // namespace vostral
