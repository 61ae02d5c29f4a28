// Hostile clients get a clear refusal and change nothing: bodies over the largest replay,
// malformed and slow requests, floods from one address or one token, SQL in every field,
// tokens no player has, and more connections than the server holds.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { connect } from 'node:net';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, it } from 'node:test';
import { build, call, now, openLive, record, root, scenario, startPostgres, startServer } from './support.mjs';

let db;
const servers = [];

before(() => {
  db = startPostgres();
});
after(async () => {
  const statuses = await Promise.all(servers.map((server) => server.stop()));
  db?.stop();
  assert.deepEqual(statuses, servers.map(() => 0), servers.map((server) => server.errors).join('\n'));
});

async function serve(options) {
  const server = await startServer(db.url, options);
  servers.push(server);
  return server;
}

/** The whole answer the server sends to raw bytes, and whether it then closed the connection. */
function raw(url, chunks, { gapMs = 0, waitMs = 5000 } = {}) {
  const { hostname, port } = new URL(url);
  return new Promise((resolve) => {
    const socket = connect(Number(port), hostname);
    let answer = '';
    const started = Date.now();
    const timer = setTimeout(() => { socket.destroy(); resolve({ answer, closed: false, ms: Date.now() - started }); }, waitMs);
    socket.on('data', (data) => { answer += data; });
    socket.on('error', () => {});
    socket.on('close', () => { clearTimeout(timer); resolve({ answer, closed: true, ms: Date.now() - started }); });
    let sent = 0;
    const next = () => {
      if (sent >= chunks.length || socket.destroyed) return;
      socket.write(chunks[sent++]);
      setTimeout(next, gapMs);
    };
    socket.on('connect', next);
  });
}

const post = (server, path, body, token) => call(`${server.url}${path}`, { method: 'POST', body, token });

describe('a hostile client', () => {
  it('is refused a body larger than the largest replay', async () => {
    const server = await serve([]);
    const big = await post(server, '/replay?name=big', Buffer.alloc(65601, 1));
    assert.equal(big.status, 413);
    assert.equal(big.json.error.code, 'too_large');
    assert.match(big.json.error.message, /65600/);
    assert.equal(db.sql('select count(*) from players'), '0');
  });

  it('is answered 400 for what is not HTTP, and closed', async () => {
    const server = await serve([]);
    const { answer, closed } = await raw(server.url, ['NOT HTTP AT ALL\r\n\r\n']);
    assert.match(answer, /^HTTP\/1\.1 400 /);
    assert.match(answer, /"code":"malformed"/);
    assert.ok(closed);
  });

  it('sending a byte a second is closed when the read timeout runs out', async () => {
    const server = await serve(['--read-timeout', '2']);
    const request = 'GET /health HTTP/1.1\r\nHost: x\r\n\r\n';
    const slow = await raw(server.url, [...request], { gapMs: 1000, waitMs: 8000 });
    assert.ok(slow.closed, 'still open after 8 s');
    assert.ok(slow.ms >= 1500 && slow.ms < 4000, `closed after ${slow.ms} ms`);
    assert.equal(slow.answer, '');
    // A request sent at once on the same server is answered.
    assert.equal((await call(`${server.url}/health`)).status, 200);
  });

  it('flooding from one address is told when to come back, and the metrics still answer', async () => {
    const server = await serve(['--address-rate', '2', '--address-burst', '5']);
    const answers = [];
    for (let i = 0; i < 10; ++i) answers.push(await call(`${server.url}/table/normal`));
    const limited = answers.filter((answer) => answer.status === 429);
    assert.equal(answers.filter((answer) => answer.status === 200).length, 5);
    assert.equal(limited.length, 5);
    assert.equal(limited[0].json.error.code, 'rate_limited');
    assert.match(limited[0].json.error.message, /your address \(2 a second\)/);
    assert.ok(Number(limited[0].headers.get('retry-after')) >= 1);
    assert.equal((await call(`${server.url}/health`)).status, 429);
    assert.match((await call(`${server.url}/metrics`)).bytes.toString(), /^vostral_rate_limited_total 6$/m);
  });

  it('flooding under one token is told when to come back, and other players are not', async () => {
    const server = await serve(['--token-rate', '3', '--token-burst', '3']);
    const { token } = (await post(server, '/player', 'flooder')).json;
    const statuses = [];
    for (let i = 0; i < 5; ++i) statuses.push(await post(server, '/seed', '', token));
    assert.deepEqual(statuses.map((answer) => answer.status), [200, 200, 200, 429, 429]);
    assert.match(statuses[3].json.error.message, /your token \(3 a minute\)/);
    assert.ok(Number(statuses[3].headers.get('retry-after')) >= 1);
    const other = (await post(server, '/player', 'patient')).json;
    assert.equal((await post(server, '/seed', '', other.token)).status, 200);
    // New players from one address spend from a bucket of the same size: the fourth is told.
    const third = await post(server, '/player', 'squatter');
    assert.equal(third.status, 201);
    const fourth = await post(server, '/replay?name=another%20squatter', Buffer.from('any'));
    assert.equal(fourth.status, 429);
    assert.match(fourth.json.error.message, /new players from your address \(3 a minute\)/);
    assert.equal(db.sql("select count(*) from seeds join players on players.id = player_id where name = 'flooder'"), '1');
  });

  it('with SQL in every field changes nothing but what it may', async () => {
    const server = await serve([]);
    const injections = ["x'; drop table runs; --", "1 or 1=1", "'); delete from players; --", "$1"];
    const made = await post(server, '/player', 'x; drop table runs; --');
    assert.equal(made.status, 201); // a strange name, but a name: kept as it is
    assert.equal(db.sql('select name from players where id = ' + made.json.id), 'x; drop table runs; --');
    for (const text of injections) {
      const encoded = encodeURIComponent(text);
      for (const path of [`/table/daily?day=${encoded}`, `/table/normal?offset=${encoded}`,
        `/table/normal?limit=${encoded}`, `/replay/${encoded}`, `/table/${encoded}`]) {
        const answer = await call(`${server.url}${path}`);
        assert.ok([400, 404].includes(answer.status), `${path}: ${answer.status}`);
        assert.ok(answer.json.error.code.length > 0);
      }
      assert.equal((await post(server, '/seed', '', text)).json.error.code, 'unknown_token');
      assert.equal((await call(`${server.url}/table/normal`, { token: text })).json.error.code, 'unknown_token');
      const named = await post(server, `/replay?name=${encoded}`,
        record(scenario('replay-normal-game'), now() - 4000 - text.length));
      assert.ok([201, 400].includes(named.status), JSON.stringify(named.json));
    }
    assert.equal(db.sql("select count(*) from information_schema.tables where table_name in ('runs', 'players', 'seeds')"), '3');
    assert.ok(Number(db.sql('select count(*) from players')) >= 2);
  });

  it('holding more connections than the limit finds the rest closed, and the server serves on', async () => {
    const server = await serve(['--max-connections', '50', '--read-timeout', '30']);
    const { hostname, port } = new URL(server.url);
    const sockets = [];
    let closed = 0;
    await Promise.all(Array.from({ length: 300 }, () => new Promise((resolve) => {
      const socket = connect(Number(port), hostname, resolve);
      socket.on('error', () => {});
      socket.on('close', () => { ++closed; });
      sockets.push(socket);
    })));
    await new Promise((resolve) => setTimeout(resolve, 500));
    assert.equal(closed, 250, `${closed} of 300 closed`);
    const metrics = (await (async () => {
      for (const socket of sockets) socket.destroy();
      await new Promise((resolve) => setTimeout(resolve, 300));
      return call(`${server.url}/metrics`);
    })()).bytes.toString();
    assert.match(metrics, /^vostral_refused_connections_total (\d+)$/m);
    assert.equal(Number(/^vostral_refused_connections_total (\d+)$/m.exec(metrics)[1]), 250);
  });
});

describe('a hostile client of the live feed', () => {
  it('holds at most eight live connections from one address, and gets one back when it closes one', async () => {
    const server = await serve([]);
    const clients = await Promise.all(Array.from({ length: 8 }, () => openLive(server.url)));
    assert.deepEqual(clients.map((client) => client.status), Array(8).fill(101));
    await assert.rejects(openLive(server.url), /answered 429/);
    const metrics = (await call(`${server.url}/metrics`)).bytes.toString();
    assert.match(metrics, /^vostral_live_clients 8$/m);
    clients.pop().close();
    await new Promise((resolve) => setTimeout(resolve, 300));
    const again = await openLive(server.url);
    assert.equal(again.status, 101);
    // Another address is no concern of this one's.
    const other = await openLive(server.url, { localAddress: '127.0.0.2' });
    assert.equal(other.status, 101);
    // What a client sends is dropped, a message over the limit closes it, and the server serves on.
    again.socket.write(Buffer.from([0x81, 0xfe, 0x08, 0x00, 1, 2, 3, 4, ...Buffer.alloc(2048)]));
    assert.deepEqual(await again.next(3000), { closed: true });
    for (const client of [...clients, other]) client.close();
    assert.equal((await call(`${server.url}/health`)).status, 200);
  });
});

describe('a database that goes away', () => {
  it('is answered 503 while it is down, and the server reconnects when it is back', async () => {
    const server = await serve([]);
    const { token } = (await post(server, '/player', 'through the restart')).json;
    db.restart();
    // Every connection of the pool broke: each job finds out, and runs again on a new one.
    for (let i = 0; i < 8; ++i) assert.equal((await post(server, '/seed', '', token)).status, 200);
    spawnSync(join(root, 'scripts/private-postgres'), ['stop', db.folder]);
    const down = await call(`${server.url}/table/normal`);
    assert.equal(down.status, 503);
    assert.equal(down.json.error.code, 'database_unavailable');
    db.restart();
    assert.equal((await call(`${server.url}/health`)).status, 200);
    // The seeds asked for in one second are one seed; in two, two.
    const seeds = Number(db.sql("select count(*) from seeds join players on players.id = player_id where name = 'through the restart'"));
    assert.ok(seeds >= 1 && seeds <= 2, String(seeds));
  });
});

describe('the schema', () => {
  it('is made once however many servers start on it together, and a newer one is refused', async () => {
    db.sql('create database fresh');
    const fresh = db.url.replace(/\/vostral$/, '/fresh');
    const together = await Promise.all([1, 2, 3].map(() => startServer(fresh, [])));
    assert.deepEqual(await Promise.all(together.map((server) => server.stop())), [0, 0, 0]);
    const versions = spawnSync('psql', [fresh, '-tAc', 'select version from schema_versions'], { encoding: 'utf8' });
    assert.equal(versions.stdout.trim(), '1');
    spawnSync('psql', [fresh, '-c', 'insert into schema_versions (version) values (2)']);
    const newer = spawnSync(join(build, 'server/vostral-server'), ['--database', fresh, '--port', '0'], { encoding: 'utf8' });
    assert.equal(newer.status, 1);
    assert.match(newer.stderr, /the database's schema is version 2, newer than this server's 1/);
  });

  it('needs a UTF-8 database, and says so of another', () => {
    db.sql("create database latin encoding 'LATIN1' locale 'C' template template0");
    const latin = db.url.replace(/\/vostral$/, '/latin');
    const refused = spawnSync(join(build, 'server/vostral-server'), ['--database', latin, '--port', '0'], { encoding: 'utf8' });
    assert.equal(refused.status, 1);
    assert.match(refused.stderr, /the database's encoding is LATIN1; the server needs a UTF-8 database/);
    const tables = spawnSync('psql', [latin, '-tAc', 'select count(*) from pg_tables where schemaname = \'public\''], { encoding: 'utf8' });
    assert.equal(tables.stdout.trim(), '0');
  });
});

describe('the server\'s command line', () => {
  const run = (args) => spawnSync(join(build, 'server/vostral-server'), args, { encoding: 'utf8' });
  it('answers --help and --version, and names a wrong option or file line and where it is', () => {
    assert.match(run(['--help']).stdout, /--database URL/);
    assert.match(run(['--version']).stdout, /^vostral-server \d+\.\d+\.\d+\n$/);
    const cases = [
      [['--port', '70000'], /option --port: bad value "70000" for port/],
      [['--no-such', '1'], /unknown setting "no-such"/],
      [['stray'], /unknown option "stray"/],
      [['--config', '/nonexistent/server.conf'], /cannot read the configuration file \/nonexistent\/server.conf/],
    ];
    for (const [args, message] of cases) {
      const wrong = run(args);
      assert.equal(wrong.status, 2, args.join(' '));
      assert.match(wrong.stderr, message);
    }
    const folder = mkdtempSync(join(tmpdir(), 'vostral-server-conf-'));
    writeFileSync(join(folder, 'server.conf'), '# limits\nport = 9000\nread-timeout = soon\n');
    const file = run(['--config', join(folder, 'server.conf')]);
    rmSync(folder, { recursive: true });
    assert.equal(file.status, 2);
    assert.match(file.stderr, /server\.conf:3: bad value "soon" for read-timeout/);
  });

  it('says so when the database cannot be reached', () => {
    const down = run(['--database', 'postgresql://nobody@127.0.0.1:1/none']);
    assert.equal(down.status, 1);
    assert.match(down.stderr, /cannot reach the database postgresql:\/\/nobody@127\.0\.0\.1:1\/none/);
  });
});
