// What the lesson's goals ask of play: each thing that happens sets its bit in the game's
// LessonSeen, and a step's goal is the bits that must all have been seen (Lesson.cpp).
#pragma once

#include "SourceText.h"

#include <cstdint>

namespace vostral {

enum TLessonEvent : std::uint32_t {
    leMoved = 1u << 0,              // the pair moved sideways
    leTurned = 1u << 1,             // the pair turned
    leCaptured = 1u << 2,           // a piece was captured
    lePromoted = 1u << 3,           // a piece promoted
    leChained = 1u << 4,            // a chain reached its second step
    leObstructionCleared = 1u << 5, // an obstruction piece went with a captured piece
    leRowDropped = 1u << 6,         // the full gauge dropped a row of obstruction pieces
};

// The instruction of the lesson's step (1 to TGame::LessonSteps), in the game's own Japanese.
TSourceText LessonTextOf(int step);

} // namespace vostral
