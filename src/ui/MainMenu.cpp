// The menu of the window and its commands.
#include "MainForm.h"

#include "KeysDialog.h"

#include "About.h"
#include "DocumentLauncher.h"
#include "ErrorBox.h"
#include "HelpPages.h"
#include "MenuPlan.h"
#include "Messages.h"
#include "PlanText.h"
#include "QtTexts.h"
#include "Render.h"
#include "SettingsFile.h"
#include "VirtualKeys.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>

namespace vostral {

namespace {

// The keys a plan's shortcut binds: the keypad's Enter first, so that the menu names the key
// "Enter"; both Enters start a game.
QList<QKeySequence> ShortcutKeys(int virtualKey) {
    switch (virtualKey) {
    case VirtualKey::Return:
        return {QKeySequence(Qt::Key_Enter), QKeySequence(Qt::Key_Return)};
    case VirtualKey::Escape:
        return {QKeySequence(Qt::Key_Escape)};
    case VirtualKey::Space:
        return {QKeySequence(Qt::Key_Space)};
    case VirtualKey::Home:
        return {QKeySequence(Qt::Key_Home)};
    case VirtualKey::End:
        return {QKeySequence(Qt::Key_End)};
    case VirtualKey::Left:
    case VirtualKey::Up:
    case VirtualKey::Right:
    case VirtualKey::Down: // in the same order in both
        return {QKeySequence(Qt::Key_Left + (virtualKey - VirtualKey::Left))};
    default:
        if (virtualKey >= 'A' && virtualKey <= 'Z')
            return {QKeySequence(Qt::Key_A + (virtualKey - 'A'))};
        if (virtualKey >= VirtualKey::F1 &&
            virtualKey <= VirtualKey::F1 + (Qt::Key_F24 - Qt::Key_F1))
            return {QKeySequence(Qt::Key_F1 + (virtualKey - VirtualKey::F1))};
        return {};
    }
}

} // namespace

// The menu bar as the window plan lays it out: every menu, item, access key and shortcut, and
// the command each item sends.
void TfmMain::BuildMenu() {
    QMenuBar& bar = *menuBar();
    // One radio group: the game decides which item is checked, the menu shows it.
    mnStageGroup = new QActionGroup(this);
    mnStageGroup->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    // Another: the window checks the piece set whose sheet it draws from.
    mnPieceGroup = new QActionGroup(this);
    mnPieceGroup->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    std::array<QMenu*, 3> open{}; // the menu open at each depth
    for (const frame::TMenuEntry& entry : frame::MenuBar) {
        const auto depth = static_cast<std::size_t>(entry.Depth);
        if (entry.Kind == frame::TMenuEntryKind::Menu) {
            // Captioned at once, so that the bar has its height before the window is sized.
            const QString caption = Translated(context::Menu, entry.Caption);
            QMenu* menu = depth == 0 ? bar.addMenu(caption) : open[depth - 1]->addMenu(caption);
            menu->setObjectName(PlanText(entry.Name));
            // Queued: Esc gives the menu bar the keys after its menu has gone.
            if (depth == 0)
                connect(menu, &QMenu::aboutToHide, this, &TfmMain::KeysBackFromMenuBar,
                        Qt::QueuedConnection);
            open[depth] = menu;
            continue;
        }
        QMenu& menu = *open[depth - 1];
        if (entry.Kind == frame::TMenuEntryKind::Separator) {
            menu.addSeparator()->setObjectName(PlanText(entry.Name));
            continue;
        }
        QAction* item = menu.addAction(Translated(context::Menu, entry.Caption));
        item->setObjectName(PlanText(entry.Name));
        item->setShortcuts(ShortcutKeys(entry.Shortcut));
        if (entry.Radio) {
            item->setCheckable(true);
            item->setData(entry.Argument);
            const bool pieces = entry.Action == frame::TMenuAction::PieceSet;
            (pieces ? mnPieceGroup : mnStageGroup)->addAction(item);
            if (pieces)
                mnPieceItems[static_cast<std::size_t>(entry.Argument)] = item;
            else
                mnStageItems[static_cast<std::size_t>(entry.Argument)] = item;
        }
        // Checked while its option is on; the window sets the check, as it does the radios'.
        if (frame::IsOptionToggle(entry.Action)) item->setCheckable(true);
        if (entry.Action == frame::TMenuAction::Assist) {
            item->setCheckable(true);
            item->setData(entry.Argument);
            mnAssistItems.push_back(item);
        }
        if (entry.Action == frame::TMenuAction::Language) {
            if (mnLanguageGroup == nullptr) mnLanguageGroup = new QActionGroup(this);
            item->setCheckable(true);
            item->setData(entry.Argument);
            mnLanguageGroup->addAction(item);
        }
        connect(item, &QAction::triggered, this, [this, &entry] { MenuChosen(entry); });
    }
    const auto find = [this](const char* name) {
        return findChild<QAction*>(QString::fromLatin1(name));
    };
    mnStart = find("mnStart");
    mnPause = find("mnPause");
    mnGameCancel = find("mnGameCancel");
    mnExit = find("mnExit");
    mnHiScoreNormal = find("mnHiScoreNormal");
    mnHiScoreStage = find("mnHiScoreStage");
    mnNomalSize = find("mnNomalSize");
    mnHelpContents = find("mnHelpContents");
    mnAbout = find("mnAbout");
    mnMute = find("mnMute");
    mnFullScreen = find("mnFullScreen");
    mnHighContrast = find("mnHighContrast");
    BuildWatchMenu();
    BuildWorldMenu();
}

// Esc closes a menu opened with its Alt key and leaves the menu bar with the keys, so that the
// game's next ↓ would open a menu and its X pick Exit. Once no menu is open, the board takes
// them back (the menu bar leaves its keyboard mode as it loses them), as a game window should;
// Alt opens and walks the menus as ever, and Left and Right move between open ones.
void TfmMain::KeysBackFromMenuBar() {
    if (QApplication::activePopupWidget() == nullptr && menuBar()->hasFocus())
        setFocus(Qt::OtherFocusReason);
}

// The replay items: Open in the Game menu above Exit, the rest in a submenu below it (the menu
// bar has no room for one more menu beside Help at the design size), enabled and with their keys
// only while a replay is watched (the arrows and the space bar are the game's keys otherwise).
void TfmMain::BuildWatchMenu() {
    QMenu* game = findChild<QMenu*>(QStringLiteral("mnGame"));
    mnOpenReplay = new QAction(Translated(context::Menu, frame::OpenReplayItem.Caption), this);
    mnOpenReplay->setObjectName(PlanText(frame::OpenReplayItem.Name));
    QAction* exitLine = findChild<QAction*>(QStringLiteral("N1"));
    game->insertAction(exitLine, mnOpenReplay);
    connect(mnOpenReplay, &QAction::triggered, this,
            [this] { WatchChosen(frame::TWatchAction::Open); });

    mnKeptReplays = new QAction(Translated(context::Menu, frame::KeptReplaysItem.Caption), this);
    mnKeptReplays->setObjectName(PlanText(frame::KeptReplaysItem.Name));
    game->insertAction(exitLine, mnKeptReplays);
    connect(mnKeptReplays, &QAction::triggered, this,
            [this] { WatchChosen(frame::TWatchAction::OpenKept); });

    mnWatch = new QMenu(Translated(context::Menu, frame::WatchMenuCaption), game);
    mnWatch->setObjectName(PlanText(frame::WatchMenuName));
    game->insertMenu(exitLine, mnWatch);
    for (std::size_t i = 0; i < frame::WatchMenu.size(); ++i) {
        const frame::TWatchItem& plan = frame::WatchMenu[i];
        QAction* item = mnWatch->addAction(Translated(context::Menu, plan.Caption));
        item->setObjectName(PlanText(plan.Name));
        item->setEnabled(false);
        item->setCheckable(plan.Action == frame::TWatchAction::PauseResume);
        connect(item, &QAction::triggered, this, [this, &plan] { WatchChosen(plan.Action); });
        mnWatchItems[i] = item;
    }
}

void TfmMain::EnableWatchMenu(bool watching) {
    for (std::size_t i = 0; i < frame::WatchMenu.size(); ++i) {
        QAction& item = *mnWatchItems[i];
        item.setEnabled(watching);
        item.setShortcuts(watching ? ShortcutKeys(frame::WatchMenu[i].Shortcut)
                                   : QList<QKeySequence>());
    }
}

void TfmMain::MenuChosen(const frame::TMenuEntry& entry) {
    switch (entry.Action) {
    case frame::TMenuAction::Exit:
        mnExitClick();
        return;
    case frame::TMenuAction::NormalSize:
        mnNomalSizeClick();
        return;
    case frame::TMenuAction::PieceSet:
        mnPiecesClick(entry.Argument);
        return;
    case frame::TMenuAction::Command:
        Command(entry.Command, entry.Argument);
        return;
    case frame::TMenuAction::Language:
        mnLanguageClick(static_cast<TLanguage>(entry.Argument));
        return;
    case frame::TMenuAction::Statistics:
        mnStatisticsClick();
        return;
    case frame::TMenuAction::Volume:
        mnVolumeClick();
        return;
    case frame::TMenuAction::Mute:
        mnMuteClick();
        return;
    case frame::TMenuAction::FullScreen:
        mnFullScreenClick();
        return;
    case frame::TMenuAction::HighContrast:
        mnHighContrastClick();
        return;
    case frame::TMenuAction::Assist:
        mnAssistClick(entry.Argument);
        return;
    case frame::TMenuAction::Versus:
        mnVersusClick(entry.Argument);
        return;
    case frame::TMenuAction::Keys:
        mnKeysClick();
        return;
    }
}

void TfmMain::mnAssistClick(int assist) {
    ChooseAssists(Settings.Assists ^ assist);
}

// The assists on from now on, in the game, whose replay records them, and kept as the
// player's preference; the menu checks them.
void TfmMain::ChooseAssists(int assists) {
    Settings.Assists = assists & static_cast<int>(AllAssists);
    Command(TCommand::Assists, Settings.Assists);
    MirrorAssists();
}

void TfmMain::MirrorAssists() {
    for (QAction* item : mnAssistItems)
        item->setChecked((Settings.Assists & item->data().toInt()) != 0);
}

void TfmMain::mnStartClick() {
    Command(TCommand::Start);
}

void TfmMain::mnPauseClick() {
    Command(TCommand::Pause);
}

void TfmMain::mnGameCancelClick() {
    Command(TCommand::Cancel);
}

void TfmMain::mnExitClick() {
    close();
}

void TfmMain::mnStageClick(int tag) {
    Command(TCommand::Stage, tag); // also puts the check back where the game keeps it
}

void TfmMain::mnHiScoreClick(int tag) {
    Command(TCommand::HiScore, tag);
}

// Back to the design size: the board at its frame's size beside the panel.
void TfmMain::mnNomalSizeClick() {
    if (isMaximized() || isFullScreen()) showNormal();
    resize(WindowSizeForClient(NormalClientSize));
}

// The sheet of the chosen set lies beside the sheet in use, so a path the player gave keeps
// its folder. The store keeps the path as before: an older version finds a sheet there too.
void TfmMain::mnPiecesClick(int set) {
    const QString name = PlanText(frame::PieceSheetNames[static_cast<std::size_t>(set)]);
    const QString folder = QFileInfo(Host.MainPicture).path();
    const QString chosen =
        folder == QStringLiteral(".") && !Host.MainPicture.startsWith(QStringLiteral("./"))
            ? name
            : QDir(folder).filePath(name);
    const QString previous = Host.MainPicture;
    Host.MainPicture = chosen;
    try {
        Host.LoadPictures();
    } catch (const rendering::TPictureError& error) {
        Host.MainPicture = previous;
        MirrorPieceSet();
        ShowError(text::PiecesNotChanged, error.what());
        return;
    }
    MirrorPieceSet();
    Host.DrawBoard();
}

void TfmMain::MirrorPieceSet() {
    const QString name = QFileInfo(Host.MainPicture).fileName();
    for (std::size_t set = 0; set < mnPieceItems.size(); ++set)
        if (mnPieceItems[set])
            mnPieceItems[set]->setChecked(name == PlanText(frame::PieceSheetNames[set]));
}

QString TfmMain::HelpPage() const {
    return HelpFolder + QLatin1Char('/') + PlanText(frame::HelpPageFor(Language()));
}

// The help page, opened with the program the desktop associates with it.
void TfmMain::mnHelpContentsClick() {
    OpenDocument(HelpPage(), [this](const QString& text, const QString& title) {
        Host.MessageBox(title, text);
    });
}

void TfmMain::mnStatisticsClick() {
    TStatistics statistics;
    try {
        statistics = ReadStatisticsFile(Host.StorePath());
    } catch (const ERegistryException& error) {
        ShowError(text::StatisticsUnreadable, error.what());
    }
    AddStatistics(statistics, Host.UnsavedStatistics);
    const TRenderedMessage shown = RenderStatistics(statistics, TQtTranslator{});
    Host.MessageBox(QString::fromStdString(shown.Caption), QString::fromStdString(shown.Text));
}

// The dialog works on a copy; the window takes its keys and repeat only when it is accepted. A
// game under way is paused first, as Esc pauses it, so that nothing falls while keys are chosen.
void TfmMain::mnKeysClick() {
    const TGameView view = Game.View();
    if (!Watcher.Watching() && view.State() != gsWaiting && view.Timer().Enabled)
        Command(TCommand::Pause);
    TKeysDialog dialog(KeyBindings, RepeatTiming, this);
    if (dialog.exec() == QDialog::Accepted) ChangeHandling(dialog.Bindings(), dialog.Timing());
}

void TfmMain::mnAboutClick() {
    Host.MessageBox(Translated(text::AboutCaption), AboutText());
}

} // namespace vostral
