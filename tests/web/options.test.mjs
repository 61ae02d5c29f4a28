// The options in the page as a player sets them: the volumes in their dialog reach the effects'
// gain node and the tune's element while the sliders move, Cancel puts them back, mute on F8
// silences both, and the store file keeps them over a reload; full screen through the
// browser's Fullscreen API; the high-contrast highlights checked in the menu and kept.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { chooseMenu, openGame, useTestSite, waitDialog, waitNoDialog } from './support.mjs';

const session = useTestSite('vostral-options-');

/** @param {import('puppeteer-core').Page} page */
function levels(page) {
  return page.evaluate(() => {
    const { sound } = /** @type {any} */ (window).vostral;
    return { effects: sound.effectsGain.gain.value, music: sound.tune.volume };
  });
}

/** @param {import('puppeteer-core').Page} page @param {string} id */
function checked(page, id) {
  return page.evaluate((item) => document.getElementById(item)?.getAttribute('aria-checked'), id);
}

/**
 * Opens the sound with a key the title does not use, and waits for its files.
 * @param {import('puppeteer-core').Page} page
 */
async function unlockSound(page) {
  await page.keyboard.press('KeyQ');
  await page.waitForFunction(() => {
    const { sound } = /** @type {any} */ (window).vostral;
    return sound.tune !== null && sound.effectsGain !== null;
  }, { timeout: 20000 });
}

/**
 * The volume dialog from View > 音量, its sliders and mute set as a player sets them.
 * @param {import('puppeteer-core').Page} page
 * @param {{music: number, effects: number, muted: boolean}} set
 */
async function setVolumes(page, set) {
  await chooseMenu(page, 'KeyV', 'v');
  await waitDialog(page, 'volumeBox');
  await page.evaluate(({ music, effects, muted }) => {
    const input = (/** @type {string} */ id) => /** @type {HTMLInputElement} */ (document.getElementById(id));
    input('musicVolume').value = String(music);
    input('musicVolume').dispatchEvent(new Event('input'));
    input('effectsVolume').value = String(effects);
    input('effectsVolume').dispatchEvent(new Event('input'));
    input('muteVolume').checked = muted;
    input('muteVolume').dispatchEvent(new Event('input'));
  }, set);
}

describe('the options', () => {
  it('set the volumes heard at once, keep them, and mute both on F8 over a reload', async () => {
    const { page, errors } = await openGame(session.chromium.browser, session.server.url);
    await unlockSound(page);
    assert.deepEqual(await levels(page), { effects: 1, music: 1 });

    await setVolumes(page, { music: 70, effects: 40, muted: false });
    const heard = await levels(page);
    assert.ok(Math.abs(heard.music - 0.7) < 1e-6 && Math.abs(heard.effects - 0.4) < 1e-6,
      `heard while the dialog is open: ${JSON.stringify(heard)}`);
    await page.click('#volumeOk');
    await waitNoDialog(page);

    await setVolumes(page, { music: 10, effects: 0, muted: true });
    assert.deepEqual(await levels(page), { effects: 0, music: 0 });
    await page.click('#volumeCancel');
    await waitNoDialog(page);
    const back = await levels(page);
    assert.ok(Math.abs(back.music - 0.7) < 1e-6 && Math.abs(back.effects - 0.4) < 1e-6,
      `put back by Cancel: ${JSON.stringify(back)}`);
    assert.equal(await checked(page, 'mnMute'), 'false');

    await page.keyboard.press('F8');
    assert.deepEqual(await levels(page), { effects: 0, music: 0 });
    assert.equal(await checked(page, 'mnMute'), 'true');

    await page.reload({ waitUntil: 'load' });
    await page.waitForFunction(() => document.body.dataset.ready === 'true');
    assert.equal(await checked(page, 'mnMute'), 'true', 'mute survives the reload');
    await unlockSound(page);
    assert.deepEqual(await levels(page), { effects: 0, music: 0 });
    await page.keyboard.press('F8');
    const again = await levels(page);
    assert.ok(Math.abs(again.music - 0.7) < 1e-6 && Math.abs(again.effects - 0.4) < 1e-6,
      `the kept volumes again: ${JSON.stringify(again)}`);
    assert.equal(await checked(page, 'mnMute'), 'false');
    assert.deepEqual(errors, []);
    await page.close();
  });

  it('pause a game in play behind the volume dialog', async () => {
    const { page, errors } = await openGame(session.chromium.browser, session.server.url);
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => /** @type {any} */ (window).vostral.engine.timerEnabled);
    await chooseMenu(page, 'KeyV', 'v');
    await waitDialog(page, 'volumeBox');
    assert.equal(await page.evaluate(() => /** @type {any} */ (window).vostral.engine.timerEnabled), false);
    await page.click('#volumeOk');
    await waitNoDialog(page);
    assert.deepEqual(await page.evaluate(() => {
      const game = /** @type {any} */ (window).vostral.engine;
      return [game.playing, game.timerEnabled];
    }), [true, false], 'still paused after the dialog');
    assert.deepEqual(errors, []);
    await page.close();
  });

  it('fill the screen on F11 and from the menu, and leave it again', async () => {
    const { page, errors } = await openGame(session.chromium.browser, session.server.url);
    assert.equal(await page.evaluate(() => document.getElementById('mnFullScreen')?.hidden), false);
    await page.keyboard.press('F11');
    await page.waitForFunction(() => document.fullscreenElement === document.documentElement);
    await page.waitForFunction(() => document.getElementById('mnFullScreen')?.getAttribute('aria-checked') === 'true');
    await chooseMenu(page, 'KeyV', 'f');
    await page.waitForFunction(() => document.fullscreenElement === null);
    // The check follows the browser's own event, which comes a moment after.
    await page.waitForFunction(() => document.getElementById('mnFullScreen')?.getAttribute('aria-checked') === 'false');
    assert.deepEqual(errors, []);
    await page.close();
  });

  it('offer no full screen where the browser has none for a page', async () => {
    const { page, errors } = await openGame(session.chromium.browser, session.server.url);
    // As an iPhone's Safari: the API is there for videos only.
    await page.evaluateOnNewDocument(() => {
      Object.defineProperty(Document.prototype, 'fullscreenEnabled', { get: () => false });
    });
    await page.reload({ waitUntil: 'load' });
    await page.waitForFunction(() => document.body.dataset.ready === 'true');
    assert.equal(await page.evaluate(() => document.getElementById('mnFullScreen')?.hidden), true);
    await page.keyboard.press('F11');
    assert.equal(await page.evaluate(() => document.fullscreenElement), null);
    assert.deepEqual(errors, []);
    await page.close();
  });

  it('keep the high-contrast highlights checked over a reload', async () => {
    const { page, errors } = await openGame(session.chromium.browser, session.server.url);
    assert.equal(await checked(page, 'mnHighContrast'), 'false');
    await chooseMenu(page, 'KeyV', 'c');
    assert.equal(await checked(page, 'mnHighContrast'), 'true');
    await page.reload({ waitUntil: 'load' });
    await page.waitForFunction(() => document.body.dataset.ready === 'true');
    assert.equal(await checked(page, 'mnHighContrast'), 'true');
    assert.equal(await page.evaluate(() => /** @type {any} */ (window).vostral.engine.options().highContrast), true);
    assert.deepEqual(errors, []);
    await page.close();
  });
});
