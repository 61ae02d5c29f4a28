// The game's windows are designed in "ＭＳ Ｐゴシック", a face that Linux systems do not have.
// Where it is missing, Qt is told to draw with IPA P Gothic, which has every character the game
// shows.
#pragma once

#include <QFont>

namespace vostral {

void SubstituteDesignFonts();

// The design font of the window and the name dialog: "ＭＳ Ｐゴシック", 16 pixels high,
// hinted by the face's own instructions.
QFont DesignFont();

} // namespace vostral
