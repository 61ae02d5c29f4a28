// The notes over the board (frame::PlanBoardNotes: the pause, the stage and its goal, the
// chain) drawn on a composed frame in the window's language and face.
#pragma once

#include "Game.h"

#include <QFont>
#include <QImage>

namespace vostral::rendering {

// Each note's band, then its lines centred across the frame, in the frame's own pixels (a
// frame for a scaled screen has its lengths scaled by its painter).
void DrawBoardNotes(QImage& bitmap, const TGame& game, const QFont& face);

} // namespace vostral::rendering
