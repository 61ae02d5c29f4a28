// Piece moves and promotion: how far each piece reaches, the knight's jumps, and the pieces
// that promote in the three lines in front of them.
#include "Game.h"

namespace vostral {

namespace {

constexpr int RightSide = 0;
constexpr int LeftSide = 4;

// Relative direction k of a piece facing dir, as an absolute direction of the grid.
constexpr int Absolute(int k, int dir) {
    return (k + dir) % 8;
}

} // namespace

void TGame::InitMoves() {
    Moves = ShogiMoves;
}

void TGame::TChara::Promote() {
    switch (Type) {
    case ptSilver:
    case ptKnight:
    case ptLance:
        Type = ptPromotedSilverKnightLance;
        break;
    case ptRook:
        Type = ptDragon;
        break;
    case ptBishop:
        Type = ptHorse;
        break;
    case ptPawn:
        Type = ptTokin;
        break;
    default: // kings, golds, promoted and obstruction pieces stay as they are
        break;
    }
}

std::array<TGame::TChara*, 2> TGame::TChara::KnightTargets() const {
    const int forward = Absolute(Forward, Dir);
    const TChara* ahead = Neighbor(forward)->Neighbor(forward);
    return {ahead->Neighbor(Absolute(RightSide, Dir)), ahead->Neighbor(Absolute(LeftSide, Dir))};
}

void TGame::PromoteCharas() {
    // Line i of each zone, at depth j from the far edge: the top rows for pieces facing up,
    // the left columns for pieces facing left, and so on. The hidden row is in no zone.
    const auto promoteIf = [](TChara* cell, int facing) {
        if (cell->Kind == Piece && cell->Dir == facing) cell->Promote();
    };
    for (int i = 1; i <= 9; ++i) {
        for (int j = 0; j <= 2; ++j) {
            promoteIf(Cells[i][1 + j], 0);
            promoteIf(Cells[1 + j][i], 2);
            promoteIf(Cells[i][9 - j], 4);
            promoteIf(Cells[9 - j][i], 6);
        }
    }
    State = gsCaptureScan;
}

} // namespace vostral
