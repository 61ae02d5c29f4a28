// The page in Japanese and in English: chosen from the browser's preferred languages, switched
// from the menu at once and kept in the store file; <html lang> says which. A run in a
// pseudo-language finds any visible text of the page that does not come from the catalogue.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { openGame, useTestSite, waitDialog, waitNoDialog } from './support.mjs';

const session = useTestSite('vostral-language-');

/** @param {import('puppeteer-core').Page} page */
function shownTexts(page) {
  return page.evaluate(() => ({
    lang: document.documentElement.lang,
    captions: [...document.querySelectorAll('.menubar .caption')].map((i) => i.textContent),
    items: [...document.querySelectorAll('.menubar [role^="menuitem"]')].map((i) => i.textContent),
    labels: [...document.querySelectorAll('.panel .label')].map((i) => i.textContent),
    touch: [...document.querySelectorAll('#touch button')].map((b) => `${b.textContent}|${b.getAttribute('aria-label')}`),
  }));
}

describe('the page\'s language', () => {
  it('is Japanese where the browser prefers it, with the game\'s own texts', async () => {
    const { page, errors } = await openGame(session.chromium.browser, session.server.url, { languages: ['ja-JP', 'en'] });
    const shown = await shownTexts(page);
    assert.equal(shown.lang, 'ja');
    assert.deepEqual(shown.captions, ['ゲーム(G)', '開始ステージ(S)', '表示(V)', 'ヘルプ(H)']);
    assert.deepEqual(shown.labels, ['得点：', 'レベル：', '時間：', 'NEXT：']);
    assert.ok(shown.touch.includes('開始|開始'));
    assert.deepEqual(errors, []);
    await page.close();
  });

  for (const languages of [['en-GB'], ['fr-FR', 'de'], ['fr-FR', 'en-US', 'ja']]) {
    it(`is English for ${languages.join(', ')}`, async () => {
      const { page, errors } = await openGame(session.chromium.browser, session.server.url, { languages });
      const shown = await shownTexts(page);
      assert.equal(shown.lang, 'en');
      assert.deepEqual(shown.captions, ['Game', 'Start stage', 'View', 'Help']);
      assert.deepEqual(shown.items.slice(0, 3), ['StartEnter', 'PauseEsc', 'Stop']);
      assert.deepEqual(shown.labels, ['Score:', 'Level:', 'Time:', 'Next:']);
      assert.ok(shown.touch.includes('Start|Start') && shown.touch.includes('↺|Turn left'), shown.touch.join());
      assert.deepEqual(errors, []);
      await page.close();
    });
  }

  it('switches from the menu at once, the boxes too, and keeps the choice for the next visit', async () => {
    const { page, errors } = await openGame(session.chromium.browser, session.server.url, { languages: ['ja'] });
    await page.evaluate(() => /** @type {HTMLElement} */ (document.getElementById('mnLanguageEn')).click());
    let shown = await shownTexts(page);
    assert.equal(shown.lang, 'en');
    assert.deepEqual(shown.captions, ['Game', 'Start stage', 'View', 'Help']);
    assert.deepEqual(shown.labels, ['Score:', 'Level:', 'Time:', 'Next:']);
    // The normal-mode table from the menu, in English.
    await page.evaluate(() => /** @type {HTMLElement} */ (document.getElementById('mnHiScoreNormal')).click());
    const box = await waitDialog(page, 'messageBox');
    assert.match(JSON.stringify(box), /High scores \(normal mode\)/);
    assert.match(JSON.stringify(box), /No\. 1\\t10000 pts/);
    await page.keyboard.press('Enter');
    await waitNoDialog(page);
    // The next visit, whatever the browser prefers, speaks the chosen language.
    await page.reload({ waitUntil: 'load' });
    await page.waitForFunction(() => document.body.dataset.ready === 'true');
    shown = await shownTexts(page);
    assert.equal(shown.lang, 'en');
    assert.deepEqual(shown.captions, ['Game', 'Start stage', 'View', 'Help']);
    assert.deepEqual(errors, []);
    await page.close();
  });

  it('shows no text outside the catalogue: a pseudo-language marks every text it gives', async () => {
    const { page, errors } = await openGame(session.chromium.browser, session.server.url, { touch: true });
    const unmarked = await page.evaluate(() => {
      const { texts } = /** @type {any} */ (window).vostral;
      texts.get = (/** @type {string} */ _context, /** @type {string} */ source) => `⟦${source}⟧`;
      for (const show of texts.shown) show();
      const marked = (/** @type {string} */ text) => text.trim() === '' || /^⟦[^]*⟧$/.test(text.trim());
      /** @type {string[]} */
      const found = [];
      const scan = (/** @type {Element} */ root) => {
        const walker = document.createTreeWalker(root, NodeFilter.SHOW_TEXT);
        for (let node = walker.nextNode(); node; node = walker.nextNode()) {
          const element = /** @type {Element} */ (node.parentElement);
          // A caption is split around its underlined access key; the key names of the shortcuts
          // (Enter, Esc, F1) are the keyboard's, in every language.
          const whole = element.closest('.shortcut') ? '' : (element.closest('u') ? '' : element.textContent ?? '');
          if (!marked(whole)) found.push(whole);
        }
      };
      for (const selector of ['#menubar', '.panel .label', '#touch', '.records button', 'dialog .buttons']) {
        for (const root of document.querySelectorAll(selector)) scan(root);
      }
      for (const named of document.querySelectorAll('[aria-label]')) {
        const name = named.getAttribute('aria-label') ?? '';
        if (!marked(name)) found.push(`aria-label ${name}`);
      }
      return found;
    });
    assert.deepEqual(unmarked, []);
    assert.deepEqual(errors, []);
    await page.close();
  });
});
