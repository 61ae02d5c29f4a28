// Obstruction pieces: the row that drops when the gauge is full, and the pass that turns them
// once a second and lets the wandering kind step.
#include "Game.h"
#include "Lesson.h"

#include <array>
#include <utility>

namespace vostral {

void TGame::DropJama(int pieces) {
    Host.PlaySound(TSound::Jama);
    // Fewer than a row go into columns drawn one after another from those not yet drawn.
    std::array<bool, GridSize> chosen{};
    if (pieces >= FallingSlots) {
        chosen.fill(true);
    } else {
        std::array<int, FallingSlots> columns{};
        for (int i = 0; i < FallingSlots; ++i)
            columns[i] = FirstColumn + i;
        for (int i = 0; i < pieces; ++i) {
            std::swap(columns[i], columns[i + Random.Draw(FallingSlots - i)]);
            chosen[columns[i]] = true;
        }
    }
    // One piece for every chosen column whose hidden-row cell is free; slot i carries column
    // i + 1. What finds its column blocked is lost.
    for (int x = FirstColumn; x <= LastColumn; ++x) {
        if (!chosen[x] || Cells[x][EntryRow]->Kind != Empty) continue;
        TChara& piece = *Falling[x - FirstColumn];
        piece.X = x;
        piece.Y = EntryRow;
        piece.Offset = 0;
        piece.Kind = Obstruction;
        piece.Type = ptObstruction;
        piece.Remove = false;
        piece.Dir = FacingOfQuarter(Random.Draw(4));
    }
    // Even when nothing could drop, the gauge starts again and the resolution runs once.
    State = gsRowDropping;
    ggJama.SetProgress(0);
    LessonSeen |= leRowDropped;
}

// Whether a wandering piece may not step into the cell of t: the two slots of the controlled
// pair name cells it must leave alone whatever they hold, and so does every piece that is
// still falling, whose cell the grid shows as empty until it lands.
bool TGame::CellOfFallingPiece(const TChara& t) const {
    for (int i = 0; i < FallingSlots; ++i) {
        const TChara& slot = *Falling[i];
        if (i >= 2 && slot.Kind == Empty) continue;
        if (slot.X == t.X && slot.Y == t.Y) return true;
    }
    return false;
}

void TGame::TurnJama() {
    // Row by row from the top, left to right. A piece that steps right or down lands on a cell
    // still to come and is visited again; row 0 and the falling pieces are left alone.
    for (int y = TopRow; y <= BottomRow; ++y) {
        for (int x = FirstColumn; x <= LastColumn; ++x) {
            TChara& piece = *Cells[x][y];
            if (piece.Kind != Obstruction) continue;
            piece.Dir = Turned(piece.Dir, QuarterTurn); // counter-clockwise
            if (piece.Type != ptWanderingObstruction) continue;

            const TChara& target = *piece.Neighbor(DirectionOfQuarter(Random.Draw(4)));
            if (target.Kind != Empty || CellOfFallingPiece(target)) continue;
            SwapChara(Cells[x][y], Cells[target.X][target.Y]);
            // Both exchanged cells lie in the block around the old cell: give every object
            // there its own position again.
            for (int bx = x - 1; bx <= x + 1; ++bx) {
                for (int by = y - 1; by <= y + 1; ++by) {
                    Cells[bx][by]->X = bx;
                    Cells[bx][by]->Y = by;
                }
            }
        }
    }
}

} // namespace vostral
