// The notes over the page's board, as the window draws them: the pause, through the page's own
// keys, veils the board with its word, in the language chosen, until the game goes on; a stage played has its goal on a
// band at the top; and the page's engine plans the same notes (the stage, the chain as it grows,
// the pause) as the desktop's simulator in both languages.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { describe, it } from 'node:test';
import {
  canvasPixels, gameState, openGame, root, runPageSim, runSim, sleep, useTestSite, waitCanvasChange,
} from './support.mjs';

const session = useTestSite('vostral-notes-');
const FrameSide = 316;

/**
 * The board canvas's near-white pixels in the frame's rows [top, bottom): the notes' letters,
 * never the plain board; and the colour at a frame pixel.
 * @param {import('puppeteer-core').Page} page
 */
async function board(page) {
  const pixels = await canvasPixels(page, 'board');
  const side = Math.round(Math.sqrt(pixels.length / 3));
  const scale = side / FrameSide;
  /** @param {number} x @param {number} y */
  const at = (x, y) => {
    const i = (Math.trunc(y * scale) * side + Math.trunc(x * scale)) * 3;
    return [pixels[i], pixels[i + 1], pixels[i + 2]];
  };
  /** @param {number} top @param {number} bottom */
  const light = (top, bottom) => {
    let count = 0;
    for (let y = Math.trunc(top * scale); y < Math.trunc(bottom * scale); ++y) {
      for (let x = 0; x < side; ++x) {
        const i = (y * side + x) * 3;
        if (pixels[i] > 200 && pixels[i + 1] > 200 && pixels[i + 2] > 200) ++count;
      }
    }
    return count / (scale * scale);
  };
  return { at, light };
}

/**
 * Waits until the board shows what `shows` says of it.
 * @param {import('puppeteer-core').Page} page
 * @param {(shown: Awaited<ReturnType<typeof board>>) => boolean} shows
 * @param {string} what
 */
async function waitBoard(page, shows, what) {
  const deadline = Date.now() + 10000;
  for (;;) {
    if (shows(await board(page))) return;
    if (Date.now() > deadline) throw new Error(`the board never showed ${what}`);
    await sleep(50);
  }
}

describe('the notes over the board', () => {
  it('shows the pause, pressed with its key, until the same key goes on', async () => {
    const { page, errors } = await openGame(session.chromium.browser, session.server.url);
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => Number(document.body.dataset.state) === 2, { timeout: 5000 });
    const playing = await board(page);
    assert.equal(playing.light(110, 200), 0);
    const maroon = playing.at(18, 35 * 9 - 17);

    await page.keyboard.press('Escape');
    await waitBoard(page, (shown) => shown.light(118, 162) > 100, '一時停止');
    const paused = await board(page);
    assert.ok(paused.light(176, 192) > 20, 'the key that goes on');
    const veiled = paused.at(18, 35 * 9 - 17);
    assert.ok(veiled[0] < maroon[0] && veiled[0] > 0, `the board shows through the veil: ${veiled}`);
    assert.equal(await gameState(page), 2);
    // A language chosen while paused: the board says so in it at once.
    const japanese = await canvasPixels(page, 'board');
    await page.evaluate(() => /** @type {HTMLElement} */ (document.getElementById('mnLanguageEn')).click());
    const english = await waitCanvasChange(page, 'board', japanese, 'the pause in English');
    assert.ok((await board(page)).light(118, 162) > 100, 'Paused');
    await page.evaluate(() => /** @type {HTMLElement} */ (document.getElementById('mnLanguageJa')).click());
    await waitCanvasChange(page, 'board', english, 'the pause in Japanese again');

    await page.keyboard.press('Escape');
    await waitBoard(page, (shown) => shown.light(110, 200) === 0, 'the game going on');
    assert.deepEqual((await board(page)).at(18, 35 * 9 - 17), maroon);
    assert.deepEqual(errors, []);
    await page.close();
  });

  // On a plain screen, and on a phone's of two device pixels to a CSS pixel, where the frame is
  // composed at that scale and the notes drawn over it at the same.
  for (const scale of [1, 2]) {
    it(`shows the stage played with its goal on a band at the top, at ${scale}×`, async () => {
      const { page, errors } = await openGame(session.chromium.browser, `${session.server.url}?test`, { scale });
      assert.doesNotMatch(await runPageSim(page, ['stage 7']), /error/);
      await page.evaluate(() => /** @type {any} */ (window).vostral.module._vostral_sim_show(1));
      const chosen = await board(page);
      assert.equal(chosen.light(0, 18), 0, 'a stage chosen and not yet played has no band');
      assert.doesNotMatch(await runPageSim(page, ['start', 'tick']), /error/);
      await page.evaluate(() => /** @type {any} */ (window).vostral.module._vostral_sim_show(1));
      const played = await board(page);
      assert.ok(played.light(1, 17) > 50, 'ステージ 7 — 目標の駒をすべて消す（残り 9）');
      assert.ok(played.at(2, 9)[0] < chosen.at(2, 9)[0], 'the band darkens the board under it');
      assert.deepEqual(played.at(18, 26), chosen.at(18, 26), 'below the band the board is as ever');
      assert.deepEqual(errors, []);
      await page.close();
    });
  }

  it('plans the same notes in the page\'s engine as on the desktop, in both languages', async () => {
    const scenario = readFileSync(join(root, 'tests/scenarios/board-notes.sim'), 'utf8');
    const lines = scenario.split('\n').filter((line) => line !== '' && !line.startsWith('#'));
    const desktop = await runSim(lines.join('\n'), tmpdir());
    assert.match(desktop, /note chain 2 4 \| 2連鎖 ×4\n/);
    assert.match(desktop, /note pause \| Paused \/ Press Esc to resume\n/);
    const { page } = await openGame(session.chromium.browser, `${session.server.url}?test`);
    assert.equal(await runPageSim(page, lines), desktop);
    await page.close();
  });
});
