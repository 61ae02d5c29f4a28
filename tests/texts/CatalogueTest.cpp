// The shipped translation: complete, read as lupdate wrote it, and covering every text of the
// window plan and the messages.
#include "Catalogues.h"
#include "MenuPlan.h"
#include "Messages.h"
#include "PagePlan.h"
#include "PanelPlan.h"

#include <gtest/gtest.h>

#include <set>

namespace vostral {
namespace {

TEST(CatalogueTest, EveryEntryOfTheShippedTranslationIsFinished) {
    const std::vector<TCatalogueEntry> entries = ReadTsEntries(TranslationFile(TLanguage::English));
    // A file that could not be read or parsed would give few entries or none, and the loop below
    // would then pass without checking anything. The floor of more than 50 rules that out.
    ASSERT_GT(entries.size(), 50u);
    for (const TCatalogueEntry& entry : entries) {
        // The flag and the text are checked apart, since an entry can be marked finished and still
        // have nothing in it.
        EXPECT_TRUE(entry.Finished) << entry.Context << ": " << entry.Source;
        EXPECT_FALSE(entry.Translation.empty()) << entry.Context << ": " << entry.Source;
    }
}

TEST(CatalogueTest, TheReaderTakesEntitiesNewLinesAndUnfinishedEntries) {
    // The sample mixes named entities with a hexadecimal and a decimal character reference: &#x41;
    // is A and &#66; is B, so the source ends in "AB". One translation runs over two lines, and
    // the unfinished entries come in both XML forms, an empty pair of tags and a self-closing tag.
    const auto entries = ReadTsEntries(R"(<?xml version="1.0" encoding="utf-8"?>
<TS version="2.1" language="en">
<context>
    <name>A&amp;B</name>
    <message>
        <source>開始(&amp;S) &lt;&quot;x&quot;&gt; &#x41;&#66;</source>
        <translation>&amp;Start
two</translation>
    </message>
    <message>
        <source>中止</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>終了</source>
        <translation type="unfinished"/>
    </message>
</context>
</TS>)");
    // Fatal on a wrong count, because the lines below index the entries directly.
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].Context, "A&B");
    EXPECT_EQ(entries[0].Source, "開始(&S) <\"x\"> AB");
    EXPECT_EQ(entries[0].Translation, "&Start\ntwo");
    EXPECT_TRUE(entries[0].Finished);
    EXPECT_FALSE(entries[1].Finished);
    EXPECT_FALSE(entries[2].Finished);
    // An unfinished entry is not used: the source text stands.
    const TCatalogue catalogue(entries);
    EXPECT_EQ(catalogue.Translate({"A&B", "中止"}), "中止");
    EXPECT_EQ(catalogue.Translate({"A&B", "開始(&S) <\"x\"> AB"}), "&Start\ntwo");
    // Input that is no translation file yields an empty list.
    EXPECT_TRUE(ReadTsEntries("not a translation file").empty());
}

// Every caption of the window plan and every message text has its English.
TEST(CatalogueTest, EveryTextOfThePlanAndTheMessagesIsTranslated) {
    // Keyed by context and source together, so a text translated under one context does not count
    // for the same text under another.
    std::set<std::pair<std::string, std::string>> translated;
    for (const TCatalogueEntry& entry : ReadTsEntries(TranslationFile(TLanguage::English)))
        if (entry.Finished) translated.insert({entry.Context, entry.Source});
    // Reports a missing text without stopping, so one run lists all the gaps.
    const auto expectListed = [&](const char* context, std::string_view source) {
        EXPECT_TRUE(translated.count({context, std::string(source)})) << context << ": " << source;
    };
    for (const frame::TMenuEntry& entry : frame::MenuBar)
        if (entry.Kind != frame::TMenuEntryKind::Separator)
            expectListed(context::Menu, entry.Caption);
    for (const frame::TPanelLabel& label : frame::PanelLabels)
        expectListed(context::Panel, label.Caption);
    for (const web::TTouchButton& button : web::TouchButtons) {
        expectListed(context::Touch, button.Label);
        expectListed(context::Touch, button.Name);
    }
    // This list is kept by hand, unlike the tables walked above: a message text added elsewhere is
    // checked only once it is named here too.
    for (const TSourceText& text : {text::GameOverCaption,
                                    text::GameOverScore,
                                    text::StageClearCaption,
                                    text::StageCleared,
                                    text::LastStageCleared,
                                    text::NormalTableCaption,
                                    text::StageTableCaption,
                                    text::TableRow,
                                    text::AboutCaption,
                                    text::FileNotFound,
                                    text::NotFoundCaption,
                                    text::FirstPlaceTitle,
                                    text::PlaceTitle,
                                    text::NamePrompt,
                                    text::Ok,
                                    text::Cancel,
                                    text::NameTooLong,
                                    text::NameUnkept,
                                    text::GaugeName,
                                    text::DownloadRecords,
                                    text::LoadRecords})
        expectListed(text.Context, text.Source);
}

// English access keys: one per item, and no two items of one menu share a key.
TEST(CatalogueTest, EachEnglishMenuHasDistinctAccessKeys) {
    const TTranslator& english = TranslatorFor(TLanguage::English);
    // One set of used keys per menu depth. The plan is a flat list in which a menu's items follow
    // it one level deeper, so four sets hold depths 0 to 3, and a menu entry may stand no deeper
    // than 2.
    std::vector<std::set<char>> keys(4);
    for (const frame::TMenuEntry& entry : frame::MenuBar) {
        if (entry.Kind == frame::TMenuEntryKind::Separator) continue;
        const std::string caption =
            english.Translate({context::Menu, std::string(entry.Caption).c_str()});
        const std::size_t amp = caption.find('&');
        ASSERT_NE(amp, std::string::npos) << caption;
        const auto depth = static_cast<std::size_t>(entry.Depth);
        // A menu opens a fresh set for its items but leaves its own level alone. A submenu at
        // depth 1 clears depth 2, and the items after it are still compared with those before it
        // at depth 1.
        if (entry.Kind == frame::TMenuEntryKind::Menu) keys[depth + 1].clear();
        // Lower case, so that "&S" and "&s" count as the same key. The cast to unsigned char comes
        // first because std::tolower is undefined for negative values.
        const char key =
            static_cast<char>(std::tolower(static_cast<unsigned char>(caption[amp + 1])));
        EXPECT_TRUE(keys[depth].insert(key).second) << caption;
    }
}

} // namespace
} // namespace vostral
