// The steps of the game cycle. The timer's tick does the work of the state the game is in;
// each step names the state that follows it.
#pragma once

#include <cstdint>

namespace vostral {

enum TGameState : std::uint8_t {
    gsWaiting = 0,      // no game running
    gsNextTurn = 1,     // a pair enters, or a row of obstruction pieces drops instead
    gsPairFalling = 2,  // the pair falls under the player's control
    gsPairReleased = 3, // one half has landed; the rest falls on its own
    gsRowDropping = 4,  // a row of obstruction pieces falls
    gsPromotion = 5,    // everything has landed: pieces in their zone promote
    gsCaptureScan = 6,  // every piece looks for opposite-facing pieces in its reach
    gsRemoval = 7,      // captured pieces leave, the pieces above drop, the chain goes on
    gsStageClear = 8,   // every marked piece of the stage is gone
    gsCredits = 9,      // the credits of a run through all ten stages scroll
    gsRankingDue = 10,  // the game is over; the next tick ranks its result
};

} // namespace vostral
