// The falling pair moves at the display's rate: between the game's ticks (ten a second) the page
// draws it further down as the time since the tick takes it, so that the board changes many
// more times a second than the game ticks; paused, it stands still.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { gameState, openGame, sleep, useTestSite } from './support.mjs';
import { Layout } from '../../web/page/js/constants.js';

const session = useTestSite('vostral-glide-');

/**
 * How many times the board's pixels changed from one animation frame to the next in ms.
 * @param {import('puppeteer-core').Page} page
 * @param {number} ms
 */
function boardChanges(page, ms) {
  return page.evaluate((duration) => new Promise((done) => {
    const board = /** @type {HTMLCanvasElement} */ (document.getElementById('board'));
    const context = /** @type {CanvasRenderingContext2D} */ (board.getContext('2d'));
    let last = '';
    let changes = -1;
    let frames = 0;
    const end = performance.now() + duration;
    const look = () => {
      const pixels = context.getImageData(0, 0, board.width, board.height).data;
      let hash = 0;
      for (let i = 0; i < pixels.length; i += 4) hash = (hash * 31 + pixels[i] + pixels[i + 1]) | 0;
      const now = String(hash);
      if (now !== last) ++changes;
      last = now;
      ++frames;
      if (performance.now() < end) requestAnimationFrame(look);
      else done({ changes, frames });
    };
    requestAnimationFrame(look);
  }), ms);
}

describe('the falling pair', () => {
  it('glides between the ticks at the display\'s rate, and stands still in a pause', async () => {
    const { page, errors } = await openGame(session.chromium.browser, `${session.server.url}?test`,
      { width: Layout.PanelWidth + Layout.FrameSide });
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => document.body.dataset.state === '2');
    // The fast drop: about eight pixels a tick, a new place on nearly every frame of the display.
    await page.keyboard.down('ArrowDown');
    const { changes, frames } = await boardChanges(page, 600);
    await page.keyboard.up('ArrowDown');
    // Ten ticks a second would change the board at most 6 or 7 times in 600 ms.
    assert.ok(frames >= 20, `the page drew ${frames} animation frames`);
    assert.ok(changes >= 15, `the board changed ${changes} times in ${frames} frames`);

    await page.keyboard.press('Escape');
    await sleep(200);
    assert.equal((await boardChanges(page, 400)).changes, 0, 'paused');
    assert.ok([2, 3, 5, 6, 7, 1].includes(await gameState(page)));
    assert.deepEqual(errors, []);
    await page.close();
  });
});
