// How far each piece type reaches in each direction relative to its facing: the rules of
// capture, and the pictures of the help page, which are drawn from this same table.
#pragma once

#include "PieceType.h"

#include <array>
#include <cstdint>

namespace vostral {

// What a piece reaches in one direction.
enum TReach : std::int32_t {
    rNone = 0,  // nothing
    rStep = 1,  // the adjacent cell
    rSlide = 2, // every cell up to and including the first that is not empty
};

// Relative directions, counter-clockwise from the piece's right: 0 its right, 1 forward-right,
// 2 forward, 3 forward-left, 4 its left, 5 back-left, 6 back, 7 back-right.
inline constexpr int MoveDirections = 8;
inline constexpr int Forward = 2;
// King to tokin; obstruction pieces never attack.
inline constexpr int MoveTypes = ptObstruction;

// The knight reaches neither by step nor by slide: it jumps this many cells forward and then
// one to either side, over anything between (TChara::KnightTargets).
inline constexpr TPieceType JumpingPiece = ptKnight;
inline constexpr int JumpAhead = 2;

using TMoveTable = std::array<std::array<TReach, MoveDirections>, MoveTypes>;

inline constexpr TMoveTable ShogiMoves = [] {
    constexpr TReach S = rStep, L = rSlide, N = rNone;
    return TMoveTable{{
        {S, S, S, S, S, S, S, S}, // king
        {S, S, S, S, S, N, S, N}, // gold
        {N, S, S, S, N, S, N, S}, // silver
        {N, N, N, N, N, N, N, N}, // knight: jumps instead (TChara::KnightTargets)
        {N, N, L, N, N, N, N, N}, // lance
        {L, N, L, N, L, N, L, N}, // rook
        {N, L, N, L, N, L, N, L}, // bishop
        {N, N, S, N, N, N, N, N}, // pawn
        {S, S, S, S, S, N, S, N}, // promoted silver, knight or lance: moves as a gold
        {L, S, L, S, L, S, L, S}, // dragon
        {S, L, S, L, S, L, S, L}, // horse
        {S, S, S, S, S, N, S, N}, // tokin: moves as a gold
    }};
}();

} // namespace vostral
