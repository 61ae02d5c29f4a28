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
    Type = PromotedType(Type);
}

std::array<TGame::TChara*, 2> TGame::TChara::KnightTargets() const {
    return KnightTargetsOf(*this, Dir);
}

std::array<TGame::TChara*, 2> TGame::KnightTargetsOf(const TChara& from, TFacing facing) {
    const int forward = Turned(Forward, facing);
    const TChara* ahead = &from;
    for (int cell = 0; cell < JumpAhead; ++cell)
        ahead = ahead->Neighbor(forward);
    return {ahead->Neighbor(Turned(RightSide, facing)), ahead->Neighbor(Turned(LeftSide, facing))};
}

void TGame::PromoteCharas() {
    // Each piece has one facing and promotion is done once, so the order of the cells does not
    // matter. The hidden row is in no zone.
    for (int x = FirstColumn; x <= LastColumn; ++x) {
        for (int y = TopRow; y <= BottomRow; ++y) {
            TChara* cell = Cells[x][y];
            if (cell->Kind != Piece || !InPromotionZone(x, y, cell->Dir)) continue;
            const TPieceType was = cell->Type;
            cell->Promote();
            if (cell->Type != was) LessonSeen |= lePromoted;
        }
    }
    State = gsCaptureScan;
}

} // namespace vostral
