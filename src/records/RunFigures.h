// The figures of one run as the engine counts them while it is played: they make the game-over
// box's lines and are added to the statistics kept over all games (Statistics.h).
#pragma once

#include <array>
#include <cstdint>

namespace vostral {

// Captured pieces are counted by their type, as the engine numbers them (0 king ... 7 pawn,
// 8 promoted silver, knight or lance, 9 dragon, 10 horse, 11 tokin); the obstruction pieces
// that went with them come last.
inline constexpr int CapturedPieceTypes = 12;
inline constexpr int ObstructionCaptures = CapturedPieceTypes;
inline constexpr int CaptureKinds = CapturedPieceTypes + 1;

struct TRunFigures {
    std::int32_t Point = 0;        // the run's score, every stage's together
    std::int32_t PlayTimeMs = 0;   // the run's play time, pauses left out
    std::int32_t LongestChain = 0; // the most removal steps that followed one landing
    std::int32_t PiecesPlaced = 0; // pieces of the player's pairs that came to rest
    std::array<std::int32_t, CaptureKinds> Captures{};

    // Pieces placed a minute of play; none before a second has passed.
    constexpr std::int32_t PiecesPerMinute() const {
        if (PlayTimeMs < 1000) return 0;
        return static_cast<std::int32_t>(std::int64_t{PiecesPlaced} * 60000 / PlayTimeMs);
    }

    constexpr bool operator==(const TRunFigures&) const = default;
};

} // namespace vostral
