// The page for the keyboard, screen readers and players who ask for less motion, the name
// dialog's limit, 終了 and 標準サイズ in a browser tab, and the installed app's icons.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { describe, it } from 'node:test';
import {
  canvasPixels, gameState, openGame, root, runPageSim, sleep, useTestSite, waitDialog, waitNoDialog,
} from './support.mjs';

const session = useTestSite('vostral-access-');

/**
 * Opens the name dialog as the game does and types into it; returns what the edit box holds, what
 * the dialog says under it, and what OK gives back.
 * @param {import('puppeteer-core').Page} page
 * @param {string} typed
 */
async function enterName(page, typed) {
  await page.evaluate(() => {
    const { module } = /** @type {any} */ (window).vostral;
    /** @type {any} */ (window).answer = module.vostralPage.enterName('ハイスコアです！！！', '名前を入力してください。', '');
  });
  await waitDialog(page, 'inputBox');
  // Letters typed one after another as a keyboard does; other text pasted or sent whole, as an
  // input method does.
  if (/^[a-z]+$/.test(typed)) await page.keyboard.type(typed);
  else await page.keyboard.sendCharacter(typed);
  const shown = await page.evaluate(() => ({
    value: /** @type {HTMLInputElement} */ (document.getElementById('inputText')).value,
    note: document.getElementById('inputNote')?.textContent ?? '',
  }));
  await page.keyboard.press('Enter');
  await waitNoDialog(page);
  const answer = await page.evaluate(() => /** @type {any} */ (window).answer);
  return { ...shown, answer };
}

describe('the name dialog', () => {
  /** [typed, kept, what the dialog must say, what] */
  const Cases = [
    ['a'.repeat(40), 'a'.repeat(19), /19バイト/, 'forty letters stop at nineteen'],
    ['あ'.repeat(12), 'あ'.repeat(9), /19バイト/, 'full-width characters stop at nine, one byte short'],
    ['ｱ'.repeat(25), 'ｱ'.repeat(19), /19バイト/, 'half-width katakana take one byte each'],
    ['名人😀', '名人😀', /「\?」.*😀/, 'an emoji is kept as "?", and the dialog says so'],
    ['①Ⅱ纊髙', '①Ⅱ纊髙', /^$/, 'code page 932\'s own characters are kept without a word'],
  ];
  for (const [typed, kept, note, what] of Cases) {
    it(`stops at what a record keeps: ${what}`, async () => {
      const { page, errors } = await openGame(session.chromium.browser, session.server.url);
      const shown = await enterName(page, /** @type {string} */ (typed));
      assert.equal(shown.value, kept);
      assert.equal(shown.answer, kept);
      assert.match(shown.note, /** @type {RegExp} */ (note));
      assert.deepEqual(errors, []);
      await page.close();
    });
  }
});

describe('the keyboard', () => {
  it('moves the focus with Tab to the records buttons, and Enter presses them, not the game\'s start', async () => {
    const { page, errors } = await openGame(session.chromium.browser, session.server.url);
    /** @type {string[]} */
    const reached = [];
    for (let i = 0; i < 4; ++i) {
      await page.keyboard.press('Tab');
      reached.push(await page.evaluate(() => document.activeElement?.id ?? ''));
    }
    assert.ok(reached.includes('download') && reached.includes('load'), `Tab reached ${reached.join(', ')}`);
    while (await page.evaluate(() => document.activeElement?.id) !== 'load') await page.keyboard.press('Tab');
    // The browser is told to hand the chooser over before the key goes: a key press travels
    // faster than a click.
    const waiting = page.waitForFileChooser({ timeout: 5000 });
    await sleep(300);
    await page.keyboard.press('Enter');
    const chooser = await waiting;
    await chooser.cancel();
    assert.equal(await gameState(page), 0, 'the game did not start');
    // Back on the board (a click there), Enter starts the game again.
    await page.mouse.click(10, 60);
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => document.body.dataset.state !== '0', { timeout: 5000 });
    assert.deepEqual(errors, []);
    await page.close();
  });
});

describe('a screen reader', () => {
  it('hears the score and the level when they change, not the clock, and finds the gauge named', async () => {
    const { page } = await openGame(session.chromium.browser, `${session.server.url}?test`);
    const live = await page.$$eval('[aria-live], [role="status"], output, [role="timer"], [role="log"]',
      (list) => list.map((e) => e.id));
    for (const id of ['edPoint', 'edLevel', 'edTime']) {
      assert.ok(!live.includes(id), `${id} is not a live region`);
      assert.equal(await page.$eval(`#${id}`, (e) => e.closest('[aria-live]')), null, `${id} is in no live region`);
    }
    assert.equal(await page.$eval('#ggJama', (e) => e.getAttribute('aria-label')), 'お邪魔駒のゲージ');
    const announced = () => page.$eval('#announce', (e) => e.textContent);
    assert.equal(await announced(), '', 'nothing is announced at the start');
    // The simulated game shown in the page's panel: a score, then a level, then only the clock.
    const show = () => page.evaluate(() => {
      const { module, engine } = /** @type {any} */ (window).vostral;
      module._vostral_sim_show(1);
      engine.mirror();
    });
    assert.doesNotMatch(await runPageSim(page, ['start', 'tick', 'point 1234']), /error/);
    await show();
    assert.match(await announced() ?? '', /^得点：1234/);
    assert.doesNotMatch(await announced() ?? '', /時間/);
    const before = await page.$eval('#edTime', (e) => e.textContent);
    assert.doesNotMatch(await runPageSim(page, ['run 3000']), /error/);
    await show();
    assert.notEqual(await page.$eval('#edTime', (e) => e.textContent), before, 'the clock moved');
    assert.doesNotMatch(await announced() ?? '', /時間/, 'the clock is not announced');
    await page.close();
  });
});

describe('less motion', () => {
  /** The lines of the run through ten stages up to the credits' start. */
  const toCredits = readFileSync(join(root, 'tests/scenarios/stage-run-credits.sim'), 'utf8')
    .split('\n').filter((line) => line !== '' && !line.startsWith('#'));
  const run = toCredits.slice(0, toCredits.indexOf('credits'));

  for (const still of [false, true]) {
    it(still ? 'holds the credits still when the player asks for less motion' : 'rolls the credits otherwise', async () => {
      const { page } = await openGame(session.chromium.browser, `${session.server.url}?test`);
      if (still) await page.emulateMediaFeatures([{ name: 'prefers-reduced-motion', value: 'reduce' }]);
      assert.doesNotMatch(await runPageSim(page, run), /error/);
      await page.evaluate(() => /** @type {any} */ (window).vostral.module._vostral_sim_show(1));
      const first = await canvasPixels(page, 'board');
      assert.doesNotMatch(await runPageSim(page, ['ticks 100']), /error/);
      await page.evaluate(() => /** @type {any} */ (window).vostral.module._vostral_sim_show(1));
      const later = await canvasPixels(page, 'board');
      assert.equal(first.equals(later), still);
      // Either way the credits are on the board: the navy of their letters.
      let navy = 0;
      for (let i = 0; i < later.length; i += 3) if (later[i] === 0 && later[i + 1] === 0 && later[i + 2] === 128) ++navy;
      assert.ok(navy > 200, `${navy} navy pixels`);
      await page.close();
    });
  }
});

describe('the menu in a browser tab', () => {
  it('hides 終了 in a tab the page cannot close, and shows it in a window a script opened, where it closes it', async () => {
    const page = await session.chromium.browser.newPage();
    await page.goto(`${session.server.url}manifest.webmanifest`);
    await page.goto(session.server.url, { waitUntil: 'load' });
    await page.waitForFunction(() => document.body.dataset.ready === 'true', { timeout: 20000 });
    assert.equal(await page.$eval('#mnExit', (e) => /** @type {HTMLElement} */ (e).hidden), true);
    const opened = new Promise((resolve) => {
      session.chromium.browser.once('targetcreated', (target) => resolve(target.page()));
    });
    await page.evaluate((url) => { window.open(url, '_blank', 'popup'); }, session.server.url);
    const popup = /** @type {import('puppeteer-core').Page} */ (await opened);
    await popup.waitForFunction(() => document.body.dataset.ready === 'true', { timeout: 20000 });
    assert.equal(await popup.$eval('#mnExit', (e) => /** @type {HTMLElement} */ (e).hidden), false);
    const closed = new Promise((resolve) => popup.once('close', resolve));
    await popup.evaluate(() => /** @type {HTMLElement} */ (document.getElementById('mnExit')).click());
    await Promise.race([closed, sleep(5000).then(() => { throw new Error('the window stayed open'); })]);
    await page.close();
  });

  it('lays the page out as at the start with 標準サイズ', async () => {
    const { page } = await openGame(session.chromium.browser, session.server.url, { width: 640, height: 480 });
    const at = () => page.evaluate(() => {
      const r = /** @type {HTMLElement} */ (document.getElementById('board')).getBoundingClientRect();
      return { left: r.left, top: r.top, width: r.width, scroll: window.scrollX + document.body.scrollLeft };
    });
    const start = await at();
    // Something pushed the page sideways (a wide element, a scroll).
    await page.evaluate(() => {
      const wide = document.createElement('div');
      wide.style.cssText = 'position:absolute;left:0;top:0;width:3000px;height:1px';
      document.body.append(wide);
      window.scrollTo(500, 0);
      document.body.scrollLeft = 500;
    });
    assert.notDeepEqual(await at(), start);
    // Chosen without the keys, whose focus could move the page by itself.
    await page.evaluate(() => /** @type {HTMLElement} */ (document.getElementById('mnNomalSize')).click());
    assert.deepEqual(await at(), start);
    await page.close();
  });
});

describe('the installed app', () => {
  it('has icons of 192 and 512 pixels and one a phone may cut to its own shape', async () => {
    const { page } = await openGame(session.chromium.browser, session.server.url);
    const icons = await page.evaluate(async () => {
      const manifest = await (await fetch('manifest.webmanifest')).json();
      return Promise.all(manifest.icons.filter((/** @type {any} */ i) => i.type === 'image/png').map(async (/** @type {any} */ icon) => {
        const bitmap = await createImageBitmap(await (await fetch(icon.src)).blob());
        const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
        const context = /** @type {OffscreenCanvasRenderingContext2D} */ (canvas.getContext('2d'));
        context.drawImage(bitmap, 0, 0);
        return { sizes: icon.sizes, purpose: icon.purpose ?? 'any', width: bitmap.width, height: bitmap.height,
          corner: context.getImageData(0, 0, 1, 1).data[3] };
      }));
    });
    for (const icon of icons) assert.equal(icon.sizes, `${icon.width}x${icon.height}`);
    const sizes = icons.filter((i) => i.purpose === 'any').map((i) => i.sizes);
    assert.ok(sizes.includes('192x192') && sizes.includes('512x512'), sizes.join(' '));
    const maskable = icons.find((i) => i.purpose === 'maskable');
    assert.ok(maskable && maskable.width >= 512, 'a maskable icon of 512 pixels');
    assert.equal(maskable.corner, 255, 'the maskable icon fills its square to the corners');
    await page.close();
  });
});
