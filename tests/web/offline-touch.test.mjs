// The site as an app: it loads and plays with the network gone after one visit, and on a
// phone-sized touch screen it fits without scrolling and plays with the touch buttons.
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { after, before, describe, it } from 'node:test';
import {
  canvasPixels, chromiumOnly, gameState, launch, openGame, serve, sleep, waitCanvasChange, waitReady, webBuild,
} from './support.mjs';
import { Layout } from '../../web/page/js/constants.js';

/** @type {Awaited<ReturnType<typeof launch>>} */
let chromium;

before(async () => {
  chromium = await launch();
});

after(async () => {
  await chromium?.close();
});

/**
 * The leftmost column where the frame differs from the empty board, in the rows where a new
 * pair falls (or -1).
 * @param {Buffer} frame
 * @param {Buffer} empty
 * @param {number} [width] the canvas's width: the frame at its pictures' scale
 */
function leftmostChange(frame, empty, width = Layout.FrameSide) {
  let left = -1;
  for (let y = 0; y < 140 * width / Layout.FrameSide; ++y) {
    for (let x = 0; x < width; ++x) {
      const i = (y * width + x) * 3;
      if (frame[i] !== empty[i] || frame[i + 1] !== empty[i + 1] || frame[i + 2] !== empty[i + 2]) {
        if (left < 0 || x < left) left = x;
        break;
      }
    }
  }
  return left;
}

/**
 * Enter starts a game, which changes the board, with no error on the console; then the page
 * closes.
 * @param {import('puppeteer-core').Page} page
 * @param {string[]} errors
 */
async function startsAGameAndCloses(page, errors) {
  const empty = await canvasPixels(page, 'board');
  await page.keyboard.press('Enter');
  await waitCanvasChange(page, 'board', empty, 'a game started');
  assert.deepEqual(errors, []);
  await page.close();
}

describe('the installed site', () => {
  it('reloads and plays with the server gone, after one visit', async () => {
    const server = await serve(join(webBuild, 'site'));
    const { page, errors } = await openGame(chromium.browser, server.url);
    await page.waitForFunction(async () => {
      const registration = await navigator.serviceWorker.ready;
      return registration.active?.state === 'activated' && navigator.serviceWorker.controller !== null;
    }, { timeout: 20000 });
    // What the game needs later (the sounds, the help) is kept in the background once it runs.
    await page.waitForFunction(async () => (await caches.match('Vostral.opus')) !== undefined &&
      (await caches.match('Help/index.html')) !== undefined && (await caches.match('Jama.opus')) !== undefined,
    { timeout: 20000, polling: 200 });
    const manifest = await page.evaluate(async () => (await fetch('manifest.webmanifest')).json());
    assert.equal(manifest.name, 'Vostral');
    server.stop();
    await sleep(300);
    await page.reload({ waitUntil: 'load' });
    await waitReady(page);
    await startsAGameAndCloses(page, errors);
  });
});

describe('the site in a subfolder', () => {
  it('loads and plays there as at the root', async () => {
    const server = await serve(webBuild);
    const { page, errors } = await openGame(chromium.browser, `${server.url}site/`);
    await startsAGameAndCloses(page, errors);
    server.stop();
  });
});

describe('a touch screen', () => {
  const touchOnly = {
    skip: chromiumOnly('puppeteer cannot make Firefox a touch screen: it shows no touch buttons'),
  };
  /** The game on a phone-sized touch screen, from a server of its own. */
  async function openOnPhone() {
    const server = await serve(join(webBuild, 'test-site'));
    const opened = await openGame(chromium.browser, `${server.url}?test`, { width: 360, height: 640, touch: true });
    return { server, ...opened };
  }

  it('fits 360 × 640 without scrolling and plays with the buttons', touchOnly, async () => {
    const { server, page, errors } = await openOnPhone();
    assert.equal(await page.$eval('#touch', (e) => /** @type {HTMLElement} */ (e).hidden), false);
    const size = await page.evaluate(() => ({
      width: document.documentElement.scrollWidth, height: document.documentElement.scrollHeight,
    }));
    assert.ok(size.width <= 360 && size.height <= 640, `the page is ${size.width} × ${size.height}`);
    const buttons = await page.$$eval('#touch button', (list) => list.map((b) => {
      const r = b.getBoundingClientRect();
      return { label: b.getAttribute('aria-label'), x: r.x + r.width / 2, y: r.y + r.height / 2, w: r.width, h: r.height };
    }));
    for (const button of buttons) {
      assert.ok(button.w >= 44 && button.h >= 44, `${button.label} is ${button.w} × ${button.h}`);
      assert.ok(button.y + button.h / 2 <= 640, `${button.label} is on the screen`);
    }
    /** @param {string} label */
    const find = (label) => /** @type {{x: number, y: number}} */ (buttons.find((b) => b.label === label));
    const empty = await canvasPixels(page, 'board');
    // The canvas holds the frame at its pictures' scale: a board as wide as the phone is drawn
    // from the larger ones.
    const width = await page.$eval('#board', (board) => /** @type {HTMLCanvasElement} */ (board).width);
    const start = find('開始');
    await page.touchscreen.tap(start.x, start.y);
    // The title board's prompt goes at once; the pair comes into view in the rows above it.
    const deadline = Date.now() + 10000;
    while (leftmostChange(await canvasPixels(page, 'board'), empty, width) < 0) {
      assert.ok(Date.now() < deadline, 'the pair comes into view');
      await sleep(50);
    }
    await sleep(500);
    assert.notEqual(await gameState(page), 0);
    // Paused, then resumed.
    const pause = find('一時停止');
    await page.touchscreen.tap(pause.x, pause.y);
    await sleep(150);
    // Resumed, each tap on → moves the pair one cell to the right (the board without the note
    // is measured: the note's veil covers the whole board).
    await page.touchscreen.tap(pause.x, pause.y);
    await sleep(150);
    const before = leftmostChange(await canvasPixels(page, 'board'), empty, width);
    const right = find('右');
    // Each tap is let go and handled before the next, as a thumb does; two taps in quick
    // succession could reach a loaded browser as one.
    for (let i = 0; i < 2; ++i) {
      await page.touchscreen.tap(right.x, right.y);
      await sleep(300);
    }
    const after = leftmostChange(await canvasPixels(page, 'board'), empty, width);
    assert.ok(before >= 0, 'a pair is on the board');
    // Compared by cell: the pair fell a little while it moved, and the leftmost pixel of a piece
    // shows more or less of its slanted edge depending on how far it has come into view.
    const cell = (/** @type {number} */ x) => Math.floor(x / (35 * width / Layout.FrameSide));
    assert.equal(cell(after) - cell(before), 2, `moved from ${before} to ${after}`);
    assert.deepEqual(errors, []);
    await page.close();
    server.stop();
  });

  it('repeats a held side move, as a held key does, but not a held turn or drop', touchOnly, async () => {
    const { server, page, errors } = await openOnPhone();
    // Every command the buttons send, as the page hands it to the game.
    await page.evaluate(() => {
      const { engine } = /** @type {any} */ (window).vostral;
      const run = engine.run.bind(engine);
      /** @type {number[][]} */
      const sent = [];
      Object.assign(window, { sent });
      engine.run = (/** @type {number} */ command, /** @type {number} */ argument = 0) => {
        sent.push([command, argument]);
        return run(command, argument);
      };
    });
    const { Command } = await import('../../web/page/js/constants.js');
    /** @param {string} label the button's name @returns {Promise<number>} the presses sent */
    const hold = async (label) => {
      await page.evaluate(() => { /** @type {any} */ (window).sent.length = 0; });
      const box = await page.$eval(`#touch button[aria-label="${label}"]`, (b) => {
        const r = b.getBoundingClientRect();
        return { x: r.x + r.width / 2, y: r.y + r.height / 2 };
      });
      const touch = await page.touchscreen.touchStart(box.x, box.y);
      await sleep(800);
      await touch.end();
      await sleep(100);
      const sent = /** @type {number[][]} */ (await page.evaluate(() => /** @type {any} */ (window).sent));
      const presses = sent.filter(([command]) => command === Command.KeyDown);
      const releases = sent.filter(([command]) => command === Command.KeyUp);
      assert.equal(releases.length, 1, `${label} is let go once`);
      return presses.length;
    };
    // 800 ms held: the first press, then a repeat every 50 ms from 250 ms on.
    for (const label of ['左', '右']) {
      const presses = await hold(label);
      assert.ok(presses >= 5, `${label} held sent ${presses} presses`);
    }
    for (const label of ['左回転', '右回転', '落とす']) {
      assert.equal(await hold(label), 1, `${label} held is pressed once`);
    }
    assert.deepEqual(errors, []);
    await page.close();
    server.stop();
  });
});
