// A game played in a versus match talks to the match through this link alone: it tells of the
// points each removal step scored and of a pair that could not enter, and asks, at each of its
// turns, how many obstruction pieces drop on it now. The match (Match.h) answers in play; a
// replay answers from the player's record, where every answer was written, so that one
// player's record plays back alone to the same board.
#pragma once

#include <cstdint>

namespace vostral {

class TVersusLink {
public:
    // A removal step took cells off the board: its points, and the step's number in its chain
    // (1 for the first removal after a landing).
    virtual void Scored(std::int32_t points, std::int32_t chainStep) = 0;
    // At the start of a turn, before the pair enters: how many obstruction pieces drop now, 0
    // to TGame::FallingSlots (a row at most; a turn may bring several rows one after another,
    // each asked for in turn, and the pair enters when the answer is 0).
    virtual int ObstructionDue() = 0;
    // The pair could not enter: this player has lost (the game has stopped).
    virtual void ToppedOut() = 0;

protected:
    ~TVersusLink() = default;
};

} // namespace vostral
