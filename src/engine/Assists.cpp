// The assists: what the game works out for the player to see before it happens, where the
// falling pair lands and what its pieces reach from there. Nothing here changes the game.
#include "Game.h"

namespace vostral {

namespace {

// The lowest row that a piece at (x, y) falls to through empty cells.
template <class TCells>
int RestingRow(const TCells& cells, int x, int y) {
    while (y + 1 < TGame::GridSize && cells[x][y + 1]->Kind == TGame::Empty)
        ++y;
    return y;
}

// A cell where a piece can be captured: the board and the hidden row above it, not the walls.
bool Capturable(const TGame::TChara& cell) {
    return cell.X >= TGame::FirstColumn && cell.X <= TGame::LastColumn &&
           cell.Y >= TGame::EntryRow && cell.Y <= TGame::BottomRow;
}

} // namespace

void TGame::SetAssists(int bits) {
    Assists = static_cast<std::uint32_t>(bits) & AllAssists;
    if (RunOpen && Assists != 0) RunAssisted = true;
    Redraw();
}

std::optional<TGame::TLanding> TGame::LandingOf(int half) const {
    if (State != gsPairFalling && State != gsPairReleased) return std::nullopt;
    if (half < 0 || half >= 2) return std::nullopt;
    const TChara& piece = *Falling[static_cast<std::size_t>(half)];
    const TChara& partner = *Falling[static_cast<std::size_t>(1 - half)];
    if (piece.Kind != Piece) return std::nullopt;
    // The upper half of an upright pair rests on its partner, wherever that comes to rest.
    int y = RestingRow(Cells, piece.X, piece.Y);
    if (partner.Kind == Piece && partner.X == piece.X && partner.Y > piece.Y)
        y = RestingRow(Cells, partner.X, partner.Y) - 1;
    const TPieceType type =
        InPromotionZone(piece.X, y, piece.Dir) ? PromotedType(piece.Type) : piece.Type;
    return TLanding{piece.X, y, type, piece.Dir};
}

TGame::TReachedCells TGame::ReachOf(int half) const {
    TReachedCells reached;
    const std::optional<TLanding> landing = LandingOf(half);
    // A piece resting in the hidden row captures nothing from there.
    if (!landing || landing->Y < TopRow) return reached;
    // The partner will hold its own landing cell, which is still empty in the grid.
    const std::optional<TLanding> partner = LandingOf(1 - half);
    const TChara* partnerCell = partner ? Cells[partner->X][partner->Y] : nullptr;
    const TFacing against = Turned(landing->Dir, HalfTurn);
    ForEachReachedCell(
        *Cells[landing->X][landing->Y], landing->Type, landing->Dir,
        [&](const TChara& cell) { return cell.Kind != Empty || &cell == partnerCell; },
        [&](const TChara* cell) {
            if (!Capturable(*cell) || reached.Count == static_cast<int>(reached.Cells.size()))
                return;
            const bool captures = cell == partnerCell ? partner->Dir == against
                                                      : cell->Kind == Piece && cell->Dir == against;
            reached.Cells[static_cast<std::size_t>(reached.Count++)] = {cell->X, cell->Y, captures};
        });
    return reached;
}

} // namespace vostral
