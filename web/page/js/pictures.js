// The pieces and the board at the scale of the board on screen: on a phone of two or three device
// pixels to a CSS pixel, or on a board shown larger than the game's size, the page draws from the
// pictures drawn at that size (Shogi@3x.bmp beside Shogi.bmp), the next larger for a size between,
// scaled down smoothly by the browser.
// The first frame is drawn from the game's own pictures and the larger ones follow it: they are
// up to nine times the bytes, and on a phone's slow connection they would hold the first frame
// back for seconds. A scale between two takes the next larger picture; where a larger picture
// cannot be had, the game's own size serves, stretched as on any plain screen.
import { Layout, PictureScales } from './constants.js';
import { decodePicture } from './loader.js';

/** @typedef {{pixels: Uint8ClampedArray, width: number, height: number}} Picture */
/** @typedef {{sheet: Picture, board: Picture, scale: number}} Pictures */

/** A ratio this close above a whole scale is that scale: the browser's ratios are not exact. */
const RatioSlack = 0.05;

/**
 * The pictures' scale for a board of side CSS pixels on a screen of ratio device pixels to a CSS
 * pixel: the smallest whose frame has at least as many pixels, the largest for a larger board;
 * the game's own size where the player asks the browser to save data (the larger sheets are nine
 * times the bytes).
 * @param {number} side
 * @param {number} ratio
 */
export function pictureScale(side, ratio = window.devicePixelRatio || 1) {
  if (/** @type {any} */ (navigator).connection?.saveData) return 1;
  const fits = PictureScales.find(({ scale }) => side * ratio <= Layout.FrameSide * (scale + RatioSlack));
  return (fits ?? PictureScales[PictureScales.length - 1]).scale;
}

/**
 * The names of the pictures at a scale.
 * @param {number} set the piece set
 * @param {number} scale
 */
export function pictureNames(set, scale) {
  const { sheets, board } = PictureScales[scale - 1];
  return { sheet: sheets[set], board };
}

/**
 * The piece sheet of set and the board picture at a scale above the game's own, or null where
 * either cannot be had.
 * @param {import('./loader.js').Loader} loader
 * @param {number} set
 * @param {number} scale
 * @returns {Promise<Pictures | null>}
 */
export async function scaledPictures(loader, set, scale) {
  const names = pictureNames(set, scale);
  const [sheet, board] = await Promise.all([loader.loadIfThere(names.sheet, decodePicture),
    loader.loadIfThere(names.board, decodePicture)]);
  return sheet && board ? { sheet, board, scale } : null;
}

/**
 * The pictures at the game's own size, fetched until they come.
 * @param {import('./loader.js').Loader} loader
 * @param {number} set
 * @returns {Promise<Pictures>}
 */
export async function plainPictures(loader, set) {
  const names = pictureNames(set, 1);
  const [sheet, board] = await Promise.all([loader.load(names.sheet, decodePicture),
    loader.load(names.board, decodePicture)]);
  return { sheet, board, scale: 1 };
}
