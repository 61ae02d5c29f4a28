// The browser's keys as the Windows virtual-key codes the game reads. The keypad is told apart
// from the main keys by the key's place (code); with Num Lock on its digits give the keypad
// codes, with Num Lock off it gives arrows and Clear, as on Windows. Auto-repeated presses
// arrive as presses like any other.
import { KeypadOperators, NamedKeys, VirtualKey } from './constants.js';

/** The first function key's number: F1. */
const FirstFunctionKey = 1;

/**
 * @param {{key: string, code: string}} event
 * @returns {number} the virtual-key code, or 0 for a key the game has no code for
 */
export function virtualKeyCode(event) {
  const { key, code } = event;
  if (code.startsWith('Numpad')) {
    if (/^[0-9]$/.test(key)) return VirtualKey.Numpad0 + Number(key);
    if (code in KeypadOperators && !(key in NamedKeys)) return KeypadOperators[code];
    return NamedKeys[key] ?? (code === 'Numpad5' ? VirtualKey.Clear : 0);
  }
  // Letters follow the keyboard's layout, as Windows' codes do; a layout without Latin letters
  // gives the letter of the key's place. Letters and digits are their own ASCII capitals.
  if (/^[a-zA-Z]$/.test(key)) return key.toUpperCase().charCodeAt(0);
  if (/^Key[A-Z]$/.test(code)) return code.charCodeAt('Key'.length);
  if (/^Digit[0-9]$/.test(code)) return code.charCodeAt('Digit'.length);
  const f = /^F([0-9]{1,2})$/.exec(key);
  if (f) return VirtualKey.F1 + Number(f[1]) - FirstFunctionKey;
  return NamedKeys[key] ?? 0;
}
