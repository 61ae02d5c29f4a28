// Stage mode: the built-in layouts, the Stage menu and the clearing of a stage.
#include "Game.h"
#include "Saturating.h"

#include <charconv>

namespace vostral {

namespace {

// The type of a layout entry: a whole number, or a pawn when the text is anything else.
TPieceType LayoutType(std::string_view text) {
    int type = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), type);
    if (error != std::errc{} || end != text.data() + text.size() || type < 0) return ptPawn;
    return static_cast<TPieceType>(type);
}

} // namespace

void TGame::InitStageData() {
    StageData = {{
        "",
        // 1: one side's starting position along the bottom, facing up.
        "1904,2903,3902,4901,5900,6901,7902,8903,9904,8805,2806,1707,2707,3707,4707,5707,6707,"
        "7707,8707,9707",
        // 2: that army twice, turned to face each other across the board.
        "1164,1263,1362,1461,1560,1661,1762,1863,1964,2865,2266,3167,3267,3367,3467,3567,3667,"
        "3767,3867,3967"
        ",9124,9223,9322,9421,9520,9621,9722,9823,9924,8225,8826,7127,7227,7327,7427,7527,7627,"
        "7727,7827,7927",
        // 3: a mixed cluster facing every way.
        "5507,4601,5622,6664,3762,4707,5767,6707,7723,28411,38411"
        ",4867,5801,6867,7805,8861,29210,3949,4927,5964,69411,7925,8907",
        // 4: a king surrounded.
        "4202,5202,6202,3302,7302,2423,8464,2523,5500,8564,2623,8664,3745,7745,4845,5845,6845,"
        "1947,3947,5947,7947,9947",
        // 5: nine pieces and a wandering obstruction piece.
        "5505,4647,6647,37211,77611,2807,8807,1967,59013,9927",
        // 6: promoted pieces around a king above a chequerboard of wandering pieces.
        "16010,2669,3648,46211,5600,66611,7648,8629,96010,17013,37013,57013,77013,97013,28013,"
        "48013,68013,88013,19013,39013,59013,79013,99013",
        // 7: nine tokins facing down along the bottom.
        "19411,29411,39411,49411,59411,69411,79411,89411,99411",
        // 8: obstruction pieces, wandering ones and pawns like a chequerboard.
        "26012,46012,66012,86012,17012,2707,37012,4707,57012,6707,77012,8707,97012,1807,28012,"
        "3807"
        ",48012,5807,68012,7807,88012,9807,19012,29013,39012,49013,59012,69013,79012,89013,"
        "99012",
        // 9: a nearly symmetric position with a wandering piece above a king.
        "1307,9307,14012,2467,8427,94012,1504,2506,3547,7547,8505,9504,2663,36012,4627,6667,"
        "76012,8623,3742,47012,5707,67012,7742,4821,58013,6861,5900",
        // 10: one wandering obstruction piece.
        "59013",
        "",
    }};
}

void TGame::LoadStage(int index) {
    InitBoard();
    if (index < 0 || index >= StageLayouts) return;
    std::string_view rest = StageData[static_cast<std::size_t>(index)];
    while (!rest.empty()) {
        const std::size_t comma = rest.find(',');
        const std::string_view entry = rest.substr(0, comma);
        rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
        // Column, row and facing digits, then the type; shorter entries place nothing.
        if (entry.size() <= 3) continue;
        const int x = entry[0] - '0';
        const int y = entry[1] - '0';
        const int dir = entry[2] - '0';
        // Only cells where a piece can be, and only the four facings.
        if (x < FirstColumn || x > LastColumn || y < EntryRow || y > BottomRow || !IsFacing(dir))
            continue;
        TChara& piece = *Cells[x][y];
        piece.SetPiece(LayoutType(entry.substr(3)), static_cast<TFacing>(dir));
        piece.Target = true;
    }
}

int TGame::CheckedStageItem() const {
    for (int tag = 0; tag < StageItems; ++tag)
        if (mnStage[static_cast<std::size_t>(tag)].Checked) return tag;
    return 0;
}

void TGame::mnStageClick(int tag) {
    // Nothing changes while a game, its credits or its ranking is under way, paused or not.
    if (State != gsWaiting || tag < 0 || tag >= StageItems) return;
    Stage = tag;
    for (int i = 0; i < StageItems; ++i)
        mnStage[static_cast<std::size_t>(i)].Checked = i == tag;
    LoadStage(Stage);
    Redraw();
}

void TGame::UpdateStageMenu() {
    // Offers stages 1 to MaxStage; a value outside 1 to 10 (a damaged record) changes nothing,
    // and no item is ever hidden again.
    const int highest = HiScore.MaxStage;
    if (highest < 1 || highest > LastStage) return;
    for (int tag = 1; tag <= highest; ++tag)
        mnStage[static_cast<std::size_t>(tag)].Visible = true;
}

void TGame::StageClear() {
    Timer.Enabled = false;
    Host.StopMusic();
    ++Stage;
    TotalPoint = SaturatingAdd(TotalPoint, Point);
    TotalTime = SaturatingAdd(TotalTime, PlayTime);
    if (Stage <= LastStage && !StageData[static_cast<std::size_t>(Stage)].empty()) {
        Host.ShowMessage({.Id = TMessageId::StageCleared, .Number = Stage - 1});
        if (Stage > HiScore.MaxStage && !Practice) {
            HiScore.MaxStage = Stage;
            UpdateStageMenu();
            // Keep the unlock at once: it must never be lost.
            SaveRecord();
        }
        // A fresh board at play time 0: the stage starts at its own level with the next tick.
        LoadStage(Stage);
        Redraw();
        State = gsNextTurn;
        Timer.Enabled = true;
        return;
    }
    // Stage 10 is cleared: a run through all ten stages earns the credits and a place in the
    // table; a run that started later only hears of it.
    EndRunFigures();
    if (StartStage == 1) {
        StartEnding();
        return;
    }
    Host.ShowMessage({.Id = TMessageId::LastStageCleared});
    ShowHiScore(1);
    State = gsWaiting;
}

} // namespace vostral
