#include "WindowPads.h"

#include "MainForm.h"
#include "VirtualKeys.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QMessageBox>

namespace vostral {

namespace {

// A box presses its accepting button; a dialog is accepted, as its OK button does, wherever
// the focus is (Enter on a focused cancel button cancels, but Start or A always confirms).
void Confirm(QWidget& modal) {
    if (auto* box = qobject_cast<QMessageBox*>(&modal)) {
        for (QAbstractButton* button : box->buttons()) {
            if (box->buttonRole(button) == QMessageBox::AcceptRole && button->isEnabled()) {
                button->click();
                return;
            }
        }
    }
    if (auto* dialog = qobject_cast<QDialog*>(&modal)) dialog->accept();
}

// Esc as the keyboard gives it: a dialog cancels, a box presses its escape button.
void Cancel(QWidget& modal) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&modal, &press);
}

} // namespace

void AnswerModal(QWidget& modal, int key, frame::TPadButton button) {
    if (key == VirtualKey::Return || button == frame::TPadButton::South)
        Confirm(modal);
    else if (key == VirtualKey::Escape || button == frame::TPadButton::East)
        Cancel(modal);
}

TWindowPads::TWindowPads(TfmMain& form) : Pads(form, *this), Form(form) {}

void TWindowPads::PadKeyDown(int key, frame::TPadButton button) {
    if (QWidget* modal = QApplication::activeModalWidget()) {
        AnswerModal(*modal, key, button);
        return;
    }
    // Enter and Esc are the shortcuts of Start and Pause, which take them before the game.
    if (key == VirtualKey::Return && Form.mnStart->isEnabled()) {
        Form.mnStart->trigger();
    } else if (key == VirtualKey::Escape && Form.mnPause->isEnabled()) {
        Form.mnPause->trigger();
    } else {
        Form.FormKeyDown(key);
    }
}

// Releases reach the game whatever is open, so a fast drop held when a box opened ends when
// the pad lets go.
void TWindowPads::PadKeyUp(int key, frame::TPadButton) {
    Form.FormKeyUp(key);
}

} // namespace vostral
