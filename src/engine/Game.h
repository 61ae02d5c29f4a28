// The game's words, as the code names things: jama (邪魔) an obstruction piece, and the gauge
// that drops a row of them; tori (取り) and take a capture; ochi (落ち) a landing; chara a piece
// object (TChara: a cell of the grid, a falling piece or a waiting one); Point the score;
// Ending the credits that roll after the last stage.
//
// The game itself: the board of 132 charas, the timer-driven cycle and every rule of play. It
// has no toolkit: the world reaches it through TGameHost, front ends send it commands through
// Command and draw from its read-only view (GameView.h); what it holds is private, and a new
// game is whole as it is made: a front end, the simulator and a replay all start from the same.
#pragma once

#include "Command.h"
#include "Controls.h"
#include "Facing.h"
#include "GameHost.h"
#include "GameState.h"
#include "HiScore.h"
#include "MoveTable.h"
#include "PieceType.h"
#include "Random.h"
#include "Replay.h"
#include "RunFigures.h"
#include "ShiftJisCodec.h"
#include "Versus.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vostral {

class TGame;
class TGameView;
namespace test {
class TGameProbe;
}

// The figures of the run that a front end does not show but a replay or a report prints.
struct TGameFigures {
    std::int32_t Level = 0;
    std::int32_t Point = 0;
    std::int32_t ChainRate = 1;
    std::int32_t PlayTime = 0;
    std::int32_t Stage = 0;
    std::int32_t StartStage = 0;
    std::int32_t TotalPoint = 0;
    std::int32_t TotalTime = 0;
    std::int32_t FallWait = 1;
    std::int32_t JamaWait = 1;
    std::int32_t TurnWait = 1000;
    bool FastDrop = false; // the fast-drop key is held
    // A game stopped from the menu (Game > Stop): its score and play time when it was stopped,
    // before its board was cleared; until the next start.
    bool Stopped = false;
    std::int32_t StoppedPoint = 0;
    std::int32_t StoppedTime = 0;
};

class TGame {
public:
    enum TKind : std::uint8_t { Empty = 0, Piece = 1, Obstruction = 2, Wall = 3 };

    // A cell of the grid, a falling piece or a piece of the next pair. The 132 objects are made
    // with the game and only ever change places; nothing is created or copied during play.
    struct TChara {
        explicit TChara(TGame* owner = nullptr) : Owner(owner) {}
        TChara(const TChara&) = delete;
        TChara& operator=(const TChara&) = delete;

        // The grid object next to this object's cell in the grid's direction (Facing.h),
        // wrapping around the grid's edges; any other value gives the object itself (defined at
        // the end of this header).
        TChara* Neighbor(int direction) const;
        // Makes this object a piece of the type and facing, an obstruction piece for the
        // obstruction types, as a stage layout places it (Board.cpp).
        void SetPiece(TPieceType type, TFacing facing);
        // Makes this object an empty cell with no marks (Board.cpp).
        void MakeEmpty();
        // Turns the piece into its promoted type; types without one stay as they are (Moves.cpp).
        void Promote();
        // The two cells a knight jumps to: two forward and one to its right, then two forward
        // and one to its left, found with the wrapping lookup (Moves.cpp).
        std::array<TChara*, 2> KnightTargets() const;

        TGame* Owner;
        TKind Kind = Empty;
        std::int32_t X = 0;
        std::int32_t Y = 0;
        std::int32_t Offset = 0; // drawn -Offset pixels above its cell while falling
        std::int32_t Lock = 0;   // lock delay of the controlled pair, in pixels of fall
        TPieceType Type = ptKing;
        TFacing Dir = fcUp;
        bool Remove = false;
        bool Taken = false;
        bool Taker = false;
        bool Target = false;
    };

    // The grid: columns 1 to 9 and rows 1 to 9 are the board, row 0 above it the hidden row
    // where pairs and obstruction rows enter; columns 0 and 10 and row 10 are walls.
    static constexpr int LeftWall = 0;
    static constexpr int FirstColumn = 1;
    static constexpr int LastColumn = 9;
    static constexpr int RightWall = 10;
    static constexpr int EntryRow = 0;
    static constexpr int TopRow = 1;
    static constexpr int BottomRow = 9;
    static constexpr int Floor = 10;
    static constexpr int GridSize = 11;
    // The pair enters in these columns of the entry row.
    static constexpr int EntryColumn = 5;
    static constexpr int FallingSlots = 9;
    static constexpr int NextSlots = 2;
    static constexpr int CellPitch = 35; // pixels between two rows
    // A frame of the board: nine cells a side and the closing grid line.
    static constexpr int FrameSide = (LastColumn - FirstColumn + 1) * CellPitch + 1;
    static constexpr int LockDelay = 35; // pixels of fall a blocked pair may still wait
    static constexpr int FastDropBonus = 7;
    static constexpr int StageItems = 11; // "none" and stages 1 to 10
    static constexpr int EndingLines = 16;
    // The credits move up a pixel a tick from the frame's bottom row of pixels and end when
    // the top of their first line has reached this: their last line has then left the frame,
    // with the lines set as the frame plan sets them (FramePlan.h checks it).
    static constexpr int EndingLastTop = -495;
    // A line of the credits that starts with this mark is a heading.
    static constexpr char CreditHeadingMark = '#';
    static constexpr int StageLayouts = 12; // normal mode, stages 1 to 10, an empty spare
    static constexpr int LastStage = 10;
    // A piece promotes in the three lines in front of it: the top rows for a piece facing up,
    // the left columns for one facing left, and so on. The hidden row is in no zone.
    static constexpr int PromotionDepth = 3;
    static constexpr bool InPromotionZone(int x, int y, TFacing facing) {
        if (x < FirstColumn || x > LastColumn || y < TopRow || y > BottomRow) return false;
        switch (facing) {
        case fcUp:
            return y < TopRow + PromotionDepth;
        case fcLeft:
            return x < FirstColumn + PromotionDepth;
        case fcDown:
            return y > BottomRow - PromotionDepth;
        case fcRight:
            return x > LastColumn - PromotionDepth;
        }
        return false;
    }

    // Where a half of the falling pair comes to rest if the player touches nothing more, and
    // the piece it is there: promoted when it rests in its zone, as the promotion pass that
    // follows the landing makes it (Assists.cpp).
    struct TLanding {
        int X = 0;
        int Y = 0;
        TPieceType Type = ptKing;
        TFacing Dir = fcUp;
    };
    // A cell that a landed half reaches, on the board or in the hidden row above it (where a
    // piece can be captured, though it is not drawn), and whether it captures the piece there.
    struct TReachedCell {
        int X = 0;
        int Y = 0;
        bool Captures = false;
    };
    struct TReachedCells {
        // A dragon in the middle of the empty board reaches 20 cells, the most of any piece; a
        // slide up a column ends in the hidden row at the latest, one cell more.
        std::array<TReachedCell, 24> Cells{};
        int Count = 0;
    };

    // The lesson's steps, 1 to LessonSteps; the last has no goal and waits for a Start.
    static constexpr int LessonSteps = 7;

    explicit TGame(TGameHost& host);
    TGame(const TGame&) = delete;
    TGame& operator=(const TGame&) = delete;

    // The one way in for a player or a front end: a key, a menu command or a tick of the timer
    // (Command.h). Returns false for the commands that belong to the front end alone (Help,
    // Version), which it then carries out itself.
    bool Command(TCommand command, int argument = 0);
    // From now on every command and every answer of the host is written to the recorder (none
    // stops recording); the recorder outlives the game or is detached first.
    void SetRecorder(TReplayRecorder* recorder) { Recorder = recorder; }
    // What a front end draws and shows (GameView.h).
    TGameView View() const;
    // The high-score record, and the record read from a store (or a first start's) in its
    // place; the Stage menu follows it.
    const THiScore& Record() const { return HiScore; }
    void ReplaceRecord(const THiScore& record);
    // Hands a copy of the record to a store call that reads or merges into it, and keeps what
    // the call leaves; a call that fails leaves the record as it was.
    template <class TChange>
    void ChangeRecord(TChange&& change) {
        THiScore record = HiScore;
        change(record);
        ReplaceRecord(record);
    }
    TGameFigures Figures() const;

    // Setting up a position, as a stage layout or the simulator's script does. A piece is put
    // at rest with no marks; a cleared cell is empty with no marks. A board set up so is no
    // longer the title board (GameView.h).
    TChara& PutPiece(int x, int y, TPieceType type, TFacing facing, bool target = false);
    void ClearCell(int x, int y);
    // Every cell where a piece can be, hidden row included.
    void ClearBoard();
    void PutNextPiece(int slot, TPieceType type, TFacing facing);
    // The score of the current game and its display together, as captures would have made it.
    void SetScore(std::int32_t point);
    void SetGauge(int progress);
    // Layout index as StageData holds it ("XYD" and the type, comma separated).
    void SetStageLayout(int index, std::string_view layout);
    // A run that is over and waits for its place in the tables: the next tick ranks it.
    void AwaitRanking(int startStage, std::int32_t totalPoint, std::int32_t totalTimeMs);

    // Playing on from a moment of another game (a replay being watched): this game takes its
    // board, pair, gauge, score, level, clock, stage and piece generator, and goes on as
    // practice, which ranks nothing, unlocks no stage and records no replay; whatever next
    // begins a game (Start, a start stage, the day's game) begins a real one again. This game's
    // own record and Stage menu stay. Refused (false, nothing changes) while a game of the
    // player's own is under way (TakeOver.cpp).
    [[nodiscard]] bool TakeOver(const TGame& from);

    // Playing in a versus match (Match.h), or a player's record of one played back: from the
    // next start on, the game deals its pairs from a generator of their own (both players'
    // games, seeded by the same wall clock, are dealt the same pairs whatever drops on them),
    // its gauge no longer fills with time, each turn asks the link for the obstruction that
    // drops now, each removal step tells it its points, and a pair that cannot enter tells it
    // and stops the game with no box and no ranking. A game joined to no link (nullptr) plays
    // alone, as ever. The link outlives the game or is detached first.
    void JoinMatch(TVersusLink* link) { Versus = link; }
    bool InMatch() const { return Versus != nullptr; }
    // What the run has done so far: its longest chain, its pieces placed, its captures.
    const TRunFigures& RunSoFar() const { return Run; }

private:
    friend class TGameView;
    // White-box tests and benchmarks drive the inner steps one at a time and reach the
    // figures no command sets; play reaches them only through Command and the tick.
    friend class test::TGameProbe;
    // The computer player's trials play the game's own capture rules on a board of its own.
    friend class TPlacementTrial;

    // Inner steps of the cycle.
    static void SwapChara(TChara*& a, TChara*& b); // Board.cpp
    void FixChara(int i);
    void InitBoard();
    void SetLevel(int level); // Cycle.cpp
    void CheckTake();         // Capture.cpp
    void RemoveTaken();
    void TurnJama();           // Obstruction.cpp
    void LoadStage(int index); // Stages.cpp
    void UpdateStageMenu();
    void StageClear();
    void EntryHiScore(); // HiScoreEntry.cpp
    void EntryDailyResult();
    // newRow: the row a run just entered, marked in the table shown; -1 for none.
    void ShowHiScore(int mode, int newRow = -1);
    // The host keeps the record, and the Stage menu offers what it then holds.
    void SaveRecord();

    // What Command carries out, and the steps of the cycle.
    // The tick, the start, pause and cancel commands, the end of a game (Cycle.cpp).
    void TimerTimer();
    void mnStartClick();
    void mnDailyClick();
    void StartRun();
    void SeedDailyPairs();
    void mnPauseClick();
    void mnGameCancelClick();
    void GameOver();
    void StopPlay();
    // The run's figures as it ends (TotalPoint and TotalTime hold every stage's), told to the
    // host unless it is practice.
    TRunFigures EndRunFigures();
    // The pair's entry, its keys, its turns and the fall step (FallingPair.cpp).
    void NextPair();
    void FormKeyDown(int key);
    void FormKeyUp(int key);
    void RotatePair(int delta);
    // The instant drop: both halves of the pair land at once where the fall would take them.
    void DropPairAtOnce();
    void FallCharas(int step);
    // The move table and promotion (Moves.cpp).
    void InitMoves();
    void PromoteCharas();
    // The capture marks (Capture.cpp).
    void MarkTaken(TChara* victim, TChara* capturer);
    // A removed cell counted among the run's captures, by its type or as an obstruction piece.
    void CountCapture(const TChara& removed);
    // The obstruction row (Obstruction.cpp).
    // pieces: a whole row on every free column (the full gauge's row), or in a match fewer,
    // in columns drawn at random.
    void DropJama(int pieces = FallingSlots);
    // The Stage menu (Stages.cpp).
    void mnStageClick(int tag);
    // The lesson (Lesson.cpp): entered at a step, or left with 0; a step's position set up;
    // what a finished turn does in the lesson (the next step, the same again, or play on);
    // the lesson left for the title board.
    void mnLessonClick(int step);
    void SetUpLessonStep(int step);
    void LessonTurnOver();
    void LeaveLesson();
    // Whether cell (x, y) is in the move range the lesson's step draws.
    bool LessonReaches(int x, int y) const;
    // The credits (Ending.cpp).
    void StartEnding();
    void ScrollEnding();
    // The window closes: a finished run that still waits for its place is ranked now
    // (HiScoreEntry.cpp); the tables.
    void FormClose();
    void mnHiScoreClick(int tag);

    // Counts the changes of the board: every frame the game asks for and every set-up step.
    std::uint32_t BoardChanges = 0;
    // The board changed: the host composes and shows a frame.
    void Redraw();

    // How far each type reaches in each direction relative to its facing.
    TMoveTable Moves{};
    // The two cells a knight facing facing would jump to from the cell of from (Moves.cpp).
    static std::array<TChara*, 2> KnightTargetsOf(const TChara& from, TFacing facing);
    // Every cell that a piece of type and facing on the cell of from examines, as the capture
    // scan walks them: a knight's two jumps; else each direction of its moves, a step the
    // adjacent cell and a slide every cell up to and including the first that holds something
    // (occupied(cell)), at the latest a wall. examine(cell) is called for each.
    template <class TOccupied, class TExamine>
    void ForEachReachedCell(const TChara& from, TPieceType type, TFacing facing,
                            TOccupied&& occupied, TExamine&& examine) const {
        if (type == JumpingPiece) {
            for (TChara* target : KnightTargetsOf(from, facing))
                examine(target);
            return;
        }
        if (type < ptKing || type >= MoveTypes) return;
        const auto& row = Moves[static_cast<std::size_t>(type)];
        for (int k = 0; k < MoveDirections; ++k) {
            const TReach reach = row[static_cast<std::size_t>(k)];
            if (reach == rNone) continue;
            const int dir = Turned(k, facing);
            const TChara* cursor = &from;
            for (;;) {
                TChara* cell = cursor->Neighbor(dir);
                examine(cell);
                if (occupied(*cell) || reach != rSlide) break;
                cursor = cell;
            }
        }
    }

    // The assists (Assists.cpp): the bits on, and whether any was on at some moment of the run
    // under way or last played.
    std::uint32_t Assists = 0;
    bool RunAssisted = false;
    void SetAssists(int bits);
    std::optional<TLanding> LandingOf(int half) const;
    TReachedCells ReachOf(int half) const;

    // The board layouts: 0 is the empty board of normal mode, 1 to 10 the stages, 11 stays
    // empty. Entries are "XYD" followed by the type, separated by commas.
    std::array<std::string_view, StageLayouts> StageData{};

    // The pieces, in slots. Cells is indexed [X][Y].
    std::array<TChara*, FallingSlots> Falling{};
    std::array<std::array<TChara*, GridSize>, GridSize> Cells{};
    std::array<TChara*, NextSlots> Nexts{};

    // Game cycle.
    TGameState State = gsWaiting;
    std::int32_t Level = 0;
    std::int32_t FallWait = 1;
    std::int32_t JamaWait = 1;
    std::int32_t TurnWait = 1000;
    std::int64_t LastTime = 0; // monotonic milliseconds of the previous clock reading
    std::int32_t PlayTime = 0;
    std::int32_t FallCount = 0;
    std::int32_t JamaCount = 0;
    std::int32_t TurnCount = 0;
    std::int32_t Point = 0;
    std::int32_t TotalPoint = 0;
    std::int32_t TotalTime = 0;
    std::int32_t ChainRate = 1;
    bool FastDrop = false;
    std::int32_t Stage = 0;
    std::int32_t StartStage = 0;
    // The day's game: whether this run is one, its UTC day, and the stage the menu had chosen
    // before it (a day's game is always normal mode; the next Start goes on as before).
    bool Daily = false;
    std::int32_t DailyDay = 0;
    std::int32_t StageBeforeDaily = 0;
    // The wall clock's seconds when the board was last made: they seed an ordinary game.
    std::int64_t BoardSeconds = 0;
    bool Practice = false;
    // The lesson's step (0 outside the lesson), and what its goal asks that has happened since
    // the step was set up (TLessonEvent bits, Lesson.h). A lesson is practice.
    std::int32_t LessonStep = 0;
    std::uint32_t LessonSeen = 0;
    // The board is the title board: nothing has been played on it since it was made or
    // cleared at rest (the start prompt is shown over it).
    bool TitleShown = true;
    // The stopped game's figures (TGameFigures).
    bool Stopped = false;
    std::int32_t StoppedPoint = 0;
    std::int32_t StoppedTime = 0;
    // What the run has done so far, for its game-over box and the statistics; the removal
    // steps since the pieces last landed.
    TRunFigures Run{};
    std::int32_t ChainSteps = 0;
    // The player paused the game (Pause): a box that stops the timer is no pause.
    bool PausedByPlayer = false;
    bool RunOpen = false; // started, and its end not yet told

    // The controls the game writes.
    TDisplay edPoint{"0"};
    TDisplay edLevel{"1"};
    TDisplay edTime{"0"};
    TGauge ggJama;
    TTimerModel Timer;
    // The Stage menu, indexed by the items' tags: "none" chosen, stage 1 offered.
    std::array<TMenuItemModel, StageItems> mnStage{{{true, true}, {true, false}}};

    THiScore HiScore;

    // The credits: their lines, the top of the first line in the frame, and whether frames
    // carry them.
    std::array<TFixedText<48>, EndingLines> Ending{};
    std::int32_t EndingTop = FrameSide - 1;
    bool ShowEnding = false;

    TRandom Random;

    // Cycle.cpp: milliseconds since the previous reading, never negative even if the host's
    // clock is; the fall interval of the current state.
    std::int32_t ReadClock();
    int FallInterval() const;
    // Board.cpp: every cell of the grid empty at its place, and the walls; a new game has them
    // before its first board is made.
    void MakeGrid();
    // Board.cpp: every piece object back in its first slot, empty and unmarked.
    void SeatPieces();
    // A run has moved the pieces since they were made or a set-up step put the next pair.
    bool PiecesPlayed = false;
    // FallingPair.cpp: fills next slot i with a random piece.
    void RollNextPiece(int i);
    // Stages.cpp: the layouts; the tag of the Stage menu item that carries the radio mark (0 if
    // none does).
    void InitStageData();
    int CheckedStageItem() const;
    // Obstruction.cpp: whether t's cell is named by a slot of the controlled pair or held by a
    // falling piece: a wandering piece never steps there.
    bool CellOfFallingPiece(const TChara& t) const;

    TGameHost& Host;
    TReplayRecorder* Recorder = nullptr;
    // The match this game plays in, and its pairs' own generator there (JoinMatch).
    TVersusLink* Versus = nullptr;
    TRandom PairRandom;
    // The link's answer at a turn, written into the replay being recorded (Command.cpp).
    int HostObstruction();
    // A match game that ends: no box, no ranking, no statistics (Cycle.cpp).
    void EndMatchGame();
    // Before a real game starts after practice (TakeOver.cpp).
    void EndPractice();
    // The recorder that takes this game's commands: none during practice.
    TReplayRecorder* Recording() const { return Practice ? nullptr : Recorder; }
    // The host's answers, as the game reads them: each goes into the replay being recorded.
    std::int64_t HostClock();
    TWallClock HostWall();
    std::string HostName(const TMessage& title);
    bool Carry(TCommand command, int argument);
    // One command with its answers into the replay being recorded.
    bool CarryRecorded(TCommand command, int argument);
    // Whether a command is being carried out, and those that came meanwhile, to follow it in
    // order (a handful at most: a box holds the player's hands as well).
    bool Carrying = false;
    struct TWaitingCommands {
        struct TEntry {
            TCommand Command = TCommand::Tick;
            int Argument = 0;
        };
        std::array<TEntry, 16> Commands{};
        std::size_t Count = 0;
    };
    TWaitingCommands Waiting;
    // Player names between the dialog's UTF-8 and the record's Shift-JIS, opened with the game
    // so that showing a table during play allocates nothing.
    TShiftJisCodec NameCodec;
    // The pool that the slots point into: 9 falling, 121 grid and 2 next objects.
    std::array<TChara, FallingSlots + GridSize * GridSize + NextSlots> Pool;
};

inline TGame::TChara* TGame::TChara::Neighbor(int direction) const {
    const auto& cells = Owner->Cells;
    constexpr int last = GridSize - 1;
    const auto right = [&](int x, int y) { return cells[x < last ? x + 1 : 0][y]; };
    const auto up = [&](int x, int y) { return cells[x][y > 0 ? y - 1 : last]; };
    const auto left = [&](int x, int y) { return cells[x > 0 ? x - 1 : last][y]; };
    const auto down = [&](int x, int y) { return cells[x][y < last ? y + 1 : 0]; };
    TChara* step = nullptr;
    switch (direction) {
    case drRight:
        return right(X, Y);
    case drUp:
        return up(X, Y);
    case drLeft:
        return left(X, Y);
    case drDown:
        return down(X, Y);
    // A diagonal is two orthogonal steps, the second from the first cell's own coordinates.
    case drUpRight:
        step = right(X, Y);
        return up(step->X, step->Y);
    case drUpLeft:
        step = left(X, Y);
        return up(step->X, step->Y);
    case drDownLeft:
        step = left(X, Y);
        return down(step->X, step->Y);
    case drDownRight:
        step = right(X, Y);
        return down(step->X, step->Y);
    default:
        return const_cast<TChara*>(this);
    }
}

} // namespace vostral
