// Ranking a finished run and showing the high-score tables.
#include "Game.h"

#include "FullNames.h"
#include "HiScoreTable.h"
#include "OleDate.h"
#include "Ranking.h"

#include <string>

namespace vostral {

void TGame::EntryHiScore() {
    Timer.Enabled = false;
    if (Daily) {
        EntryDailyResult();
        return;
    }
    // Normal mode ranks by score, a stage run that started at stage 1 by whole seconds; any
    // other start records nothing and shows the stage-mode table.
    const int table = StartStage;
    int entered = -1;
    // Practice, played on from a replay, goes into no table.
    if (!Practice && (table == 0 || table == 1)) {
        const std::int32_t seconds = TotalTime / 1000;
        const int place = PlaceRun(HiScore, table, TotalPoint, seconds);
        if (place < THiScore::Rows) {
            const TMessage title = place == 0
                                       ? TMessage{.Id = TMessageId::FirstPlace}
                                       : TMessage{.Id = TMessageId::Place, .Number = place + 1};
            // Confirmed or cancelled, the row is written: after a cancel with the name last
            // confirmed in this run of the program, or with none.
            const std::string name = HostName(title);
            const TWallClock now = HostWall();
            WriteRow(HiScore, table, place, TotalPoint,
                     OleDateFromUnixTime(now.Seconds, now.Milliseconds), seconds);
            NameCodec.EncodeName(
                name,
                HiScore.Name[static_cast<std::size_t>(table)][static_cast<std::size_t>(place)]);
            // The field keeps what code page 932 can hold; the table shows a name it cannot hold
            // in full.
            KeepFullName(HiScore, table, place, name, NameCodec);
            HiScore.Assisted[static_cast<std::size_t>(table)][static_cast<std::size_t>(place)] =
                RunAssisted;
            SaveRecord();
            entered = place;
        }
    }
    ShowHiScore(table == 0 ? 0 : 1, entered);
    State = gsWaiting;
}

// A day's game goes into its own table only, never into the normal one: its pairs are the
// same for every try that day, so a player who learnt them would fill the normal table with
// results that no game on unseen pairs could reach.
void TGame::EntryDailyResult() {
    Daily = false;
    Stage = StageBeforeDaily;
    const TDailyResult result{DailyDay, TotalPoint, TotalTime / 1000};
    // The table marks the day's row when this run made it, as the other tables mark theirs.
    int entered = -1;
    if (KeepDailyResult(HiScore.Daily, result)) {
        SaveRecord();
        const auto& rows = HiScore.Daily.Rows;
        for (int i = 0; i < HiScore.Daily.Count; ++i)
            if (rows[static_cast<std::size_t>(i)] == result) entered = i;
    }
    ShowHiScore(htDaily, entered);
    State = gsWaiting;
}

// A run is over once its game-over box is shown or its credits roll; the window may close at
// that moment (the close box, a termination signal). Its result is ranked then as the next
// tick would rank it, the name dialog answering as a cancelled one does.
void TGame::FormClose() {
    if (State != gsCredits && State != gsRankingDue) return;
    ShowEnding = false;
    EntryHiScore();
}

void TGame::ShowHiScore(int mode, int newRow) {
    if (mode == htDaily) {
        Host.ShowMessage({.Id = TMessageId::DailyTable, .NewRow = newRow, .Daily = HiScore.Daily});
        return;
    }
    Host.ShowMessage({.Id = TMessageId::HiScoreTable,
                      .Mode = mode != 0 ? 1 : 0,
                      .Rows = ReadHiScoreTable(HiScore, mode, NameCodec),
                      .NewRow = newRow});
}

// Only shows a table: the game's state and timer stay as they are.
void TGame::mnHiScoreClick(int tag) {
    ShowHiScore(tag);
}

// The host keeps the record, merged with what other windows kept meanwhile: they may have
// unlocked more stages, which the Stage menu then offers too.
void TGame::SaveRecord() {
    Host.HiScoreChanged(HiScore);
    UpdateStageMenu();
}

} // namespace vostral
