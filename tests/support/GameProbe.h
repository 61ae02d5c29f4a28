// White-box access to the game for tests of its inner steps and of the renderers: the inner
// steps of the cycle one at a time, the piece slots themselves (which chara sits where) and the
// figures that no command or set-up step sets, so that a test can start a step from a value
// that play would take long to reach. Everything a test can set up through the game's named
// operations it sets up that way.
#pragma once

#include "Game.h"

namespace vostral::test {

class TGameProbe {
public:
    explicit TGameProbe(TGame& game) : Game(game) {}

    static void SwapChara(TGame::TChara*& a, TGame::TChara*& b) { TGame::SwapChara(a, b); }
    void FixChara(int i) { Game.FixChara(i); }
    void InitBoard() { Game.InitBoard(); }
    void SetLevel(int level) { Game.SetLevel(level); }
    void CheckTake() { Game.CheckTake(); }
    void RemoveTaken() { Game.RemoveTaken(); }
    void TurnJama() { Game.TurnJama(); }
    void LoadStage(int index) { Game.LoadStage(index); }
    void StageClear() { Game.StageClear(); }
    void EntryHiScore() { Game.EntryHiScore(); }
    void ShowHiScore(int mode) { Game.ShowHiScore(mode); }

    auto& Cells() { return Game.Cells; }
    auto& Falling() { return Game.Falling; }
    auto& Nexts() { return Game.Nexts; }
    TGameState& State() { return Game.State; }
    TTimerModel& Timer() { return Game.Timer; }
    std::int32_t& FallWait() { return Game.FallWait; }
    std::int32_t& ChainRate() { return Game.ChainRate; }
    std::int32_t& Stage() { return Game.Stage; }
    std::int32_t& TotalPoint() { return Game.TotalPoint; }
    std::int32_t& TotalTime() { return Game.TotalTime; }
    std::int32_t& PlayTime() { return Game.PlayTime; }
    auto& Credits() { return Game.Ending; }
    std::int32_t& CreditsTop() { return Game.EndingTop; }
    bool& CreditsShown() { return Game.ShowEnding; }
    TDisplay& TimeDisplay() { return Game.edTime; }

private:
    TGame& Game;
};

inline TGameProbe Probe(TGame& game) {
    return TGameProbe(game);
}

} // namespace vostral::test
