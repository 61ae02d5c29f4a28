// The lesson's instruction on the page wraps between words in English, never inside one (the
// phone's lesson once read "captur / es"), and between characters in Japanese.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { wrapLines } from '../../web/page/js/wrap.js';

// Every character one unit wide: a line of ten.
const measure = (/** @type {string} */ line) => line.length;

describe("the lesson's instruction wrapped", () => {
  it('breaks English between words and keeps the text whole', () => {
    const text = 'a piece captures a piece facing it within its move range';
    const lines = wrapLines(text, 10, measure);
    assert.deepEqual(lines, ['a piece', 'captures a', 'piece', 'facing it', 'within its', 'move range']);
    assert.equal(lines.join(' '), text);
  });
  it('breaks Japanese, and a word longer than a line, between characters', () => {
    assert.deepEqual(wrapLines('駒は向いている方向に動きます', 5, measure), ['駒は向いて', 'いる方向に', '動きます']);
    assert.deepEqual(wrapLines('an extraordinarily long word', 10, measure), ['an extraor', 'dinarily', 'long word']);
    assert.deepEqual(wrapLines('ステージ 7 の目標', 6, measure), ['ステージ 7', 'の目標']);
  });
});
