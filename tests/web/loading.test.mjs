// The page's start on the connections and servers players have: a slow one, a throttled one,
// one that drops a file now and then or for good; a second version of the site served after
// the first by a server that sends no cache headers and old dates; and the module stopping.
import assert from 'node:assert/strict';
import { cpSync, mkdtempSync, readdirSync, readFileSync, rmSync, utimesSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, it } from 'node:test';
import { launch, openGame, preferLanguages, serve, sleep, waitReady, webBuild } from './support.mjs';

/** @type {Awaited<ReturnType<typeof launch>>} */
let chromium;
let work = '';

before(async () => {
  chromium = await launch();
  work = mkdtempSync(join(tmpdir(), 'vostral-loading-'));
});

after(async () => {
  await chromium?.close();
  if (work) rmSync(work, { recursive: true, force: true });
});

const Day = 24 * 60 * 60 * 1000;

/**
 * Dates every file below folder daysAgo days back, as files a site was put up with weeks ago.
 * @param {string} folder
 * @param {number} daysAgo
 */
function dateFiles(folder, daysAgo) {
  const when = new Date(Date.now() - daysAgo * Day);
  for (const entry of readdirSync(folder, { withFileTypes: true, recursive: true })) {
    if (entry.isFile()) utimesSync(join(entry.parentPath, entry.name), when, when);
  }
}

/**
 * A new page whose requests for file pass only when let(count) says so (count from 1).
 * @param {string} file
 * @param {(count: number) => boolean} pass
 */
async function pageDropping(file, pass) {
  const page = await chromium.browser.newPage();
  await preferLanguages(page, ['ja']);
  await page.setRequestInterception(true);
  const seen = { count: 0 };
  page.on('request', (request) => {
    if (new URL(request.url()).pathname.endsWith(`/${file}`)) {
      seen.count += 1;
      if (!pass(seen.count)) {
        request.abort('connectionreset');
        return;
      }
    }
    request.continue();
  });
  return { page, seen };
}

/** @param {import('puppeteer-core').Page} page */
function notice(page) {
  return page.evaluate(() => {
    const bar = document.getElementById('notice');
    return bar && !bar.hidden
      ? { kind: bar.dataset.kind ?? '', text: bar.querySelector('.notice-text')?.textContent ?? '',
        button: bar.querySelector('.notice-button')?.textContent ?? '' }
      : null;
  });
}

describe('a slow connection', () => {
  it('starts on a server that sends 200 KB a second with no cache headers, showing what loads', async () => {
    const server = await serve(join(webBuild, 'site'), ['--plain', '--rate=200000']);
    const page = await chromium.browser.newPage();
    await preferLanguages(page, ['ja']);
    await page.goto(server.url, { waitUntil: 'domcontentloaded' });
    await page.waitForFunction(() => /読み込み中です… .*vostral\.wasm \d+ KB \/ \d+ KB/.test(
      document.getElementById('notice')?.textContent ?? ''), { timeout: 10000 });
    assert.ok(await page.evaluate(async () => (await navigator.serviceWorker.getRegistration()) !== undefined),
      'the service worker is registered before the game has started');
    await page.waitForFunction(() => document.body.dataset.ready === 'true', { timeout: 60000 });
    assert.equal(await notice(page), null, 'the progress line goes once the game runs');
    await page.close();
    server.stop();
  });

  it('starts on a connection throttled to a phone\'s 1.6 Mbit/s', async () => {
    const server = await serve(join(webBuild, 'site'));
    const page = await chromium.browser.newPage();
    const devtools = await page.createCDPSession();
    await devtools.send('Network.enable');
    await devtools.send('Network.emulateNetworkConditions', {
      offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 0.75e6 / 8,
    });
    await page.goto(server.url, { waitUntil: 'domcontentloaded' });
    await page.waitForFunction(() => document.body.dataset.ready === 'true', { timeout: 60000 });
    await page.close();
    server.stop();
  });
});

describe('the first visit', () => {
  it('fetches only what the game needs to start; the sounds come with the first key, the tune streamed', async () => {
    const server = await serve(join(webBuild, 'site'));
    const { page, errors } = await openGame(chromium.browser, server.url);
    const fetched = await page.evaluate(() => performance.getEntriesByType('resource').map((e) => new URL(e.name).pathname));
    assert.deepEqual(fetched.filter((path) => /\.(opus|wav)$|\/Help\//.test(path)), []);
    await page.keyboard.press('ArrowLeft');
    await page.waitForFunction(() => /** @type {any} */ (window).vostral.sound.tune !== null, { timeout: 20000 });
    assert.equal(await page.evaluate(() => /** @type {any} */ (window).vostral.sound.tune instanceof HTMLAudioElement), true,
      'the tune is an audio element that streams it, not a decoded buffer');
    assert.deepEqual(errors, []);
    await page.close();
    server.stop();
  });
});

describe('a file that fails', () => {
  it('is fetched again when the connection drops it', async () => {
    const server = await serve(join(webBuild, 'test-site'));
    const { page, seen } = await pageDropping('Shogi.bmp', (count) => count > 2);
    await page.goto(`${server.url}?test`);
    await waitReady(page);
    assert.equal(seen.count, 3);
    await page.close();
    server.stop();
  });

  it('is named in Japanese with a button that tries again, and the game starts once it comes', async () => {
    const server = await serve(join(webBuild, 'test-site'));
    let available = false;
    const { page } = await pageDropping('Board.bmp', () => available);
    await page.goto(`${server.url}?test`);
    await page.waitForFunction(() => document.body.dataset.loadFailed === 'Board.bmp', { timeout: 20000 });
    const failed = await notice(page);
    assert.equal(failed?.kind, 'failed');
    assert.match(failed?.text ?? '', /^Board\.bmp を読み込めませんでした（.+）。/);
    assert.equal(failed?.button, '再試行');
    assert.equal(await page.evaluate(() => document.body.dataset.ready), undefined);
    available = true;
    await page.click('#notice .notice-button');
    await waitReady(page);
    await page.close();
    server.stop();
  });
});

describe('a page opened from a file', () => {
  it('says that it must be served, not that the connection failed', async () => {
    const page = await chromium.browser.newPage();
    await page.goto(`file://${join(webBuild, 'site', 'index.html')}`, { waitUntil: 'load' });
    await page.waitForFunction(() => document.body.dataset.loadFailed !== undefined, { timeout: 10000 });
    const said = await page.$eval('#status', (e) => e.textContent ?? '');
    assert.match(said, /ウェブサーバーから配信して開いてください/);
    assert.doesNotMatch(said, /接続/);
    await page.close();
  });
});

/**
 * Two versions of the site in the work folder under name: the first served, the second (another
 * cache name and a script that says which version runs) beside it to be put up later.
 * @param {string} name
 */
function twoVersions(name) {
  const served = join(work, name, 'served');
  const second = join(work, name, 'second');
  cpSync(join(webBuild, 'site'), served, { recursive: true });
  cpSync(join(webBuild, 'site'), second, { recursive: true });
  const worker = readFileSync(join(second, 'sw.js'), 'utf8');
  writeFileSync(join(second, 'sw.js'), worker.replace(/const Version = '([0-9a-f]+)'/, "const Version = '$1-second'"));
  writeFileSync(join(second, 'js/page.js'),
    `${readFileSync(join(second, 'js/page.js'), 'utf8')}\nObject.assign(globalThis, { siteVersion: 2 });\n`);
  dateFiles(served, 30);
  dateFiles(second, 20);
  /** The second version goes up in place of the first, its files as weeks old as those were. */
  const putUp = () => {
    rmSync(served, { recursive: true });
    cpSync(second, served, { recursive: true, preserveTimestamps: true });
  };
  return { served, putUp };
}

describe('a new version of the site', () => {
  it('is fetched from the network, announced, and taken between games', async () => {
    const { served, putUp } = twoVersions('between-games');

    const server = await serve(served, ['--plain']);
    const { page } = await openGame(chromium.browser, server.url);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 20000 });
    await page.reload({ waitUntil: 'load' });
    await waitReady(page);
    assert.equal(await page.evaluate(() => /** @type {any} */ (globalThis).siteVersion), undefined);

    putUp();
    await page.reload({ waitUntil: 'load' });
    await waitReady(page);
    await page.waitForFunction(() => document.getElementById('notice')?.dataset.kind === 'update', { timeout: 20000 });
    const told = await notice(page);
    assert.match(told?.text ?? '', /新しい版/);
    assert.equal(told?.button, '今すぐ更新');
    // The page reloads, once or twice: it runs the second version's files then.
    await page.click('#notice .notice-button');
    await page.waitForFunction(() => /** @type {any} */ (globalThis).siteVersion === 2 &&
      document.body.dataset.ready === 'true', { timeout: 30000 });
    const kept = await page.evaluate(async () => {
      const names = await caches.keys();
      const cache = await caches.open(names.find((n) => n.endsWith('-second')) ?? '');
      return (await (await cache.match('js/page.js'))?.text()) ?? '';
    });
    assert.match(kept, /siteVersion: 2/, 'the new cache holds the new files');
    await page.close();
    server.stop();
  });
});

describe('a new version of the site and two tabs', () => {
  it('waits while a game is under way in the other tab, and is taken once it has ended', async () => {
    const { served, putUp } = twoVersions('two-tabs');
    const server = await serve(served, ['--plain']);
    const { browser } = chromium;
    const { page: playing } = await openGame(browser, server.url);
    await playing.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 20000 });
    await playing.reload({ waitUntil: 'load' });
    await waitReady(playing);
    await playing.keyboard.press('Enter');
    await playing.waitForFunction(() => Number(document.body.dataset.state) !== 0);
    const [firstCache] = await playing.evaluate(() => caches.keys());

    // A second tab finds the new version and installs it; a third, opened while it waits, does
    // not take it under the first tab's game.
    putUp();
    const { page: finding } = await openGame(browser, server.url);
    await finding.waitForFunction(async () => (await navigator.serviceWorker.getRegistration())?.waiting != null,
      { timeout: 20000 });
    const { page: third } = await openGame(browser, server.url);
    await sleep(2000);
    assert.ok((await playing.evaluate(() => caches.keys())).includes(firstCache),
      'the first version\'s files stay under the game');
    await third.waitForFunction(() => document.getElementById('notice')?.dataset.kind === 'update', { timeout: 20000 });
    assert.match((await notice(third))?.text ?? '', /新しい版/);
    await third.click('#notice .notice-button');
    await third.waitForFunction(() => /別のタブでゲーム中/.test(document.querySelector('#notice .notice-text')?.textContent ?? ''),
      { timeout: 5000 });

    // The game over, the third tab takes the new version when asked.
    await playing.bringToFront();
    await playing.keyboard.down('Alt');
    await playing.keyboard.press('KeyG');
    await playing.keyboard.up('Alt');
    await playing.keyboard.press('KeyC');
    // The game-over box, then the table the run did not enter.
    for (const _box of ['game over', 'table']) {
      await playing.waitForSelector('#messageBox[open]');
      await playing.keyboard.press('Enter');
      await playing.waitForFunction(() => !(/** @type {any} */ (window).vostral.engine.busy));
    }
    await playing.waitForFunction(() => Number(document.body.dataset.state) === 0, { timeout: 10000 });
    await third.bringToFront();
    await third.click('#notice .notice-button');
    await third.waitForFunction(() => /** @type {any} */ (globalThis).siteVersion === 2 &&
      document.body.dataset.ready === 'true', { timeout: 30000 });
    for (const page of [playing, finding, third]) await page.close();
    server.stop();
  });
});

describe('the module stopping', () => {
  it('is said, with a reload offered, and the game takes no more commands', async () => {
    const server = await serve(join(webBuild, 'test-site'));
    const { page } = await openGame(chromium.browser, `${server.url}?test`);
    await page.evaluate(() => {
      try {
        /** @type {any} */ (window).vostral.module._vostral_test_abort();
      } catch {
        // The abort ends the call with an exception as well.
      }
    });
    const stopped = await notice(page);
    assert.equal(stopped?.kind, 'aborted');
    assert.match(stopped?.text ?? '', /異常終了/);
    assert.equal(stopped?.button, '再読み込み');
    assert.equal(await page.evaluate(() => /** @type {any} */ (window).vostral.engine.busy), true);
    await Promise.all([page.waitForNavigation({ waitUntil: 'load' }), page.click('#notice .notice-button')]);
    await waitReady(page);
    await page.close();
    server.stop();
  });
});
