// Capture resolution: the scan, the marking and the removal step of a chain.
#include "Game.h"
#include "Lesson.h"
#include "Saturating.h"

#include <algorithm>

namespace vostral {

namespace {

// Up against down, left against right.
bool FaceEachOther(const TGame::TChara& a, const TGame::TChara& b) {
    return Turned(a.Dir, HalfTurn) == b.Dir;
}

constexpr int PointsPerCell = 10;

} // namespace

void TGame::CheckTake() {
    // Pieces in the hidden row can be captured but never attack: the scan starts at row 1.
    for (int x = FirstColumn; x <= LastColumn; ++x) {
        for (int y = TopRow; y <= BottomRow; ++y) {
            TChara* attacker = Cells[x][y];
            if (attacker->Kind != Piece) continue;
            ForEachReachedCell(
                *attacker, attacker->Type, attacker->Dir,
                [](const TChara& cell) { return cell.Kind != Empty; },
                [&](TChara* cell) {
                    if (cell->Kind == Piece && FaceEachOther(*cell, *attacker))
                        MarkTaken(cell, attacker);
                });
        }
    }
    State = gsRemoval;
}

void TGame::MarkTaken(TChara* victim, TChara* capturer) {
    victim->Remove = true;
    // Obstruction pieces go with the piece next to them: above, left, below and right.
    for (const TDirection dir : {drUp, drLeft, drDown, drRight}) {
        TChara* neighbour = victim->Neighbor(dir);
        if (neighbour->Kind == Obstruction) neighbour->Remove = true;
    }
    victim->Taken = true;
    capturer->Taker = true;
}

void TGame::CountCapture(const TChara& removed) {
    const int kind = removed.Kind == Obstruction ? ObstructionCaptures : removed.Type;
    if (kind < 0 || kind >= CaptureKinds) return;
    auto& count = Run.Captures[static_cast<std::size_t>(kind)];
    count = SaturatingAdd(count, 1);
}

void TGame::RemoveTaken() {
    bool stageDone = Stage != 0;
    bool removedAny = false;
    std::int32_t stepPoints = 0;
    for (int x = FirstColumn; x <= LastColumn; ++x) {
        auto& column = Cells[x];
        // Top to bottom: a removal only moves cells above the current row, so every cell of
        // the column is visited once and several removals collapse one row each.
        for (int y = EntryRow; y <= BottomRow; ++y) {
            TChara* cell = column[y];
            cell->Taker = false;
            cell->Taken = false;
            if (cell->Remove) {
                CountCapture(*cell);
                LessonSeen |= cell->Kind == Obstruction ? leObstructionCleared : leCaptured;
                // Lift the removed cell to the top; everything above drops one row at once.
                for (int r = y; r > EntryRow; --r) {
                    SwapChara(column[r], column[r - 1]);
                    column[r]->Y = r;
                    column[r - 1]->Y = r - 1;
                }
                cell->MakeEmpty();
                Point = SaturatingAdd(Point, std::int64_t{ChainRate} * PointsPerCell);
                stepPoints = SaturatingAdd(stepPoints, std::int64_t{ChainRate} * PointsPerCell);
                edPoint.SetNumber(Point);
                // A full gauge is no longer relieved: the drop is certain.
                if (ggJama.Progress() < TGauge::Max)
                    ggJama.SetProgress(ggJama.Progress() - ChainRate);
                removedAny = true;
            }
            if (column[y]->Target) stageDone = false;
        }
    }
    if (removedAny) {
        ChainSteps = SaturatingAdd(ChainSteps, 1);
        Run.LongestChain = std::max(Run.LongestChain, ChainSteps);
        if (Versus != nullptr) Versus->Scored(stepPoints, ChainSteps);
        if (ChainSteps >= 2) LessonSeen |= leChained;
        Host.PlaySound(TSound::Tori);
        ChainRate = DoubledChainRate(ChainRate);
        // Pieces that dropped into their zone promote before the next scan.
        PromoteCharas();
        State = gsCaptureScan;
    } else {
        State = stageDone ? gsStageClear : gsNextTurn;
        if (LessonStep != 0) LessonTurnOver();
    }
}

} // namespace vostral
