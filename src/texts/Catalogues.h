// The catalogue of each language, for the programs without Qt: Japanese is the sources' own
// text, English is read from translations/vostral_en.ts, which the program carries.
#pragma once

#include "Catalogue.h"
#include "Language.h"

#include <string_view>

namespace vostral {

// Read on first use and kept for the program's life.
const TTranslator& TranslatorFor(TLanguage language);

// The shipped translation file of a language, as the program carries it; empty for Japanese.
std::string_view TranslationFile(TLanguage language);

} // namespace vostral
