// The browser's keys as the Windows virtual-key codes the game reads. The keypad is told apart
// from the main keys by the key's place (code); with Num Lock on its digits give the keypad
// codes, with Num Lock off it gives arrows and Clear, as on Windows. Auto-repeated presses
// arrive as presses like any other.

/** @type {Record<string, number>} */
const Named = {
  Backspace: 8, Tab: 9, Clear: 12, Enter: 13, Shift: 16, Control: 17, Alt: 18, Pause: 19,
  CapsLock: 20, Escape: 27, ' ': 32, PageUp: 33, PageDown: 34, End: 35, Home: 36,
  ArrowLeft: 37, ArrowUp: 38, ArrowRight: 39, ArrowDown: 40, Insert: 45, Delete: 46,
};

/** @type {Record<string, number>} */
const KeypadOperators = {
  NumpadMultiply: 106, NumpadAdd: 107, NumpadSubtract: 109, NumpadDecimal: 110,
  NumpadComma: 110, NumpadDivide: 111, NumpadEnter: 13,
};

/**
 * @param {{key: string, code: string}} event
 * @returns {number} the virtual-key code, or 0 for a key the game has no code for
 */
export function virtualKeyCode(event) {
  const { key, code } = event;
  if (code.startsWith('Numpad')) {
    if (/^[0-9]$/.test(key)) return 96 + Number(key);
    if (code in KeypadOperators && !(key in Named)) return KeypadOperators[code];
    return Named[key] ?? (code === 'Numpad5' ? 12 : 0);
  }
  // Letters follow the keyboard's layout, as Windows' codes do; a layout without Latin letters
  // gives the letter of the key's place.
  if (/^[a-zA-Z]$/.test(key)) return key.toUpperCase().charCodeAt(0);
  if (/^Key[A-Z]$/.test(code)) return code.charCodeAt(3);
  if (/^Digit[0-9]$/.test(code)) return code.charCodeAt(5);
  const f = /^F([0-9]{1,2})$/.exec(key);
  if (f) return 111 + Number(f[1]);
  return Named[key] ?? 0;
}
