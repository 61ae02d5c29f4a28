// The page keeps what each tab earned: open in two tabs of one browser, both tabs' rows and both
// rows' replays, whichever tab enters its name first; a tab closed at the game-over box or at
// the name dialog, its finished run, ranked as a closing window ranks it; and a storage that is
// nearly full, the record before any replay, the oldest last games given up first.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import {
  chooseMenu, openGame, restartWithEmptyTables, sleep, useTestSite, waitDialog, waitNoDialog,
} from './support.mjs';

const session = useTestSite('vostral-tabs-');
const ReplayPrefix = 'Vostral.replay.';

/**
 * A game started, played for about seconds (pairs dropped fast), and stopped (Game > 中止): its
 * game-over box open.
 * @param {import('puppeteer-core').Page} page
 * @param {number} seconds
 */
async function playToGameOver(page, seconds) {
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => Number(document.body.dataset.state) !== 0, { timeout: 5000 });
  await page.keyboard.down('ArrowDown');
  await sleep(seconds * 1000);
  await page.keyboard.up('ArrowDown');
  await chooseMenu(page, 'KeyG', 'KeyC');
  assert.equal((await waitDialog(page, 'messageBox')).title, 'ゲームオーバー');
}

/**
 * A game started, played for about seconds (pairs dropped fast), and stopped (Game > 中止): over,
 * and its name asked for.
 * @param {import('puppeteer-core').Page} page
 * @param {number} seconds
 */
async function playToNameDialog(page, seconds) {
  await playToGameOver(page, seconds);
  await page.keyboard.press('Enter');
  await waitDialog(page, 'inputBox');
}

/**
 * Clicks a dialog's OK.
 * @param {import('puppeteer-core').Page} page
 * @param {'messageBox' | 'inputBox'} id
 */
function clickOk(page, id) {
  return page.evaluate((dialog) => /** @type {HTMLElement} */ (
    document.querySelector(`#${dialog} button[value="ok"]`)).click(), id);
}

/**
 * The normal mode's table, through the menu.
 * @param {import('puppeteer-core').Page} page
 */
async function normalTable(page) {
  await chooseMenu(page, 'KeyV', 'KeyH', 'KeyN');
  const box = await waitDialog(page, 'messageBox');
  await clickOk(page, 'messageBox');
  await waitNoDialog(page);
  return box.text;
}

/**
 * The kept rows' replays in the browser's storage: file name → the bytes as text.
 * @param {import('puppeteer-core').Page} page
 */
async function keptRowReplays(page) {
  const stored = await page.evaluate((prefix) => Object.fromEntries(Object.keys(localStorage)
    .filter((key) => key.startsWith(`${prefix}row-`))
    .map((key) => [key.slice(prefix.length), localStorage.getItem(key)])), ReplayPrefix);
  return Object.values(stored).map((text) => Buffer.from(text ?? '', 'base64').toString('latin1'));
}

describe('two tabs that end their games at once', () => {
  for (const order of [['AAA', 'BBB'], ['BBB', 'AAA']]) {
    it(`keep both rows and both rows' replays when ${order[0]} is entered first`, async (t) => {
      const { browser } = session.chromium;
      const url = `${session.server.url}?test`;
      // Two windows, each shown, as a player sees two tabs side by side. A tab left open would
      // keep its rows for the next test.
      const a = await openGame(browser, url, { ownWindow: true });
      t.after(() => a.page.close());
      await restartWithEmptyTables(a.page);
      const b = await openGame(browser, url, { ownWindow: true });
      t.after(() => b.page.close());
      const tabs = { AAA: a.page, BBB: b.page };
      // Games of different times: rows of the same score, time and moment would be one row's
      // replay (a row's replay is named after those).
      await playToNameDialog(a.page, 1);
      await playToNameDialog(b.page, 2);
      for (const [name, page] of Object.entries(tabs)) await page.type('#inputText', name);
      // Both names confirmed at the same moment (OK clicked: the tab behind has no keyboard
      // focus), the first tab's first.
      await Promise.all(order.map((name) => clickOk(tabs[/** @type {'AAA' | 'BBB'} */ (name)], 'inputBox')));
      for (const page of Object.values(tabs)) {
        assert.match((await waitDialog(page, 'messageBox')).title, /ハイスコア/);
        await clickOk(page, 'messageBox');
        await waitNoDialog(page);
      }
      // A third tab opened afterwards shows both rows, and each row's replay is kept.
      const c = await openGame(browser, url, { ownWindow: true });
      t.after(() => c.page.close());
      const table = await normalTable(c.page);
      assert.match(table, /AAA/);
      assert.match(table, /BBB/);
      const replays = await keptRowReplays(c.page);
      assert.equal(replays.length, 2, `the rows' replays kept: ${replays.length}`);
      for (const name of order) assert.ok(replays.some((replay) => replay.includes(name)), `${name}'s replay`);
      // Each of the two tabs took the other's row too.
      for (const page of Object.values(tabs)) {
        const shown = await normalTable(page);
        assert.match(shown, /AAA/);
        assert.match(shown, /BBB/);
      }
      assert.deepEqual([...a.errors, ...b.errors, ...c.errors], []);
    });
  }
});

describe('a tab closed before its finished run is entered', () => {
  /** @type {Record<string, (page: import('puppeteer-core').Page) => Promise<void>>} */
  const closedAt = {
    'the game-over box': (page) => playToGameOver(page, 1),
    // A name typed and not confirmed is not the row's: a closing window keeps none either.
    'the name dialog': async (page) => {
      await playToNameDialog(page, 1);
      await page.type('#inputText', '途中');
    },
  };
  for (const [where, playTo] of Object.entries(closedAt)) {
    it(`at ${where} keeps the run, ranked with the name last confirmed (none), and its replay`, async (t) => {
      const { browser } = session.chromium;
      const url = `${session.server.url}?test`;
      const { page, errors } = await openGame(browser, url);
      await restartWithEmptyTables(page);
      await playTo(page);
      await page.close();
      assert.deepEqual(errors, []);
      const again = await openGame(browser, url);
      t.after(() => again.page.close());
      const table = await normalTable(again.page);
      const today = new Date().toISOString().slice(2, 10).replaceAll('-', '/');
      assert.match(table, new RegExp(`^第1位：\\t0点\\t\\d+秒\\t${today}   \n`));
      const replays = await keptRowReplays(again.page);
      assert.equal(replays.length, 1, 'the row\'s replay is kept');
    });
  }
});

/**
 * Fills the browser's storage for the page's origin until not one more character fits; returns
 * how many values it took.
 * @param {import('puppeteer-core').Page} page
 */
function fillStorage(page) {
  return page.evaluate(() => {
    let count = 0;
    for (let size = 1 << 20; size >= 1;) {
      try {
        localStorage.setItem(`filler-${count}`, 'x'.repeat(size));
        ++count;
      } catch {
        size = Math.floor(size / 2);
      }
    }
    return count;
  });
}

/**
 * The kept replays' names in the browser's storage.
 * @param {import('puppeteer-core').Page} page
 */
function keptReplayNames(page) {
  return page.evaluate((prefix) => Object.keys(localStorage).filter((key) => key.startsWith(prefix))
    .map((key) => key.slice(prefix.length)).sort(), ReplayPrefix);
}

describe('a storage that is nearly full', () => {
  it('keeps the record first, and gives up the oldest last games\' replays for room', async (t) => {
    const { browser } = session.chromium;
    const { page, errors } = await openGame(browser, `${session.server.url}?test`);
    t.after(() => page.close());
    await restartWithEmptyTables(page);
    // Two games entered: two last games kept, and two rows' replays.
    for (const [name, seconds] of [['一', 1], ['二', 2]]) {
      await playToNameDialog(page, /** @type {number} */ (seconds));
      await page.type('#inputText', /** @type {string} */ (name));
      await page.keyboard.press('Enter');
      await waitDialog(page, 'messageBox');
      await page.keyboard.press('Enter');
      await waitNoDialog(page);
    }
    const before = await keptReplayNames(page);
    const lastGames = before.filter((name) => name.startsWith('last-'));
    assert.equal(lastGames.length, 2, before.join(' '));
    // The third game over, and then the storage full to the last character: its replay, kept
    // first, needs room, and the record, whose new row's name code page 932 cannot hold and is
    // kept in full beside it, needs more.
    await playToGameOver(page, 3);
    const fillers = await fillStorage(page);
    await page.keyboard.press('Enter');
    await waitDialog(page, 'inputBox');
    const name = 'Ωmega ✓ 三';
    await page.type('#inputText', name);
    await page.keyboard.press('Enter');
    assert.match((await waitDialog(page, 'messageBox')).text, new RegExp(name));
    await page.keyboard.press('Enter');
    await waitNoDialog(page);
    const status = await page.$eval('#status', (e) => e.textContent);
    // Whatever went, the filler did not: only the game's own replays make room.
    assert.equal(await page.evaluate(() => Object.keys(localStorage).filter((key) => key.startsWith('filler-')).length),
      fillers);
    // The record is kept: the page started again shows the row.
    await page.reload({ waitUntil: 'load' });
    await page.waitForFunction(() => document.body.dataset.ready === 'true');
    const table = await normalTable(page);
    assert.match(table, new RegExp(`^第1位：.*   ${name}\n`), `the record is kept (the page said: ${status})`);
    assert.match(table, /一/);
    assert.match(table, /二/);
    // The oldest last game went first; no row's replay went for a replay.
    const after = await keptReplayNames(page);
    assert.ok(!after.includes(lastGames[0]), `the oldest last game went: ${after.join(' ')}`);
    for (const row of before.filter((kept) => kept.startsWith('row-'))) assert.ok(after.includes(row), row);
    assert.deepEqual(errors, []);
  });
});
