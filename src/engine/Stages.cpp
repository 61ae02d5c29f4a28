// Stage mode: the built-in layouts, the Stage menu and the clearing of a stage.
#include "Game.h"

namespace vostral {

// No layouts yet: every game starts on an empty board.
void TGame::LoadStage(int /*index*/) {
    InitBoard();
}

void TGame::mnStageClick(int tag) {
    if (State != 0) return;
    Stage = tag;
    for (int i = 0; i < StageItems; ++i)
        mnStage[static_cast<std::size_t>(i)].Checked = i == tag;
    LoadStage(Stage);
    Host.DrawBoard();
}

void TGame::UpdateStageMenu() {}

void TGame::StageClear() {
    Timer.Enabled = false;
    State = 0;
}

} // namespace vostral
