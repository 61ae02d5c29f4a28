#include "GameRecording.h"

#include "GameState.h"
#include "GameView.h"
#include "ReplayPlayer.h"

namespace vostral {

void TGameRecording::Before(TGame& game, TCommand command, int /*argument*/) {
    if (command != TCommand::Start && command != TCommand::Daily) return;
    const TGameView view = game.View();
    if (view.State() != gsWaiting) return;
    Recorder = TReplayRecorder{};
    Recording = true;
    Daily = command == TCommand::Daily;
    RankingDue = false;
    Named = false;
    EndedBytes = 0;
    game.SetRecorder(&Recorder);
    // The assists the player has on are said first too, so that the replay's run has them
    // from its start, as the recorded one had, and is marked as played with them.
    if (view.Assists() != 0) game.Command(TCommand::Assists, static_cast<int>(view.Assists()));
    if (Daily) return; // the day's game starts at its own first stage, whatever is chosen
    int chosen = 0;
    for (int tag = 0; tag <= TGame::LastStage; ++tag)
        if (view.StageItem(tag).Checked) chosen = tag;
    game.Command(TCommand::Stage, chosen);
}

bool TGameRecording::After(TGame& game) {
    if (!Recording) return false;
    const int state = game.View().State();
    if (state != gsWaiting && state != gsCredits && state != gsRankingDue) return false;
    Recording = false;
    game.SetRecorder(nullptr);
    Summary = SummaryOf(game);
    EndedBytes = Recorder.WriteFile(Summary, Ended);
    if (EndedBytes == 0) return false; // too long a game to record whole
    RankingDue = state != gsWaiting && !Daily;
    return true;
}

std::span<const std::uint8_t> TGameRecording::RowFile(std::string_view name) {
    if (EndedBytes > 0 && !Named) {
        Named = true;
        Recorder.TableName(name);
        EndedBytes = Recorder.WriteFile(Summary, Ended);
    }
    return File();
}

std::optional<TGameRecording::TRankedRun> TGameRecording::TakeRankedRun(const TGame& game) {
    if (!RankingDue) return std::nullopt;
    RankingDue = false;
    const TGameFigures figures = game.Figures();
    if (figures.StartStage != 0 && figures.StartStage != 1) return std::nullopt;
    return TRankedRun{figures.StartStage, figures.TotalPoint, figures.TotalTime / 1000};
}

} // namespace vostral
