// The window keeps a replay of every game: recorded from its start, kept as one of the last
// games when it ends (a game that is ranked, once the ranking has saved the record), and as
// the replay of its table row once the ranking has saved the row. A replay that cannot be kept
// costs nothing else: the record is saved as ever, and on a full disk it takes the room of the
// oldest last games. It is told on standard error, and once in a box, the first time a game's
// replay is lost.
#include "MainForm.h"

#include "ErrorBox.h"
#include "KeptReplayLabels.h"
#include "Messages.h"
#include "QtTexts.h"
#include "Registry.h"
#include "ReplayShelf.h"

#include <QFile>
#include <QTimer>

#include <filesystem>

namespace vostral {

const TReplayShelf* TfmMain::Shelf() {
    if (!ShelfTried) {
        ShelfTried = true;
        ShelfProblem = "neither XDG_DATA_HOME nor HOME is an absolute path";
        if (const auto folder = DefaultReplayFolder())
            if (auto shelf = TReplayShelf::Open(*folder, ShelfProblem))
                ReplayShelf = std::make_unique<TReplayShelf>(std::move(*shelf));
        // Not told here: it is told with each replay it costs (KeepLastGame), once a game.
    }
    return ReplayShelf.get();
}

void TfmMain::ReplayNotKept(const TSourceText& what, std::string_view why) {
    if (ReplayLossTold || Host.Closing) {
        ReportError(what, why);
        return;
    }
    ReplayLossTold = true;
    Timer->stop(); // no tick may run while the box is open; MirrorGame starts it again
    ShowError(what, why, text::RecordsKeptWithoutReplays);
}

// The ended game's replay is kept as the latest of the last games: at once for a game that
// was stopped, once its result is ranked and saved for one that was over.
void TfmMain::EndRecording() {
    if (Recording.After(Game)) {
        LastGameDue = true;
        LastGameEndedMs = Host.WallClock().Seconds * 1000 + Host.WallClock().Milliseconds;
        NoteWorldRun();
    }
    const int state = Game.View().State();
    if (state != gsCredits && state != gsRankingDue) KeepLastGame();
}

void TfmMain::KeepLastGame() {
    if (!LastGameDue) return;
    LastGameDue = false;
    const TReplayShelf* shelf = Shelf();
    if (shelf == nullptr) {
        ReplayNotKept(text::ReplaysNotKeepable, ShelfProblem);
        return;
    }
    std::string why;
    if (!shelf->KeepLastGame(Recording.File(), LastGameEndedMs, why))
        ReplayNotKept(text::GameReplayNotKept, why);
}

void TfmMain::KeepRowReplay(const THiScore& record, bool saved, bool roomless) {
    if (roomless) {
        // The record waits in memory for the next save: the room left is its own.
        LastGameDue = false;
        if (Recording.TakeRankedRun(Game))
            ReportError(text::HighScoreReplayNotKept, "no room is left for the high scores");
        return;
    }
    // Before the row's replay is named: the last game's replay is the game as it was played.
    KeepLastGame();
    if (const auto run = Recording.TakeRankedRun(Game)) {
        const TReplayShelf* shelf = Shelf();
        std::string why;
        if (shelf != nullptr &&
            !shelf->KeepRunRow(
                record, run->Table, run->Point, run->Seconds,
                [this](std::string_view name) { return Recording.RowFile(name); }, why))
            ReplayNotKept(text::HighScoreReplayNotKept, why);
    }
    if (saved) PruneReplays(record);
}

void TfmMain::PruneReplays(const THiScore& record) {
    if (const TReplayShelf* shelf = Shelf()) shelf->Prune(record);
}

} // namespace vostral

namespace vostral {

bool TfmMain::ChooseKeptReplay() {
    const TReplayShelf* shelf = Shelf();
    const THiScore& record = Game.Record();
    const std::vector<TKeptReplay> kept =
        shelf != nullptr ? shelf->List(record) : std::vector<TKeptReplay>{};
    if (kept.empty()) {
        Host.MessageBox(Translated(text::ReplayCaption), Translated(text::NoKeptReplays));
        return false;
    }
    const std::vector<TKeptReplayLabel> labels = KeptReplayLabels(kept, record, TQtTranslator());
    QStringList offered;
    for (const TKeptReplayLabel& label : labels)
        offered << QString::fromStdString(label.Label);
    const std::optional<std::size_t> chosen = ChooseReplay(offered);
    if (!chosen) return false;
    // The file is read by its name in the shelf's folder: its path as text is only said.
    std::string why;
    const auto bytes = shelf->Read(kept[*chosen], why);
    if (!bytes)
        return RefuseReplay(offered[static_cast<qsizetype>(*chosen)],
                            QFile::decodeName(why.c_str()));
    return WatchBytes(*bytes, QFile::decodeName((shelf->Path() / kept[*chosen].File).c_str()),
                      labels[*chosen].RowName);
}

} // namespace vostral
