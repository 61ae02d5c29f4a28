// The cells a piece reaches from where it stands: what the capture scan examines, and what the
// lesson draws as the piece's move range. A step reaches the cell next to it, a slide every
// empty cell up to and including the first that holds anything (at the latest a wall), and a
// knight the two cells it jumps to, whatever lies between.
#pragma once

#include "Game.h"

namespace vostral {

template <class TVisit>
void ForEachReachedCell(const TMoveTable& moves, const TGame::TChara& piece, TVisit&& visit) {
    if (piece.Kind != TGame::Piece) return;
    if (piece.Type == JumpingPiece) {
        for (TGame::TChara* target : piece.KnightTargets())
            visit(*target);
        return;
    }
    if (piece.Type < ptKing || piece.Type >= MoveTypes) return;
    const auto& row = moves[static_cast<std::size_t>(piece.Type)];
    for (int k = 0; k < MoveDirections; ++k) {
        const TReach reach = row[static_cast<std::size_t>(k)];
        if (reach == rNone) continue;
        const int dir = Turned(k, piece.Dir);
        const TGame::TChara* cursor = &piece;
        for (;;) {
            TGame::TChara* next = cursor->Neighbor(dir);
            visit(*next);
            cursor = next;
            if (cursor->Kind != TGame::Empty || reach != rSlide) break;
        }
    }
}

} // namespace vostral
