// The page and the world tables, at vostral-server --site on a PostgreSQL the test starts: the
// question asked once after the first ranked game, a yes and a name making the player; a run
// played while the server is down waiting in the browser's storage and going once it is back,
// one row; the table with the player's row marked and their place; a row's replay watched; a
// refused run gone with its reason; a run played on the seed the page fetched ahead ranked as
// no offline one; from a static server, no question and no table; and a table's answer that
// never ends given up past its cap.
import assert from 'node:assert/strict';
import { existsSync } from 'node:fs';
import { createServer, request as httpRequest } from 'node:http';
import { join } from 'node:path';
import { after, before, describe, it } from 'node:test';
import { freePort, now, record, scenario, startPostgres, startServer } from '../server/support.mjs';
import { chooseMenu, launch, nativeBuild, openGame, serve, sleep, waitDialog, waitNoDialog, webBuild } from './support.mjs';
import { answerYesWithName, playAndGiveUp, worldDialog, worldTable } from './world-support.mjs';

const site = join(webBuild, 'test-site');
const built = existsSync(join(nativeBuild, 'server/vostral-server')) && existsSync(site);
/** @type {ReturnType<typeof startPostgres>} */
let db;
/** @type {Awaited<ReturnType<typeof startServer>> | null} */
let server = null;
/** @type {Awaited<ReturnType<typeof launch>>} */
let chromium;
let port = 0;
const upServer = async () => {
  server = await startServer(db.url, ['--port', String(port), '--site', site]);
};
const downServer = async () => {
  await server?.stop();
  server = null;
};

before(async () => {
  if (!built) return;
  process.env.VOSTRAL_BUILD ??= nativeBuild;
  db = startPostgres();
  port = await freePort();
  await upServer();
  chromium = await launch();
});
after(async () => {
  await chromium?.close();
  await downServer();
  db?.stop();
});

const runs = () => Number(db.sql('select count(*) from runs'));
const waiting = (/** @type {import('puppeteer-core').Page} */ page) =>
  page.evaluate(() => Object.keys(localStorage).filter((key) => key.startsWith('Vostral.world.run.')).length);

describe('the page and the world tables', { skip: built ? false : 'not built: scripts/web build, and the server' }, () => {
  it('asks once, sends a run as it ends, keeps one while the server is down and sends it once it is back', async () => {
    const { page, errors } = await openGame(chromium.browser, `http://127.0.0.1:${port}/`);
    await playAndGiveUp(page);
    await answerYesWithName(page, 'Ｐage 王');
    await page.waitForFunction(() => !document.querySelector('dialog.world[open]'));
    for (let i = 0; i < 100 && runs() < 1; ++i) await sleep(50);
    assert.equal(runs(), 1);
    assert.equal(db.sql('select name from players'), 'Ｐage 王');
    const kept = await page.evaluate(() => localStorage.getItem('Vostral.reg') ?? '');
    assert.match(kept, /"Token"="[0-9a-f]{64}"/, 'the store file keeps the token, so that Download records carries it');

    // The player made, the page fetches the next ranked game's seed ahead.
    await page.waitForFunction(() => /** @type {any} */ (window).vostral.module._vostral_world_has_seed() === 1, { timeout: 5000 });

    await downServer();
    await playAndGiveUp(page);
    assert.equal(await worldDialog(page, 500), null, 'asked once only');
    for (let i = 0; i < 40 && await waiting(page) < 1; ++i) await sleep(50);
    assert.equal(await waiting(page), 1, 'the run waits in the browser');
    assert.equal(runs(), 1);

    await upServer();
    await page.reload({ waitUntil: 'load' });
    await page.waitForFunction(() => document.body.dataset.ready === 'true');
    for (let i = 0; i < 100 && runs() < 2; ++i) await sleep(50);
    assert.equal(runs(), 2);
    assert.equal(await waiting(page), 0);
    // The first run was played before the player had a seed; the second on the server's.
    assert.equal(db.sql('select string_agg(offline::text, \',\' order by id) from runs'), 'true,false');
    await page.reload({ waitUntil: 'load' });
    await page.waitForFunction(() => document.body.dataset.ready === 'true');
    await sleep(300);
    assert.equal(runs(), 2, 'never sent twice');
    // The browser says of each request that found the server down; nothing else went wrong.
    assert.deepEqual(errors.filter((error) => !error.includes('ERR_CONNECTION_REFUSED')), []);
    await page.close();
  });

  it('shows the table with the player\'s rows marked and their place, and watches a row\'s replay', async () => {
    const { page } = await openGame(chromium.browser, `http://127.0.0.1:${port}/`);
    const table = await worldTable(page, 'mnWorldNormal');
    assert.equal(table.rows.length, 2);
    assert.ok(table.rows.every((row) => row.own), JSON.stringify(table.rows));
    assert.match(table.rows[0].cells[0] ?? '', /^1 ←$/);
    assert.equal(table.rows[0].cells[1], 'Ｐage 王');
    assert.match(table.mine ?? '', /^あなたの順位：第1位$/);
    await page.click('#worldTable tbody tr');
    await page.click('#world-watch');
    await page.waitForFunction(() => /** @type {any} */ (window).vostral.module._vostral_watching() === 1, { timeout: 5000 });
    await page.close();
  });

  it('lets a refused run go with the server\'s reason', async () => {
    const { page } = await openGame(chromium.browser, `http://127.0.0.1:${port}/`);
    await page.evaluate(() => localStorage.setItem('Vostral.world.run.0000000000000001-00', btoa('not a replay')));
    await page.reload({ waitUntil: 'load' });
    await page.waitForFunction(() => document.body.dataset.ready === 'true');
    const box = await waitDialog(page, 'messageBox');
    assert.match(box.text, /^サーバーが記録を受け付けませんでした：.+/);
    await page.keyboard.press('Enter');
    await waitNoDialog(page);
    assert.equal(await waiting(page), 0);
    await page.close();
  });

  it('reads a table on show again when the live feed tells of a run, and follows the feed only while it is shown, backing off', async () => {
    const { page } = await openGame(chromium.browser, `http://127.0.0.1:${port}/`);
    // Every attempt at the feed counted, to hold its reconnections to a back-off.
    await page.evaluate(() => {
      const Native = window.WebSocket;
      /** @type {any} */ (window).liveTries = 0;
      window.WebSocket = /** @type {any} */ (class extends Native {
        constructor(/** @type {string | URL} */ url) {
          super(url);
          ++(/** @type {any} */ (window).liveTries);
        }
      });
    });
    const table = await worldTable(page, 'mnWorldNormal');
    const before = table.rows.length;
    for (let i = 0; i < 100 && !/^vostral_live_clients 1$/m.test(await (await fetch(`http://127.0.0.1:${port}/metrics`)).text()); ++i) await sleep(50);
    // Another edition's run, taken while the table is on show.
    const other = await fetch(`http://127.0.0.1:${port}/replay?name=live%20other`, {
      method: 'POST', headers: { 'Content-Type': 'application/vnd.vostral.replay' }, body: record(scenario('replay-normal-game'), now() - 900),
    });
    assert.equal(other.status, 201);
    await page.waitForFunction((count) => document.querySelectorAll('#worldTable tbody tr').length === count + 1, { timeout: 5000 }, before);
    const names = await page.evaluate(() => Array.from(document.querySelectorAll('#worldTable tbody tr'), (row) => `${row.cells[1].textContent}${row.className === 'own' ? ' own' : ''}`));
    assert.ok(names.includes('live other'), names.join(', '));
    assert.ok(names.includes('Ｐage 王 own'), 'the player\'s own rows still marked');

    // The server gone: the feed is tried again after a wait that doubles, not at once.
    await downServer();
    const triesBefore = await page.evaluate(() => /** @type {any} */ (window).liveTries);
    await sleep(3500);
    const tries = await page.evaluate(() => /** @type {any} */ (window).liveTries) - triesBefore;
    assert.ok(tries >= 1 && tries <= 2, `tried again ${tries} times in 3.5 s`);
    await upServer();
    // Closed with the table: no attempt after it.
    await page.keyboard.press('Escape');
    await page.waitForFunction(() => !document.querySelector('#worldTable'));
    const closedAt = await page.evaluate(() => /** @type {any} */ (window).liveTries);
    await sleep(4500);
    assert.equal(await page.evaluate(() => /** @type {any} */ (window).liveTries), closedAt);
    assert.match(await (await fetch(`http://127.0.0.1:${port}/metrics`)).text(), /^vostral_live_clients 0$/m);
    await page.close();
  });

  it('leaves out a waiting run that is no base64, and sends the one after it', async () => {
    const { page, errors } = await openGame(chromium.browser, `http://127.0.0.1:${port}/`);
    const before = runs();
    const game = record(scenario('replay-normal-game'), now() - 1100).toString('base64');
    await page.evaluate((kept) => {
      localStorage.setItem('Vostral.world.run.0000000000000001-00', '@@ no base64 @@');
      localStorage.setItem('Vostral.world.run.0000000000000002-00', kept);
    }, game);
    await page.reload({ waitUntil: 'load' });
    await page.waitForFunction(() => document.body.dataset.ready === 'true');
    for (let i = 0; i < 100 && runs() <= before; ++i) await sleep(50);
    assert.equal(runs(), before + 1);
    assert.equal(await waiting(page), 0);
    assert.deepEqual(errors, []);
    await page.close();
  });

  it('from a static server asks nothing and says the tables cannot be reached', async () => {
    const plain = await serve(site);
    try {
      const { page } = await openGame(chromium.browser, plain.url);
      await playAndGiveUp(page);
      assert.equal(await worldDialog(page, 800), null);
      assert.equal(await waiting(page), 0);
      await page.evaluate(() => /** @type {HTMLElement} */ (document.getElementById('mnWorldNormal')).click());
      const box = await waitDialog(page, 'messageBox');
      assert.match(box.text, /^サーバーに接続できません：/);
      await page.close();
    } finally {
      plain.stop();
    }
  });

  it('keeps a new player\'s token for the session when the browser\'s storage refuses it, says so once, and keeps it with a later run', async () => {
    // A browser profile of its own: no player yet.
    const context = await chromium.browser.createBrowserContext();
    try {
      const { page } = await openGame(/** @type {any} */ (context), `http://127.0.0.1:${port}/`);
      // The run waits while its submission finds no server: the question, the yes and the name kept.
      await page.setRequestInterception(true);
      page.on('request', (request) => {
        if (request.isInterceptResolutionHandled()) return;
        if (new URL(request.url()).pathname === '/replay') request.abort();
        else request.continue();
      });
      await playAndGiveUp(page);
      await answerYesWithName(page, 'Unkept 頁');
      for (let i = 0; i < 40 && await waiting(page) < 1; ++i) await sleep(50);
      assert.equal(await waiting(page), 1);
      // From the next start on, the storage refuses the store file as a full one does.
      await page.evaluateOnNewDocument(() => {
        const real = Storage.prototype.setItem;
        /** @type {any} */ (window).storageBack = () => { Storage.prototype.setItem = real; };
        Storage.prototype.setItem = function setItem(/** @type {string} */ key, /** @type {string} */ value) {
          if (key === 'Vostral.reg') throw new DOMException('full', 'QuotaExceededError');
          real.call(this, key, value);
        };
      });
      await page.setRequestInterception(false);
      page.removeAllListeners('request');
      await page.reload({ waitUntil: 'load' });
      await page.waitForFunction(() => document.body.dataset.ready === 'true');
      const box = await waitDialog(page, 'messageBox');
      assert.match(box.text, /^世界ランキングのプレイヤーの鍵（トークン）を保存できませんでした：/);
      await page.keyboard.press('Enter');
      await waitNoDialog(page);
      const runsOf = () => db.sql('select count(*) from runs join players on players.id = player_id where name = \'Unkept 頁\'');
      assert.equal(runsOf(), '1');
      assert.doesNotMatch(await page.evaluate(() => localStorage.getItem('Vostral.reg') ?? ''), /"Token"="[0-9a-f]/);

      // The next run goes as the same player, on a seed fetched under the token held, and
      // nothing more is said.
      await page.waitForFunction(() => /** @type {any} */ (window).vostral.module._vostral_world_has_seed() === 1, { timeout: 5000 });
      await playAndGiveUp(page);
      for (let i = 0; i < 100 && runsOf() !== '2'; ++i) await sleep(50);
      assert.equal(runsOf(), '2');
      assert.equal(await page.evaluate(() => document.querySelector('dialog[open]')?.id ?? ''), '');

      // The storage takes it again: the run after keeps the token.
      await page.evaluate(() => /** @type {any} */ (window).storageBack());
      await page.waitForFunction(() => /** @type {any} */ (window).vostral.module._vostral_world_has_seed() === 1, { timeout: 5000 });
      await playAndGiveUp(page);
      for (let i = 0; i < 100 && runsOf() !== '3'; ++i) await sleep(50);
      assert.equal(runsOf(), '3');
      assert.equal(db.sql('select count(*) from players where name = \'Unkept 頁\''), '1');
      await page.waitForFunction(() => /"Token"="[0-9a-f]{64}"/.test(localStorage.getItem('Vostral.reg') ?? ''), { timeout: 3000 });
      await page.close();
    } finally {
      await context.close();
    }
  });
});

describe('a world table\'s answer that never ends', { skip: built ? false : 'not built: scripts/web build, and the server' }, () => {
  it('is given up past a megabyte as it comes, and said so', async () => {
    const plain = await serve(site);
    let sent = 0;
    let closed = false;
    // The site as a world server serves it, but a table is an endless stream of rows.
    const endless = createServer((request, response) => {
      if (request.url?.startsWith('/table/')) {
        response.writeHead(200, { 'content-type': 'application/json', server: 'vostral-server/test' });
        const chunk = Buffer.alloc(64 << 10, ' ');
        const more = () => {
          while (!closed && sent < (64 << 20) && response.write(chunk)) sent += chunk.length;
        };
        response.on('drain', more);
        response.on('close', () => { closed = true; });
        response.write('{"rows":[');
        more();
        return;
      }
      const forward = httpRequest(new URL(request.url ?? '/', plain.url), { method: request.method, headers: request.headers }, (answer) => {
        response.writeHead(answer.statusCode ?? 502, { ...answer.headers, server: 'vostral-server/test' });
        answer.pipe(response);
      });
      request.pipe(forward);
    });
    await new Promise((resolve) => endless.listen(0, '127.0.0.1', () => resolve(undefined)));
    const address = /** @type {import('node:net').AddressInfo} */ (endless.address());
    try {
      const { page } = await openGame(chromium.browser, `http://127.0.0.1:${address.port}/`);
      const started = Date.now();
      await page.evaluate(() => /** @type {HTMLElement} */ (document.getElementById('mnWorldNormal')).click());
      const box = await waitDialog(page, 'messageBox');
      assert.match(box.text, /^サーバーに接続できません：an answer over 1048576 bytes/);
      assert.ok(Date.now() - started < 8000, 'given up as it came, not at the timeout');
      for (let i = 0; i < 100 && !closed; ++i) await sleep(50);
      assert.ok(closed, 'the page let the answer go');
      assert.ok(sent < (16 << 20), `read no further than the cap and the pipes between (${sent} bytes sent)`);
      await page.close();
    } finally {
      endless.close();
      endless.closeAllConnections();
      plain.stop();
    }
  });

  it('sends the runs two tabs found waiting at once as one player, asking neither for another name', async () => {
    // A player with a name and no token yet, three runs waiting, and two tabs opened at once.
    const { page: setUp } = await openGame(chromium.browser, `http://127.0.0.1:${port}/`);
    const games = [now() - 1000, now() - 990, now() - 980].map((start) => record(scenario('replay-normal-game'), start).toString('base64'));
    await setUp.evaluate((kept) => {
      const world = '[HKEY_CURRENT_USER\\Software\\Kelvane\\Vostral\\World]';
      const store = localStorage.getItem('Vostral.reg') ?? '';
      const [before, rest] = store.split(world);
      const after = rest.slice(rest.indexOf('\n[') + 1 || rest.length);
      localStorage.setItem('Vostral.reg', `${before}${world}\n"Send"=dword:00000001\n"Name"="Futago"\n"Token"=""\n\n${after}`);
      kept.forEach((game, i) => localStorage.setItem(`Vostral.world.run.${String(i + 1).padStart(16, '0')}-00`, game));
    }, games);
    await setUp.close();
    const tabs = await Promise.all([1, 2].map(() => openGame(chromium.browser, `http://127.0.0.1:${port}/`)));
    const futago = () => Number(db.sql("select count(*) from runs join players on players.id = player_id where name = 'Futago'"));
    for (let i = 0; i < 100 && (futago() < 3 || await waiting(tabs[0].page) > 0); ++i) await sleep(50);
    assert.equal(futago(), 3);
    assert.equal(db.sql("select count(*) from players where name = 'Futago'"), '1');
    for (const { page } of tabs) {
      await page.bringToFront();
      await playAndGiveUp(page);
      assert.equal(await worldDialog(page, 800), null, 'no tab asks for another name');
    }
    // Both games went, under the player's token (two given up alike on one seed are one row).
    for (let i = 0; i < 100 && await waiting(tabs[0].page) > 0; ++i) await sleep(50);
    assert.equal(await waiting(tabs[0].page), 0);
    assert.ok(futago() >= 4);
    assert.equal(db.sql("select count(*) from players where name = 'Futago'"), '1');
    for (const { page } of tabs) await page.close();
  });
});
