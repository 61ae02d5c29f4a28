#include "PlacementTrial.h"

#include <algorithm>

namespace vostral {

namespace {

// The row a piece dropped into a column comes to rest in, or -1 if the column's hidden-row
// cell is taken.
int RestingRow(const TBoard& board, int x) {
    if (board.At(x, TGame::EntryRow).Kind != TGame::Empty) return -1;
    int y = TGame::EntryRow;
    while (y < TGame::BottomRow && board.At(x, y + 1).Kind == TGame::Empty)
        ++y;
    return y;
}

} // namespace

TBoard TBoard::Of(const TGameView& view) {
    TBoard board;
    for (int x = TGame::FirstColumn; x <= TGame::LastColumn; ++x) {
        for (int y = TGame::EntryRow; y <= TGame::BottomRow; ++y) {
            const TGame::TChara& cell = view.Cell(x, y);
            board.At(x, y) = {cell.Kind, cell.Type, cell.Dir};
        }
    }
    return board;
}

TTrialResult TPlacementTrial::Try(const TBoard& before, TPairPiece first, TPairPiece second,
                                  TPlacement placement, TBoard& after) {
    TTrialResult result;
    const int firstX = placement.Column;
    const int secondX = placement.Side == drRight  ? firstX + 1
                        : placement.Side == drLeft ? firstX - 1
                                                   : firstX;
    if (std::min(firstX, secondX) < TGame::FirstColumn ||
        std::max(firstX, secondX) > TGame::LastColumn)
        return result;
    // The way from the entry columns: the hidden row free above every column passed, and the
    // row below it too for an upright pair, whose lower half travels there.
    const bool upright = firstX == secondX;
    const int from = std::min({firstX, secondX, TGame::EntryColumn});
    const int to = std::max({firstX, secondX, TGame::EntryColumn + 1});
    for (int x = from; x <= to; ++x) {
        if (before.At(x, TGame::EntryRow).Kind != TGame::Empty) return result;
        if (upright && before.At(x, TGame::TopRow).Kind != TGame::Empty) return result;
    }

    TGame& game = Scratch;
    for (int x = TGame::FirstColumn; x <= TGame::LastColumn; ++x) {
        for (int y = TGame::EntryRow; y <= TGame::BottomRow; ++y) {
            TGame::TChara& cell = *game.Cells[x][y];
            const TBoardCell& source = before.At(x, y);
            cell.Kind = source.Kind;
            cell.Type = source.Type;
            cell.Dir = source.Dir;
            cell.Remove = cell.Taken = cell.Taker = cell.Target = false;
        }
    }
    const auto rest = [&](int x, int y, TPairPiece piece) {
        TGame::TChara& cell = *game.Cells[x][y];
        cell.Kind = TGame::Piece;
        cell.Type = piece.Type;
        cell.Dir = piece.Dir;
    };
    if (upright) {
        // The lower half rests first, the upper on it.
        const bool firstBelow = placement.Side == drUp;
        const int bottom = RestingRow(before, firstX);
        if (bottom < TGame::TopRow) return result;
        rest(firstX, bottom, firstBelow ? first : second);
        rest(firstX, bottom - 1, firstBelow ? second : first);
    } else {
        const int firstY = RestingRow(before, firstX);
        const int secondY = RestingRow(before, secondX);
        rest(firstX, firstY, first);
        rest(secondX, secondY, second);
    }
    result.Fits = true;

    // Everything has landed: promotion, then capture scan and removal until nothing goes, as
    // the cycle runs them.
    game.Stage = 0;
    game.Point = 0;
    game.ChainRate = 1;
    game.ChainSteps = 0;
    game.PromoteCharas();
    for (;;) {
        game.CheckTake();
        game.RemoveTaken();
        if (game.State != gsCaptureScan) break;
    }
    result.Steps = game.ChainSteps;
    result.Points = game.Point;
    for (int x = TGame::FirstColumn; x <= TGame::LastColumn; ++x) {
        for (int y = TGame::EntryRow; y <= TGame::BottomRow; ++y) {
            const TGame::TChara& cell = *game.Cells[x][y];
            after.At(x, y) = {cell.Kind, cell.Type, cell.Dir};
        }
    }
    result.Lost = after.At(TGame::EntryColumn, TGame::EntryRow).Kind != TGame::Empty ||
                  after.At(TGame::EntryColumn + 1, TGame::EntryRow).Kind != TGame::Empty;
    return result;
}

} // namespace vostral
