/*
 * Turns a Qt key and its modifiers into one virtual-key code through a chain of tests in which the
 * first match wins. Digits, letters and function keys are worked out by arithmetic, keypad
 * operators come from a small table of their own, and the remaining named keys from a switch.
 * Nothing is stored between calls, so a press and its release give the same code if key and keypad
 * flag agree.
 */
#include "KeyMapping.h"

#include "VirtualKeys.h"

namespace vostral {

namespace {

int KeypadOperator(int qtKey) {
    switch (qtKey) {
    case Qt::Key_Asterisk:
        return VirtualKey::Multiply;
    case Qt::Key_Plus:
        return VirtualKey::Add;
    case Qt::Key_Minus:
        return VirtualKey::Subtract;
    // The keypad's decimal key types a point or a comma depending on the keyboard layout; both are
    // the same key here.
    case Qt::Key_Period:
    case Qt::Key_Comma:
        return VirtualKey::Decimal;
    case Qt::Key_Slash:
        return VirtualKey::Divide;
    default:
        return 0;
    }
}

} // namespace

int VirtualKeyCode(int qtKey, Qt::KeyboardModifiers modifiers) {
    const bool keypad = modifiers.testFlag(Qt::KeypadModifier);
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return keypad ? VirtualKey::Numpad0 + (qtKey - Qt::Key_0) : qtKey; // main digits: '0'..'9'
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return qtKey;            // letters are 'A'..'Z'
    // Both sets of codes run without gaps, so the offset carries over: F5 gives F1 + 4.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24) return VirtualKey::F1 + (qtKey - Qt::Key_F1);
    if (keypad) {
        // Zero falls through to the switch below, so keypad Enter and the keypad's arrows still
        // get their codes.
        if (const int code = KeypadOperator(qtKey)) return code;
    }
    switch (qtKey) {
    case Qt::Key_Backspace:
        return VirtualKey::Backspace;
    case Qt::Key_Tab:
    // Qt reports Shift+Tab as Backtab.
    case Qt::Key_Backtab:
        return VirtualKey::Tab;
    case Qt::Key_Clear: // keypad 5 with Num Lock off
        return VirtualKey::Clear;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return VirtualKey::Return;
    case Qt::Key_Shift:
        return VirtualKey::Shift;
    case Qt::Key_Control:
        return VirtualKey::Control;
    case Qt::Key_Alt:
        return VirtualKey::Alt;
    case Qt::Key_Pause:
        return VirtualKey::Pause;
    case Qt::Key_CapsLock:
        return VirtualKey::CapsLock;
    case Qt::Key_Escape:
        return VirtualKey::Escape;
    case Qt::Key_Space:
        return VirtualKey::Space;
    case Qt::Key_PageUp:
        return VirtualKey::PageUp;
    case Qt::Key_PageDown:
        return VirtualKey::PageDown;
    case Qt::Key_End:
        return VirtualKey::End;
    case Qt::Key_Home:
        return VirtualKey::Home;
    case Qt::Key_Left:
        return VirtualKey::Left;
    case Qt::Key_Up:
        return VirtualKey::Up;
    case Qt::Key_Right:
        return VirtualKey::Right;
    case Qt::Key_Down:
        return VirtualKey::Down;
    case Qt::Key_Insert:
        return VirtualKey::Insert;
    case Qt::Key_Delete:
        return VirtualKey::Delete;
    default:
        return 0;
    }
}

} // namespace vostral
