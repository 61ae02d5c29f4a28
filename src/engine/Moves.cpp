// Piece moves and promotion.
#include "Game.h"

namespace vostral {

void TGame::InitMoves() {}

// Promotion is not in play yet: the pass only hands over to the capture scan.
void TGame::PromoteCharas() {
    State = 6;
}

} // namespace vostral
