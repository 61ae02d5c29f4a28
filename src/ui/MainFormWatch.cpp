// Watching a replay in the window: the watch on show in place of the window's game, its
// menu and keys, its line in the panel, and playing on from the position on show.
#include "MainForm.h"

#include "Messages.h"
#include "QtTexts.h"

#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QTimer>

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <system_error>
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

// A replay's file read by its name as the system gives it, bytes that need not be UTF-8 (a
// Linux file name may hold any) and would not come back from text. None, saying why, for a
// file that is not there or cannot be read; a folder, a device or a pipe is no replay, and the
// size is known before anything is read.
std::optional<std::vector<std::uint8_t>> ReadReplayFile(const std::filesystem::path& file,
                                                        QString& why) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::file_status status = fs::status(file, error);
    if (status.type() == fs::file_type::not_found) {
        why = Translated(text::ReplayNoSuchFile);
        return std::nullopt;
    }
    if (error) {
        why = QString::fromStdString(error.message());
        return std::nullopt;
    }
    if (!fs::is_regular_file(status)) {
        why = Translated(text::ReplayNotAFile);
        return std::nullopt;
    }
    const std::uintmax_t size = fs::file_size(file, error);
    if (!error && size > TReplayFormat::MaxFileBytes) {
        why = Translated(text::ReplayFileTooLarge).arg(size);
        return std::nullopt;
    }
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    const auto failed = [&] {
        why = QString::fromStdString(std::error_code(errno, std::generic_category()).message());
        if (descriptor >= 0) ::close(descriptor);
        return std::nullopt;
    };
    if (descriptor < 0) return failed();
    // One byte more than a replay may take: a file that grew since is refused as too large.
    std::vector<std::uint8_t> bytes(TReplayFormat::MaxFileBytes + 1);
    std::size_t length = 0;
    while (length < bytes.size()) {
        const ssize_t n = ::read(descriptor, bytes.data() + length, bytes.size() - length);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return failed();
        if (n == 0) break;
        length += static_cast<std::size_t>(n);
    }
    ::close(descriptor);
    bytes.resize(length);
    return bytes;
}

} // namespace

const TGame& TfmMain::ShownGame() const {
    return Watcher.Shown();
}

bool TfmMain::WatchFile(const QString& path, const std::string& rowName) {
    return WatchFileAt(QFile::encodeName(path).toStdString(), path, rowName);
}

bool TfmMain::WatchFile(const std::filesystem::path& file) {
    return WatchFileAt(file, QFile::decodeName(file.c_str()), {});
}

bool TfmMain::WatchFileAt(const std::filesystem::path& file, const QString& shown,
                          const std::string& rowName) {
    QString why;
    const std::optional<std::vector<std::uint8_t>> bytes = ReadReplayFile(file, why);
    if (!bytes) return RefuseReplay(shown, why);
    return WatchBytes(*bytes, shown, rowName);
}

bool TfmMain::RefuseReplay(const QString& where, const QString& why) {
    Host.MessageBox(Translated(text::ReplayRefusedCaption),
                    Translated(text::ReplayRefusedAt).arg(where, why));
    return false;
}

bool TfmMain::WatchBytes(std::span<const std::uint8_t> bytes, const QString& where,
                         const std::string& rowName) {
    // The pieces' sounds as the watch plays on, none for a jump.
    if (const TReplayProblem problem = Watcher.Open(bytes, rowName, &Host))
        return RefuseReplay(where,
                            QString::fromStdString(RenderReplayProblem(problem, TQtTranslator())));
    BoardLook.Forget();
    LastWatchFrame = std::chrono::steady_clock::now();
    WatchTimer->start();
    EnableWatchMenu(true);
    ShowWatched();
    return true;
}

bool TfmMain::ChooseAndWatch(const std::vector<TReplayChoice>& replays) {
    QStringList labels;
    for (const TReplayChoice& replay : replays)
        labels << replay.Label;
    const std::optional<std::size_t> chosen = ChooseReplay(labels);
    return chosen && WatchFile(replays[*chosen].Path, replays[*chosen].RowName);
}

std::optional<std::size_t> TfmMain::ChooseReplay(const QStringList& labels) {
    if (labels.empty()) return std::nullopt;
    QInputDialog dialog(this);
    GameButtons(dialog);
    dialog.setWindowTitle(Translated(text::ChooseReplayTitle));
    dialog.setLabelText(Translated(text::ChooseReplayLabel));
    dialog.setComboBoxItems(labels);
    dialog.setComboBoxEditable(false);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const qsizetype index = labels.indexOf(dialog.textValue());
    if (index < 0) return std::nullopt;
    return static_cast<std::size_t>(index);
}

// Back to the window's own game, after the watch has stopped or handed its position on.
void TfmMain::ShowOwnGame() {
    WatchTimer->stop();
    EnableWatchMenu(false);
    setWindowTitle(QStringLiteral("Vostral"));
    BoardLook.Forget();
    Host.DrawBoard();
    MirrorGame();
}

void TfmMain::StopWatching() {
    if (!Watcher.Watching()) return;
    Watcher.Stop();
    ShowOwnGame();
}

void TfmMain::WatchChosen(frame::TWatchAction action) {
    // A replay chosen in a match goes on show in place of the match, which stops.
    if (VersusOn() &&
        (action == frame::TWatchAction::Open || action == frame::TWatchAction::OpenKept))
        LeaveVersus();
    switch (Watcher.Act(action)) {
    case TWatchOutcome::Nothing:
        return;
    case TWatchOutcome::AskFile: {
        const QString path = QFileDialog::getOpenFileName(
            this, Translated(text::OpenReplayTitle), QString(), Translated(text::ReplayFilter));
        if (!path.isEmpty()) WatchFile(path);
        return;
    }
    case TWatchOutcome::AskKept:
        ChooseKeptReplay();
        return;
    case TWatchOutcome::AskMoment: {
        const TReplayWatch& watch = *Watcher.Watched();
        QInputDialog dialog(this);
        GameButtons(dialog);
        dialog.setWindowTitle(Translated(text::JumpTitle));
        dialog.setLabelText(Translated(text::JumpLabel));
        dialog.setInputMode(QInputDialog::IntInput);
        dialog.setIntRange(0, static_cast<int>(watch.Length() / 1000));
        dialog.setIntValue(static_cast<int>(watch.Now() / 1000));
        const bool given = dialog.exec() == QDialog::Accepted;
        if (!Watcher.Watching()) return; // closed meanwhile
        if (given) Watcher.SeekTime(std::int64_t{dialog.intValue()} * 1000);
        break;
    }
    case TWatchOutcome::GameUnderWay:
        Host.MessageBox(Translated(text::ReplayCaption), Translated(text::GameUnderWayText));
        return;
    case TWatchOutcome::Stopped:
    case TWatchOutcome::PlayingOn:
        ShowOwnGame();
        return;
    case TWatchOutcome::Moved:
        break;
    }
    LastWatchFrame = std::chrono::steady_clock::now();
    ShowWatched();
}

void TfmMain::WatchFrame() {
    if (!Watcher.Watching() || Host.Closing) return;
    const auto now = std::chrono::steady_clock::now();
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::milliseconds>(now - LastWatchFrame).count();
    LastWatchFrame = now;
    if (Watcher.Advance(elapsed)) ShowWatched();
}

void TfmMain::ShowWatched() {
    if (BoardLook.Changes(Watcher.Shown().View(), vcBoard | vcCredits) != 0) Host.DrawBoard();
    MirrorGame();
}

// Says what is on show when it is not the player's own game (the watch controller's line),
// and the watched replay in the title bar with where it is.
void TfmMain::ShowWatchLine() {
    const TQtTranslator translator;
    const QString line = QString::fromStdString(Watcher.Line(translator));
    if (lbWatch->text() != line) lbWatch->setText(line);
    const TReplayWatch* watch = Watcher.Watched();
    if (watch == nullptr) return;
    const QString title = QStringLiteral("Vostral - ") + Translated(text::ReplayCaption) +
                          QStringLiteral(": ") + QString::fromStdString(Watcher.Whose(translator)) +
                          QLatin1Char(' ') + QString::fromStdString(Watcher.When()) +
                          QStringLiteral(" (") + Seconds(watch->Now()) + QLatin1Char('/') +
                          Seconds(watch->Length()) + QStringLiteral(")");
    if (windowTitle() != title) setWindowTitle(title);
    for (std::size_t i = 0; i < frame::WatchMenu.size(); ++i)
        if (frame::WatchMenu[i].Action == frame::TWatchAction::PauseResume)
            mnWatchItems[i]->setChecked(watch->Paused());
}

} // namespace vostral
