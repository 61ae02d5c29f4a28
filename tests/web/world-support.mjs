// The page's world tables driven as a player does, for the tests that play into them.
import { chooseMenu, sleep, waitDialog } from './support.mjs';

/** A game started, played a moment and given up, the local table's boxes answered. @param {import('puppeteer-core').Page} page */
export async function playAndGiveUp(page) {
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => Number(document.body.dataset.state) !== 0, { timeout: 5000 });
  await sleep(600);
  await chooseMenu(page, 'KeyG', 'KeyC');
  await waitDialog(page, 'messageBox'); // game over
  await page.keyboard.press('Enter');
  await waitDialog(page, 'messageBox'); // the table
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => Number(document.body.dataset.state) === 0 && !document.querySelector('#messageBox[open]'));
}

/** The world dialog open now, if one opens within the time. @param {import('puppeteer-core').Page} page */
export async function worldDialog(page, timeout = 3000) {
  try {
    await page.waitForSelector('dialog.world[open]', { timeout });
  } catch {
    return null;
  }
  return page.evaluate(() => /** @type {HTMLElement} */ (document.querySelector('dialog.world[open]')).innerText);
}

/** The table box of View > World tables > kind; its rows and the player's place. @param {import('puppeteer-core').Page} page @param {string} item */
export async function worldTable(page, item) {
  await page.evaluate((name) => /** @type {HTMLElement} */ (document.getElementById(name)).click(), item);
  await page.waitForSelector('#worldTable[open]', { timeout: 5000 });
  return page.evaluate(() => ({
    rows: Array.from(document.querySelectorAll('#worldTable tbody tr'), (row) => ({
      cells: Array.from(row.querySelectorAll('td'), (cell) => cell.textContent), own: row.className === 'own',
    })),
    mine: document.getElementById('worldMine')?.textContent,
  }));
}

/** The question after a first ranked game answered yes, and the world name given. @param {import('puppeteer-core').Page} page @param {string} name */
export async function answerYesWithName(page, name) {
  const question = await worldDialog(page);
  if (!/記録を世界ランキングに送りますか/.test(question ?? '')) throw new Error(`no question whether to send: ${question}`);
  await page.click('#world-yes');
  await page.waitForSelector('#worldName', { timeout: 3000 });
  await page.type('#worldName', name);
  await page.click('#world-ok');
}
