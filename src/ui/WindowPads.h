// The game controllers of the game's window. A pad's key goes where the keyboard's would: Start
// (Enter) and Back (Esc) to their menu commands, the other keys to the game; while a box or
// the name dialog is open, Start or A answers it with its default button and B (or Back) closes
// it as Esc does.
#pragma once

#include "Gamepads.h"
#include "PadKeys.h"

class QWidget;

namespace vostral {

class TfmMain;

class TWindowPads final : public TPadKeySink {
public:
    explicit TWindowPads(TfmMain& form);

    void PadKeyDown(int key, frame::TPadButton button) override;
    void PadKeyUp(int key, frame::TPadButton button) override;

    TGamepads Pads;

private:
    TfmMain& Form;
};

// What a pad's control does to an open box or dialog: Start or A confirms, Back or B cancels,
// whatever the player bound them to in the game.
void AnswerModal(QWidget& modal, int key, frame::TPadButton button);

} // namespace vostral
