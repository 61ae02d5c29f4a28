// The lesson: prepared positions on the real board, one step at a time, each with its
// instruction and a goal the game checks as the turn ends. A step whose goal was met gives way
// to the next; a step whose turn missed it is set up again (the gauge's goes on until the row
// drops). The lesson is practice: nothing of it is recorded, ranked or counted.
#include "Lesson.h"
#include "Game.h"
#include "Messages.h"

#include <array>
#include <cstddef>

namespace vostral {

namespace {

struct TLessonPiece {
    int X = 0;
    int Y = 0;
    TPieceType Type = ptPawn;
    TFacing Facing = fcUp;
};

struct TLessonPlan {
    TSourceText Text;
    std::uint32_t Goal = 0; // the TLessonEvent bits a turn must have seen; 0: no goal
    bool Again = true;      // a turn that ends without the goal sets the step up again
    std::array<TLessonPiece, 9> Pieces{};
    std::size_t PieceCount = 0;
    // The pair that enters first (left half, right half); a step without one rolls it.
    bool PreparedPair = true;
    std::array<TLessonPiece, 2> Pair{};
    int Gauge = 0;
    // The piece whose move range is drawn; column 0 for none.
    int ReachX = 0;
    int ReachY = 0;
};

constexpr TLessonPiece Piece(int x, int y, TPieceType type, TFacing facing) {
    return {x, y, type, facing};
}

constexpr TLessonPiece Obstruction(int x, int y) {
    return {x, y, ptObstruction, fcUp};
}

constexpr std::array<TLessonPlan, TGame::LessonSteps> LessonPlans{{
    // Moving and turning the pair on an empty board.
    {text::LessonMoveText,
     leMoved | leTurned,
     true,
     {},
     0,
     true,
     {Piece(0, 0, ptGold, fcUp), Piece(0, 0, ptSilver, fcUp)}},
    // The gold at the bottom, its move range drawn: the pawns face up as it does and must be
    // turned to face it.
    {text::LessonCaptureText,
     leCaptured,
     true,
     {Piece(5, 9, ptGold, fcUp)},
     1,
     true,
     {Piece(0, 0, ptPawn, fcUp), Piece(0, 0, ptPawn, fcUp)},
     0,
     5,
     9},
    // Promotion: turned to face down, a piece landing in the bottom three rows promotes.
    {text::LessonPromotionText,
     lePromoted,
     true,
     {},
     0,
     true,
     {Piece(0, 0, ptSilver, fcUp), Piece(0, 0, ptPawn, fcUp)}},
    // A chain of two: the gold dropped straight down takes the pawn beside it with the
    // obstruction piece above; the gold over them drops beside the silver and takes it.
    {text::LessonChainText,
     leChained,
     true,
     {Piece(4, 9, ptPawn, fcUp), Obstruction(4, 8), Piece(4, 7, ptGold, fcDown),
      Piece(3, 9, ptSilver, fcUp)},
     4,
     true,
     {Piece(0, 0, ptGold, fcDown), Piece(0, 0, ptPawn, fcDown)}},
    // A row of obstruction pieces around one pawn: capturing it clears those beside it.
    {text::LessonObstructionText,
     leObstructionCleared,
     true,
     {Obstruction(1, 9), Obstruction(2, 9), Obstruction(3, 9), Obstruction(4, 9),
      Piece(5, 9, ptPawn, fcUp), Obstruction(6, 9), Obstruction(7, 9), Obstruction(8, 9),
      Obstruction(9, 9)},
     9,
     true,
     {Piece(0, 0, ptPawn, fcDown), Piece(0, 0, ptPawn, fcDown)}},
    // The gauge nearly full (ten seconds of falling at level 1): play goes on with ordinary pairs
    // until the row drops.
    {text::LessonGaugeText, leRowDropped, false, {}, 0, false, {}, 90},
    // The end: the board waits for the player's own game.
    {text::LessonEndText, 0, false, {}, 0, false},
}};

const TLessonPlan& PlanOf(int step) {
    return LessonPlans[static_cast<std::size_t>(step - 1)];
}

} // namespace

TSourceText LessonTextOf(int step) {
    return PlanOf(step).Text;
}

void TGame::mnLessonClick(int step) {
    if (step == 0) {
        if (LessonStep != 0) LeaveLesson();
        return;
    }
    if (step < 1 || step > LessonSteps) return;
    // A game of the player's own (in play, paused, over and waiting for its ranking, its
    // credits rolling) is never thrown away for the lesson; practice may give way to it.
    if (State != gsWaiting && !Practice) return;
    ShowEnding = false;
    SetUpLessonStep(step);
}

// Every step starts as a run does (no pair left over, no count or chain), on a board of its
// own, as practice.
void TGame::SetUpLessonStep(int step) {
    const TLessonPlan& plan = PlanOf(step);
    LessonStep = step;
    LessonSeen = 0;
    TitleShown = false;
    Practice = true;
    Daily = false;
    RunOpen = false;
    Run = {};
    Stage = 0;
    StartStage = 0;
    Stopped = false;
    SeatPieces();
    PiecesPlayed = true;
    FallCount = JamaCount = 0;
    ChainRate = 1;
    ChainSteps = 0;
    InitBoard();
    for (std::size_t i = 0; i < plan.PieceCount; ++i) {
        const TLessonPiece& piece = plan.Pieces[i];
        PutPiece(piece.X, piece.Y, piece.Type, piece.Facing);
    }
    // The last step has no pair: the player's own game begins as a first start does.
    for (int slot = 0; slot < NextSlots && plan.Goal != 0; ++slot) {
        const TLessonPiece& half = plan.Pair[static_cast<std::size_t>(slot)];
        if (plan.PreparedPair)
            PutNextPiece(slot, half.Type, half.Facing);
        else
            RollNextPiece(slot);
    }
    PiecesPlayed = true;
    ggJama.SetProgress(plan.Gauge);
    Timer.Interval = TTimerModel::PlayInterval;
    if (plan.Goal == 0) {
        // The last step: nothing falls until the player starts a game of their own.
        State = gsWaiting;
        Timer.Enabled = false;
        Host.StopMusic();
    } else {
        State = gsNextTurn;
        Timer.Enabled = true;
    }
    Redraw();
}

void TGame::LessonTurnOver() {
    const TLessonPlan& plan = PlanOf(LessonStep);
    if ((LessonSeen & plan.Goal) == plan.Goal)
        SetUpLessonStep(LessonStep + 1);
    else if (plan.Again)
        SetUpLessonStep(LessonStep);
}

// Back to the title board, as the game was made: no pair waiting, the stage the menu has
// chosen on the board.
void TGame::LeaveLesson() {
    LessonStep = 0;
    LessonSeen = 0;
    Practice = false;
    Timer.Enabled = false;
    Timer.Interval = TTimerModel::PlayInterval;
    Host.StopMusic();
    State = gsWaiting;
    SeatPieces();
    PiecesPlayed = false;
    Stage = CheckedStageItem();
    LoadStage(Stage);
    TitleShown = true;
    Redraw();
}

bool TGame::LessonReaches(int x, int y) const {
    if (LessonStep == 0) return false;
    const TLessonPlan& plan = PlanOf(LessonStep);
    if (plan.ReachX == 0) return false;
    bool reached = false;
    const TChara& piece =
        *Cells[static_cast<std::size_t>(plan.ReachX)][static_cast<std::size_t>(plan.ReachY)];
    if (piece.Kind != Piece) return false;
    ForEachReachedCell(
        piece, piece.Type, piece.Dir, [](const TChara& cell) { return cell.Kind != Empty; },
        [&](const TChara* cell) { reached = reached || (cell->X == x && cell->Y == y); });
    return reached;
}

} // namespace vostral
