// The lesson's instruction wrapped to the board's width: between words where the text has
// them (English), between characters where it has none (Japanese, and a word too long for a
// line), so that no English word is cut in two.

/**
 * @param {string} text
 * @param {number} room the line's width
 * @param {(line: string) => number} measure the width a line takes
 * @returns {string[]}
 */
export function wrapLines(text, room, measure) {
  /** @type {string[]} */
  const pieces = [];
  for (const word of text.split(/(?<= )/)) {
    // A word of the Latin alphabets stays whole when it fits a line; anything else may break
    // between any two characters.
    if (/^[\u0020-\u024f]+$/.test(word) && measure(word.trimEnd()) <= room) pieces.push(word);
    else pieces.push(...word);
  }
  /** @type {string[]} */
  const lines = [];
  let line = '';
  for (const piece of pieces) {
    if (line && measure((line + piece).trimEnd()) > room) {
      lines.push(line.trimEnd());
      line = piece.trimStart();
    } else {
      line += piece;
    }
  }
  if (line.trimEnd()) lines.push(line.trimEnd());
  return lines;
}
