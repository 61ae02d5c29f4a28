// What a front end draws and shows of the game, read-only: the panel's displays and gauge, the
// next pair, the board's pieces, the state, the timer the front end runs for the game, the
// Stage menu and the credits. The window and the page draw from it alone, and ask it what
// changed since they last looked, so that they redraw only that.
#pragma once

#include "Game.h"

#include <cstdint>
#include <string_view>

namespace vostral {

class TGameView {
public:
    explicit TGameView(const TGame& game) : Game(game) {}

    std::string_view Score() const { return Game.edPoint.Text(); }
    std::string_view Level() const { return Game.edLevel.Text(); }
    std::string_view Time() const { return Game.edTime.Text(); }
    int Gauge() const { return Game.ggJama.Progress(); }
    TGameState State() const { return Game.State; }
    // A game taken over from a replay: it is practice and goes into no table.
    bool Practice() const { return Game.Practice; }
    const TTimerModel& Timer() const { return Game.Timer; }
    // The Stage menu by the items' tags, 0 "none" to TGame::LastStage.
    const TMenuItemModel& StageItem(int tag) const {
        return Game.mnStage[static_cast<std::size_t>(tag)];
    }

    // The board: grid cell (x, y), the falling slots over it and the waiting pair.
    const TGame::TChara& Cell(int x, int y) const {
        return *Game.Cells[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
    }
    const TGame::TChara& Falling(int slot) const {
        return *Game.Falling[static_cast<std::size_t>(slot)];
    }
    const TGame::TChara& Next(int slot) const {
        return *Game.Nexts[static_cast<std::size_t>(slot)];
    }

    // The credits: whether frames carry them, the top of their first line in the frame, and
    // line i (0 to TGame::EndingLines - 1).
    bool CreditsShown() const { return Game.ShowEnding; }
    int CreditsTop() const { return Game.EndingTop; }
    std::string_view CreditLine(int i) const {
        return Game.Ending[static_cast<std::size_t>(i)].View();
    }
    // Where line i of the credits starts, for lines lineHeight high.
    int CreditLineTop(int i, int lineHeight) const {
        return TGame::EndingLineTop(Game.EndingTop, i, lineHeight);
    }

    // Which of the bits asked for (TViewChange) changed since they were last asked for; the
    // first look at a bit reports it changed. Asking is the look: a second call without a
    // change in between gives 0.
    std::uint32_t Changes(std::uint32_t which = AllChanges) const;
    // The next look reports every bit: another game was shown meanwhile.
    void Forget() const { Game.Looked.Unseen = AllChanges; }

    static constexpr std::uint32_t AllChanges =
        vcScore | vcLevel | vcTime | vcGauge | vcStages | vcState | vcTimer | vcCredits | vcBoard;

private:
    const TGame& Game;
};

inline TGameView TGame::View() const {
    return TGameView(*this);
}

} // namespace vostral
