// The credits that close a run through all ten stages.
#include "Game.h"

namespace vostral {

namespace {

constexpr int FirstTop = TGame::FrameSide - 1;

} // namespace

void TGame::StartEnding() {
    for (auto& line : Ending)
        line.Clear();
    // Lines starting with "#" are headings. Lines 12 and 13 would carry the maker's web and
    // mail addresses; the game names none.
    Ending[0] << "#Victory!!!";
    Ending[3] << "You are Vostral Master!";
    Ending[4] << "Your Playing Time : " << std::int64_t{TotalTime / 1000} << "sec.";
    Ending[5] << "Your Total Score : " << std::int64_t{TotalPoint};
    Ending[8] << "#Vostral";
    Ending[10] << "Kelvane factory";
    Ending[15] << "#Thank You For Playing!";
    EndingTop = FirstTop;
    ShowEnding = true;
    State = gsCredits;
    Timer.Interval = TTimerModel::PlayInterval;
    Timer.Enabled = true;
}

void TGame::ScrollEnding() {
    Timer.Interval = TTimerModel::PlayInterval;
    --EndingTop;
    Redraw();
    // The roll ends once the last line has moved up out of the frame; the game decides it
    // here, so that it ends the same with or without a window.
    if (EndingTop <= EndingLastTop) {
        ShowEnding = false;
        State = gsRankingDue;
    }
}

} // namespace vostral
