// Playing on from a moment of another game: the position and everything that decides what
// comes next are taken over, so that the game goes on exactly as the other would have.
#include "Game.h"

namespace vostral {

bool TGame::TakeOver(const TGame& from) {
    // A game of the player's own under way (in play, paused, over and waiting for its ranking,
    // its credits rolling) is never thrown away for practice; practice may give way to more.
    if (State != gsWaiting && !Practice) return false;
    // The 132 objects only ever change places: the same object of this game's pool stands in
    // every slot where the other game has its object of that index.
    const auto same = [&](const TChara* piece) {
        return &Pool[static_cast<std::size_t>(piece - from.Pool.data())];
    };
    for (std::size_t i = 0; i < Pool.size(); ++i) {
        TChara& piece = Pool[i];
        const TChara& other = from.Pool[i];
        piece.Kind = other.Kind;
        piece.X = other.X;
        piece.Y = other.Y;
        piece.Offset = other.Offset;
        piece.Lock = other.Lock;
        piece.Type = other.Type;
        piece.Dir = other.Dir;
        piece.Remove = other.Remove;
        piece.Taken = other.Taken;
        piece.Taker = other.Taker;
        piece.Target = other.Target;
    }
    for (std::size_t slot = 0; slot < Falling.size(); ++slot)
        Falling[slot] = same(from.Falling[slot]);
    for (std::size_t x = 0; x < Cells.size(); ++x)
        for (std::size_t y = 0; y < Cells[x].size(); ++y)
            Cells[x][y] = same(from.Cells[x][y]);
    for (std::size_t slot = 0; slot < Nexts.size(); ++slot)
        Nexts[slot] = same(from.Nexts[slot]);

    State = from.State;
    Level = from.Level;
    FallWait = from.FallWait;
    JamaWait = from.JamaWait;
    TurnWait = from.TurnWait;
    PlayTime = from.PlayTime;
    FallCount = from.FallCount;
    JamaCount = from.JamaCount;
    TurnCount = from.TurnCount;
    Point = from.Point;
    TotalPoint = from.TotalPoint;
    TotalTime = from.TotalTime;
    Run = from.Run;
    ChainSteps = from.ChainSteps;
    RunOpen = false; // practice: no statistics
    ChainRate = from.ChainRate;
    FastDrop = from.FastDrop;
    Stage = from.Stage;
    StartStage = from.StartStage;
    edPoint = from.edPoint;
    edLevel = from.edLevel;
    edTime = from.edTime;
    ggJama = from.ggJama;
    Timer = from.Timer;
    PausedByPlayer = from.PausedByPlayer;
    Ending = from.Ending;
    EndingTop = from.EndingTop;
    ShowEnding = from.ShowEnding;
    Random = from.Random;
    Practice = true;
    LessonStep = 0;
    TitleShown = false;
    // Practice is never the day's game, whatever this game was before: it goes into no table.
    Daily = false;
    PiecesPlayed = true; // the next start seats them afresh
    // The other game's clock is not this host's: play time goes on from this host's now.
    LastTime = Host.MonotonicMs();
    Redraw();
    return true;
}

void TGame::EndPractice() {
    Practice = false;
    // The lesson's last step waits for this: the player's own game begins.
    LessonStep = 0;
    // The stage that practice took over or reached is not one the player has earned to start
    // from: the game starts from the stage the menu shows as chosen.
    Stage = CheckedStageItem();
}

} // namespace vostral
