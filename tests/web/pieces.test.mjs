// View > Pieces on the page: the move-mark sheet drawn at once when chosen, pixel for pixel as the
// desktop draws it, the choice kept in the browser's storage and used from the first frame of
// the next visit; a kept name that is no sheet of the game is ignored.
import assert from 'node:assert/strict';
import { copyFileSync, mkdirSync } from 'node:fs';
import { join } from 'node:path';
import { describe, it } from 'node:test';
import {
  canvasPixels, nativeBuild, openGame, readPpm, runPageSim, runTool, useTestSite, waitCanvasChange, waitReady,
} from './support.mjs';
import { Layout } from '../../web/page/js/constants.js';

const session = useTestSite('vostral-pieces-');

/**
 * Chooses a piece set through the menu's access keys: Alt+V, P, then K (kanji) or M (moves).
 * @param {import('puppeteer-core').Page} page
 * @param {'KeyK' | 'KeyM'} key
 */
async function choosePieces(page, key) {
  await page.keyboard.down('Alt');
  await page.keyboard.press('KeyV');
  await page.keyboard.up('Alt');
  await page.keyboard.press('KeyP');
  await page.keyboard.press(key);
}

/** @param {import('puppeteer-core').Page} page */
function checked(page) {
  return page.$$eval('#mnPiecesKanji, #mnPiecesMoves',
    (items) => items.map((item) => `${item.id} ${item.getAttribute('aria-checked')}`));
}

/** Pieces of every kind of mark on the board of the test module's own game: (x y facing type). */
const Board = ['put 5 5 0 1', 'put 3 7 2 5', 'put 7 3 4 11', 'put 2 2 6 3', 'put 8 8 0 6', 'put 4 2 0 9'];

/**
 * How many pixels of two frames differ.
 * @param {Buffer} a
 * @param {Buffer} b
 */
function differing(a, b) {
  let count = 0;
  for (let i = 0; i < a.length; i += 3) if (a[i] !== b[i] || a[i + 1] !== b[i + 1] || a[i + 2] !== b[i + 2]) ++count;
  return count;
}

describe('the piece sets', () => {
  it('draws the move-mark pieces as the desktop does, and keeps the choice for the next visit', async () => {
    // A board of the game's size: drawn from the game's own pictures, as vostral-frame draws it.
    const { page, errors } = await openGame(session.chromium.browser, `${session.server.url}?test`,
      { width: Layout.PanelWidth + Layout.FrameSide });
    await page.evaluate(() => localStorage.removeItem('Vostral.pieces'));
    assert.deepEqual(await checked(page), ['mnPiecesKanji true', 'mnPiecesMoves false']);
    assert.doesNotMatch(await runPageSim(page, Board), /error/);
    await page.evaluate(() => /** @type {any} */ (window).vostral.module._vostral_sim_show(1));
    await runPageSim(page, ['print']);
    const kanji = await canvasPixels(page, 'board');

    const requested = /** @type {string[]} */ ([]);
    page.on('request', (request) => requested.push(new URL(request.url()).pathname));
    await choosePieces(page, 'KeyM');
    const moves = await waitCanvasChange(page, 'board', kanji, 'the pieces were drawn again');
    assert.ok(requested.some((path) => path.endsWith('/ShogiMoves.bmp')), requested.join(', '));
    assert.deepEqual(await checked(page), ['mnPiecesKanji false', 'mnPiecesMoves true']);
    assert.equal(await page.evaluate(() => localStorage.getItem('Vostral.pieces')), 'ShogiMoves.bmp');

    // The desktop's renderer, given the move-mark sheet, draws the very same frame.
    const pictures = join(session.work, 'move-marks');
    mkdirSync(pictures, { recursive: true });
    copyFileSync(join(nativeBuild, 'game/ShogiMoves.bmp'), join(pictures, 'Shogi.bmp'));
    copyFileSync(join(nativeBuild, 'game/Board.bmp'), join(pictures, 'Board.bmp'));
    const prefix = join(session.work, 'move-marks');
    await runTool(join(nativeBuild, 'tools/frame/vostral-frame'), [pictures, prefix], `${Board.join('\n')}\n`,
      session.work);
    const desktop = readPpm(`${prefix}-frame.ppm`);
    assert.equal(differing(moves, desktop.pixels), 0, 'the page\'s frame is the desktop\'s');

    // Back to the kanji: the very same frame as before.
    await choosePieces(page, 'KeyK');
    await waitCanvasChange(page, 'board', moves, 'the kanji came back');
    assert.equal(differing(await canvasPixels(page, 'board'), kanji), 0);
    await choosePieces(page, 'KeyM');
    await waitCanvasChange(page, 'board', kanji, 'the move marks again');

    // The next visit asks for the move-mark sheet from the start, and not for the kanji.
    const again = /** @type {string[]} */ ([]);
    page.on('request', (request) => again.push(new URL(request.url()).pathname));
    await page.reload({ waitUntil: 'load' });
    await waitReady(page);
    assert.deepEqual(await checked(page), ['mnPiecesKanji false', 'mnPiecesMoves true']);
    assert.ok(again.some((path) => path.endsWith('/ShogiMoves.bmp')), again.join(', '));
    assert.ok(!again.some((path) => path.endsWith('/Shogi.bmp')), again.join(', '));
    assert.ok(!again.some((path) => /@\dx\.bmp$/.test(path)), 'no larger picture on a plain screen');
    assert.deepEqual(errors, []);
    await page.close();
  });

  it('starts with the kanji when the kept name is not a sheet of the game', async () => {
    const { page, errors } = await openGame(session.chromium.browser, session.server.url);
    await page.evaluate(() => localStorage.setItem('Vostral.pieces', '../../etc/passwd'));
    await page.reload({ waitUntil: 'load' });
    await waitReady(page);
    assert.deepEqual(await checked(page), ['mnPiecesKanji true', 'mnPiecesMoves false']);
    assert.deepEqual(errors, []);
    await page.close();
  });
});
