// Both editions at one world server (vostral-server --site on a PostgreSQL the test starts): the
// desktop's link (world-link-client, the window's TWorldLink) plays a ranked run in, the page
// plays one as a player does; each then reads the normal table, finds its own row marked with
// its place and the other edition's row beside it, and plays the other's replay. With
// VOSTRAL_WORLD_SHOTS set to a folder, the page's table is saved there as world-page.png.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { existsSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, it } from 'node:test';
import { freePort, now, record, scenario, startPostgres, startServer } from '../server/support.mjs';
import { launch, nativeBuild, openGame, sleep, webBuild } from './support.mjs';
import { answerYesWithName, playAndGiveUp, worldTable } from './world-support.mjs';

const site = join(webBuild, 'test-site');
const client = join(nativeBuild, 'tests/ui/world-link-client');
const built = existsSync(join(nativeBuild, 'server/vostral-server')) && existsSync(client) && existsSync(site);
const work = mkdtempSync(join(tmpdir(), 'vostral-cross-edition-'));
/** @type {ReturnType<typeof startPostgres>} */
let db;
/** @type {Awaited<ReturnType<typeof startServer>> | null} */
let server = null;
/** @type {Awaited<ReturnType<typeof launch>>} */
let chromium;
let port = 0;

/** The desktop's link run once; its lines. @param {string[]} args */
function desktop(...args) {
  const ran = spawnSync(client, [join(work, 'Vostral.reg'), join(work, 'outbox'), ...args], { encoding: 'utf8', timeout: 30000 });
  assert.equal(ran.status, 0, `${args.join(' ')}: ${ran.stdout}${ran.stderr}`);
  return ran.stdout.trim().split('\n');
}

before(async () => {
  if (!built) return;
  process.env.VOSTRAL_BUILD ??= nativeBuild;
  db = startPostgres();
  port = await freePort();
  server = await startServer(db.url, ['--port', String(port), '--site', site]);
  chromium = await launch();
});
after(async () => {
  await chromium?.close();
  await server?.stop();
  db?.stop();
  rmSync(work, { recursive: true, force: true });
});

describe('the window\'s and the page\'s runs in one world table', { skip: built ? false : 'not built: scripts/web build, and the server' }, () => {
  it('shows each edition its own row marked with its place, and the other edition\'s row to watch', async () => {
    // The desktop: a first run, which makes its player, then a ranked one on a seed the
    // server issued (moved back as long as the game).
    desktop('set', `http://127.0.0.1:${port}`, 'Desk 机');
    writeFileSync(join(work, 'first.vsrp'), record(scenario('replay-normal-game'), now() - 900));
    assert.deepEqual(desktop('queue', join(work, 'first.vsrp')), ['taken', 'waiting 0']);
    const [line] = desktop('seed');
    const seed = Number(/^seed (\d+)$/.exec(line)?.[1]);
    db.sql(`update seeds set seed = seed - 600, issued_at = issued_at - 600 where seed = ${seed}`);
    writeFileSync(join(work, 'desk.vsrp'), record(scenario('replay-normal-game'), seed - 600));
    assert.deepEqual(desktop('queue', join(work, 'desk.vsrp')), ['taken', 'waiting 0']);

    // The page: a game played and given up, the question answered, a name given.
    const { page } = await openGame(chromium.browser, `http://127.0.0.1:${port}/`);
    await playAndGiveUp(page);
    await answerYesWithName(page, 'Page 頁');
    for (let i = 0; i < 100 && db.sql('select count(*) from runs') !== '3'; ++i) await sleep(50);
    assert.equal(db.sql('select count(*) from runs'), '3');

    // The page's view: its row marked, the desktop's not, the place said.
    const table = await worldTable(page, 'mnWorldNormal');
    const byName = new Map(table.rows.map((row) => [row.cells[1], row]));
    assert.equal(byName.get('Page 頁')?.own, true, JSON.stringify(table.rows));
    assert.equal(byName.get('Desk 机')?.own, false);
    const pagePlace = byName.get('Page 頁')?.cells[0]?.replace(' ←', '');
    assert.equal(table.mine, `あなたの順位：第${pagePlace}位`);
    if (process.env.VOSTRAL_WORLD_SHOTS) await page.screenshot({ path: join(process.env.VOSTRAL_WORLD_SHOTS, 'world-page.png') });
    // The desktop's row watched in the page, checked again by its engine.
    await page.evaluate(() => Array.from(document.querySelectorAll('#worldTable tbody tr'))
      .find((row) => row.cells[1].textContent === 'Desk 机')?.dispatchEvent(new MouseEvent('click')));
    await page.click('#world-watch');
    await page.waitForFunction(() => /** @type {any} */ (window).vostral.module._vostral_watching() === 1, { timeout: 5000 });
    await page.close();

    // The desktop's view: its own row and place, and the page's row, whose replay its engine plays.
    const lines = desktop('table', '0');
    const deskRows = lines.filter((row) => row.includes(' Desk 机 '));
    const pageRow = lines.find((row) => row.includes(' Page 頁 '));
    assert.equal(deskRows.length, 2, lines.join('\n'));
    assert.ok(deskRows.every((row) => / own \/replay\/\d+$/.test(row)), lines.join('\n'));
    assert.equal(deskRows.filter((row) => / offline /.test(row)).length, 1, 'the ranked run is no offline one');
    assert.doesNotMatch(pageRow ?? '', / own /);
    assert.match(pageRow ?? '', / offline /, 'the page\'s first run came before it had a token, so before any seed');
    const mine = lines.find((row) => row.startsWith('mine ')) ?? '';
    assert.ok(deskRows.some((row) => mine === `mine ${row.split(' ')[1]} ${row.split(' ').at(-1)}`), lines.join('\n'));
    assert.match(desktop('watch', pageRow?.split(' ').at(-1) ?? '')[0], /^watched \d+ pairs in \d+ ms$/);
  });
});
