/*
 * Serves one of two translators, each built once on first use: Japanese passes source texts
 * through, English answers from the .ts text compiled in.
 */
#include "Catalogues.h"

#include "EnglishTs.h"

namespace vostral {

std::string_view TranslationFile(TLanguage language) {
    return language == TLanguage::English ? EnglishTs : std::string_view{};
}

const TTranslator& TranslatorFor(TLanguage language) {
    static const TTranslator japanese;
    static const TCatalogue english(ReadTsEntries(EnglishTs));
    return language == TLanguage::English ? static_cast<const TTranslator&>(english) : japanese;
}

} // namespace vostral
