// The page in Japanese and in English: chosen from the browser's preferred languages, switched
// from the menu at once and kept in the store file; <html lang> says which. A run in a
// pseudo-language finds any visible text of the page that does not come from the catalogue.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { openGame, useTestSite, waitDialog, waitNoDialog } from './support.mjs';
import { ReplayProblem } from '../../web/page/js/constants.js';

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
  // A language tag's case means nothing: "JA" is Japanese.
  for (const languages of [['ja-JP', 'en'], ['JA'], ['fr-FR', 'Ja-jp']]) {
    it(`is Japanese for ${languages.join(', ')}, with the game's own texts`, async () => {
      const { page, errors } = await openGame(session.chromium.browser, session.server.url, { languages });
      const shown = await shownTexts(page);
      assert.equal(shown.lang, 'ja');
      assert.deepEqual(shown.captions, ['ゲーム(G)', '開始ステージ(S)', '表示(V)', 'ヘルプ(H)']);
      assert.deepEqual(shown.labels, ['得点：', 'レベル：', '時間：', 'NEXT：']);
      assert.ok(shown.touch.includes('開始|開始'));
      assert.deepEqual(errors, []);
      await page.close();
    });
  }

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
    // A first start's made-up rows are named in English too.
    assert.match(box.text, /^No\. 1\t10000 pts\t1000 s\t2000-01-01   None\n/);
    assert.doesNotMatch(box.text, /なし/);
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

  it('says its own notices and the records\' messages from the catalogue too', async () => {
    const { page, errors } = await openGame(session.chromium.browser, session.server.url);
    const shown = await page.evaluate(async () => {
      const { texts, loader, announceUpdate, engine } = /** @type {any} */ (window).vostral;
      texts.get = (/** @type {string} */ _context, /** @type {string} */ source) => `⟦${source}⟧`;
      const said = () => {
        const bar = /** @type {HTMLElement} */ (document.getElementById('notice'));
        const button = /** @type {HTMLButtonElement} */ (bar.querySelector('.notice-button'));
        return [bar.querySelector('.notice-text')?.textContent ?? '', button.hidden ? '' : button.textContent ?? ''];
      };
      /** @type {Record<string, string[]>} */
      const notices = {};
      // What is still loading, then a file that cannot be had, then a new version.
      loader.shown = true;
      loader.loading.set('Board.bmp', { received: 2048, total: 4096 });
      loader.loading.set('vostral.wasm', { received: 1024, total: 0 });
      loader.showProgress();
      notices.progress = said();
      loader.askRetry('Board.bmp', 'HTTP 404');
      notices.failure = said();
      /** @type {HTMLButtonElement} */ (document.querySelector('#notice .notice-button')).click();
      notices.again = said();
      loader.loading.clear();
      announceUpdate({ postMessage: () => {} }, () => false);
      notices.update = said();
      /** @type {HTMLButtonElement} */ (document.querySelector('#notice .notice-button')).click();
      notices.afterGame = said();
      // The records cannot be loaded during a game: the box says so.
      Object.defineProperty(engine, 'playing', { value: true });
      /** @type {HTMLElement} */ (document.getElementById('load')).click();
      await new Promise((done) => { setTimeout(done, 100); });
      notices.box = [document.getElementById('messageText')?.textContent ?? ''];
      return notices;
    });
    const marked = (/** @type {string} */ text) => text === '' || /^⟦[^]*⟧$/.test(text);
    for (const [what, texts] of Object.entries(shown)) {
      for (const text of texts) assert.ok(marked(text), `${what}: "${text}" is not from the catalogue`);
    }
    assert.match(shown.progress[0], /Board\.bmp.*2.*4.*vostral\.wasm.*1/);
    assert.match(shown.failure[0], /Board\.bmp.*HTTP 404/);
    assert.notEqual(shown.failure[1], '');
    assert.notEqual(shown.box[0], '');
    assert.deepEqual(errors, []);
    await page.close();
  });

  it('names the records\' buttons and says that the records were not kept in the language shown', async () => {
    const { page, errors } = await openGame(session.chromium.browser, session.server.url, { languages: ['ja'] });
    // A storage that refuses every value, its reason ending in a full stop as Chromium's does.
    await page.evaluate(() => {
      Storage.prototype.setItem = () => {
        throw new DOMException("Setting the value of 'Vostral.reg' exceeded the quota.", 'QuotaExceededError');
      };
    });
    const said = () => page.evaluate(() => ['download', 'load', 'status']
      .map((id) => /** @type {HTMLElement} */ (document.getElementById(id)).textContent ?? ''));
    /** @param {string} item */
    const choose = (item) => page.evaluate((id) => /** @type {HTMLElement} */ (document.getElementById(id)).click(), item);
    await choose('mnLanguageJa');
    const [download, load, status] = await said();
    assert.equal(download, '記録をダウンロード');
    assert.equal(load, '記録を読み込む');
    assert.match(status, /^記録をこのブラウザーに保存できませんでした（.*exceeded the quota\.）。.*「記録をダウンロード」/);
    await choose('mnLanguageEn');
    const english = await said();
    assert.deepEqual(english.slice(0, 2), ['Download records', 'Load records']);
    assert.match(english[2], /^The records could not be kept in this browser's storage \(.*quota\.\)\. They stay/);
    for (const text of [status, english[2]]) assert.doesNotMatch(text, /\.\./, 'no full stop doubled');
    assert.deepEqual(errors, []);
    await page.close();
  });

  it('says why a replay is refused in the language shown', async () => {
    const { page, errors } = await openGame(session.chromium.browser, session.server.url, { languages: ['ja'] });
    const said = (/** @type {string} */ item) => page.evaluate((chosen, problem) => {
      const { texts } = /** @type {any} */ (window).vostral;
      /** @type {HTMLElement} */ (document.getElementById(chosen)).click();
      return [texts.replayProblemText(problem.ScoreNotReproduced, 120, 90), texts.replayProblemText(problem.CutShort),
        texts.replayProblemText(problem.None)];
    }, item, ReplayProblem);
    assert.deepEqual(await said('mnLanguageJa'), ['リプレイが記録された得点になりません：記録 120、再生 90',
      'リプレイが途中で切れています', '']);
    assert.deepEqual(await said('mnLanguageEn'), [
      'the replay does not reproduce its recorded score: recorded 120, replayed 90', 'the replay is cut short', '']);
    assert.deepEqual(errors, []);
    await page.close();
  });

  it('checks the language it speaks in the menu', async () => {
    const { page, errors } = await openGame(session.chromium.browser, session.server.url, { languages: ['en'] });
    const checked = () => page.$$eval('#mnLanguageJa, #mnLanguageEn',
      (items) => items.map((item) => `${item.id} ${item.getAttribute('role')} ${item.getAttribute('aria-checked')}`));
    const lang = await page.evaluate(() => document.documentElement.lang);
    assert.deepEqual(await checked(), [`mnLanguageJa menuitemradio ${lang === 'ja'}`, `mnLanguageEn menuitemradio ${lang === 'en'}`]);
    await page.evaluate(() => /** @type {HTMLElement} */ (document.getElementById('mnLanguageEn')).click());
    assert.deepEqual(await checked(), ['mnLanguageJa menuitemradio false', 'mnLanguageEn menuitemradio true']);
    await page.evaluate(() => /** @type {HTMLElement} */ (document.getElementById('mnLanguageJa')).click());
    assert.deepEqual(await checked(), ['mnLanguageJa menuitemradio true', 'mnLanguageEn menuitemradio false']);
    assert.deepEqual(errors, []);
    await page.close();
  });

  it('says in English what cannot be loaded before the game\'s module is there', async () => {
    // A first visit: a context of its own, without the storage and the service worker that the
    // earlier pages left (the worker would answer from its cache).
    const context = await session.chromium.browser.createBrowserContext();
    const page = await context.newPage();
    await page.evaluateOnNewDocument(() => {
      Object.defineProperty(navigator, 'languages', { get: () => ['en-US', 'ja'] });
    });
    await page.setRequestInterception(true);
    page.on('request', (request) => {
      if (request.url().endsWith('.wasm')) request.respond({ status: 404, body: 'not here' });
      else request.continue();
    });
    await page.goto(`${session.server.url}?test`, { waitUntil: 'load' });
    await page.waitForFunction(() => document.getElementById('notice')?.dataset.kind === 'failed', { timeout: 20000 });
    const notice = await page.evaluate(() => [
      document.querySelector('#notice .notice-text')?.textContent,
      document.querySelector('#notice .notice-button')?.textContent,
    ]);
    assert.deepEqual(notice, [
      'vostral-test.wasm could not be loaded (HTTP 404). Check the connection and try again.', 'Try again',
    ]);
    await context.close();
  });
});
