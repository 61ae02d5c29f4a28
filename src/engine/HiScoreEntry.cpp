// Ranking a finished run and showing the high-score tables.
#include "Game.h"

namespace vostral {

// No tables yet: a finished game goes back to idle.
void TGame::EntryHiScore() {
    Timer.Enabled = false;
    State = 0;
}

void TGame::ShowHiScore(int /*mode*/) {}

void TGame::mnHiScoreClick(int tag) {
    ShowHiScore(tag);
}

} // namespace vostral
