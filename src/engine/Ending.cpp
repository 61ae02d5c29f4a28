// The credits that close a run through all ten stages.
#include "Game.h"

namespace vostral {

int TGame::EndingLineTop(int endingTop, int i, int lineHeight) {
    // Lines are one and a half heights apart, worked out in floating point and cut toward 0.
    return static_cast<int>(endingTop + (i * lineHeight) * 1.5);
}

void TGame::StartEnding() {}

// No credits yet: the roll ends at once and the result is ranked.
void TGame::ScrollEnding() {
    Timer.Interval = 100;
    State = 10;
}

} // namespace vostral
