// Obstruction pieces: the drop when the gauge is full and the turning pass.
#include "Game.h"

namespace vostral {

// Obstruction rows are not in play yet: a full gauge only empties again.
void TGame::DropJama() {
    State = 4;
    ggJama.SetProgress(0);
}

void TGame::TurnJama() {}

} // namespace vostral
