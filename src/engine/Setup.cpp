// Named steps that set up a position or a record, for the simulator's scripts, the page's
// store and tests; and the figures they print.
#include "Game.h"

namespace vostral {

TGame::TChara& TGame::PutPiece(int x, int y, TPieceType type, TFacing facing, bool target) {
    TChara& piece = *Cells[x][y];
    piece.MakeEmpty();
    piece.SetPiece(type, facing);
    piece.Offset = 0;
    piece.Lock = 0;
    piece.X = x;
    piece.Y = y;
    piece.Target = target;
    // A position set up is no longer the title board.
    TitleShown = false;
    ++BoardChanges;
    return piece;
}

void TGame::ClearCell(int x, int y) {
    Cells[x][y]->MakeEmpty();
    TitleShown = false;
    ++BoardChanges;
}

// Includes the hidden entry row, and raises BoardChanges once for each cell.
void TGame::ClearBoard() {
    for (int x = FirstColumn; x <= LastColumn; ++x)
        for (int y = EntryRow; y <= BottomRow; ++y)
            ClearCell(x, y);
}

void TGame::PutNextPiece(int slot, TPieceType type, TFacing facing) {
    TChara& piece = *Nexts[slot];
    piece.MakeEmpty();
    piece.SetPiece(type, facing);
    piece.Offset = 0;
    piece.Lock = 0;
    piece.X = slot + 1;
    piece.Y = 1;
    PiecesPlayed = false; // the next start takes this pair
    ++BoardChanges;
}

void TGame::SetScore(std::int32_t point) {
    Point = point;
    // The display holds its own number and must be set along with Point.
    edPoint.SetNumber(Point);
}

void TGame::SetGauge(int progress) {
    ggJama.SetProgress(progress);
}

// The board stays as it is until LoadStage reads this entry. An empty layout makes StageClear end
// the run on reaching that stage.
void TGame::SetStageLayout(int index, std::string_view layout) {
    StageData[static_cast<std::size_t>(index)] = layout;
}

void TGame::AwaitRanking(int startStage, std::int32_t totalPoint, std::int32_t totalTimeMs) {
    StartStage = startStage;
    TotalPoint = totalPoint;
    TotalTime = totalTimeMs;
    State = gsRankingDue;
    Timer.Enabled = true;
}

void TGame::ReplaceRecord(const THiScore& record) {
    HiScore = record;
    // This only reveals stages: a record with a lower MaxStage hides none already offered.
    UpdateStageMenu();
}

TGameFigures TGame::Figures() const {
    return {Level,    Point,    ChainRate, PlayTime, Stage,   StartStage,   TotalPoint, TotalTime,
            FallWait, JamaWait, TurnWait,  FastDrop, Stopped, StoppedPoint, StoppedTime};
}

} // namespace vostral
