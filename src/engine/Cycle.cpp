// The game cycle: one timer tick advances the clocks, the level and one step of the state
// machine; the start, pause and cancel commands; the end of a game.
#include "Game.h"

#include "Saturating.h"

#include <algorithm>
#include <limits>

namespace vostral {

std::int32_t TGame::ReadClock() {
    const std::int64_t now = HostClock();
    const std::int64_t elapsed = now - LastTime;
    LastTime = now;
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(elapsed, 0, std::numeric_limits<std::int32_t>::max()));
}

// The pair falls one pixel per FallWait ms under control; released halves and obstruction
// rows fall twice as fast.
int TGame::FallInterval() const {
    return State == gsPairFalling ? FallWait : std::max(1, FallWait / 2);
}

void TGame::TimerTimer() {
    if (State == gsWaiting) {
        Timer.Enabled = false;
        return;
    }
    // The credits and the name entry stand outside play time: no clock, music or redraw.
    if (State != gsCredits && State != gsRankingDue) {
        Host.KeepMusicAlive();
        const std::int32_t elapsed = ReadClock();
        // Weeks of unpaused play stop the clocks at the largest value instead of wrapping
        // round to a negative level.
        PlayTime = SaturatingAdd(PlayTime, elapsed);
        edTime.SetNumber(PlayTime / 1000);
        FallCount = SaturatingAdd(FallCount, elapsed);
        JamaCount = SaturatingAdd(JamaCount, elapsed);
        TurnCount = SaturatingAdd(TurnCount, elapsed);
        if (TurnCount >= TurnWait) {
            TurnJama();
            TurnCount %= TurnWait;
        }
        // One level more for every full minute; stage n starts at level n.
        const int base = (Stage >= 1 && Stage <= LastStage) ? Stage : 1;
        SetLevel(PlayTime / 60000 + base);
        Redraw();
    }

    switch (State) {
    case gsNextTurn:
        Timer.Interval = TTimerModel::PlayInterval;
        if (Versus != nullptr) {
            // In a match what the opponent sent drops in place of the gauge's row.
            if (const int due = HostObstruction(); due > 0)
                DropJama(due);
            else
                NextPair();
        } else if (ggJama.Progress() >= TGauge::Max) {
            DropJama();
        } else {
            NextPair();
        }
        FallCount = 0;
        JamaCount = 0;
        break;
    case gsPairFalling:
    case gsPairReleased:
        // Only time spent while a pair falls fills the gauge; in a match only the opponent does.
        if (JamaCount >= JamaWait && Versus == nullptr) {
            ggJama.SetProgress(SaturatingAdd(ggJama.Progress(), JamaCount / JamaWait));
            JamaCount %= JamaWait;
        }
        [[fallthrough]];
    case gsRowDropping: {
        const int interval = FallInterval();
        if (FallCount >= interval) {
            FallCharas(SaturatingAdd(FallCount / interval, FastDrop ? FastDropBonus : 0));
            FallCount %= interval;
        }
        break;
    }
    case gsPromotion:
        // Promotion, capture scan and removal follow each other every half second.
        Timer.Interval = TTimerModel::ResolutionInterval;
        PromoteCharas();
        break;
    case gsCaptureScan:
        CheckTake();
        break;
    case gsRemoval:
        RemoveTaken();
        break;
    case gsStageClear:
        StageClear();
        break;
    case gsCredits:
        ScrollEnding();
        break;
    case gsRankingDue:
        EntryHiScore();
        break;
    default:
        break;
    }
}

void TGame::SetLevel(int level) {
    if (level == Level) return;
    Level = level;
    edLevel.SetNumber(level);
    FallWait = std::max(1, 75 / level);
    JamaWait = std::max(1, 1000 / level);
    TurnWait = 1000;
}

void TGame::mnStartClick() {
    if (State != gsWaiting) return;
    // After a run that cleared stage 10, Stage stands past the last layout: start again from
    // the stage that the menu shows as chosen.
    if (Stage < 0 || Stage > LastStage) Stage = CheckedStageItem();
    StartRun();
}

void TGame::mnDailyClick() {
    if (State != gsWaiting) return;
    Daily = true;
    StageBeforeDaily = Stage;
    Stage = 0;
    StartRun();
}

// The same pairs for every player on this UTC date, whatever the time of day: the board was
// just made at the wall clock's reading, and the day of that reading seeds the pairs. The next
// pair is rolled at once, so that not even the first pair is left over from the game before.
void TGame::SeedDailyPairs() {
    DailyDay = UtcDay(BoardSeconds);
    Random.Seed(static_cast<std::uint64_t>(std::int64_t{DailyDay}), TRandom::DailyStream);
    for (int i = 0; i < NextSlots; ++i)
        RollNextPiece(i);
}

// A run starts from what a first start has, whatever the game before left: no key held (its
// release may have gone to a box, a menu or another window), no pair waiting (unless a set-up
// step put one there), the turning and fall counts at zero, no chain. The replay of a run starts
// from a first start, and so plays the same run.
void TGame::StartRun() {
    if (PiecesPlayed) SeatPieces();
    PiecesPlayed = true;
    FastDrop = false;
    FallCount = JamaCount = TurnCount = 0;
    ChainRate = 1;
    Stopped = false;
    TotalPoint = 0;
    TotalTime = 0;
    Run = {};
    ChainSteps = 0;
    PausedByPlayer = false;
    RunOpen = true;
    RunAssisted = Assists != 0;
    // A match is always played in normal mode, on its own pairs.
    if (Versus != nullptr) {
        Daily = false;
        Stage = 0;
    }
    TitleShown = false;
    StartStage = Stage;
    LoadStage(Stage);
    if (Daily) SeedDailyPairs();
    Redraw();
    State = gsNextTurn;
    Timer.Enabled = true;
}

void TGame::mnPauseClick() {
    if (State == gsWaiting) return;
    Timer.Enabled = !Timer.Enabled;
    PausedByPlayer = !Timer.Enabled;
    Host.PauseResumeMusic();
    // Time spent paused counts neither as play time nor towards falling, gauge or turning.
    LastTime = HostClock();
    // The board says that it is paused, and no longer once it is not.
    Redraw();
}

void TGame::mnGameCancelClick() {
    // Once the ranking is due the game is already over and its result waits for it; ending it
    // again would count its score twice.
    if (State == gsWaiting || State == gsRankingDue) return;
    // A match stopped: the board stays as it was, and nothing is ranked.
    if (Versus != nullptr) {
        Stopped = true;
        StoppedPoint = Point;
        StoppedTime = PlayTime;
        EndMatchGame();
        return;
    }
    // A cancel during the credits ends the roll as well.
    ShowEnding = false;
    Stopped = true;
    StoppedPoint = Point;
    StoppedTime = PlayTime;
    GameOver();
    InitBoard();
    // The board is cleared at rest: the title board's prompt shows again.
    TitleShown = true;
    Redraw();
}

// Whatever ends a game: the timer and the tune stop, the board no longer says paused, and the
// game's score and time count in the run's totals.
void TGame::StopPlay() {
    Timer.Enabled = false;
    if (PausedByPlayer) {
        // The board behind the game-over box (or a match's end) no longer says paused.
        PausedByPlayer = false;
        Redraw();
    }
    Host.StopMusic();
    TotalPoint = SaturatingAdd(TotalPoint, Point);
    TotalTime = SaturatingAdd(TotalTime, PlayTime);
}

void TGame::GameOver() {
    StopPlay();
    Host.ShowMessage({.Id = TMessageId::GameOver, .Number = Point, .Figures = EndRunFigures()});
    if (StartStage == 0) {
        // The next tick ranks the result.
        State = gsRankingDue;
        Timer.Enabled = true;
    } else {
        State = gsWaiting;
        ShowHiScore(1);
    }
}

// A match game ends where it stands: the match tells its result, and a match is neither
// ranked nor counted in the statistics of single games.
void TGame::EndMatchGame() {
    StopPlay();
    Run.Point = TotalPoint;
    Run.PlayTimeMs = TotalTime;
    RunOpen = false;
    State = gsWaiting;
}

// The run's score and time, every stage's now counted in the totals; the host hears of the
// run's end once.
TRunFigures TGame::EndRunFigures() {
    Run.Point = TotalPoint;
    Run.PlayTimeMs = TotalTime;
    if (RunOpen && !Practice) Host.RunEnded(Run);
    RunOpen = false;
    return Run;
}

} // namespace vostral
