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

    void PadKeyDown(int key) override;
    void PadKeyUp(int key) override;

    TGamepads Pads;

private:
    TfmMain& Form;
};

// What a pad's key does to an open box or dialog: confirm, cancel, or nothing.
void AnswerModal(QWidget& modal, int key);

} // namespace vostral
