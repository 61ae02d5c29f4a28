// The falling pieces drawn between two ticks: the game moves them once a tick, by as many
// pixels as the time since the last fall step buys at its speed; a front end that draws at the
// display's rate draws them that far ahead already, never further than the next tick takes
// them (a piece stops where it is blocked, and moves at most into the cell below), so that the
// pieces glide at the game's own speed and nothing of the game changes.
#pragma once

#include "Game.h"
#include "GameView.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace vostral::frame {

// Pixels of fall each falling slot is drawn ahead of its place in the view.
struct TFallLead {
    std::array<int, TGame::FallingSlots> Pixels{};
    friend constexpr bool operator==(const TFallLead&, const TFallLead&) = default;
};

// How far the slots of view are drawn ahead at now, a reading of the same monotonic clock the
// game reads (its host's). Nothing is ahead while no fall runs: no game, a pause, a box, the
// resolution of captures; and none past a piece that blocks.
inline TFallLead FallLead(const TGameView& view, std::int64_t now) {
    TFallLead lead;
    const TGameState state = view.State();
    if (!view.Timer().Enabled ||
        (state != gsPairFalling && state != gsPairReleased && state != gsRowDropping))
        return lead;
    // At most a tick ahead: a tick later than that moves the pieces in one step, and the
    // frame it draws catches up with them.
    const std::int64_t since =
        std::clamp<std::int64_t>(now - view.LastClockReading(), 0, TTimerModel::PlayInterval);
    const std::int64_t carried = view.FallCarried() + since;
    std::int64_t pixels = carried / std::max(1, view.FallInterval());
    // The fast drop adds its pixels at the tick; they are spread over the tick's time.
    if (view.FastDropHeld() && state != gsRowDropping)
        pixels += std::min<std::int64_t>(TGame::FastDropBonus, carried * TGame::FastDropBonus /
                                                                   TTimerModel::PlayInterval);

    // The halves of a falling pair are held together: the first that is blocked holds both
    // (through the lock delay too), and the upper half of an upright pair goes as far as its
    // lower half (whose cell the grid shows as empty).
    const TGame::TChara& a = view.Falling(0);
    const TGame::TChara& b = view.Falling(1);
    const bool pair = state == gsPairFalling;
    const auto room = [&](const TGame::TChara& piece) {
        const bool openBelow = view.Cell(piece.X, piece.Y + 1).Kind == TGame::Empty;
        return static_cast<std::int64_t>(-piece.Offset + (openBelow ? TGame::CellPitch : 0));
    };
    std::int64_t pairRoom = 2 * TGame::CellPitch; // more than a piece ever has
    if (pair) {
        const bool upright = a.X == b.X;
        const TGame::TChara* lower = upright ? (a.Y > b.Y ? &a : &b) : nullptr;
        for (const TGame::TChara* half : {&a, &b})
            if (half->Kind != TGame::Empty && (lower == nullptr || half == lower))
                pairRoom = std::min(pairRoom, room(*half));
    }
    for (int slot = 0; slot < TGame::FallingSlots; ++slot) {
        const TGame::TChara& piece = view.Falling(slot);
        if (piece.Kind == TGame::Empty) continue;
        const std::int64_t free = pair && slot < 2 ? pairRoom : room(piece);
        lead.Pixels[static_cast<std::size_t>(slot)] = static_cast<int>(std::min(pixels, free));
    }
    return lead;
}

} // namespace vostral::frame
