// The world tables in the window: the View menu's submenu, the table box with the player's own
// rows marked and any row's replay watched, the question whether to send the runs (asked once,
// after the first ranked game that ends while a server is set), the world name and the
// server's address. The requests are TWorldLink's, never on the game's way: a run is queued
// when its game has ended, and goes when the server can be reached.
#include "MainForm.h"

#include "ErrorBox.h"
#include "GameState.h"
#include "Messages.h"
#include "PlanText.h"
#include "QtTexts.h"
#include "WorldLink.h"
#include "WorldRun.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace vostral {

using online::TWorldRow;
using online::TWorldTable;
using online::TWorldTableKind;

namespace {

// Used by the name and the server dialog before they open, since both captions are fixed texts
// looked up in the language shown at that moment.
void WorldButtons(QInputDialog& dialog) {
    dialog.setOkButtonText(Translated(text::Ok));
    dialog.setCancelButtonText(Translated(text::Cancel));
}

// "2027-01-04T18:00:00Z" as "2027-01-04 18:00 UTC"; anything else as it came, on one line.
QString RowDate(const std::string& date) {
    // Runs of white space, line breaks included, become single spaces, so a date sent by the
    // server cannot make its row taller than one line.
    QString shown = QString::fromStdString(date).simplified();
    // Only the shape is tested: 20 characters, a T at index 10 and a Z at the end. left(10) then
    // takes the day and mid(11, 5) the hours and minutes, so 18:00:00 loses its seconds. Digits
    // are not checked, and nothing is converted to local time.
    if (shown.size() == 20 && shown[10] == QLatin1Char('T') && shown.endsWith(QLatin1Char('Z')))
        return shown.left(10) + QLatin1Char(' ') + shown.mid(11, 5) + QStringLiteral(" UTC");
    return shown;
}

// The stage table puts the seconds before the score; the other kinds show the score alone.
QString RowResult(TWorldTableKind kind, const TWorldRow& row) {
    const QString score = Translated(text::WorldScore).arg(row.Score);
    if (kind != TWorldTableKind::Stage) return score;
    return Translated(text::WorldSeconds).arg(row.Seconds) + QStringLiteral("  ") + score;
}

// The item is made without a parent, so the caller must hand it to a tree, which then owns it.
QTreeWidgetItem* RowItem(TWorldTableKind kind, const TWorldRow& row, bool own) {
    QString date = RowDate(row.Date);
    if (row.Offline) date += Translated(text::WorldOffline);
    // A name is shown on one line, as typed: never as markup.
    auto* item = new QTreeWidgetItem(QStringList{QString::number(row.Place),
                                                 QString::fromStdString(row.Name).simplified(),
                                                 RowResult(kind, row), date});
    // What the box needs after a row is picked travels in the item itself: the replay's path in
    // column 0 and the name in column 1. ShowWorldRows reads both back, and an empty path keeps
    // its Watch button disabled.
    item->setData(0, Qt::UserRole, QString::fromStdString(row.Replay));
    // The name is kept here as it came, because the shown one has had its spaces collapsed and the
    // watch is opened with the row's exact name.
    item->setData(1, Qt::UserRole, QString::fromStdString(row.Name));
    if (own) {
        QFont bold = item->font(0);
        bold.setBold(true);
        for (int column = 0; column < 4; ++column) {
            item->setFont(column, bold);
            item->setBackground(column, QColor(255, 240, 170));
        }
        // The arrow marks the row without relying on colour or weight: place 7 reads "7 ←". It
        // changes only the text, not the data stored above.
        item->setText(0, item->text(0) + QStringLiteral(" ←"));
    }
    return item;
}

} // namespace

// Called at the end of BuildMenu, because it finds the View menu and its statistics item by the
// object names given there.
void TfmMain::BuildWorldMenu() {
    // The window is the parent and so deletes the link. It is made first, as the connections, the
    // menu's commands and the timers below all use it.
    World = new TWorldLink(Host.StorePath(), online::DefaultOutboxFolder(), this);
    connect(World, &TWorldLink::RunRefused, this, [this](const QString& reason) {
        Host.MessageBox(Translated(text::WorldCaption),
                        Translated(text::WorldRunRefused).arg(reason));
    });
    connect(World, &TWorldLink::TokenNotKept, this, [this](const QString& why) {
        Host.MessageBox(Translated(text::WorldCaption),
                        Translated(text::WorldTokenNotKept).arg(why));
    });
    connect(World, &TWorldLink::NameRefused, this, [this](const QString& reason) {
        // Not in the middle of a game: the question waits for the board to be at rest.
        WorldNameProblem = reason;
        // If a game is under way when the offer comes due, the problem stays in WorldNameProblem
        // and a later offer asks about it.
        OfferWorldRunSoon();
    });
    QMenu* view = findChild<QMenu*>(QStringLiteral("mnView"));
    QAction* statistics = findChild<QAction*>(QStringLiteral("mnStatistics"));
    const QList<QAction*> items = view->actions();
    // The submenu goes in front of whatever follows the statistics item. With that item at index 2
    // of 5, it is inserted before index 3. If the item is last or not found (indexOf gives -1),
    // before is null and insertMenu appends at the end.
    const qsizetype at = items.indexOf(statistics);
    QAction* before = at >= 0 && at + 1 < items.size() ? items[at + 1] : nullptr;
    mnWorld = new QMenu(Translated(context::Menu, frame::WorldMenuCaption), view);
    mnWorld->setObjectName(PlanText(frame::WorldMenuName));
    view->insertMenu(before, mnWorld);
    for (std::size_t i = 0; i < frame::WorldMenu.size(); ++i) {
        // A reference into the plan's table, not a copy: the lambda below keeps it for as long as
        // the menu lives, so the table's entries must outlive the window.
        const frame::TWorldItem& plan = frame::WorldMenu[i];
        if (plan.Action == frame::TWorldAction::Send) mnWorld->addSeparator();
        QAction* item = mnWorld->addAction(Translated(context::Menu, plan.Caption));
        item->setObjectName(PlanText(plan.Name));
        connect(item, &QAction::triggered, this, [this, &plan] { WorldChosen(plan); });
        mnWorldItems[i] = item;
    }
    // Runs that waited since the last time go once the window is up, and the first game's seed
    // is fetched.
    QTimer::singleShot(0, World, &TWorldLink::Flush);
    // World is the context of both timers, so neither call is made if the link has been destroyed
    // by then.
    QTimer::singleShot(0, World, &TWorldLink::FetchSeed);
}

// ApplyTexts calls this at each change of language. The null checks let it run before
// BuildWorldMenu has filled the pointers, and the index pairs each action with its plan entry.
void TfmMain::ApplyWorldTexts() {
    if (mnWorld != nullptr) mnWorld->setTitle(Translated(context::Menu, frame::WorldMenuCaption));
    for (std::size_t i = 0; i < frame::WorldMenu.size(); ++i)
        if (mnWorldItems[i] != nullptr)
            mnWorldItems[i]->setText(Translated(context::Menu, frame::WorldMenu[i].Caption));
}

void TfmMain::WorldChosen(const frame::TWorldItem& item) {
    switch (item.Action) {
    case frame::TWorldAction::Table:
        ShowWorldTable(static_cast<TWorldTableKind>(item.Argument));
        return;
    case frame::TWorldAction::Send:
        // Chosen from the menu, the question comes even if it was answered before. The answer
        // returned is not needed here, as it has been saved to the link's settings before Flush is
        // called.
        AskWorldConsent();
        World->Flush();
        return;
    case frame::TWorldAction::Server:
        AskWorldServer();
        return;
    }
}

void TfmMain::ShowWorldTable(TWorldTableKind kind) {
    if (!World->Server()) {
        Host.MessageBox(Translated(text::WorldCaption), Translated(text::WorldNoServer));
        return;
    }
    // The answer arrives in a callback: either a table, or none with the error's text.
    World->FetchTable(kind, [this, kind](std::optional<TWorldTable> table, QString error) {
        if (!table) {
            Host.MessageBox(Translated(text::WorldCaption),
                            Translated(text::WorldUnreachable).arg(error));
            return;
        }
        ShowWorldRows(*table);
    });
}

void TfmMain::ShowWorldRows(const TWorldTable& table) {
    const std::string ownName = World->Settings().Name;
    // -1 stands for "no row of the player's own", which relies on no row carrying that id.
    const std::int64_t ownId = table.Mine ? table.Mine->Id : -1;
    const auto own = [&](const TWorldRow& row) {
        // A row counts as the player's by its id or by the name in the settings, so several rows
        // can be marked. An empty name is not compared, or it would match every row without a
        // name.
        return row.Id == ownId || (!ownName.empty() && row.Name == ownName);
    };
    QDialog box(this);
    box.setObjectName(QStringLiteral("dlgWorldTable"));
    box.setWindowTitle(Translated(text::WorldTableCaptions[static_cast<int>(table.Kind)]));
    auto* layout = new QVBoxLayout(&box);
    auto* rows = new QTreeWidget(&box);
    rows->setObjectName(QStringLiteral("lvWorldRows"));
    rows->setRootIsDecorated(false);
    rows->setHeaderLabels({Translated(text::WorldPlaceColumn), Translated(text::WorldNameColumn),
                           Translated(text::WorldResultColumn), Translated(text::WorldDateColumn)});
    // Followed by id alone, not by own(): a row marked only for its name must not keep the
    // player's best row from being added. With places 1 to 3 listed, one of them under the same
    // name, and the best row at place 41, that row still follows.
    bool mineShown = false;
    for (const TWorldRow& row : table.Rows) {
        rows->addTopLevelItem(RowItem(table.Kind, row, own(row)));
        mineShown = mineShown || row.Id == ownId;
    }
    // The player's own best row, however far down: after the rows shown, with its place.
    if (table.Mine && !mineShown) {
        // This row carries no replay path, so selecting it leaves Watch disabled.
        rows->addTopLevelItem(new QTreeWidgetItem(QStringList{QStringLiteral("…")}));
        rows->addTopLevelItem(RowItem(table.Kind, *table.Mine, true));
    }
    rows->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    layout->addWidget(rows);
    auto* mine = new QLabel(table.Mine ? Translated(text::WorldMine).arg(table.Mine->Place)
                                       : Translated(text::WorldNotRanked),
                            &box);
    mine->setObjectName(QStringLiteral("lbWorldMine"));
    mine->setTextFormat(Qt::PlainText);
    layout->addWidget(mine);
    auto* buttons = new QDialogButtonBox(&box);
    // Watch has the accept role and OK the reject role, so an accepted box means that a replay was
    // asked for, and OK merely closes it.
    QPushButton* watch =
        buttons->addButton(Translated(text::WorldWatch), QDialogButtonBox::AcceptRole);
    watch->setObjectName(QStringLiteral("btWorldWatch"));
    watch->setEnabled(false);
    buttons->addButton(Translated(text::Ok), QDialogButtonBox::RejectRole);
    layout->addWidget(buttons);
    connect(rows, &QTreeWidget::currentItemChanged, watch, [watch](QTreeWidgetItem* current) {
        watch->setEnabled(current != nullptr &&
                          !current->data(0, Qt::UserRole).toString().isEmpty());
    });
    // Activating a row, by double click or Enter for instance, does the same as Watch, but only
    // where the row has a replay.
    connect(rows, &QTreeWidget::itemActivated, &box, [&box, watch] {
        if (watch->isEnabled()) box.accept();
    });
    connect(buttons, &QDialogButtonBox::accepted, &box, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, &box, &QDialog::reject);
    box.resize(520, 420);
    if (box.exec() != QDialog::Accepted || rows->currentItem() == nullptr) return;
    // Both strings are copied out while the box and its items exist. The callback below captures
    // these copies, since it may run after this function has returned and the items are gone.
    const std::string path = rows->currentItem()->data(0, Qt::UserRole).toString().toStdString();
    const std::string name = rows->currentItem()->data(1, Qt::UserRole).toString().toStdString();
    World->FetchReplay(path, [this, path, name](QByteArray bytes, QString error) {
        if (!error.isEmpty()) {
            Host.MessageBox(Translated(text::WorldCaption),
                            Translated(text::WorldUnreachable).arg(error));
            return;
        }
        // Checked again by the game's own engine, as any replay is, before it is shown.
        WatchBytes(std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                             static_cast<std::size_t>(bytes.size())),
                   QString::fromStdString(*World->Server() + path), name);
    });
}

// Never returns NotAsked: anything but Yes, closing the box included, counts as DontSend.
TWorldConsent TfmMain::AskWorldConsent() {
    // A copy of all the settings, so that saving it changes the consent and leaves name, server
    // and token as they were.
    TWorldSettings settings = World->Settings();
    QMessageBox question(QMessageBox::Question, Translated(text::WorldCaption),
                         Translated(text::WorldAskSend), QMessageBox::Yes | QMessageBox::No, this);
    question.setObjectName(QStringLiteral("dlgWorldSend"));
    // Enter alone does not agree to sending unless the player had agreed before.
    question.setDefaultButton(settings.Consent == TWorldConsent::Send ? QMessageBox::Yes
                                                                      : QMessageBox::No);
    settings.Consent =
        question.exec() == QMessageBox::Yes ? TWorldConsent::Send : TWorldConsent::DontSend;
    std::string why;
    // A failed save is reported, yet the answer is still returned and holds for the run in hand.
    if (!World->Save(settings, why)) ShowError(text::WorldNotSaved, why);
    return settings.Consent;
}

// True only when a name that is not blank has been saved. Cancel, a blank name and a failed save
// all give false, and the callers then go no further with what needed the name. An empty problem
// means a first asking rather than a refused name.
bool TfmMain::AskWorldName(const QString& problem) {
    TWorldSettings settings = World->Settings();
    QInputDialog dialog(this);
    dialog.setObjectName(QStringLiteral("dlgWorldName"));
    WorldButtons(dialog);
    dialog.setWindowTitle(Translated(text::WorldCaption));
    QString label = Translated(text::WorldAskName);
    if (!problem.isEmpty()) label = Translated(text::WorldNameRefused).arg(problem) + "\n" + label;
    dialog.setLabelText(label);
    dialog.setTextValue(QString::fromStdString(settings.Name));
    if (dialog.exec() != QDialog::Accepted) return false;
    // Trimmed before the test, so a name of spaces alone is treated as empty and the old one
    // stays.
    settings.Name = dialog.textValue().trimmed().toStdString();
    if (settings.Name.empty()) return false;
    std::string why;
    if (!World->Save(settings, why)) {
        ShowError(text::WorldNotSaved, why);
        return false;
    }
    return true;
}

void TfmMain::AskWorldServer() {
    TWorldSettings settings = World->Settings();
    QInputDialog dialog(this);
    dialog.setObjectName(QStringLiteral("dlgWorldServer"));
    WorldButtons(dialog);
    dialog.setWindowTitle(Translated(text::WorldCaption));
    dialog.setLabelText(Translated(text::WorldServerPrompt));
    dialog.setTextValue(QString::fromStdString(settings.Server));
    if (dialog.exec() != QDialog::Accepted) return;
    const std::string typed = dialog.textValue().trimmed().toStdString();
    // Three cases follow. Text that gives no base is refused and the old server stays; a valid
    // address is stored in the form ServerBase returns; an empty entry is allowed and clears the
    // server.
    const std::optional<std::string> base = online::ServerBase(typed);
    if (!typed.empty() && !base) {
        Host.MessageBox(Translated(text::WorldCaption),
                        Translated(text::WorldServerInvalid).arg(QString::fromStdString(typed)));
        return;
    }
    settings.Server = base.value_or(std::string());
    std::string why;
    if (!World->Save(settings, why)) {
        ShowError(text::WorldNotSaved, why);
        return;
    }
    // Only after the save, so that runs already waiting are tried with the new address at once.
    World->Flush();
}

// A game that the world tables rank has ended (WorldRanks): its replay is what goes. Its game
// ended before the ranking, so the replay is the game as it was played.
void TfmMain::NoteWorldRun() {
    if (!online::WorldRanks(Game.View().State(), Game.Figures().StartStage)) return;
    const auto file = Recording.File();
    // The bytes are copied, so the run does not depend on the recording while it waits. One run is
    // held at a time, together with the time its game ended, which Queue needs later.
    WorldRunDue.assign(file.begin(), file.end());
    WorldRunEndedMs = LastGameEndedMs;
}

// Once the board is at rest again (the ranking done, its boxes closed), never during a game.
void TfmMain::OfferWorldRunSoon() {
    // Several calls before the timer fires, such as a refused name and an ended game, lead to one
    // offer.
    if (WorldOfferPlanned) return;
    WorldOfferPlanned = true;
    QTimer::singleShot(0, this, [this] {
        // Cleared before any question opens, so that a call made while a dialog is up can plan the
        // next offer.
        WorldOfferPlanned = false;
        // Leaving here drops nothing: the run and the name problem stay in their members until a
        // later call plans another offer.
        if (Game.View().State() != gsWaiting || Watcher.Watching()) return; // asked later
        OfferWorldRun();
    });
}

void TfmMain::OfferWorldRun() {
    if (!WorldNameProblem.isEmpty()) {
        // Taken out of the member before the dialog opens, as events are handled while it is up
        // and a second offer must not ask about the same problem again.
        const QString problem = std::exchange(WorldNameProblem, QString());
        if (AskWorldName(problem)) World->Flush();
    }
    if (WorldRunDue.empty()) return;
    // Emptied for the same reason. From here the run is either queued or given up, since each
    // return below lets it go.
    const std::vector<std::uint8_t> run = std::exchange(WorldRunDue, {});
    TWorldSettings settings = World->Settings();
    // Nothing is asked, and nothing waits, while no server is set: the game is as it always was.
    if (settings.Consent == TWorldConsent::NotAsked && World->Server())
        settings.Consent = AskWorldConsent();
    // Also reached with NotAsked when no server is set, and the run ends here then too.
    if (settings.Consent != TWorldConsent::Send) return;
    // A name is asked for only when there is neither a token nor a name; either one is enough to
    // go on.
    if (!online::IsToken(settings.Token) && settings.Name.empty() && !AskWorldName({})) return;
    std::string why;
    if (!World->Queue(run, WorldRunEndedMs, why)) ShowError(text::WorldRunNotQueued, why);
}

} // namespace vostral
