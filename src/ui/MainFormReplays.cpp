// The window keeps a replay of every game: recorded from its start, kept as one of the last
// games when it ends, and as the replay of its table row once the ranking has saved the row.
// A replay that cannot be kept costs nothing else: the record is saved as ever. It is told on
// standard error, and once in a box, the first time a game's replay is lost.
#include "MainForm.h"

#include "ErrorBox.h"
#include "KeptReplayLabels.h"
#include "Messages.h"
#include "QtTexts.h"
#include "ReplayShelf.h"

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
        if (!ReplayShelf) ReportError(text::ReplaysNotKeepable, ShelfProblem);
    }
    return ReplayShelf.get();
}

void TfmMain::ReplayNotKept(const TSourceText& what, std::string_view why) {
    if (ReplayLossTold || Closing) {
        ReportError(what, why);
        return;
    }
    ReplayLossTold = true;
    Timer->stop(); // no tick may run while the box is open; MirrorGame starts it again
    ShowError(what, why, text::RecordsKeptWithoutReplays);
}

// The ended game's replay is kept as the latest of the last games.
void TfmMain::EndRecording() {
    if (!Recording.After(Game)) return;
    const TReplayShelf* shelf = Shelf();
    if (shelf == nullptr) {
        ReplayNotKept(text::ReplaysNotKeepable, ShelfProblem);
        return;
    }
    std::string why;
    if (!shelf->KeepLastGame(Recording.File(),
                             WallClock().Seconds * 1000 + WallClock().Milliseconds, why))
        ReplayNotKept(text::GameReplayNotKept, why);
}

void TfmMain::KeepRowReplay(const THiScore& record, bool saved) {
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
        MessageBox(Translated(text::ReplayCaption), Translated(text::NoKeptReplays));
        return false;
    }
    std::vector<TReplayChoice> replays;
    for (TKeptReplayLabel& label : KeptReplayLabels(kept, record, TQtTranslator())) {
        const std::filesystem::path path = shelf->Path() / label.File;
        replays.push_back({QString::fromStdString(label.Label),
                           QString::fromStdString(path.string()), std::move(label.RowName)});
    }
    return ChooseAndWatch(replays);
}

} // namespace vostral
