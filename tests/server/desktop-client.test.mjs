// The window's link to the world tables (TWorldLink: Qt Network under src/online), through
// world-link-client, against a real server on a PostgreSQL the test starts: a run played while
// the server is down waits in the desktop's outbox and goes once it is back, as one row however
// often it is sent; the table comes with the player's row marked and their place; a row's
// replay is fetched and opened by the game's engine; a refused run leaves with its reason.
import assert from 'node:assert/strict';
import { spawn, spawnSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, readdirSync, readFileSync, rmdirSync, rmSync, writeFileSync } from 'node:fs';
import { createServer } from 'node:http';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, it } from 'node:test';
import { build, freePort, now, record, scenario, startPostgres, startServer } from './support.mjs';

const sleep = (/** @type {number} */ ms) => new Promise((resolve) => setTimeout(resolve, ms));

const client = join(build, 'tests/ui/world-link-client');
const work = mkdtempSync(join(tmpdir(), 'vostral-desktop-client-'));
const store = join(work, 'Vostral.reg');
const outbox = join(work, 'outbox');
let db;
let server;
let port;

/** Runs the client and returns its lines; it ends with status (0: it did what it was asked). */
function runEnding(status, ...args) {
  return runOn(store, status, ...args);
}
function runOn(storeFile, status, ...args) {
  const ran = spawnSync(client, [storeFile, outbox, ...args], { encoding: 'utf8', timeout: 30000 });
  assert.equal(ran.status, status, `${args.join(' ')}: ${ran.stdout}${ran.stderr}`);
  return ran.stdout.trim().split('\n');
}
const run = (...args) => runEnding(0, ...args);
/** The client run while this process goes on serving (a server of the test's own). */
function runAsync(storeFile, ...args) {
  return new Promise((resolve) => {
    const child = spawn(client, [storeFile, outbox, ...args]);
    let out = '';
    child.stdout.on('data', (chunk) => { out += chunk; });
    child.on('exit', (status) => resolve({ status, lines: out.trim().split('\n') }));
  });
}

before(async () => {
  db = startPostgres();
  port = await freePort();
});
after(async () => {
  await server?.stop();
  db?.stop();
  rmSync(work, { recursive: true, force: true });
});

describe('the desktop edition and the world tables', () => {
  it('keeps a run while the server is down and sends it once the server is back: one row', async () => {
    run('set', `http://127.0.0.1:${port}`, 'Kaito');
    const game = record(scenario('replay-normal-game'), now() - 900);
    writeFileSync(join(work, 'game.vsrp'), game);
    // Nothing listens: the run waits, and the game was never held up by it.
    assert.deepEqual(run('queue', join(work, 'game.vsrp')), ['waiting 1']);
    assert.deepEqual(run('flush'), ['waiting 1']);
    assert.equal(readdirSync(outbox).filter((name) => name.startsWith('run-')).length, 1);

    server = await startServer(db.url, ['--port', String(port)]);
    assert.deepEqual(run('flush'), ['taken', 'waiting 0']);
    assert.equal(db.sql('select count(*) from runs'), '1');
    assert.equal(db.sql('select name from players'), 'Kaito');
    // The token came back once and the store keeps it; it is in no log.
    const token = /"Token"="([0-9a-f]{64})"/.exec(spawnSync('cat', [store], { encoding: 'utf8' }).stdout);
    assert.ok(token, 'the store keeps the token');
    assert.ok(!server.log.includes(token[1]) && !server.errors.includes(token[1]));

    // The same run again (a second window, a copy of the outbox): still one row.
    assert.deepEqual(run('queue', join(work, 'game.vsrp')), ['taken again', 'waiting 0']);
    assert.equal(db.sql('select count(*) from runs'), '1');
  });

  it('plays a ranked run on a seed the server issued: its row is no offline one', () => {
    const [line] = run('seed');
    assert.match(line, /^seed \d+$/);
    const seed = Number(line.split(' ')[1]);
    assert.ok(Math.abs(seed - now()) <= 5);
    // The game was as long as the scenario's: its seed issued ten minutes before its end.
    db.sql(`update seeds set seed = seed - 600, issued_at = issued_at - 600 where seed = ${seed}`);
    writeFileSync(join(work, 'ranked.vsrp'), record(scenario('replay-normal-game'), seed - 600));
    assert.deepEqual(run('queue', join(work, 'ranked.vsrp')), ['taken', 'waiting 0']);
    assert.equal(db.sql(`select offline from runs where started_at = ${seed - 600}`), 'f');
    assert.equal(db.sql('select count(*) from runs where offline'), '1');
  });

  it('shows the table with the player\'s row marked and their place, however far down', async () => {
    // Rows of others above, enough that the player's is past the page the table shows.
    db.sql(`insert into players (name, token_hash, created_at) values ('other', '\\x00', now())`);
    db.sql(`insert into runs (player_id, kind, score, total_time_ms, stage, day, started_at, offline,
        submitted_at, replay_hash, replay)
      select (select id from players where name = 'other'), 0, 1000000 + i, 1000, 1, 20000, 0, true,
        0, sha256(int4send(i)), '\\x00' from generate_series(1, 150) as i`);
    const lines = run('table', '0');
    const rows = lines.filter((line) => line.startsWith('row '));
    assert.equal(rows.length, 100);
    assert.ok(rows.every((row) => !row.includes(' own')));
    const mine = lines.find((line) => line.startsWith('mine '));
    assert.match(mine, /^mine 151 \/replay\/\d+$/);
  });

  it('fetches a row\'s replay and the game\'s engine plays it', () => {
    const path = run('table', '0').find((line) => line.startsWith('mine ')).split(' ')[2];
    const watched = run('watch', path);
    assert.match(watched[0], /^watched \d+ pairs in \d+ ms$/);
    assert.match(runEnding(1, 'watch', '/replay/999999')[0], /^no replay: no replay 999999$/);
  });

  it('gives up an answer far larger than any table as it comes, and a refusal that is no world server\'s keeps the run', async () => {
    // A table that never ends: the bytes it could send before the client closed.
    let sent = 0;
    const hostile = createServer((request, response) => {
      if (request.method === 'POST') {
        response.writeHead(404, { 'Content-Type': 'text/html' });
        response.end('<html>no such page</html>');
        return;
      }
      response.writeHead(200, { 'Content-Type': 'application/json' });
      const chunk = Buffer.from('{"place":1},'.repeat(10000));
      response.write('{"rows":[');
      const more = () => {
        while (!response.destroyed && sent < 1 << 30) {
          sent += chunk.length;
          if (!response.write(chunk)) return;
        }
        response.end();
      };
      response.on('drain', more);
      response.on('close', () => response.off('drain', more));
      more();
    });
    await new Promise((resolve) => hostile.listen(0, '127.0.0.1', resolve));
    const other = join(work, 'Hostile.reg');
    try {
      const address = /** @type {import('node:net').AddressInfo} */ (hostile.address());
      runOn(other, 0, 'set', `http://127.0.0.1:${address.port}`, 'Someone');
      const table = await runAsync(other, 'table', '0');
      assert.equal(table.status, 1);
      assert.match(table.lines[0], /^no table: /);
      assert.ok(sent < 64 << 20, `the client read ${sent} bytes of it`);
      writeFileSync(join(work, 'kept.vsrp'), record(scenario('replay-normal-game'), now() - 120));
      const queued = await runAsync(other, 'queue', join(work, 'kept.vsrp'));
      assert.deepEqual(queued.lines, ['waiting 1']);
    } finally {
      hostile.close();
      hostile.closeAllConnections();
      for (const name of readdirSync(outbox)) rmSync(join(outbox, name));
    }
  });

  it('lets a refused run go, with the server\'s reason said once', () => {
    const cheat = Buffer.from(record(scenario('replay-normal-game'), now() - 300));
    cheat[cheat.length - 10] ^= 0x55;
    writeFileSync(join(work, 'cheat.vsrp'), cheat);
    const lines = run('queue', join(work, 'cheat.vsrp'));
    assert.equal(lines.length, 2);
    assert.match(lines[0], /^refused: .+/);
    assert.equal(lines[1], 'waiting 0');
    assert.deepEqual(run('flush'), ['waiting 0']);
  });

  it('keeps a new player\'s token for the session when the store cannot keep it, says so once, and saves it with the next run', async () => {
    const locked = join(work, 'Unkept.reg');
    runOn(locked, 0, 'set', `http://127.0.0.1:${port}`, 'Unkept Player');
    // A folder where the store's lock file goes: every save fails, and reading still works.
    rmSync(`${locked}.lock`, { force: true });
    mkdirSync(`${locked}.lock`);
    writeFileSync(join(work, 'unkept-1.vsrp'), record(scenario('replay-normal-game'), now() - 700));
    writeFileSync(join(work, 'unkept-2.vsrp'), record(scenario('replay-normal-game'), now() - 650));
    const child = spawn(client, [locked, outbox, 'queue-twice', join(work, 'unkept-1.vsrp'), join(work, 'unkept-2.vsrp')]);
    let out = '';
    child.stdout.on('data', (chunk) => { out += chunk; });
    const ended = new Promise((resolve) => child.on('exit', resolve));
    for (let i = 0; i < 600 && !out.includes('ready\n'); ++i) await sleep(50);
    const first = out.trim().split('\n');
    assert.match(first[0], /^token not kept: .*Unkept\.reg\.lock/, 'said, saying where');
    assert.deepEqual(first.slice(1), ['taken', 'ready'], out);
    assert.ok(!/"Token"="[0-9a-f]/.test(readFileSync(locked, 'utf8')));
    const player = () => db.sql('select count(*) from runs join players on players.id = player_id where name = \'Unkept Player\'');
    assert.equal(player(), '1');

    // The store can be written again: the next run goes as the same player and the save keeps the token.
    rmdirSync(`${locked}.lock`);
    child.stdin.end('\n');
    assert.equal(await ended, 0, out);
    assert.deepEqual(out.trim().split('\n').slice(3), ['taken', 'waiting 0'], 'not said again');
    assert.equal(player(), '2', 'both runs are the one player\'s');
    assert.equal(db.sql('select count(*) from players where name ilike \'unkept%\''), '1');
    assert.match(readFileSync(locked, 'utf8'), /"Token"="[0-9a-f]{64}"/);
  });

  it('sends the runs two windows found waiting at once as one player, the name not refused to its own owner', async () => {
    // Two windows start on one store whose player has no token yet, with the same runs waiting.
    const twins = join(work, 'Twins.reg');
    runOn(twins, 0, 'set', `http://127.0.0.1:${port}`, 'Futago');
    const games = [now() - 1000, now() - 990, now() - 980].map((start) => record(scenario('replay-normal-game'), start));
    games.forEach((game, i) => writeFileSync(join(outbox, `run-${String(i + 1).padStart(16, '0')}-${'0'.repeat(16)}.vsrp`), game, { mode: 0o600 }));
    const both = await Promise.all([runAsync(twins, 'flush'), runAsync(twins, 'flush')]);
    for (const { status, lines } of both) {
      assert.equal(status, 0, lines.join('\n'));
      assert.ok(!lines.some((line) => line.startsWith('name refused')), lines.join('\n'));
    }
    assert.equal(db.sql("select count(*) from players where name = 'Futago'"), '1');
    assert.equal(db.sql("select count(*) from runs join players on players.id = player_id where name = 'Futago'"), '3');
    assert.equal(readdirSync(outbox).filter((name) => name.startsWith('run-')).length, 0);
  });

  it('keeps a first run whose name is far too long, and says the name is at fault', () => {
    const long = join(work, 'Long.reg');
    for (const name of ['x'.repeat(4000), '王'.repeat(1500)]) {
      runOn(long, 0, 'set', `http://127.0.0.1:${port}`, name);
      writeFileSync(join(work, 'long.vsrp'), record(scenario('replay-normal-game'), now() - 970));
      const lines = runOn(long, 0, 'queue', join(work, 'long.vsrp'));
      assert.match(lines[0], /^name refused: the name is longer than a table row shows/);
      assert.equal(lines.at(-1), 'waiting 1');
      for (const kept of readdirSync(outbox)) rmSync(join(outbox, kept));
    }
  });

  it('says where and why a run cannot wait when the outbox folder is a file', () => {
    const blocked = mkdtempSync(join(tmpdir(), 'vostral-blocked-outbox-'));
    try {
      const folder = join(blocked, 'outbox');
      writeFileSync(folder, 'not a folder');
      writeFileSync(join(blocked, 'game.vsrp'), record(scenario('replay-normal-game'), now() - 960));
      const ran = spawnSync(client, [join(blocked, 'Vostral.reg'), folder, 'queue', join(blocked, 'game.vsrp')], { encoding: 'utf8', timeout: 30000 });
      assert.equal(ran.status, 1);
      assert.equal(ran.stderr.trim().split('\n').at(-1), `the folder of waiting runs cannot be used: ${folder} is not a folder`);
    } finally {
      rmSync(blocked, { recursive: true, force: true });
    }
  });
});
