// How the assists are drawn over a frame of the board, from what the game works out for them
// (TGameView::Landing and Reach): the promotion lines of the falling pieces, the cells each
// half reaches from where it lands, and the outline of each half's landing cell. Every mark is
// a filled rectangle of a colour, so that the desktop's renderer and the page's compositor draw
// the same pixels. The marks differ in shape as well as colour: a line, corner ticks (larger
// where the half captures), an outline.
#pragma once

#include "FramePlan.h"
#include "GameView.h"

#include <optional>

namespace vostral::frame {

inline constexpr TRgb LandingColour{255, 255, 255};
inline constexpr TRgb AssistReachColour{255, 255, 0};
inline constexpr TRgb AssistCaptureReachColour{255, 128, 0};
inline constexpr TRgb PromotionLineColour{0, 255, 255};
inline constexpr int LandingLineWidth = 2; // the outline, inside the cell's interior
inline constexpr int ReachTick = 4;        // the side of a reached cell's corner ticks
inline constexpr int CaptureTick = 8;      // and of those of a cell it captures in
inline constexpr int PromotionLineWidth = 3;

// The band over the grid line between a facing's promotion zone and the rest of the board.
constexpr TRect PromotionLine(TFacing facing) {
    constexpr int pitch = TGame::CellPitch;
    constexpr int depth = TGame::PromotionDepth;
    constexpr int near = pitch * depth;                     // after the first three lines
    constexpr int far = pitch * (TGame::BottomRow - depth); // before the last three
    constexpr int half = PromotionLineWidth / 2;
    switch (facing) {
    case fcUp:
        return {0, near - half, FrameSide, PromotionLineWidth};
    case fcDown:
        return {0, far - half, FrameSide, PromotionLineWidth};
    case fcLeft:
        return {near - half, 0, PromotionLineWidth, FrameSide};
    case fcRight:
        return {far - half, 0, PromotionLineWidth, FrameSide};
    }
    return {};
}

// The four sides of a cell's outline, LandingLineWidth wide, inside its interior.
template <class Fill>
void OutlineCell(int x, int y, Fill&& fill) {
    const TRect cell = CellInterior(x, y);
    constexpr int w = LandingLineWidth;
    fill(TRect{cell.Left, cell.Top, cell.Width, w}, LandingColour);
    fill(TRect{cell.Left, cell.Top + cell.Height - w, cell.Width, w}, LandingColour);
    fill(TRect{cell.Left, cell.Top + w, w, cell.Height - 2 * w}, LandingColour);
    fill(TRect{cell.Left + cell.Width - w, cell.Top + w, w, cell.Height - 2 * w}, LandingColour);
}

// A square tick in each corner of a cell's interior.
template <class Fill>
void TickCorners(int x, int y, int side, TRgb colour, Fill&& fill) {
    const TRect cell = CellInterior(x, y);
    const int right = cell.Left + cell.Width - side;
    const int bottom = cell.Top + cell.Height - side;
    fill(TRect{cell.Left, cell.Top, side, side}, colour);
    fill(TRect{right, cell.Top, side, side}, colour);
    fill(TRect{cell.Left, bottom, side, side}, colour);
    fill(TRect{right, bottom, side, side}, colour);
}

// The marks of the assists on (view.Assists()), in drawing order, over the board's pieces;
// fill(TRect, TRgb) draws each. Nothing while no pair falls.
template <class Fill>
void ForEachAssistMark(const TGameView& view, Fill&& fill) {
    const std::uint32_t on = view.Assists();
    if (on == 0) return;
    const std::optional<TGame::TLanding> landing[] = {view.Landing(0), view.Landing(1)};
    if ((on & asPromotion) != 0) {
        for (int half = 0; half < 2; ++half) {
            const TGame::TChara& piece = view.Falling(half);
            if (landing[half] && PromotedType(piece.Type) != piece.Type)
                fill(PromotionLine(piece.Dir), PromotionLineColour);
        }
    }
    if ((on & asMoves) != 0) {
        for (int half = 0; half < 2; ++half) {
            const TGame::TReachedCells reach = view.Reach(half);
            for (int i = 0; i < reach.Count; ++i) {
                const TGame::TReachedCell& cell = reach.Cells[static_cast<std::size_t>(i)];
                if (cell.Y < TGame::TopRow) continue; // the hidden row is never drawn
                TickCorners(cell.X, cell.Y, cell.Captures ? CaptureTick : ReachTick,
                            cell.Captures ? AssistCaptureReachColour : AssistReachColour, fill);
            }
        }
    }
    if ((on & asLanding) != 0) {
        for (const auto& place : landing)
            if (place && place->Y >= TGame::TopRow) OutlineCell(place->X, place->Y, fill);
    }
}

} // namespace vostral::frame
