// The page and the world tables, at vostral-server --site on a PostgreSQL the test starts: the
// question asked once after the first ranked game, a yes and a name making the player; a run
// played while the server is down waiting in the browser's storage and going once it is back,
// one row; the table with the player's row marked and their place; a row's replay watched; a
// refused run gone with its reason; a run played on the seed the page fetched ahead ranked as
// no offline one; and, from a static server, no question and no table.
import assert from 'node:assert/strict';
import { existsSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, describe, it } from 'node:test';
import { freePort, now, record, scenario, startPostgres, startServer } from '../server/support.mjs';
import { chooseMenu, launch, nativeBuild, openGame, serve, sleep, waitDialog, waitNoDialog, webBuild } from './support.mjs';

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

/** A game started, played a moment and given up, the local table's boxes answered. @param {import('puppeteer-core').Page} page */
async function playAndGiveUp(page) {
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
async function worldDialog(page, timeout = 3000) {
  try {
    await page.waitForSelector('dialog.world[open]', { timeout });
  } catch {
    return null;
  }
  return page.evaluate(() => /** @type {HTMLElement} */ (document.querySelector('dialog.world[open]')).innerText);
}

const runs = () => Number(db.sql('select count(*) from runs'));
const waiting = (/** @type {import('puppeteer-core').Page} */ page) =>
  page.evaluate(() => Object.keys(localStorage).filter((key) => key.startsWith('Vostral.world.run.')).length);

/** The table box of View > World tables > kind; its rows and the player's place. @param {import('puppeteer-core').Page} page @param {string} item */
async function worldTable(page, item) {
  await page.evaluate((name) => /** @type {HTMLElement} */ (document.getElementById(name)).click(), item);
  await page.waitForSelector('#worldTable[open]', { timeout: 5000 });
  return page.evaluate(() => ({
    rows: Array.from(document.querySelectorAll('#worldTable tbody tr'), (row) => ({
      cells: Array.from(row.querySelectorAll('td'), (cell) => cell.textContent), own: row.className === 'own',
    })),
    mine: document.getElementById('worldMine')?.textContent,
  }));
}

describe('the page and the world tables', { skip: built ? false : 'not built: scripts/web build, and the server' }, () => {
  it('asks once, sends a run as it ends, keeps one while the server is down and sends it once it is back', async () => {
    const { page, errors } = await openGame(chromium.browser, `http://127.0.0.1:${port}/`);
    await playAndGiveUp(page);
    const question = await worldDialog(page);
    assert.match(question ?? '', /記録を世界ランキングに送りますか/);
    await page.click('#world-yes');
    await page.waitForSelector('#worldName', { timeout: 3000 });
    await page.type('#worldName', 'Ｐage 王');
    await page.click('#world-ok');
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
