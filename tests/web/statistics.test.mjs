// The page's statistics over all games: a game that ends adds its figures to the store file
// that the browser keeps, and View > Statistics shows them, as the window does, in the page's
// language; a reload reads them back from the browser's storage.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { chooseMenu, openGame, sleep, useTestSite, waitDialog, waitNoDialog } from './support.mjs';

const session = useTestSite('vostral-statistics-');

/** @param {import('puppeteer-core').Page} page */
async function statisticsBox(page) {
  await chooseMenu(page, 'KeyV', 'KeyT');
  const box = await waitDialog(page, 'messageBox');
  await page.keyboard.press('Enter');
  await waitNoDialog(page);
  return box;
}

/** A game started, played a moment and given up (Game > 中止), its boxes answered. @param {import('puppeteer-core').Page} page */
async function playAndGiveUp(page) {
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => Number(document.body.dataset.state) !== 0, { timeout: 5000 });
  await sleep(600);
  await chooseMenu(page, 'KeyG', 'KeyC');
  const over = await waitDialog(page, 'messageBox');
  await page.keyboard.press('Enter');
  await waitDialog(page, 'messageBox'); // the table
  await page.keyboard.press('Enter');
  await waitNoDialog(page);
  return over;
}

describe('statistics', () => {
  it('counts every game that ends, keeps them in the browser and shows them in the page\'s language', async () => {
    const { page, errors } = await openGame(session.chromium.browser, session.server.url);
    let box = await statisticsBox(page);
    assert.equal(box.title, '統計');
    assert.match(box.text, /^遊んだゲーム：0 回\n遊んだ時間：0 時間 0 分 0 秒\n最高得点：0 点\n最長連鎖：0\n取った駒：なし\n消えたお邪魔駒：0 個$/);
    const over = await playAndGiveUp(page);
    assert.equal(over.title, 'ゲームオーバー');
    await playAndGiveUp(page);
    box = await statisticsBox(page);
    assert.match(box.text, /^遊んだゲーム：2 回\n/);
    const kept = await page.evaluate(() => localStorage.getItem('Vostral.reg') ?? '');
    assert.match(kept, /\\Vostral\\Statistics\]\r?\n"Games"=dword:00000002\r?\n/, 'the browser keeps the store file with them');
    await page.reload({ waitUntil: 'load' });
    await page.waitForFunction(() => document.body.dataset.ready === 'true');
    await page.evaluate(() => /** @type {HTMLElement} */ (document.getElementById('mnLanguageEn')).click());
    box = await statisticsBox(page);
    assert.equal(box.title, 'Statistics');
    assert.match(box.text, /^Games played: 2\nTime played: 0 h 0 min \d+ s\nBest score: 0\n/);
    assert.deepEqual(errors, []);
    await page.close();
  });
});
