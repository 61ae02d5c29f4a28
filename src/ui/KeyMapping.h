// Key events in the codes the game understands: Windows virtual-key codes.
#pragma once

#include <Qt>

namespace vostral {

// The virtual-key code of a key, taken from Qt's key and its keypad modifier (the native key
// codes are X11 values, and 0 on some platforms). With Num Lock off the keypad sends arrow keys,
// which then count as arrows, as on Windows. 0 for a key without a code.
int VirtualKeyCode(int qtKey, Qt::KeyboardModifiers modifiers);

} // namespace vostral
