// The language the game speaks, from the desktop's locale variables and the browser's list.
#include "Language.h"

#include <gtest/gtest.h>

namespace vostral {
namespace {

struct TLocaleCase {
    TLocaleVariables Variables;
    TLanguage Expected;
};

class LocaleTest : public ::testing::TestWithParam<TLocaleCase> {};

TEST_P(LocaleTest, ChoosesTheLanguage) {
    EXPECT_EQ(LanguageFromLocale(GetParam().Variables), GetParam().Expected);
}

constexpr auto Ja = TLanguage::Japanese;
constexpr auto En = TLanguage::English;

// {LANGUAGE, LC_ALL, LC_MESSAGES, LANG}
INSTANTIATE_TEST_SUITE_P(
    Variables, LocaleTest,
    ::testing::Values(
        TLocaleCase{{"", "", "", ""}, Ja},  // nothing set: a bare service
        TLocaleCase{{"", "", "", "C"}, Ja}, // a bare terminal
        TLocaleCase{{"", "", "", "POSIX"}, Ja}, TLocaleCase{{"", "", "", "C.UTF-8"}, Ja},
        TLocaleCase{{"en", "", "", "C"}, Ja}, // LANGUAGE means nothing in C
        TLocaleCase{{"", "", "", "ja_JP.UTF-8"}, Ja}, TLocaleCase{{"", "", "", "en_GB.UTF-8"}, En},
        TLocaleCase{{"", "", "", "de_DE.UTF-8"}, En},                 // every other language
        TLocaleCase{{"", "", "", "jam_JM"}, En},                      // Jamaican is not Japanese
        TLocaleCase{{"", "", "ja_JP.UTF-8", "en_US.UTF-8"}, Ja},      // LC_MESSAGES before LANG
        TLocaleCase{{"", "en_US.UTF-8", "ja_JP.UTF-8", "ja_JP"}, En}, // LC_ALL before both
        TLocaleCase{{"", "C", "ja_JP.UTF-8", "ja_JP"}, Ja},           // LC_ALL=C: no language
        TLocaleCase{{"ja:en", "", "", "en_US.UTF-8"}, Ja},            // LANGUAGE before the locale
        TLocaleCase{{"fr:ja", "", "", "fr_FR.UTF-8"}, Ja},            // its first language we have
        TLocaleCase{{"fr:de", "", "", "ja_JP.UTF-8"}, En},            // none we have: English
        TLocaleCase{{"en_GB:ja", "", "", "ja_JP.UTF-8"}, En},
        TLocaleCase{{":", "", "", "ja_JP.UTF-8"}, Ja}, // an empty list says nothing
        TLocaleCase{{"", "", "", "ja_JP@euro"}, Ja},
        TLocaleCase{{"", "", "", "JA_JP.UTF-8"}, Ja}, // a tag's case means nothing
        TLocaleCase{{"FR:Ja", "", "", "en_US.UTF-8"}, Ja}));

struct TPreferenceCase {
    const char* Languages;
    TLanguage Expected;
};

class BrowserLanguageTest : public ::testing::TestWithParam<TPreferenceCase> {};

TEST_P(BrowserLanguageTest, ChoosesTheLanguage) {
    EXPECT_EQ(LanguageFromPreferences(GetParam().Languages), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, BrowserLanguageTest,
    ::testing::Values(TPreferenceCase{"", Ja}, TPreferenceCase{"ja", Ja},
                      TPreferenceCase{"ja-JP:en-US", Ja}, TPreferenceCase{"en-US:ja", En},
                      TPreferenceCase{"fr-FR:ja", Ja}, TPreferenceCase{"fr-FR:de", En},
                      TPreferenceCase{"zh-CN", En},
                      // A tag's case means nothing.
                      TPreferenceCase{"JA", Ja}, TPreferenceCase{"EN-us:ja", En},
                      TPreferenceCase{"fr:Ja-jp", Ja}));

TEST(LanguageCodeTest, CodesGoBothWaysAndAnUnknownOneIsNone) {
    for (const TLanguage language : {Ja, En})
        EXPECT_EQ(LanguageFromCode(LanguageCode(language)), language);
    EXPECT_EQ(LanguageFromCode("fr"), std::nullopt);
    EXPECT_EQ(LanguageFromCode(""), std::nullopt);
}

} // namespace
} // namespace vostral
