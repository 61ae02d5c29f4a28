// The lesson on the page, played by key presses and touch as a newcomer plays it: the title
// board's prompt and the first start's offer (kept in the browser's storage, never made again),
// every step reached, Esc or the touch pause skipping it, and nothing of it kept as a replay.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { chromiumOnly, chooseMenu, openGame, sleep, useTestSite } from './support.mjs';

const session = useTestSite('vostral-lesson-');

/** @param {import('puppeteer-core').Page} page */
const caption = (page) => page.$eval('#board', (board) => board.getAttribute('aria-description') ?? '');
/** @param {import('puppeteer-core').Page} page */
const lessonStep = (page) => page.evaluate(() => Number(document.body.dataset.lesson ?? 0));

/**
 * Waits until the lesson's step is step.
 * @param {import('puppeteer-core').Page} page
 * @param {number} step
 */
const waitStep = (page, step) => page.waitForFunction(
  (wanted) => Number(document.body.dataset.lesson) === wanted, { timeout: 60000 }, step);

/** The pair under the player's control, fallen clear of the entry row where it cannot turn. @param {import('puppeteer-core').Page} page */
async function pairFalling(page) {
  await page.waitForFunction(() => document.body.dataset.state === '2', { timeout: 30000 });
  await sleep(400);
}

const kept = (/** @type {import('puppeteer-core').Page} */ page) =>
  page.evaluate(() => localStorage.getItem('Vostral.reg') ?? '');

describe('the lesson', () => {
  it('is offered once on the title board, and every step is reached by the keys', { timeout: 240000 }, async () => {
    const { page, errors } = await openGame(session.chromium.browser, session.server.url);
    assert.equal(await caption(page), 'Enterキーでスタート\nはじめての方は F2 キーでレッスン');
    await page.keyboard.press('F2');
    await waitStep(page, 1);
    assert.match(await caption(page), /^レッスン 1\/6：/);
    assert.match(await kept(page), /\\Vostral\\Option\]\r?\n(?:.*\r?\n)*?"Lesson"=dword:00000001/, 'the offer answered, kept at once');
    // 1: moved and turned; the pair falls fast while Down is held, through every step.
    await pairFalling(page);
    await page.keyboard.press('ArrowLeft');
    await page.keyboard.press('KeyZ');
    await page.keyboard.down('ArrowDown');
    await waitStep(page, 2);
    // 2 and 3: turned to face down: taken by the gold, then promoted.
    for (const next of [3, 4]) {
      await pairFalling(page);
      await page.keyboard.press('KeyZ');
      await page.keyboard.press('KeyZ');
      await waitStep(page, next);
    }
    // 4, 5 and 6: dropped as they come.
    for (const next of [5, 6, 7]) await waitStep(page, next);
    await page.keyboard.up('ArrowDown');
    assert.match(await caption(page), /^レッスンはおしまいです。/);
    const replays = await page.evaluate(() => Object.keys(localStorage).filter((key) => key.startsWith('Vostral.replay.')));
    assert.deepEqual(replays, [], 'nothing of the lesson kept as a replay');
    // Enter starts the player's own game; the prompt is gone.
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => document.body.dataset.lesson === '0' && document.body.dataset.state !== '0');
    assert.equal(await caption(page), '');
    await chooseMenu(page, 'KeyG', 'KeyC');
    // A reload is no first start: the prompt offers no lesson, which the menu still gives.
    await page.reload({ waitUntil: 'load' });
    await page.waitForFunction(() => document.body.dataset.ready === 'true');
    assert.equal(await caption(page), 'Enterキーでスタート');
    await page.keyboard.press('F2');
    await waitStep(page, 1);
    await page.keyboard.press('Escape');
    await waitStep(page, 0);
    assert.equal(await caption(page), 'Enterキーでスタート');
    assert.deepEqual(errors, []);
    await page.close();
  });

  it('is skipped by the touch pause, and the prompt names the touch start', {
    skip: chromiumOnly('puppeteer cannot make Firefox a touch screen'), timeout: 60000,
  }, async () => {
    const { page, errors } = await openGame(session.chromium.browser, session.server.url,
      { width: 360, height: 640, touch: true });
    // A first start again: the storage the test before kept goes.
    await page.evaluate(() => localStorage.clear());
    await page.reload({ waitUntil: 'load' });
    await page.waitForFunction(() => document.body.dataset.ready === 'true');
    assert.equal(await caption(page), '「開始」ボタンでスタート\nはじめての方は ヘルプ → レッスン');
    await page.evaluate(() => /** @type {HTMLElement} */ (document.getElementById('mnLesson')).click());
    await waitStep(page, 1);
    const pause = await page.$eval('#touch button[aria-label="一時停止"]', (b) => {
      const r = b.getBoundingClientRect();
      return { x: r.x + r.width / 2, y: r.y + r.height / 2 };
    });
    await page.touchscreen.tap(pause.x, pause.y);
    await waitStep(page, 0);
    assert.equal(await lessonStep(page), 0);
    assert.equal(await caption(page), '「開始」ボタンでスタート');
    assert.deepEqual(errors, []);
    await page.close();
  });
});
