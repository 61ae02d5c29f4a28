// The page's handling: a held side move repeats at the game's own pace (the browser's repeated
// presses count for nothing), at the player's delay and interval; the keys panel chooses the
// keys, refuses one another action or a menu item holds with a word naming it, puts today's
// keys back, and the browser keeps the choice for the next start; a damaged kept value gives
// the defaults.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { Command } from '../../web/page/js/constants.js';
import { chooseMenu, openGame, restartWithStore, sleep, useTestSite, waitNoDialog } from './support.mjs';

const session = useTestSite('vostral-handling-');

/**
 * The times (ms) at which the game was sent a press of key while the page's key was held for
 * holdMs, the browser's own repeated presses sent meanwhile.
 * @param {import('puppeteer-core').Page} page
 * @param {import('puppeteer-core').KeyInput} name
 * @param {number} key the game's key
 * @param {number} holdMs
 */
async function pressesWhileHeld(page, name, key, holdMs) {
  await page.evaluate((gameKey, keyDown) => {
    const { module } = /** @type {any} */ (window).vostral;
    const w = /** @type {any} */ (window);
    w.presses = [];
    if (!w.realCall) w.realCall = module.vostralCall;
    module.vostralCall = (/** @type {number} */ command, /** @type {number} */ argument) => {
      if (command === keyDown && argument === gameKey) w.presses.push(performance.now());
      return w.realCall(command, argument);
    };
  }, key, Command.KeyDown);
  await page.keyboard.down(name);
  const start = Date.now();
  while (Date.now() - start < holdMs) {
    await page.keyboard.down(name); // the browser's repeat: a keydown with repeat set
    await sleep(20);
  }
  await page.keyboard.up(name);
  await sleep(200); // nothing follows the release
  return page.evaluate(() => /** @type {number[]} */ (/** @type {any} */ (window).presses));
}

/**
 * Holds to the rule: the first repeat after the delay, then one per interval, never sooner, and
 * never more than the hold allows. Timers may come late on a loaded machine, never early.
 * @param {number[]} times @param {number} delay @param {number} interval @param {number} holdMs
 */
function assertPace(times, delay, interval, holdMs) {
  assert.ok(times.length >= 2, `a repeat within ${holdMs} ms: ${times.length} presses`);
  const gaps = times.slice(1).map((t, i) => t - times[i]);
  assert.ok(gaps[0] >= delay - 2, `the first repeat after ${delay} ms, not ${gaps[0]}`);
  for (const gap of gaps.slice(1)) assert.ok(gap >= interval - 2, `a repeat every ${interval} ms, not ${gap}`);
  assert.ok(times.length <= 2 + Math.floor((holdMs - delay) / interval), `${times.length} presses in ${holdMs} ms`);
}

describe('handling', () => {
  it('repeats a held side move at the game\'s pace, and at the pace chosen', async () => {
    const { page, errors } = await openGame(session.chromium.browser, session.server.url);
    let times = await pressesWhileHeld(page, 'ArrowRight', 39, 1000);
    assertPace(times, 250, 50, 1000);
    assert.ok(times.length >= 6, `held a second at 250/50 ms: ${times.length} presses`);
    // A slower pace, chosen in the panel's fields, kept in the store file.
    const failure = await page.evaluate(() => /** @type {any} */ (window).vostral.engine.setRepeat(400, 150));
    assert.equal(failure, '');
    times = await pressesWhileHeld(page, 'ArrowLeft', 37, 1000);
    assertPace(times, 400, 150, 1000);
    // Turns do not repeat, however long held.
    times = await pressesWhileHeld(page, 'KeyX', 88, 700);
    assert.equal(times.length, 1);
    assert.deepEqual(errors, []);
    await page.close();
  });

  it('chooses keys in the panel, refuses a key taken with who holds it, and keeps them', async () => {
    const { page, errors } = await openGame(session.chromium.browser, session.server.url);
    const gameKey = (/** @type {number} */ key) =>
      page.evaluate((k) => /** @type {any} */ (window).vostral.engine.gameKey(k), key);
    assert.equal(await gameKey(32), 136, 'Space is the instant drop');
    await chooseMenu(page, 'KeyG', 'KeyY');
    await page.waitForSelector('#keysBox[open]');
    const word = () => page.$eval('#keysWord', (element) => element.textContent);
    const place = (/** @type {string} */ id) => page.$eval(`#${id}`, (element) => element.textContent);
    assert.equal(await place('key5_0'), 'Space');
    assert.equal(await place('key0_0'), '←');
    // The instant drop's second place takes J.
    await page.click('#key5_1');
    await page.keyboard.press('KeyJ');
    assert.equal(await place('key5_1'), 'J');
    assert.equal(await gameKey(74), 136);
    // X is the clockwise turn's, F1 the help's: refused, with their names.
    await page.click('#key5_2');
    await page.keyboard.press('KeyX');
    assert.equal(await word(), 'このキーは「右回転」に使われています。');
    await page.click('#key5_2');
    await page.keyboard.press('F1');
    assert.equal(await word(), 'このキーはメニューの「目次」に使われています。');
    assert.equal(await place('key5_2'), '－');
    // Esc leaves a place as it was and the panel open; Backspace empties one.
    await page.click('#key0_1');
    await page.keyboard.press('Escape');
    assert.equal(await place('key0_1'), 'Num 4');
    assert.ok(await page.$('#keysBox[open]'));
    await page.click('#key0_1');
    await page.keyboard.press('Backspace');
    assert.equal(await gameKey(100), 0);
    await page.click('#keysOk');
    await waitNoDialog(page);
    const kept = await page.evaluate(() => localStorage.getItem('Vostral.reg') ?? '');
    assert.match(kept, /\\Vostral\\Handling\]\r?\n/, 'the browser keeps them in the store file');

    // The next start reads them back; "default keys" puts today's back.
    await page.reload({ waitUntil: 'load' });
    await page.waitForFunction(() => document.body.dataset.ready === 'true');
    assert.equal(await gameKey(74), 136);
    assert.equal(await gameKey(100), 0);
    await chooseMenu(page, 'KeyG', 'KeyY');
    await page.waitForSelector('#keysBox[open]');
    await page.click('#keysDefaults');
    assert.equal(await place('key0_1'), 'Num 4');
    await page.click('#keysOk');
    await waitNoDialog(page);
    assert.equal(await gameKey(74), 0);
    assert.equal(await gameKey(100), 37);
    assert.deepEqual(errors, []);
    await page.close();
  });

  it('takes the default keys and repeat for damaged kept values', async () => {
    const { page, errors } = await openGame(session.chromium.browser, session.server.url);
    await restartWithStore(page, 'Windows Registry Editor Version 5.00\r\n\r\n' +
      '[HKEY_CURRENT_USER\\Software\\Kelvane\\Vostral\\Handling]\r\n' +
      '"RepeatDelay"=dword:00100000\r\n"RepeatInterval"="fast"\r\n' +
      '"Keys"="MoveLeft=32;Jump=1"\r\n"PadButtons"=dword:00000003\r\n\r\n');
    const [space, left, repeat] = await page.evaluate(() => {
      const { engine } = /** @type {any} */ (window).vostral;
      return [engine.gameKey(32), engine.gameKey(37), engine.repeat()];
    });
    assert.deepEqual([space, left, repeat], [136, 37, { delay: 250, interval: 50 }]);
    assert.deepEqual(errors, []);
    await page.close();
  });
});
