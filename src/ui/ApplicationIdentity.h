// What the desktop knows the game by: its name "Vostral", and its menu entry's id, by which
// docks, task switchers and the sound mixer show the game's icon and name for its window.
#pragma once

namespace vostral {

// Names the application (after the QApplication exists) and puts the design fonts in place.
void SetUpApplication();

} // namespace vostral
