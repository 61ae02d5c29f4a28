// Stage mode: the built-in layouts, the Stage menu and the clearing of a stage.
#include "Game.h"

namespace vostral {

// No layouts yet: every game starts on an empty board.
void TGame::LoadStage(int /*index*/) {
    InitBoard();
}

void TGame::StageClear() {
    Timer.Enabled = false;
    State = 0;
}

} // namespace vostral
