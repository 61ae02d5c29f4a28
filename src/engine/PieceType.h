// The kinds of piece: the shogi pieces with their promoted forms, and the two obstruction
// pieces. The number of a type also picks its column of the piece sheet.
#pragma once

#include <cstdint>

namespace vostral {

enum TPieceType : std::int32_t {
    ptKing = 0,
    ptGold = 1,
    ptSilver = 2,
    ptKnight = 3,
    ptLance = 4,
    ptRook = 5,
    ptBishop = 6,
    ptPawn = 7,
    ptPromotedSilverKnightLance = 8, // one type for the three: it moves as a gold
    ptDragon = 9,
    ptHorse = 10,
    ptTokin = 11,
    ptObstruction = 12,
    ptWanderingObstruction = 13, // steps to a free neighbouring cell now and then
};

// Obstruction pieces never attack and go with a captured piece next to them. Every type past
// the tokin counts as one, so that a stage layout with an unknown number still places a piece
// that behaves.
constexpr bool IsObstruction(TPieceType type) {
    return type > ptTokin;
}

// What a piece becomes when it promotes; kings, golds, promoted and obstruction pieces stay as
// they are.
constexpr TPieceType PromotedType(TPieceType type) {
    switch (type) {
    case ptSilver:
    case ptKnight:
    case ptLance:
        return ptPromotedSilverKnightLance;
    case ptRook:
        return ptDragon;
    case ptBishop:
        return ptHorse;
    case ptPawn:
        return ptTokin;
    default:
        return type;
    }
}

} // namespace vostral
