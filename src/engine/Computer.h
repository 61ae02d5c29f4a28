// The computer opponent: a player that sees what a player sees (its board, the pair in play and
// the next pair, never the pairs after), searches every placement of the pair (each column and
// facing) with the game's own rules (PlacementTrial.h) for the chain it gives and the shape it
// leaves, and plays it through the match's command entry like a player, a key at a time at the
// pace of its level. Levels 1 to 5: a higher level thinks and presses sooner, chooses better
// and, from level 4, weighs the next pair's best placement too. Nothing is allocated once it
// is made; its own random numbers (the lower levels' slips) come from its seed alone.
#pragma once

#include "Match.h"
#include "PlacementTrial.h"
#include "Random.h"

#include <array>
#include <cstdint>

namespace vostral {

struct TComputerLevel {
    int ThinkMs = 0;   // from the pair's entry to its first key
    int KeyMs = 0;     // between two keys
    int NextPairs = 0; // the next pair's best placements weighed (0: none)
    int Choices = 1;   // picks at random among this many best placements
    // Weights of the shape left: the heights' squares, the entry columns' heights.
    int HeightWeight = 0;
    int EntryWeight = 0;
};

class TComputerPlayer {
public:
    static constexpr int Levels = 5;
    static const TComputerLevel& LevelOf(int level);
    // Every placement of a pair: 8 with the second half to the right, 8 to the left, 9 each
    // above and below.
    static constexpr int Placements = 34;

    TComputerPlayer(int level, std::uint64_t seed);
    TComputerPlayer(const TComputerPlayer&) = delete;
    TComputerPlayer& operator=(const TComputerPlayer&) = delete;

    int Level() const { return LevelNumber; }
    // Called by the front end at every tick of the match (and as often as it likes): looks at
    // the player's board and, when its moment has come, presses or lets go of a key.
    void Act(TMatch& match, int player, std::int64_t nowMs);
    // The placement chosen for the pair in play on this board (the decision alone, which the
    // benchmark times).
    TPlacement Decide(const TGameView& view);

private:
    struct TCandidate {
        TPlacement Placement;
        std::int64_t Value = 0;
        int Order = 0;
    };
    // The value of a board left after a trial: its points and the shape it leaves.
    std::int64_t Value(const TTrialResult& result, const TBoard& after) const;
    // The best value any placement of the pair gives on board (for the next pair's weighing).
    std::int64_t BestOf(const TBoard& board, TPairPiece first, TPairPiece second);
    void Press(TMatch& match, int player, int key);

    int LevelNumber;
    TComputerLevel Plan;
    TRandom Slips;
    TPlacementTrial Trial;
    std::array<TCandidate, Placements> Candidates{};
    TBoard After;
    TBoard AfterNext;

    // Where the pair in play goes, and the keys on the way.
    bool Planned = false;
    TPlacement Target;
    std::int64_t NextKeyMs = 0;
    bool DropHeld = false;
};

} // namespace vostral
