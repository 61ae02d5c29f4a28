// The browser's keys as the game's virtual-key codes: the keypad told apart from the main
// keys, with Num Lock on and off, as the desktop window reads them.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { virtualKeyCode } from '../../web/page/js/keys.js';

/** [key, code, virtual-key code, what] */
const Cases = [
  ['ArrowLeft', 'ArrowLeft', 37, 'left arrow'],
  ['ArrowUp', 'ArrowUp', 38, 'up arrow'],
  ['ArrowRight', 'ArrowRight', 39, 'right arrow'],
  ['ArrowDown', 'ArrowDown', 40, 'down arrow'],
  ['z', 'KeyZ', 90, 'Z'],
  ['Z', 'KeyZ', 90, 'Z with Shift'],
  ['x', 'KeyX', 88, 'X'],
  ['y', 'KeyZ', 89, 'Y in Z\'s place on a German keyboard, by its letter'],
  ['я', 'KeyZ', 90, 'a Russian keyboard\'s key in Z\'s place, by its place'],
  ['2', 'Numpad2', 98, 'keypad 2, Num Lock on'],
  ['4', 'Numpad4', 100, 'keypad 4, Num Lock on'],
  ['5', 'Numpad5', 101, 'keypad 5, Num Lock on'],
  ['6', 'Numpad6', 102, 'keypad 6, Num Lock on'],
  ['8', 'Numpad8', 104, 'keypad 8, Num Lock on'],
  ['ArrowLeft', 'Numpad4', 37, 'keypad 4, Num Lock off'],
  ['ArrowDown', 'Numpad2', 40, 'keypad 2, Num Lock off'],
  ['Clear', 'Numpad5', 12, 'keypad 5, Num Lock off'],
  ['Unidentified', 'Numpad5', 12, 'keypad 5, Num Lock off, where the browser names no key'],
  ['2', 'Digit2', 50, 'main 2'],
  ['Enter', 'Enter', 13, 'Enter'],
  ['Enter', 'NumpadEnter', 13, 'keypad Enter'],
  ['Escape', 'Escape', 27, 'Esc'],
  ['F1', 'F1', 112, 'F1'],
  ['+', 'NumpadAdd', 107, 'keypad +'],
  ['Dead', 'Quote', 0, 'a key the game has no code for'],
];

describe('virtualKeyCode', () => {
  for (const [key, code, expected, what] of Cases) {
    it(`gives ${expected} for ${what}`, () => {
      assert.equal(virtualKeyCode({ key, code }), expected);
    });
  }
});
