// The window keeps a replay of every game: recorded from its start, kept as one of the last
// games when it ends, and as the replay of its table row once the ranking has saved the row.
// A replay that cannot be kept is told on standard error and costs nothing else: the record is
// saved as ever.
#include "MainForm.h"

#include "ErrorBox.h"
#include "GameState.h"
#include "HiScoreTable.h"
#include "Messages.h"
#include "PlanText.h"
#include "QtTexts.h"
#include "ReplayShelf.h"
#include "ShiftJisCodec.h"
#include "WindowPlan.h"

#include <filesystem>

namespace vostral {

const TReplayShelf* TfmMain::Shelf() {
    if (!ShelfTried) {
        ShelfTried = true;
        std::string why = "neither XDG_DATA_HOME nor HOME is an absolute path";
        if (const auto folder = DefaultReplayFolder())
            if (auto shelf = TReplayShelf::Open(*folder, why))
                ReplayShelf = std::make_unique<TReplayShelf>(std::move(*shelf));
        if (!ReplayShelf) ReportError(text::ReplaysNotKeepable, why);
    }
    return ReplayShelf.get();
}

// A game starts from the stage the menu has chosen: the replay says so first, so that it
// starts the same game from a first start.
void TfmMain::BeginRecording() {
    const TGameView view = Game.View();
    if (view.State() != gsWaiting) return;
    int chosen = 0;
    for (int tag = 0; tag <= TGame::LastStage; ++tag)
        if (view.StageItem(tag).Checked) chosen = tag;
    Recorder = TReplayRecorder{};
    Recording = true;
    RowReplayDue = false;
    EndedReplayBytes = 0;
    Game.Record(&Recorder);
    Game.Command(TCommand::Stage, chosen);
}

// The recording ends where the game ends (stopped, over, its credits rolling): the ranking that
// follows depends on the player's tables, which a replay does not carry.
void TfmMain::EndRecording() {
    if (!Recording) return;
    const int state = Game.View().State();
    if (state != gsWaiting && state != gsCredits && state != gsRankingDue) return;
    Recording = false;
    Game.Record(nullptr);
    EndedSummary = SummaryOf(Game);
    EndedReplayBytes = Recorder.WriteFile(EndedSummary, EndedReplay);
    if (EndedReplayBytes == 0) return; // too long a game to record whole
    RowReplayDue = state != gsWaiting;
    const TReplayShelf* shelf = Shelf();
    if (shelf == nullptr) return;
    std::string why;
    if (!shelf->KeepLastGame(std::span(EndedReplay.data(), EndedReplayBytes),
                             WallClock().Seconds * 1000 + WallClock().Milliseconds, why))
        ReportError(text::GameReplayNotKept, why);
}

void TfmMain::KeepRowReplay(const THiScore& record, bool saved) {
    if (RowReplayDue) {
        RowReplayDue = false;
        const TGameFigures figures = Game.Figures();
        const int table = figures.StartStage;
        const int row = table == 0 || table == 1
                            ? RowOfRun(record, table, figures.TotalPoint, figures.TotalTime / 1000)
                            : -1;
        const TReplayShelf* shelf = row >= 0 ? Shelf() : nullptr;
        if (shelf != nullptr) {
            // The row's replay says whose game it was: the name just given to the row.
            TShiftJisCodec codec;
            Recorder.TableName(
                ReadHiScoreTable(record, table, codec)[static_cast<std::size_t>(row)].NameView());
            EndedReplayBytes = Recorder.WriteFile(EndedSummary, EndedReplay);
        }
        std::string why;
        if (shelf != nullptr && !shelf->KeepRow(std::span(EndedReplay.data(), EndedReplayBytes),
                                                record, table, row, why))
            ReportError(text::HighScoreReplayNotKept, why);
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
        MessageBox(Translated(context::Watch, frame::ReplayCaption),
                   Translated(context::Watch, frame::NoKeptReplays));
        return false;
    }
    TShiftJisCodec codec;
    std::vector<std::pair<QString, QString>> replays;
    for (const TKeptReplay& replay : kept) {
        QString label;
        if (replay.Kind == TKeptReplay::TableRow) {
            const THiScoreTableRow row =
                ReadHiScoreTable(record, replay.Table, codec)[static_cast<std::size_t>(replay.Row)];
            // One pass over the pattern, so that a name with "%1" in it stays as it is.
            label = Translated(context::Watch, frame::KeptRowLabel)
                        .arg(Translated(context::Watch, replay.Table == 0 ? frame::NormalTableName
                                                                          : frame::StageTableName),
                             QString::number(replay.Row + 1), QString::number(row.Point),
                             PlanText(row.NameView()));
        } else {
            label = Translated(context::Watch, frame::KeptLastGameLabel).arg(replay.Age + 1);
        }
        const std::filesystem::path path = shelf->Path() / replay.File;
        replays.emplace_back(label, QString::fromStdString(path.string()));
    }
    return ChooseAndWatch(replays);
}

} // namespace vostral
