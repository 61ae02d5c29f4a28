// The page on a phone draws sharp: at a device pixel ratio of 2 or 3 (and the next larger for a
// ratio between) it draws its first frame from the game's own pictures, then fetches the pieces
// and the board drawn at that scale and draws from them, its canvases holding that many pixels
// to each pixel of the game; a plain screen fetches only the game's own pictures. A larger
// picture that cannot be had leaves the game at its own size.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { describe, it } from 'node:test';
import {
  canvasPixels, chooseMenu, runPageSim, useTestSite, waitCanvasChange, waitReady, webBuild,
} from './support.mjs';
import { Layout } from '../../web/page/js/constants.js';

const session = useTestSite('vostral-scales-');

/**
 * Opens the game on a screen of ratio device pixels to a CSS pixel, with every picture the page
 * asks for listed; refused names the pictures the server answers with 404.
 * @param {{ratio: number, width?: number, height?: number, touch?: boolean, refused?: string[],
 *   pieces?: string, swapped?: Record<string, string>, saveData?: boolean}} screen swapped:
 *   pictures answered with the bytes of another of the site's files; saveData: the player asks the
 *   browser to save data
 */
async function openOn(screen) {
  const page = await session.chromium.browser.newPage();
  /** @type {string[]} */
  const errors = [];
  page.on('pageerror', (error) => errors.push(String(error)));
  /** @type {string[]} */
  const pictures = [];
  // Every picture asked of the server, none from the earlier pages' cache.
  await page.setCacheEnabled(false);
  await page.setRequestInterception(true);
  page.on('request', (request) => {
    const name = new URL(request.url()).pathname.split('/').pop() ?? '';
    if (name.endsWith('.bmp')) pictures.push(name);
    const swapped = screen.swapped?.[name];
    if (screen.refused?.includes(name)) request.respond({ status: 404, body: 'not here' });
    else if (swapped) request.respond({ status: 200, body: readFileSync(join(webBuild, 'test-site', swapped)) });
    else request.continue();
  });
  await page.evaluateOnNewDocument((pieces, saveData) => {
    Object.defineProperty(navigator, 'languages', { get: () => ['ja'] });
    if (saveData) Object.defineProperty(navigator, 'connection', { get: () => ({ saveData: true }) });
    // The kanji unless the screen says otherwise, whatever an earlier page chose (the blank
    // page a new tab starts with has no storage).
    try {
      if (pieces) localStorage.setItem('Vostral.pieces', pieces);
      else localStorage.removeItem('Vostral.pieces');
    } catch {
      // about:blank
    }
  }, screen.pieces ?? '', screen.saveData ?? false);
  await page.setViewport({
    width: screen.width ?? 800, height: screen.height ?? 600, deviceScaleFactor: screen.ratio,
    isMobile: screen.touch ?? false, hasTouch: screen.touch ?? false,
  });
  await page.goto(`${session.server.url}?test`, { waitUntil: 'load' });
  await waitReady(page);
  // The larger pictures follow the first frame: until the page has tried them.
  if (screen.ratio > 1) await page.waitForFunction(() => document.body.dataset.sharpened !== undefined);
  return { page, errors, pictures };
}

/**
 * When each picture was asked for, and the first frame drawn, in ms after navigation.
 * @param {import('puppeteer-core').Page} page
 */
function askedAt(page) {
  return page.evaluate(() => Object.fromEntries([
    ...performance.getEntriesByType('resource').filter((entry) => entry.name.endsWith('.bmp'))
      .map((entry) => [entry.name.split('/').pop(), entry.startTime]),
    ['first frame', performance.getEntriesByName('vostral-first-frame')[0].startTime],
  ]));
}

/** @param {import('puppeteer-core').Page} page */
function boardPixels(page) {
  return page.evaluate(() => {
    const board = /** @type {HTMLCanvasElement} */ (document.getElementById('board'));
    const next = /** @type {HTMLCanvasElement} */ (document.getElementById('imgNext'));
    return { board: [board.width, board.height], next: [next.width, next.height] };
  });
}

/** @param {number} scale */
function canvasesAt(scale) {
  return {
    board: [Layout.FrameSide * scale, Layout.FrameSide * scale],
    next: [Layout.NextWidth * scale, Layout.NextHeight * scale],
  };
}

/**
 * A desktop browser's window whose board is side CSS pixels a side: the panel beside it, and
 * room to spare below it for the menu bar and the records buttons.
 * @param {number} side
 */
function boardOf(side) {
  // The panel grows with a board larger than the game's size.
  const whole = Layout.FrameSide + Layout.PanelWidth;
  const width = side <= Layout.FrameSide ? Layout.PanelWidth + side : Math.ceil(side * whole / Layout.FrameSide);
  return { width, height: side + 120 };
}

/** @param {import('puppeteer-core').Page} page */
function boardShown(page) {
  return page.evaluate(() => {
    const board = /** @type {HTMLCanvasElement} */ (document.getElementById('board'));
    return { side: board.getBoundingClientRect().width, rendering: getComputedStyle(board).imageRendering };
  });
}

describe('the pictures at the screen\'s scale', () => {
  const screens = [
    { what: 'a phone of 3 device pixels', ratio: 3, width: 390, height: 844, touch: true, scale: 3 },
    // Held upright the board is as wide as the phone: 390 CSS pixels are 780 device pixels.
    { what: 'a phone of 2 device pixels', ratio: 2, width: 390, height: 844, touch: true, scale: 3 },
    { what: 'a screen of 2 device pixels with a board of the game\'s size', ratio: 2, ...boardOf(Layout.FrameSide), scale: 2 },
    { what: 'a screen of 2.625 device pixels', ratio: 2.625, width: 412, height: 915, touch: true, scale: 3 },
    { what: 'a screen of 1.5 device pixels', ratio: 1.5, ...boardOf(Layout.FrameSide), scale: 2 },
    { what: 'a screen of 4 device pixels', ratio: 4, width: 360, height: 780, touch: true, scale: 3 },
    { what: 'a plain screen', ratio: 1, ...boardOf(Layout.FrameSide), scale: 1 },
    // A board shown larger than the game's size on a plain screen: the next larger pictures.
    { what: 'a plain screen with a board of 500 pixels', ratio: 1, ...boardOf(500), scale: 2 },
    { what: 'a plain screen with a board of 700 pixels', ratio: 1, ...boardOf(700), scale: 3 },
    { what: 'a screen of 1.5 device pixels with a board of 500', ratio: 1.5, ...boardOf(500), scale: 3 },
    { what: 'a phone that saves data', ratio: 3, width: 390, height: 844, touch: true, saveData: true, scale: 1 },
  ];
  for (const screen of screens) {
    it(`on ${screen.what} are drawn at ${screen.scale}× after a first frame at 1×`, async () => {
      const { page, errors, pictures } = await openOn(screen);
      const at = screen.scale === 1 ? [] : [`Board@${screen.scale}x.bmp`, `Shogi@${screen.scale}x.bmp`];
      assert.deepEqual([...pictures].sort(), ['Board.bmp', ...at, 'Shogi.bmp'].sort(), pictures.join(', '));
      assert.deepEqual(await boardPixels(page), canvasesAt(screen.scale));
      // The first frame waits for no larger picture: they are asked for once it is drawn.
      const asked = await askedAt(page);
      for (const name of at) assert.ok(asked[name] >= asked['first frame'], JSON.stringify(asked));
      assert.deepEqual(errors, []);
      await page.close();
    });
  }

  it('on a phone switch to the move-mark sheet of the same scale', async () => {
    const { page, errors, pictures } = await openOn({ ratio: 3, width: 390, height: 844, touch: true });
    const kanji = await canvasPixels(page, 'board');
    await runPageSim(page, ['put 5 5 0 1', 'put 3 7 2 5', 'put 7 3 4 11']);
    await page.evaluate(() => /** @type {any} */ (window).vostral.module._vostral_sim_show(1));
    await runPageSim(page, ['print']);
    const withPieces = await waitCanvasChange(page, 'board', kanji, 'the pieces were put');
    await chooseMenu(page, 'KeyV', 'KeyP', 'KeyM');
    await waitCanvasChange(page, 'board', withPieces, 'the move marks were drawn');
    assert.ok(pictures.includes('ShogiMoves@3x.bmp'), pictures.join(', '));
    assert.ok(!pictures.includes('ShogiMoves.bmp'), 'the sharp pieces in use, the plain ones not needed');
    assert.deepEqual(await boardPixels(page), canvasesAt(3));
    assert.deepEqual(errors, []);
    await page.close();
  });

  it('on a board made larger take the pictures of the scale that fits, scaled smoothly', async () => {
    const { page, errors, pictures } = await openOn({ ratio: 1, ...boardOf(Layout.FrameSide) });
    assert.deepEqual(await boardPixels(page), canvasesAt(1));
    assert.deepEqual(await boardShown(page), { side: Layout.FrameSide, rendering: 'crisp-edges' });
    await page.setViewport({ ...boardOf(700), deviceScaleFactor: 1 });
    await page.waitForFunction((side) => document.getElementById('board')?.width === side,
      {}, Layout.FrameSide * 3);
    assert.deepEqual(await boardPixels(page), canvasesAt(3));
    assert.deepEqual(await boardShown(page), { side: 700, rendering: 'auto' });
    assert.ok(pictures.includes('Shogi@3x.bmp') && pictures.includes('Board@3x.bmp'), pictures.join(', '));
    // Smaller again: the larger pictures serve on, scaled down smoothly.
    await page.setViewport({ ...boardOf(400), deviceScaleFactor: 1 });
    await page.waitForFunction(() => document.getElementById('board')?.getBoundingClientRect().width === 400);
    assert.deepEqual(await boardPixels(page), canvasesAt(3));
    assert.deepEqual(await boardShown(page), { side: 400, rendering: 'auto' });
    assert.deepEqual(errors, []);
    await page.close();
  });

  it('with a larger sheet of the wrong size draw the game\'s own pictures', async () => {
    const { page, errors, pictures } = await openOn({
      ratio: 2, ...boardOf(Layout.FrameSide), swapped: { 'Shogi@2x.bmp': 'Shogi.bmp' },
    });
    assert.ok(pictures.includes('Shogi@2x.bmp') && pictures.includes('Shogi.bmp'), pictures.join(', '));
    assert.deepEqual(await boardPixels(page), canvasesAt(1));
    assert.deepEqual(errors, []);
    await page.close();
  });

  it('without the larger sheet draw the game\'s own pictures, stretched', async () => {
    const { page, errors, pictures } = await openOn({
      ratio: 3, width: 390, height: 844, touch: true, refused: ['Shogi@3x.bmp'],
    });
    assert.ok(pictures.includes('Shogi@3x.bmp') && pictures.includes('Shogi.bmp'), pictures.join(', '));
    assert.deepEqual(await boardPixels(page), canvasesAt(1));
    assert.equal(await page.evaluate(() => document.getElementById('notice')?.hidden ?? true), true,
      'no notice: the game plays at its own size');
    assert.deepEqual(errors, []);
    await page.close();
  });
});
