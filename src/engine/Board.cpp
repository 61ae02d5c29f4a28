// The board: the pool of piece objects, their slots, landing and the reset of a game.
#include "Game.h"

#include <utility>

namespace vostral {

TGame::TGame(TGameHost& host) : Host(host) {
    for (auto& object : Pool)
        object.Owner = this;
    SeatPieces();
    MakeGrid();
    InitStageData();
    InitMoves();
    // Until a stored record is read, the game holds the record of a first start, with the
    // stages it offers; play begins at level 1.
    ClearHiScore(HiScore);
    UpdateStageMenu();
    SetLevel(1);
}

// Falling objects first, then the grid, then the next pair, each as the game made it: no
// piece, no marks, nothing left over from a game before.
void TGame::SeatPieces() {
    std::size_t next = 0;
    const auto seat = [&](TChara*& slot) {
        TChara& object = Pool[next++];
        object.Kind = Empty;
        object.X = object.Y = object.Offset = object.Lock = 0;
        object.Type = ptKing;
        object.Dir = fcUp;
        object.Remove = object.Taken = object.Taker = object.Target = false;
        slot = &object;
    };
    for (auto& slot : Falling)
        seat(slot);
    for (auto& column : Cells)
        for (auto& cell : column)
            seat(cell);
    for (auto& slot : Nexts)
        seat(slot);
}

void TGame::TChara::SetPiece(TPieceType type, TFacing facing) {
    Kind = IsObstruction(type) ? Obstruction : Piece;
    Type = type;
    Dir = facing;
}

void TGame::TChara::MakeEmpty() {
    Kind = Empty;
    Remove = Taken = Taker = Target = false;
}

void TGame::Redraw() {
    ++BoardChanges;
    Host.DrawBoard();
}

void TGame::SwapChara(TChara*& a, TChara*& b) {
    std::swap(a, b);
}

// The falling object of slot i lands in the cell it occupies; the cell's empty object takes
// its place in the slot and keeps its coordinates.
void TGame::FixChara(int i) {
    TChara*& slot = Falling[i];
    SwapChara(Cells[slot->X][slot->Y], slot);
    slot->Kind = Empty;
}

void TGame::MakeGrid() {
    for (int x = 0; x < GridSize; ++x) {
        for (int y = 0; y < GridSize; ++y) {
            TChara& cell = *Cells[x][y];
            cell.X = x;
            cell.Y = y;
            cell.MakeEmpty();
            if (x < FirstColumn || x > LastColumn || y > BottomRow) cell.Kind = Wall;
        }
    }
}

void TGame::InitBoard() {
    BoardSeconds = HostWall().Seconds;
    Random.Seed(static_cast<std::uint64_t>(BoardSeconds));
    PairRandom.Seed(static_cast<std::uint64_t>(BoardSeconds), TRandom::MatchPairStream);
    MakeGrid();
    for (TChara* slot : Falling)
        slot->Kind = Empty;
    Point = 0;
    edPoint.SetNumber(0);
    ggJama.SetProgress(0);
    PlayTime = 0;
    SetLevel(1);
    LastTime = HostClock();
}

} // namespace vostral
