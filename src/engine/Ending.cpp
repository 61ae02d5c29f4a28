// The credits that close a run through all ten stages.
#include "Game.h"

namespace vostral {

// No credits yet: the roll ends at once and the result is ranked.
void TGame::ScrollEnding() {
    Timer.Interval = 100;
    State = 10;
}

} // namespace vostral
