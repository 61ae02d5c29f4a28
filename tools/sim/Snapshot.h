// The snapshot that a scenario's `print` writes: the game's numbers, the next pair, the
// falling slots and the rows 0 to 9 of the board; during practice a line that says so; in the
// lesson its step and the cells of the move range it draws; while the credits roll, their
// position.
#pragma once

#include "GameView.h"
#include "Render.h"

#include <ostream>

namespace vostral::sim {

// A piece as its type, its facing letter (u l d r) and its markers: * target, x taken,
// o taker. An empty object is ".".
void WritePiece(std::ostream& out, const TGame::TChara& piece);

void WriteSnapshot(std::ostream& out, const TGame& game);

// What the assists show of the falling pair, as `landing` prints it: the assists on and
// whether the run was played with one, then for each half that falls, where it comes to rest
// (as the piece it is there) and the cells it reaches from there (the hidden row's too), x after
// one it captures in.
void WriteLanding(std::ostream& out, const TGame& game);
// What is written over the board (the lesson's instruction, the title board's prompt, or
// nothing), in the language of translation: "caption lesson | TEXT", "caption prompt | TEXT",
// "caption none".
void WriteCaption(std::ostream& out, const TGame& game, const TTranslator& translation);

// The credit lines, numbered from 1, with the line's text after a blank.
void WriteCredits(std::ostream& out, const TGame& game);

} // namespace vostral::sim
