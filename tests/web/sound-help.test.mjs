// Sound and the help commands: the effects (through Web Audio) and the tune (an audio element)
// load once the player has pressed a key, the tune is exactly the length of the tune's loop and
// follows the game's pause, and the output rests whenever nothing sounds; F1 opens the help page
// of the language shown in a new tab, the version box shows the version.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, it } from 'node:test';
import { chooseMenu, launch, nativeBuild, openGame, root, serve, sleep, waitDialog, waitNoDialog, webBuild } from './support.mjs';

/** @type {{url: string, stop: () => void}} */
let server;
/** @type {Awaited<ReturnType<typeof launch>>} */
let chromium;

before(async () => {
  server = await serve(join(webBuild, 'test-site'));
  chromium = await launch();
});

after(async () => {
  await chromium?.close();
  server?.stop();
});

describe('sound', () => {
  it('loads with the first key, loops the whole tune and pauses it with the game', async () => {
    const { page, errors } = await openGame(chromium.browser, server.url);
    assert.equal(await page.evaluate(() => /** @type {any} */ (window).vostral.sound.context), null,
      'no sound before the player\'s first key');
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => {
      const { sound } = /** @type {any} */ (window).vostral;
      return sound.tune !== null && sound.effects.every((/** @type {any} */ e) => e !== null);
    }, { timeout: 20000 });
    // The loop's length as the desktop game's loop finder makes it.
    const work = mkdtempSync(join(tmpdir(), 'vostral-tune-'));
    const loop = Number(execFileSync(join(nativeBuild, 'src/sound/vostral-tune-loop'), ['48000',
      join(work, 'loop.wav'), join(nativeBuild, 'game/Vostral.mid'), '/usr/share/sounds/sf2/default-GM.sf2'])
      .toString());
    rmSync(work, { recursive: true });
    const tune = await page.evaluate(() => /** @type {any} */ (window).vostral.sound.tune.duration);
    assert.ok(Math.abs(tune - loop) < 0.03, `the tune lasts ${tune} s, its loop ${loop} s`);
    await page.waitForFunction(() => /** @type {any} */ (window).vostral.sound.mode === 'playing');
    await page.keyboard.press('Escape');
    assert.equal(await page.evaluate(() => /** @type {any} */ (window).vostral.sound.mode), 'paused');
    await page.keyboard.press('Escape');
    assert.equal(await page.evaluate(() => /** @type {any} */ (window).vostral.sound.mode), 'playing');
    assert.deepEqual(await page.evaluate(() => /** @type {any} */ (window).vostral.sound.missing), []);
    assert.deepEqual(errors, []);
    await page.close();
  });
});

describe('the sound output', () => {
  it('rests on the title, in a pause, in a hidden tab and between effects; the tune plays in play', async () => {
    const { page, errors } = await openGame(chromium.browser, server.url);
    /**
     * Waits until the effects' context is in state and the tune's element plays or not.
     * @param {string} context @param {boolean} tune @param {string} when
     */
    const waitOutput = (context, tune, when) => page.waitForFunction(
      (wanted, playing) => {
        const { sound } = /** @type {any} */ (window).vostral;
        return sound.context?.state === wanted && (sound.tune !== null && !sound.tune.paused) === playing;
      }, { timeout: 10000 }, context, tune)
      .catch(async () => {
        const now = await page.evaluate(() => {
          const { sound } = /** @type {any} */ (window).vostral;
          return `the audio context is ${sound.context?.state}, the tune ${sound.tune?.paused === false ? 'plays' : 'is silent'}`;
        });
        throw new Error(`${now} ${when}; wanted the context ${context}, the tune ${tune ? 'playing' : 'silent'}`);
      });
    // A key that the title does not use opens the sound; nothing sounds yet.
    await page.keyboard.press('KeyQ');
    await page.waitForFunction(() => {
      const { sound } = /** @type {any} */ (window).vostral;
      return sound.tune !== null && sound.effects.every((/** @type {any} */ e) => e !== null);
    }, { timeout: 20000 });
    await waitOutput('suspended', false, 'on the title');
    // Every state the context goes through from here on.
    await page.evaluate(() => {
      const { sound } = /** @type {any} */ (window).vostral;
      const states = /** @type {string[]} */ ([]);
      Object.assign(window, { contextStates: states });
      sound.context.addEventListener('statechange', () => states.push(sound.context.state));
    });
    await page.keyboard.press('Enter');
    await waitOutput('suspended', true, 'in play before any effect');
    // The first pair dropped to the bottom: its landing sounds, the context wakes for it and
    // rests again when it has ended, while the tune plays on.
    await page.keyboard.down('ArrowDown');
    await page.waitForFunction(() => /** @type {any} */ (window).contextStates.includes('running'), { timeout: 20000 });
    await page.keyboard.up('ArrowDown');
    await waitOutput('suspended', true, 'in play after the landing\'s sound');
    await page.keyboard.press('Escape');
    await waitOutput('suspended', false, 'in a pause');
    await page.keyboard.press('Escape');
    await waitOutput('suspended', true, 'in play again');
    /** Hides the page behind another tab while during runs, and shows it again. */
    const behindAnotherTab = async (/** @type {() => Promise<unknown>} */ during) => {
      const other = await chromium.browser.newPage();
      await other.bringToFront();
      await page.waitForFunction(() => document.hidden, { timeout: 5000 });
      await during();
      await other.close();
      await page.bringToFront();
    };
    // A hidden tab rests it too (the game pauses there); back and resumed, the tune plays.
    await behindAnotherTab(() => waitOutput('suspended', false, 'in a hidden tab'));
    await page.keyboard.press('Escape');
    await waitOutput('suspended', true, 'in play after the tab is shown again');
    // Under a box the game cannot pause, and the tune plays on; a hidden tab still silences
    // it, and it goes on when the tab is shown again.
    await chooseMenu(page, 'KeyH', 'KeyA');
    await waitDialog(page, 'messageBox');
    await behindAnotherTab(() => waitOutput('suspended', false, 'in a hidden tab under a box'));
    await waitOutput('suspended', true, 'under the box with the tab shown again');
    await page.keyboard.press('Enter');
    await waitNoDialog(page);
    // Cancelled, the game goes back to the title and the output rests again.
    await page.keyboard.down('Alt');
    await page.keyboard.press('KeyG');
    await page.keyboard.up('Alt');
    await page.keyboard.press('KeyC');
    await waitOutput('suspended', false, 'back on the title');
    assert.deepEqual(errors, []);
    await page.close();
  });
});

describe('help', () => {
  it('opens the help page in a new tab with F1, and shows the version box', async () => {
    const { page, errors } = await openGame(chromium.browser, server.url);
    const opened = new Promise((resolve) => {
      chromium.browser.once('targetcreated', (target) => resolve(target.url()));
    });
    await page.keyboard.press('F1');
    const url = await Promise.race([opened, sleep(5000).then(() => 'none')]);
    assert.equal(url, `${server.url}Help/index.html`);
    await page.bringToFront();
    await chooseMenu(page, 'KeyH', 'KeyA');
    const box = await waitDialog(page, 'messageBox');
    assert.equal(box.title, 'バージョン情報');
    assert.match(box.text, /^Vostral バージョン \d+\.\d+\.\d+\nCopyright \(C\) 2026 the Vostral developers$/);
    await page.keyboard.press('Enter');
    await waitNoDialog(page);
    assert.deepEqual(errors, []);
    await page.close();
  });

  for (const [languages, lang, help] of [[['ja'], 'ja', 'Help/index.html'], [['en-GB'], 'en', 'Help/en.html']]) {
    it(`opens the page of the language shown: ${help} for ${languages.join()}`, async () => {
      const { page, errors } = await openGame(chromium.browser, server.url, { languages });
      assert.equal(await page.evaluate(() => document.documentElement.lang), lang);
      const opened = new Promise((resolve) => {
        chromium.browser.once('targetcreated', (target) => resolve(target));
      });
      await page.keyboard.press('F1');
      const target = /** @type {import('puppeteer-core').Target | 'none'} */ (
        await Promise.race([opened, sleep(5000).then(() => 'none')]));
      assert.notEqual(target, 'none', 'no page opened');
      if (target === 'none') return;
      assert.equal(target.url(), `${server.url}${help}`);
      const helpPage = await target.page();
      assert.ok(helpPage, 'the help opened as a page');
      await helpPage.waitForFunction(() => document.readyState === 'complete');
      assert.equal(await helpPage.evaluate(() => document.documentElement.lang), lang, 'the site serves the page whole');
      const missing = await helpPage.evaluate(() => [...document.images].filter((i) => i.naturalWidth === 0).map((i) => i.src));
      assert.deepEqual(missing, [], 'every picture is on the site');
      // The look both pages share came with it: the body's width is the sheet's, not the browser's.
      assert.notEqual(await helpPage.evaluate(() => getComputedStyle(document.body).maxWidth), 'none', 'help.css is on the site');
      const shown = await helpPage.evaluate(() => document.images.length);
      assert.ok(shown >= 44, `${shown} pictures`);
      await helpPage.close();
      assert.deepEqual(errors, []);
      await page.close();
    });
  }
});
