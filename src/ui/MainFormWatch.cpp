// Watching a replay in the window: the watch on show in place of the window's game, its
// menu and keys, its line in the panel, and playing on from the position on show.
#include "MainForm.h"

#include "Messages.h"
#include "PlanText.h"
#include "QtTexts.h"

#include <QAction>
#include <QDateTime>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QTimer>

#include <vector>

namespace vostral {

namespace {

QString Seconds(std::int64_t ms) {
    return QString::number(ms / 1000);
}

// A small dialog of the watching menu answers with the game's own OK and cancel, in the
// player's language, as the name dialog does (Qt's own buttons would speak Qt's language).
void GameButtons(QInputDialog& dialog) {
    dialog.setOkButtonText(Translated(text::Ok));
    dialog.setCancelButtonText(Translated(text::Cancel));
}

} // namespace

const TGame& TfmMain::ShownGame() const {
    return Watching ? Watch->Game() : Game;
}

bool TfmMain::WatchFile(const QString& path) {
    const auto refuse = [&](const QString& why) { return RefuseReplay(path, why); };
    // A folder, a device or a pipe is no replay; the size is known before anything is read.
    const QFileInfo info(path);
    if (!info.exists()) return refuse(Translated(text::ReplayNoSuchFile));
    if (!info.isFile()) return refuse(Translated(text::ReplayNotAFile));
    if (info.size() > static_cast<qint64>(TReplayFormat::MaxFileBytes))
        return refuse(Translated(text::ReplayFileTooLarge).arg(info.size()));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return refuse(file.errorString());
    const QByteArray bytes = file.read(static_cast<qint64>(TReplayFormat::MaxFileBytes) + 1);
    if (file.error() != QFileDevice::NoError) return refuse(file.errorString());
    return WatchBytes(std::span(reinterpret_cast<const std::uint8_t*>(bytes.constData()),
                                static_cast<std::size_t>(bytes.size())),
                      path);
}

bool TfmMain::RefuseReplay(const QString& where, const QString& why) {
    MessageBox(Translated(context::Watch, frame::ReplayRefusedCaption),
               Translated(text::ReplayRefusedAt).arg(where, why));
    return false;
}

bool TfmMain::WatchBytes(std::span<const std::uint8_t> bytes, const QString& where) {
    // A replay already on show is left for the new one only once the new one is good. The
    // watch is large (its game's pieces): it lives on the heap.
    auto opened = std::make_unique<TReplayWatch>();
    if (const TReplayProblem problem = opened->Open(bytes))
        return RefuseReplay(where,
                            QString::fromStdString(RenderReplayProblem(problem, TQtTranslator())));
    // The window's game waits, paused, while the replay is on show.
    if (!Watching && Game.View().State() != gsWaiting && Game.View().Timer().Enabled) {
        Command(TCommand::Pause);
        OwnGameWaits = true;
    }
    Watch = std::move(opened);
    Watch->LetHear(this); // the pieces' sounds as the watch plays on, none for a jump
    Watching = true;
    BoardLook.Forget();
    LastWatchFrame = std::chrono::steady_clock::now();
    WatchTimer->start();
    EnableWatchMenu(true);
    ShowWatched();
    return true;
}

bool TfmMain::ChooseAndWatch(const std::vector<std::pair<QString, QString>>& replays) {
    if (replays.empty()) return false;
    QStringList labels;
    for (const auto& [label, path] : replays)
        labels << label;
    QInputDialog dialog(this);
    GameButtons(dialog);
    dialog.setWindowTitle(Translated(context::Watch, frame::ChooseReplayTitle));
    dialog.setLabelText(Translated(context::Watch, frame::ChooseReplayLabel));
    dialog.setComboBoxItems(labels);
    dialog.setComboBoxEditable(false);
    if (dialog.exec() != QDialog::Accepted) return false;
    const qsizetype index = labels.indexOf(dialog.textValue());
    return index >= 0 && WatchFile(replays[static_cast<std::size_t>(index)].second);
}

void TfmMain::StopWatching() {
    if (!Watching) return;
    Watching = false;
    WatchTimer->stop();
    EnableWatchMenu(false);
    setWindowTitle(QStringLiteral("Vostral"));
    BoardLook.Forget();
    DrawBoard();
    MirrorGame();
}

// The window's game takes the position on show and goes on from it as practice. A game of
// the player's own that is under way is never thrown away for it.
void TfmMain::PlayFromHere() {
    if (!Watching) return;
    if (Game.View().State() != gsWaiting && !Game.View().Practice()) {
        MessageBox(Translated(context::Watch, frame::ReplayCaption),
                   Translated(context::Watch, frame::GameUnderWayText));
        return;
    }
    Game.TakeOver(Watch->Game());
    StopWatching();
}

void TfmMain::WatchChosen(frame::TWatchAction action) {
    using A = frame::TWatchAction;
    if (action == A::Open) {
        const QString path = QFileDialog::getOpenFileName(
            this, Translated(context::Watch, frame::OpenReplayTitle), QString(),
            Translated(context::Watch, frame::ReplayFilter));
        if (!path.isEmpty()) WatchFile(path);
        return;
    }
    if (action == A::OpenKept) {
        ChooseKeptReplay();
        return;
    }
    if (!Watching) return;
    switch (action) {
    case A::Open:
    case A::OpenKept:
        break;
    case A::PauseResume:
        Watch->SetPaused(!Watch->Paused());
        break;
    case A::Slower:
        Watch->Slower();
        break;
    case A::Faster:
        Watch->Faster();
        break;
    case A::StepBack:
        Watch->StepBack();
        break;
    case A::StepForward:
        Watch->StepForward();
        break;
    case A::ToStart:
        Watch->SeekStart();
        break;
    case A::ToEnd:
        Watch->SeekEnd();
        break;
    case A::JumpTo: {
        QInputDialog dialog(this);
        GameButtons(dialog);
        dialog.setWindowTitle(Translated(context::Watch, frame::JumpTitle));
        dialog.setLabelText(Translated(context::Watch, frame::JumpLabel));
        dialog.setInputMode(QInputDialog::IntInput);
        dialog.setIntRange(0, static_cast<int>(Watch->Length() / 1000));
        dialog.setIntValue(static_cast<int>(Watch->Now() / 1000));
        const bool given = dialog.exec() == QDialog::Accepted;
        if (!Watching) return; // closed meanwhile
        if (given) Watch->SeekTime(std::int64_t{dialog.intValue()} * 1000);
        break;
    }
    case A::PlayFromHere:
        PlayFromHere();
        return;
    case A::Stop:
        StopWatching();
        return;
    }
    LastWatchFrame = std::chrono::steady_clock::now();
    ShowWatched();
}

void TfmMain::WatchFrame() {
    if (!Watching || Closing) return;
    const auto now = std::chrono::steady_clock::now();
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(now - LastWatchFrame).count();
    LastWatchFrame = now;
    if (Watch->Paused() || Watch->AtEnd()) return;
    Watch->Advance(elapsed);
    ShowWatched();
}

void TfmMain::ShowWatched() {
    if (BoardLook.Changes(Watch->Game().View(), vcBoard | vcCredits) != 0) DrawBoard();
    MirrorGame();
}

// Says what is on show when it is not the player's own game: a replay with its speed or its
// pause, whose it is and when it was played; or a practice game.
void TfmMain::ShowWatchLine() {
    QString line;
    // The window's own game, paused for a replay, waits until the player takes it up again
    // (or leaves it): the line says so, since a pause has no other sign.
    if (OwnGameWaits && (Game.View().Timer().Enabled || Game.View().State() == gsWaiting))
        OwnGameWaits = false;
    if (Watching) {
        const QString name = Watch->PlayerName().empty()
                                 ? Translated(context::Watch, frame::NoNameCaption)
                                 : PlanText(Watch->PlayerName());
        const QString when = QDateTime::fromSecsSinceEpoch(Watch->Started().Seconds)
                                 .toString(QStringLiteral("yyyy/MM/dd hh:mm"));
        line = Translated(context::Watch, frame::ReplayCaption) + QLatin1Char(' ') +
               (Watch->Paused() ? Translated(context::Watch, frame::PausedCaption)
                                : PlanText(Watch->SpeedName())) +
               QLatin1Char('\n') + name + QLatin1Char('\n') + when;
        const QString title = QStringLiteral("Vostral - ") +
                              Translated(context::Watch, frame::ReplayCaption) +
                              QStringLiteral(": ") + name + QLatin1Char(' ') + when +
                              QStringLiteral(" (") + Seconds(Watch->Now()) + QLatin1Char('/') +
                              Seconds(Watch->Length()) + QStringLiteral(")");
        if (windowTitle() != title) setWindowTitle(title);
        for (std::size_t i = 0; i < frame::WatchMenu.size(); ++i)
            if (frame::WatchMenu[i].Action == frame::TWatchAction::PauseResume)
                mnWatchItems[i]->setChecked(Watch->Paused());
    } else if (Game.View().Practice()) {
        line = Translated(context::Watch, frame::PracticeCaption);
    } else if (OwnGameWaits) {
        line = Translated(context::Watch, frame::PausedCaption);
    }
    if (lbWatch->text() != line) lbWatch->setText(line);
}

} // namespace vostral
