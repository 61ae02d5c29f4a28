// The window's texts in the player's language: every caption of the menu, the panel and the
// name dialog through Qt's translator, switched at once from the menu.
#include "MainForm.h"

#include "InputBox.h"
#include "Messages.h"
#include "PlanText.h"
#include "QtTexts.h"
#include "VersusView.h"

#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QMenu>

#include <iostream>

namespace vostral {

void TfmMain::ApplyTexts() {
    for (const frame::TMenuEntry& entry : frame::MenuBar) {
        const QString name = PlanText(entry.Name);
        const QString caption = Translated(context::Menu, entry.Caption);
        if (entry.Kind == frame::TMenuEntryKind::Menu) {
            if (auto* menu = findChild<QMenu*>(name)) menu->setTitle(caption);
        } else if (entry.Kind == frame::TMenuEntryKind::Item) {
            if (auto* item = findChild<QAction*>(name)) item->setText(caption);
        }
    }
    if (mnOpenReplay != nullptr)
        mnOpenReplay->setText(Translated(context::Menu, frame::OpenReplayItem.Caption));
    if (mnKeptReplays != nullptr)
        mnKeptReplays->setText(Translated(context::Menu, frame::KeptReplaysItem.Caption));
    if (mnWatch != nullptr) mnWatch->setTitle(Translated(context::Menu, frame::WatchMenuCaption));
    for (std::size_t i = 0; i < frame::WatchMenu.size(); ++i)
        if (mnWatchItems[i] != nullptr)
            mnWatchItems[i]->setText(Translated(context::Menu, frame::WatchMenu[i].Caption));
    ApplyWorldTexts();
    for (const frame::TPanelLabel& label : frame::PanelLabels) {
        if (auto* shown = findChild<QLabel*>(PlanText(label.Name))) {
            shown->setText(Translated(context::Panel, label.Caption));
            shown->adjustSize();
        }
    }
    dlgInput->Caption = Translated(text::NamePrompt);
    dlgInput->OkText = Translated(text::Ok);
    dlgInput->CancelText = Translated(text::Cancel);
    if (mnLanguageGroup != nullptr)
        for (QAction* item : mnLanguageGroup->actions())
            item->setChecked(item->data().toInt() == static_cast<int>(ShownLanguage));
}

void TfmMain::ShowLanguage(TLanguage language) {
    ShownLanguage = language;
    // Loaded once, at the first call in either language. A failed load is not tried again, as the
    // pointer stays set.
    if (English == nullptr) {
        English = new QTranslator(this);
        if (!English->load(QStringLiteral(":/i18n/vostral_en.qm")))
            std::cerr
                << "vostral: the English texts are missing from the program; Japanese is shown\n";
    }
    // Removing first keeps English from being installed twice when it is chosen again. With no
    // translator installed, Translated returns the source text. ApplyTexts must come last, since
    // it reads through whichever translator is installed by then.
    QCoreApplication::removeTranslator(English);
    if (language == TLanguage::English) QCoreApplication::installTranslator(English);
    ApplyTexts();
}

void TfmMain::mnLanguageClick(TLanguage language) {
    Settings.Language = std::string(LanguageCode(language));
    ShowLanguage(language);
    // The notes over the board (a pause's, a stage's) speak the new language at once, and so
    // do a match's boards, panels and line.
    Host.DrawBoard();
    if (VersusOn()) Versus->Mirror();
}

} // namespace vostral
