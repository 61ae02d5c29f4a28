// Piece moves and promotion: how far each piece reaches, the knight's jumps, and the pieces
// that promote in the three lines in front of them.
#include "Game.h"
#include "Lesson.h"

namespace vostral {

namespace {

// Relative directions of a piece, as in the move table.
constexpr int RightSide = 0;
constexpr int LeftSide = 4;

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
    const int forward = Turned(Forward, Dir);
    const TChara* ahead = this;
    for (int cell = 0; cell < JumpAhead; ++cell)
        ahead = ahead->Neighbor(forward);
    return {ahead->Neighbor(Turned(RightSide, Dir)), ahead->Neighbor(Turned(LeftSide, Dir))};
}

void TGame::PromoteCharas() {
    // Line i of each zone, at depth j from the far edge: the top rows for pieces facing up,
    // the left columns for pieces facing left, and so on. The hidden row is in no zone.
    const auto promoteIf = [this](TChara* cell, TFacing facing) {
        if (cell->Kind != Piece || cell->Dir != facing) return;
        const TPieceType was = cell->Type;
        cell->Promote();
        if (cell->Type != was) LessonSeen |= lePromoted;
    };
    for (int i = TopRow; i <= BottomRow; ++i) {
        for (int j = 0; j <= 2; ++j) {
            promoteIf(Cells[i][TopRow + j], fcUp);
            promoteIf(Cells[FirstColumn + j][i], fcLeft);
            promoteIf(Cells[i][BottomRow - j], fcDown);
            promoteIf(Cells[LastColumn - j][i], fcRight);
        }
    }
    State = gsCaptureScan;
}

} // namespace vostral
