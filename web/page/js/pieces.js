// The piece set the player chose under 表示 > 駒: which sheet the pieces are drawn from, kept
// in the browser's storage by the sheet's name, as the desktop keeps the sheet's path.
import { PieceSheets } from './constants.js';

/** Where the chosen sheet's name is kept; index.html reads it too, to ask for that sheet early. */
export const PiecesKey = 'Vostral.pieces';

/** @returns {number} the chosen set; the kanji when none is kept or the kept one is unknown */
export function chosenPieceSet() {
  try {
    return Math.max(0, PieceSheets.indexOf(localStorage.getItem(PiecesKey) ?? ''));
  } catch {
    return 0;
  }
}

/**
 * Keeps the choice; without storage it holds until the page is closed.
 * @param {number} set
 */
export function keepPieceSet(set) {
  try {
    localStorage.setItem(PiecesKey, PieceSheets[set]);
  } catch {
    // The pieces stay as chosen for this visit.
  }
}
