// Ranking a finished run and showing the high-score tables.
#include "Game.h"

#include "HiScoreTable.h"
#include "OleDate.h"
#include "Ranking.h"

#include <string>

namespace vostral {

void TGame::EntryHiScore() {
    Timer.Enabled = false;
    // Normal mode ranks by score, a stage run that started at stage 1 by whole seconds; any
    // other start records nothing and shows the stage-mode table.
    const int table = StartStage;
    // Practice, played on from a replay, goes into no table.
    if (!Practice && (table == 0 || table == 1)) {
        const std::int32_t seconds = TotalTime / 1000;
        const int place = PlaceRun(HiScore, table, TotalPoint, seconds);
        if (place < THiScore::Rows) {
            TMessageText title;
            if (place == 0)
                title << "ハイスコアです！！！";
            else
                title << place + 1 << "位です！！！";
            // Confirmed or cancelled, the row is written: after a cancel with the name last
            // confirmed in this run of the program, or with none.
            const std::string name = HostName(title.View());
            const TWallClock now = HostWall();
            WriteRow(HiScore, table, place, TotalPoint,
                     OleDateFromUnixTime(now.Seconds, now.Milliseconds), seconds);
            NameCodec.EncodeName(
                name,
                HiScore.Name[static_cast<std::size_t>(table)][static_cast<std::size_t>(place)]);
            Host.HiScoreChanged(HiScore);
        }
    }
    ShowHiScore(table == 0 ? 0 : 1);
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

void TGame::ShowHiScore(int mode) {
    const THiScoreTableText text = FormatHiScoreTable(HiScore, mode, NameCodec);
    Host.ShowMessage(HiScoreTableTitle(mode), text.View());
}

// Only shows a table: the game's state and timer stay as they are.
void TGame::mnHiScoreClick(int tag) {
    ShowHiScore(tag);
}

} // namespace vostral
