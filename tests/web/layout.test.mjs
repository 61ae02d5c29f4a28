// The page on phones and on a wide screen: on a phone held either way every target a finger uses
// is at least 44 × 44 CSS pixels, on the screen and clear of every other; held upright the board
// is as wide as the screen with the panel's band, the pads and the records buttons under it and
// no empty band; on its side the board takes the height with the moves on one side and the turns
// and the drop on the other, and the records buttons above the moves; the menus and the
// high-score tables stay on the screen; on a wide screen the board and the panel stay together,
// the panel grown with the board.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { openGame, useTestSite, waitDialog, waitNoDialog } from './support.mjs';
import { Layout } from '../../web/page/js/constants.js';

const session = useTestSite('vostral-layout-');

/** A finger's smallest target, in CSS pixels. */
const Finger = 44;

/** [width, height, what] of the phones, all at three device pixels to the CSS pixel. */
const Phones = [
  [360, 640, 'a small phone upright'],
  [390, 844, 'a tall phone upright'],
  [844, 390, 'a tall phone on its side'],
];

/**
 * @typedef {{name: string, left: number, top: number, right: number, bottom: number}} Box
 */

/**
 * The boxes of the elements the selector finds that are shown, named by their label or text.
 * @param {import('puppeteer-core').Page} page
 * @param {string} selector
 * @returns {Promise<Box[]>}
 */
function boxes(page, selector) {
  return page.$$eval(selector, (list) => list
    .filter((e) => /** @type {HTMLElement} */ (e).offsetParent !== null || getComputedStyle(e).position === 'fixed')
    .map((e) => {
      const r = e.getBoundingClientRect();
      return {
        name: `${e.id || e.getAttribute('aria-label') || e.textContent?.trim()}`,
        left: r.left, top: r.top, right: r.right, bottom: r.bottom,
      };
    }));
}

/** @param {Box} a @param {Box} b */
function overlap(a, b) {
  return a.left < b.right - 0.5 && b.left < a.right - 0.5 && a.top < b.bottom - 0.5 && b.top < a.bottom - 0.5;
}

/**
 * Each target at least a finger's size and on the screen.
 * @param {Box[]} targets
 * @param {number} width
 * @param {number} height
 * @param {string} where
 */
function assertReachable(targets, width, height, where) {
  assert.ok(targets.length > 0, `no targets ${where}`);
  for (const t of targets) {
    const w = t.right - t.left;
    const h = t.bottom - t.top;
    assert.ok(w >= Finger - 0.01 && h >= Finger - 0.01, `${t.name} ${where} is ${w} × ${h}`);
    assert.ok(t.left >= -0.01 && t.top >= -0.01 && t.right <= width + 0.01 && t.bottom <= height + 0.01,
      `${t.name} ${where} is outside the ${width} × ${height} screen: ${JSON.stringify(t)}`);
  }
}

/**
 * No two boxes overlap.
 * @param {Box[]} list
 * @param {string} where
 */
function assertApart(list, where) {
  for (let i = 0; i < list.length; ++i) {
    for (let j = i + 1; j < list.length; ++j) {
      assert.ok(!overlap(list[i], list[j]), `${list[i].name} and ${list[j].name} overlap ${where}`);
    }
  }
}

/** @param {import('puppeteer-core').Page} page */
function scrolled(page) {
  return page.evaluate(() => ({
    x: window.scrollX + document.documentElement.scrollLeft + document.body.scrollLeft,
    y: window.scrollY + document.documentElement.scrollTop + document.body.scrollTop,
    width: document.documentElement.scrollWidth, height: document.documentElement.scrollHeight,
  }));
}

/**
 * Taps a menu caption or item by its id.
 * @param {import('puppeteer-core').Page} page
 * @param {string} id
 */
async function tap(page, id) {
  const box = (await boxes(page, `#${id}`))[0];
  assert.ok(box, `#${id} is shown`);
  await page.touchscreen.tap((box.left + box.right) / 2, (box.top + box.bottom) / 2);
}

describe('a phone', () => {
  for (const [width, height, what] of Phones) {
    it(`has every target a finger uses at least ${Finger} × ${Finger}, on the screen and apart: ${what}`, async () => {
      const { page, errors } = await openGame(session.chromium.browser, `${session.server.url}?test`,
        { width, height, touch: true, scale: 3 });
      const where = `at ${width} × ${height}`;
      const targets = await boxes(page, '#touch button, .records button, .menubar .caption');
      assertReachable(targets, width, height, where);
      const pictures = await boxes(page, '#board, #imgNext, .panel .display, #ggJama');
      assertApart([...targets, ...pictures], where);
      // Nothing lies over a button and takes its taps.
      for (const t of await boxes(page, '#touch button')) {
        const hit = await page.evaluate((x, y) => document.elementFromPoint(x, y)?.closest('button')?.getAttribute('aria-label'),
          (t.left + t.right) / 2, (t.top + t.bottom) / 2);
        assert.equal(hit, t.name, `a tap on ${t.name} ${where} reaches it`);
      }
      const page0 = await scrolled(page);
      assert.ok(page0.width <= width && page0.height <= height, `the page is ${page0.width} × ${page0.height} ${where}`);

      // Each menu opens within the screen, its items a finger's size.
      for (const [caption, sub] of [['mnGame', ''], ['mnStage', ''], ['mnView', 'mnHiScore'], ['mnHelp', '']]) {
        await tap(page, caption);
        if (sub) await tap(page, sub);
        const items = await boxes(page, '.menubar [role="menu"]:not([hidden]) [role^="menuitem"]');
        const lists = await boxes(page, '.menubar [role="menu"]:not([hidden])');
        for (const list of lists) {
          assert.ok(list.left >= -0.01 && list.right <= width + 0.01 && list.top >= -0.01 && list.bottom <= height + 0.01,
            `the ${caption} menu ${where} is outside the screen: ${JSON.stringify(list)}`);
        }
        for (const item of items) {
          assert.ok(item.bottom - item.top >= Finger - 0.01 && item.right - item.left >= Finger,
            `${item.name} ${where} is ${item.right - item.left} × ${item.bottom - item.top}`);
        }
        assert.deepEqual(await scrolled(page), page0, `the page stays in place when ${caption} opens ${where}`);
        await page.keyboard.press('Escape');
        if (sub) await page.keyboard.press('Escape');
      }

      // The version box and the name dialog: their buttons a finger's size.
      await page.keyboard.down('Alt');
      await page.keyboard.press('KeyH');
      await page.keyboard.up('Alt');
      await page.keyboard.press('KeyA');
      await waitDialog(page, 'messageBox');
      assertReachable(await boxes(page, '#messageBox button'), width, height, `in the version box ${where}`);
      await page.keyboard.press('Enter');
      await waitNoDialog(page);
      await page.evaluate(() => { /** @type {any} */ (window).vostral.module.vostralPage.enterName('Vostral', '名前を入力してください。', ''); });
      await waitDialog(page, 'inputBox');
      assertReachable(await boxes(page, '#inputBox button, #inputText'), width, height, `in the name dialog ${where}`);
      await page.keyboard.press('Escape');
      await waitNoDialog(page);
      assert.deepEqual(errors, []);
      await page.close();
    });
  }

  it('on its side gives the board the height, the moves on one side and the turns and the drop on the other', async () => {
    const { page } = await openGame(session.chromium.browser, session.server.url,
      { width: 844, height: 390, touch: true, scale: 3 });
    const [board] = await boxes(page, '#board');
    const [panel] = await boxes(page, '#panel');
    const [client] = await boxes(page, '#client');
    assert.equal(board.bottom - board.top, client.bottom - client.top, 'the board is as high as the room under the menu');
    assert.equal(board.right, panel.left, 'the panel stands by the board');
    const buttons = await boxes(page, '#touch button');
    /** @param {string} label */
    const find = (label) => /** @type {Box} */ (buttons.find((b) => b.name === label));
    for (const label of ['左', '右']) assert.ok(find(label).right <= board.left, `${label} is left of the board`);
    for (const label of ['左回転', '右回転', '落とす']) assert.ok(find(label).left >= panel.right, `${label} is right of the panel`);
    await page.close();
  });

  // Held upright, the board is as wide as the screen and nothing is left empty: under the menu the
  // board, the panel's band, the pads and the records buttons follow one another to the bottom.
  for (const [width, height] of [[360, 740], [360, 640], [390, 844], [412, 915]]) {
    it(`held upright at ${width} × ${height} has the board as wide as the screen and no empty band`, async () => {
      const { page, errors } = await openGame(session.chromium.browser, session.server.url,
        { width, height, touch: true, scale: 3 });
      const box = async (/** @type {string} */ selector) => (await boxes(page, selector))[0];
      const [menubar, board, panel, touch, records] = [await box('#menubar'), await box('#board'),
        await box('#panel'), await box('#touch'), await box('.records')];
      assert.equal(board.left, 0);
      assert.equal(board.right, width, 'the board is as wide as the screen');
      assert.equal(board.top, menubar.bottom, 'the board is right under the menu');
      assert.equal(panel.top, board.bottom, 'the panel is right under the board');
      assert.ok(panel.left === 0 && panel.right === width, 'the panel spans the screen');
      assert.equal(touch.top, panel.bottom, 'the pads are right under the panel');
      assert.equal(records.top, touch.bottom, 'the records buttons are right under the pads');
      assert.equal(records.bottom, height, 'down to the bottom of the screen');
      // The panel's displays and the next pair side by side in its band.
      const shown = await boxes(page, '#edPoint, #edLevel, #edTime, #imgNext, #ggJama');
      assert.equal(shown.length, 5);
      for (const item of shown) assert.ok(item.top >= panel.top && item.bottom <= panel.bottom, `${item.name} in the band`);
      assertApart(shown, 'in the band');
      assert.deepEqual(errors, []);
      await page.close();
    });
  }

  it('on its side has the records buttons above the moves, away from the thumbs', async () => {
    const { page } = await openGame(session.chromium.browser, session.server.url,
      { width: 740, height: 360, touch: true, scale: 3 });
    const [menubar] = await boxes(page, '#menubar');
    const records = await boxes(page, '.records button');
    const moves = await boxes(page, '.moves button');
    assert.ok(records.length === 2 && moves.length > 0);
    for (const button of records) {
      assert.ok(button.top >= menubar.bottom, `${button.name} under the menu`);
      for (const move of moves) {
        assert.ok(button.bottom + Finger <= move.top, `${button.name} a finger's width above ${move.name}`);
      }
    }
    await page.close();
  });

  it('shows a whole high-score table on a small phone', async () => {
    const { page } = await openGame(session.chromium.browser, session.server.url,
      { width: 360, height: 640, touch: true, scale: 3 });
    await tap(page, 'mnView');
    await tap(page, 'mnHiScore');
    await tap(page, 'mnHiScoreNormal');
    await waitDialog(page, 'messageBox');
    const fit = await page.evaluate(() => {
      const text = /** @type {HTMLElement} */ (document.getElementById('messageText'));
      const box = /** @type {HTMLElement} */ (document.getElementById('messageBox')).getBoundingClientRect();
      return { scroll: text.scrollWidth, client: text.clientWidth, left: box.left, right: box.right };
    });
    assert.ok(fit.scroll <= fit.client, `the table is ${fit.scroll} px wide in a box of ${fit.client}`);
    assert.ok(fit.left >= 0 && fit.right <= 360, `the box spans ${fit.left} to ${fit.right}`);
    await page.keyboard.press('Enter');
    await page.close();
  });
});

describe('a wide screen', () => {
  it('grows the panel with a board larger than the game\'s size', async () => {
    const { page } = await openGame(session.chromium.browser, session.server.url, { width: 1280, height: 800 });
    const [board] = await boxes(page, '#board');
    const [panel] = await boxes(page, '#panel');
    const [display] = await boxes(page, '#edPoint');
    const [next] = await boxes(page, '#imgNext');
    const scale = (board.right - board.left) / Layout.FrameSide;
    assert.ok(scale > 2, `the board is ${board.right - board.left} wide`);
    assert.ok(Math.abs(panel.right - panel.left - Layout.PanelWidth * scale) <= 1, `the panel is ${panel.right - panel.left} wide`);
    assert.ok(Math.abs(display.right - display.left - Layout.DisplayWidth * scale) <= 1);
    assert.ok(Math.abs(next.right - next.left - Layout.NextWidth * scale) <= 1);
    assert.ok(Math.abs(next.top - board.top - Layout.NextTop * scale) <= 1);
    await page.close();
  });

  it('keeps the board and the panel together', async () => {
    const { page } = await openGame(session.chromium.browser, session.server.url, { width: 1280, height: 800 });
    const [board] = await boxes(page, '#board');
    const [panel] = await boxes(page, '#panel');
    assert.equal(board.right, panel.left);
    assert.equal(board.bottom - board.top, (await boxes(page, '#client'))[0].bottom - board.top);
    await page.close();
  });
});
