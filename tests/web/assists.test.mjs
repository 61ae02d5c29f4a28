// The page's assists: View > 補助表示 turns each on and off in the page's game, the store file
// in the browser's storage keeps them for the next visit, and a game played with one is marked
// in its table row, also after a reload; a game without is not.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import {
  chooseMenu, fillToTheEntry, gameState, openGame, restartWithEmptyTables, useTestSite, waitDialog,
  waitNoDialog, waitReady,
} from './support.mjs';

const session = useTestSite('vostral-assists-');
const Items = ['mnAssistLanding', 'mnAssistMoves', 'mnAssistPromotion'];

/** @param {import('puppeteer-core').Page} page @returns {Promise<string[]>} each item's aria-checked */
function checks(page) {
  return page.evaluate((names) => names.map((name) =>
    /** @type {HTMLElement} */ (document.getElementById(name)).getAttribute('aria-checked') ?? ''), Items);
}

/** @param {import('puppeteer-core').Page} page @returns {Promise<number>} the assists on in the page's game */
function assistsOn(page) {
  return page.evaluate(() => /** @type {any} */ (window).vostral.module._vostral_assists());
}

/** @param {import('puppeteer-core').Page} page @param {string} name */
function choose(page, name) {
  return page.evaluate((id) => /** @type {HTMLElement} */ (document.getElementById(id)).click(), name);
}

/**
 * A game from Enter to its table: the board filled to the entry row, the pairs dropped fast,
 * the name typed; returns the table shown after it.
 * @param {import('puppeteer-core').Page} page
 * @param {string} name
 */
async function playIntoTheTable(page, name) {
  await page.keyboard.press('Enter');
  await fillToTheEntry(page);
  await page.keyboard.down('ArrowDown');
  await waitDialog(page, 'messageBox', 60000);
  await page.keyboard.up('ArrowDown');
  await page.keyboard.press('Enter');
  await waitDialog(page, 'inputBox');
  await page.keyboard.type(name);
  await page.keyboard.press('Enter');
  const table = await waitDialog(page, 'messageBox');
  await page.keyboard.press('Enter');
  await waitNoDialog(page);
  assert.equal(await gameState(page), 0);
  return table.text;
}

describe('the assists', () => {
  it('are turned on and off from the menu and kept for the next visit', async () => {
    const { page, errors } = await openGame(session.chromium.browser, `${session.server.url}?test`);
    await restartWithEmptyTables(page);
    assert.deepEqual(await page.evaluate((names) => names.map((name) =>
      /** @type {HTMLElement} */ (document.getElementById(name)).getAttribute('role')), Items),
    ['menuitemcheckbox', 'menuitemcheckbox', 'menuitemcheckbox']);
    assert.deepEqual(await checks(page), ['false', 'false', 'false']);
    await choose(page, 'mnAssistLanding');
    await choose(page, 'mnAssistPromotion');
    assert.deepEqual(await checks(page), ['true', 'false', 'true']);
    assert.equal(await assistsOn(page), 5);
    await choose(page, 'mnAssistLanding');
    assert.deepEqual(await checks(page), ['false', 'false', 'true']);
    assert.match(await page.evaluate(() => localStorage.getItem('Vostral.reg') ?? ''), /"Assists"=dword:00000004/);
    await page.reload({ waitUntil: 'load' });
    await waitReady(page);
    assert.deepEqual(await checks(page), ['false', 'false', 'true']);
    assert.equal(await assistsOn(page), 4);
    // The menu's keys reach them too: Alt+V, A, then M.
    await chooseMenu(page, 'KeyV', 'KeyA', 'KeyM');
    assert.deepEqual(await checks(page), ['false', 'true', 'true']);
    assert.deepEqual(errors, []);
    await page.close();
  });

  it('mark the table row of a game played with one, and not of one without, also after a reload', async () => {
    const { page, errors } = await openGame(session.chromium.browser, `${session.server.url}?test`);
    await restartWithEmptyTables(page);
    const plain = await playIntoTheTable(page, 'なし太郎');
    assert.match(plain, /^第1位：[^\n]*   なし太郎  ←\n/);
    assert.doesNotMatch(plain, /補助あり/);
    await choose(page, 'mnAssistMoves');
    const assisted = await playIntoTheTable(page, '補助花子');
    assert.match(assisted, /   補助花子（補助あり）  ←\n/);
    assert.match(assisted, /   なし太郎\n/);
    await page.reload({ waitUntil: 'load' });
    await waitReady(page);
    await chooseMenu(page, 'KeyV', 'KeyH', 'KeyN');
    const again = await waitDialog(page, 'messageBox');
    assert.equal(again.text, assisted.replace('  ←\n', '\n'));
    assert.deepEqual(errors, []);
    await page.close();
  });
});
