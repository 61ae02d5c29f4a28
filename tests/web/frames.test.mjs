// The page's frames are the desktop renderer's: boards set up with vostral-sim's commands
// (compiled into the test build of the module) are drawn by the page and by vostral-frame,
// which draws with the desktop's renderer, and compared pixel by pixel; on a plain screen, and
// on phones of two and three device pixels to a CSS pixel, where both draw from the larger
// pictures at that many pixels to each. With the high-contrast highlights chosen in the page's
// menu, the page's frame is the desktop renderer's high-contrast frame, and not the plain one.
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { describe, it } from 'node:test';
import {
  canvasPixels, chooseMenu, nativeBuild, openGame, readPpm, runPageSim, runTool, useTestSite,
} from './support.mjs';
import { Layout } from '../../web/page/js/constants.js';

/** @type {Record<string, string[]>} */
const Boards = {
  // Every highlight: a mutual capture (magenta), a capture (red and blue), a target (green), a
  // captured target (red over green), an obstruction piece of each kind next to a capture.
  highlights: [
    'start', 'next 7 0 7 0', 'tick', 'key 39', 'key 39', 'key 39', 'key 40',
    'put 2 9 6 7', 'put 5 9 2 5', 'put 2 8 0 12', 'put 3 8 0 13', 'put 2 7 4 1', 'put 1 9 0 2',
    'put 6 5 0 7', 'put 6 4 4 7', 'put 4 3 0 2 target', 'put 8 6 0 7 target', 'put 8 5 4 5',
    'put 1 1 6 9', 'put 9 1 2 10', 'put 5 2 4 11', 'put 3 3 2 8',
    'until 6', 'tick',
  ],
  // Every assist on: where each half of the falling pair lands, the cells it reaches from
  // there (one of them a capture), the promotion lines of a pawn facing up and a rook facing left.
  assists: [
    'start', 'assists 7', 'next 7 0 5 2', 'tick', 'put 5 9 0 12', 'put 6 9 0 12', 'put 6 8 4 7',
    'put 2 7 6 1', 'put 9 7 0 4', 'tick', 'tick',
  ],
  // A pair between two rows, over resting pieces, with the next pair waiting.
  falling: [
    'start', 'next 3 2 6 4', 'tick', 'put 1 9 0 0', 'put 9 9 4 4', 'put 5 9 2 12', 'tick', 'tick',
    'tick', 'tick',
  ],
};

const session = useTestSite('vostral-frames-');

/**
 * The count of pixels that differ, and the first of them.
 * @param {Buffer} page
 * @param {Buffer} desktop
 * @param {number} width
 */
function compare(page, desktop, width) {
  let count = 0;
  let first = '';
  for (let i = 0; i < desktop.length; i += 3) {
    if (page[i] !== desktop[i] || page[i + 1] !== desktop[i + 1] || page[i + 2] !== desktop[i + 2]) {
      if (count === 0) {
        const p = i / 3;
        first = `(${p % width}, ${Math.trunc(p / width)}): page ${[...page.subarray(i, i + 3)]} desktop ${[...desktop.subarray(i, i + 3)]}`;
      }
      ++count;
    }
  }
  return { count, first };
}

describe('frames', () => {
  for (const [name, lines] of Object.entries(Boards)) for (const scale of [1, 2, 3]) {
    it(`of the board "${name}" at scale ${scale} equal the desktop renderer's pixel for pixel`, async () => {
      // A board of the game's size in CSS pixels: drawn from the pictures of the screen's scale.
      const { page, errors } = await openGame(session.chromium.browser, `${session.server.url}?test`,
        { scale, width: Layout.PanelWidth + Layout.FrameSide });
      let printed = await runPageSim(page, lines);
      await page.evaluate(() => /** @type {any} */ (window).vostral.module._vostral_sim_show(1));
      printed += await runPageSim(page, ['print']);
      assert.doesNotMatch(printed, /^error:/m);
      const prefix = join(session.work, `${name}-${scale}`);
      await runTool(join(nativeBuild, 'tools/frame/vostral-frame'),
        [join(nativeBuild, 'game'), prefix, String(scale)], `${lines.join('\n')}\n`, session.work);
      const desktopFrame = readPpm(`${prefix}-frame.ppm`);
      const desktopNext = readPpm(`${prefix}-next.ppm`);
      assert.deepEqual(await page.evaluate(() => ['board', 'imgNext'].map((id) => {
        const canvas = /** @type {HTMLCanvasElement} */ (document.getElementById(id));
        return [canvas.width, canvas.height];
      })), [[desktopFrame.width, desktopFrame.height], [desktopNext.width, desktopNext.height]]);
      const frame = compare(await canvasPixels(page, 'board'), desktopFrame.pixels, desktopFrame.width);
      const next = compare(await canvasPixels(page, 'imgNext'), desktopNext.pixels, desktopNext.width);
      assert.equal(frame.count, 0, `frame pixels differ, first at ${frame.first}\n${printed}`);
      assert.equal(next.count, 0, `next pair pixels differ, first at ${next.first}`);
      if (name === 'assists') {
        // Each half's landing cell, as the engine says it, is outlined in white in both frames
        // (the outline's top-left pixel), and the cell above it is not.
        const said = await runPageSim(page, ['landing']);
        const cells = [...said.matchAll(/^landing \d (\d) (\d) /gm)].map((m) => [Number(m[1]), Number(m[2])]);
        assert.equal(cells.length, 2, said);
        for (const [x, y] of cells) {
          const at = (/** @type {number} */ row) => {
            const i = (((35 * row - 34) * scale) * desktopFrame.width + (35 * x - 34) * scale) * 3;
            return [...desktopFrame.pixels.subarray(i, i + 3)];
          };
          assert.deepEqual(at(y), [255, 255, 255], `the landing cell (${x}, ${y})`);
          assert.notDeepEqual(at(y - 1), [255, 255, 255], `above the landing cell (${x}, ${y})`);
        }
      }
      if (name === 'highlights') {
        for (const marker of ['x', 'o', '*']) assert.match(printed, new RegExp(`\\d+[udlr]${marker === '*' ? '\\*' : ''}`));
      }
      assert.deepEqual(errors, []);
      await page.close();
    });
  }

  for (const scale of [1, 2, 3]) {
    it(`of the board "highlights" in high contrast at scale ${scale} equal the desktop renderer's`, async () => {
      const lines = Boards.highlights;
      // A board of the game's size in CSS pixels: drawn from the pictures of the screen's scale.
      const { page, errors } = await openGame(session.chromium.browser, `${session.server.url}?test`,
        { scale, width: Layout.PanelWidth + Layout.FrameSide });
      const printed = await runPageSim(page, lines);
      assert.doesNotMatch(printed, /^error:/m);
      await page.evaluate(() => /** @type {any} */ (window).vostral.module._vostral_sim_show(1));
      const highContrast = () => page.evaluate(() => document.getElementById('mnHighContrast')?.getAttribute('aria-checked'));
      const toggle = () => chooseMenu(page, 'KeyV', 'c');
      // The store file keeps the choice: the pages of this browser start with what the last left.
      assert.equal(await highContrast(), 'false');
      await toggle();
      assert.equal(await highContrast(), 'true');
      const prefix = join(session.work, `contrast-${scale}`);
      const tool = join(nativeBuild, 'tools/frame/vostral-frame');
      const pictures = join(nativeBuild, 'game');
      await runTool(tool, ['--high-contrast', pictures, prefix, String(scale)], `${lines.join('\n')}\n`, session.work);
      await runTool(tool, [pictures, `${prefix}-plain`, String(scale)], `${lines.join('\n')}\n`, session.work);
      const desktop = readPpm(`${prefix}-frame.ppm`);
      const plain = readPpm(`${prefix}-plain-frame.ppm`);
      const shown = await canvasPixels(page, 'board');
      const frame = compare(shown, desktop.pixels, desktop.width);
      assert.equal(frame.count, 0, `frame pixels differ, first at ${frame.first}`);
      assert.ok(compare(shown, plain.pixels, plain.width).count > 0, 'the high-contrast frame is the plain one');
      await toggle();
      assert.equal(await highContrast(), 'false');
      assert.deepEqual(errors, []);
      await page.close();
    });
  }
});
