// What a front end draws and shows of the game, read-only: the panel's displays and gauge, the
// next pair, the board's pieces, the state, the timer the front end runs for the game, the
// Stage menu and the credits. The window and the page draw from it alone; each board they draw
// keeps a look at it (TViewLook), which says what changed since that board last looked, so that
// they redraw only that. The game keeps nothing of who looked.
#pragma once

#include "Game.h"
#include "Lesson.h"

#include <array>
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
    // The lesson's step, 1 to TGame::LessonSteps, or 0 outside the lesson; its instruction;
    // whether cell (x, y) is in the move range its step draws.
    int LessonStep() const { return Game.LessonStep; }
    TSourceText LessonText() const { return LessonTextOf(Game.LessonStep); }
    bool LessonReaches(int x, int y) const { return Game.LessonReaches(x, y); }
    // The board before a game, or cleared at rest: the start prompt is shown over it.
    bool TitleBoard() const {
        return Game.State == gsWaiting && Game.LessonStep == 0 && Game.TitleShown;
    }
    const TTimerModel& Timer() const { return Game.Timer; }
    // The player paused the game under way, and it waits for the same command to go on; a
    // box that holds the game meanwhile is no pause.
    bool Paused() const {
        return Game.PausedByPlayer && !Game.Timer.Enabled && Game.State != gsWaiting;
    }
    // The stage played (1 to TGame::LastStage), 0 in normal mode; the one chosen before a run.
    int Stage() const { return Game.Stage; }
    // The chain of the pieces that landed last: the removal steps so far, and the rate that
    // has doubled with each, which the next step scores at.
    int ChainSteps() const { return Game.ChainSteps; }
    int ChainRate() const { return Game.ChainRate; }
    // The fall between two ticks, for a front end that draws the falling pieces at the
    // display's rate: the milliseconds a pixel of fall takes in the state now, the milliseconds
    // of fall carried over since the last fall step, the host's monotonic clock when the last
    // tick read it, and whether the fast-drop key is held (FastDropBonus pixels more a tick).
    int FallInterval() const { return Game.FallInterval(); }
    std::int32_t FallCarried() const { return Game.FallCount; }
    std::int64_t LastClockReading() const { return Game.LastTime; }
    bool FastDropHeld() const { return Game.FastDrop; }
    // The Stage menu by the items' tags, 0 "none" to TGame::LastStage.
    const TMenuItemModel& StageItem(int tag) const {
        return Game.mnStage[static_cast<std::size_t>(tag)];
    }
    const std::array<TMenuItemModel, TGame::StageItems>& StageMenu() const { return Game.mnStage; }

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

    // The assists on (TAssist bits), and whether any was on at some moment of the run under
    // way or last played: such a run is marked in its table row and its replay.
    std::uint32_t Assists() const { return Game.Assists; }
    bool RunAssisted() const { return Game.RunAssisted; }
    // Where half 0 or 1 of the falling pair comes to rest if the player touches nothing more,
    // as the piece it will be there; none while no pair falls, or for a half already landed.
    std::optional<TGame::TLanding> Landing(int half) const { return Game.LandingOf(half); }
    // The cells that half reaches from where it comes to rest, with the other half landed too,
    // and which of them it captures in: the board's and the hidden row's; none from the hidden
    // row, where a piece never captures.
    TGame::TReachedCells Reach(int half) const { return Game.ReachOf(half); }

    // Counts the board's changes: every frame the game asks for and every set-up step.
    std::uint32_t BoardChanges() const { return Game.BoardChanges; }

    static constexpr std::uint32_t AllChanges = vcScore | vcLevel | vcTime | vcGauge | vcStages |
                                                vcState | vcTimer | vcCredits | vcBoard | vcLesson;

private:
    const TGame& Game;
};

// What one board of a front end saw of a game's view when it last looked. A front end keeps one
// for each board it draws, so that two boards, of one game or of two games, each learn their
// own changes; it is a plain value, copied and reset at will.
class TViewLook {
public:
    // Which of the bits asked for (TViewChange) changed since this look last asked for them;
    // the first look at a bit reports it changed. Asking is the look: a second call without a
    // change in between gives 0.
    std::uint32_t Changes(const TGameView& view, std::uint32_t which = TGameView::AllChanges);
    // The next look reports every bit: the board shows another game from now on.
    void Forget() { Unseen = TGameView::AllChanges; }

private:
    std::uint32_t Unseen = TGameView::AllChanges; // bits never looked at yet
    TFixedText<24> Score;
    TFixedText<24> Level;
    TFixedText<24> Time;
    int Gauge = 0;
    std::array<TMenuItemModel, TGame::StageItems> Stages{};
    TGameState State = gsWaiting;
    TTimerModel Timer;
    bool CreditsShown = false;
    std::int32_t CreditsTop = 0;
    std::uint32_t Board = 0;
    int Lesson = 0; // the lesson's step, or -1 for the title board's prompt
};

inline TGameView TGame::View() const {
    return TGameView(*this);
}

} // namespace vostral
