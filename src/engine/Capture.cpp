// Capture resolution: the scan, the marking and the removal step of a chain.
#include "Game.h"

namespace vostral {

// Captures are not in play yet: a scan finds nothing and the removal step ends the chain.
void TGame::CheckTake() {
    State = 7;
}

void TGame::RemoveTaken() {
    State = 1;
}

} // namespace vostral
