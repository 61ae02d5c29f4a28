#include "WindowPads.h"

#include "MainForm.h"
#include "VirtualKeys.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>

namespace vostral {

namespace {

// The button that Enter would press: the dialog's default button, or a box's accepting one.
QPushButton* ConfirmButton(QWidget& modal) {
    for (QPushButton* button : modal.findChildren<QPushButton*>()) {
        if (button->isDefault() && button->isVisible() && button->isEnabled()) return button;
    }
    if (auto* box = qobject_cast<QMessageBox*>(&modal)) {
        for (QAbstractButton* button : box->buttons()) {
            if (box->buttonRole(button) == QMessageBox::AcceptRole && button->isEnabled())
                return qobject_cast<QPushButton*>(button);
        }
    }
    return nullptr;
}

void Confirm(QWidget& modal) {
    if (QPushButton* button = ConfirmButton(modal)) {
        button->click();
    } else if (auto* dialog = qobject_cast<QDialog*>(&modal)) {
        dialog->accept();
    }
}

// Esc as the keyboard gives it: a dialog cancels, a box presses its escape button.
void Cancel(QWidget& modal) {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&modal, &press);
}

} // namespace

void AnswerModal(QWidget& modal, int key) {
    switch (key) {
    case VirtualKey::Return: // Start
    case VirtualKey::Z:      // A
        Confirm(modal);
        break;
    case VirtualKey::X:      // B
    case VirtualKey::Escape: // Back
        Cancel(modal);
        break;
    default:
        break;
    }
}

TWindowPads::TWindowPads(TfmMain& form) : Pads(form, *this), Form(form) {}

void TWindowPads::PadKeyDown(int key) {
    if (QWidget* modal = QApplication::activeModalWidget()) {
        AnswerModal(*modal, key);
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
void TWindowPads::PadKeyUp(int key) {
    Form.FormKeyUp(key);
}

} // namespace vostral
