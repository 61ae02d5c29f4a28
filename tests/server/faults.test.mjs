// The server's faults, each while requests are coming: the server killed during a submission
// (the client sends it again: one row), PostgreSQL restarted under load (the server reconnects;
// every acknowledged row is kept), and one of two servers behind nginx killed under load (the
// other serves on). Each client here does what the game's own does with a run it could not
// send: it sends it again until it is answered, and a duplicate counts as taken.
import assert from 'node:assert/strict';
import { createHash } from 'node:crypto';
import { existsSync } from 'node:fs';
import { connect } from 'node:net';
import { after, before, describe, it } from 'node:test';
import { now, openLive, record, scenario, sendTo, startNginx, startPostgres, startServer } from './support.mjs';

let db;
let players = 0;
const running = new Set();

before(() => {
  db = startPostgres();
});
after(async () => {
  await Promise.all([...running].map((server) => server.stop()));
  db?.stop();
});

const options = ['--address-rate', '100000', '--address-burst', '100000', '--token-rate', '100000', '--token-burst', '100000'];
async function serve(extra = []) {
  const server = await startServer(db.url, [...options, ...extra]);
  running.add(server);
  return server;
}
async function kill(server) {
  const ended = new Promise((resolve) => server.child.on('exit', resolve));
  server.child.kill('SIGKILL');
  await ended;
  running.delete(server);
}
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const rowsOf = (replay) => Number(db.sql(`select count(*) from runs where replay_hash = '\\x${createHash('sha256').update(replay).digest('hex')}'`));

// Normal games, each from its own start (so a file of its own), far enough back for its play.
let started = now() - 20000;
const replays = (count) => Array.from({ length: count }, () => record(scenario('replay-normal-game'), started--));

async function newPlayer(url, ca) {
  const made = await sendTo(`${url}/player`, { method: 'POST', body: `faults ${++players}`, ca });
  assert.equal(made.status, 201, JSON.stringify(made.json));
  return made.json.token;
}

/**
 * Sends a run until it is taken, as the game's queue does: again after a refused connection, a
 * broken one or a 5xx. Resolves with the answer that took it and the failures before it.
 */
async function submitUntilTaken(url, replay, token, { ca, agent, limitMs = 20000 } = {}) {
  const deadline = Date.now() + limitMs;
  let failures = 0;
  for (;;) {
    try {
      const answer = await sendTo(`${url}/replay`, { method: 'POST', body: replay, token, ca, agent });
      if (answer.status < 500) return { answer, failures };
    } catch {
      // refused, reset: the server or the proxy is gone for now
    }
    ++failures;
    if (Date.now() > deadline) throw new Error(`not taken within ${limitMs} ms`);
    await sleep(50);
  }
}

const taken = (answer) => answer.status === 201 || (answer.status === 200 && answer.json.duplicate === true);

describe('the server killed during a submission', () => {
  it('writes nothing of a submission cut in its body, and takes it whole when it comes again', async () => {
    const [replay] = replays(1);
    let server = await serve();
    const token = await newPlayer(server.url);
    const { port } = new URL(server.url);
    const socket = connect(Number(port), '127.0.0.1');
    socket.on('error', () => {});
    await new Promise((resolve) => socket.on('connect', resolve));
    socket.write(`POST /replay HTTP/1.1\r\nHost: x\r\nAuthorization: Bearer ${token}\r\n` +
      `Content-Length: ${replay.length}\r\n\r\n`);
    socket.write(replay.subarray(0, replay.length >> 1));
    await sleep(100);
    await kill(server);
    socket.destroy();
    assert.equal(rowsOf(replay), 0);
    server = await serve();
    const { answer } = await submitUntilTaken(server.url, replay, token);
    assert.equal(answer.status, 201, JSON.stringify(answer.json));
    assert.equal(rowsOf(replay), 1);
  });

  it('keeps the one row it wrote before it died unanswered, and gives it again as a duplicate', async () => {
    let server = await serve();
    const token = await newPlayer(server.url);
    const [replay] = replays(1);
    const { port } = new URL(server.url);
    const socket = connect(Number(port), '127.0.0.1');
    socket.on('error', () => {});
    socket.pause(); // the answer is never read: the client cannot know the row was written
    await new Promise((resolve) => socket.on('connect', resolve));
    socket.write(`POST /replay HTTP/1.1\r\nHost: x\r\nAuthorization: Bearer ${token}\r\n` +
      `Content-Length: ${replay.length}\r\n\r\n`);
    socket.write(replay);
    for (let i = 0; i < 200 && rowsOf(replay) === 0; ++i) await sleep(10);
    assert.equal(rowsOf(replay), 1);
    await kill(server);
    socket.destroy();
    server = await serve();
    const { answer } = await submitUntilTaken(server.url, replay, token);
    assert.equal(answer.status, 200);
    assert.equal(answer.json.duplicate, true);
    assert.equal(rowsOf(replay), 1);
  });

  it('keeps one row wherever in a submission it dies, when the client sends it again', async () => {
    let server = await serve();
    const token = await newPlayer(server.url);
    // How long a submission takes here: the kills are spread over it and a little after.
    const [first] = replays(1);
    const timing = performance.now();
    assert.equal((await sendTo(`${server.url}/replay`, { method: 'POST', body: first, token })).status, 201);
    const length = performance.now() - timing;
    const runs = replays(12);
    const answered = { before: 0, after: 0 };
    for (const [i, replay] of runs.entries()) {
      const submission = sendTo(`${server.url}/replay`, { method: 'POST', body: replay, token }).catch(() => undefined);
      await sleep((length * 1.5 * i) / (runs.length - 1));
      await kill(server);
      const cut = await submission;
      server = await serve();
      const { answer } = await submitUntilTaken(server.url, replay, token);
      assert.ok(taken(answer), JSON.stringify(answer.json));
      // Acknowledged before the kill: then the second answer is the same row, as a duplicate.
      if (cut?.status === 201) assert.deepEqual([answer.status, answer.json.id], [200, cut.json.id]);
      ++answered[answer.status === 200 ? 'after' : 'before'];
      assert.equal(rowsOf(replay), 1, `run ${i}`);
    }
    assert.equal(answered.before + answered.after, runs.length, JSON.stringify(answered));
  });
});

describe('PostgreSQL restarted under load', () => {
  it('is reconnected to, and keeps every row it acknowledged', async () => {
    const server = await serve();
    const token = await newPlayer(server.url);
    const [later, ...runs] = replays(161);
    const live = await openLive(server.url);
    let next = 0;
    const acknowledged = [];
    let failures = 0;
    const client = async () => {
      for (let i = next++; i < runs.length; i = next++) {
        const result = await submitUntilTaken(server.url, runs[i], token);
        assert.ok(taken(result.answer), JSON.stringify(result.answer.json));
        failures += result.failures;
        acknowledged.push(result.answer.json.id);
        if (i === 40) db.restart(); // with a score of submissions in flight
      }
    };
    await Promise.all(Array.from({ length: 16 }, client));
    // Every run has its one row, every acknowledged id is one of them, and the server is well.
    for (const replay of runs) assert.equal(rowsOf(replay), 1);
    const ids = [...new Set(acknowledged)];
    assert.equal(ids.length, runs.length);
    assert.equal(Number(db.sql(`select count(*) from runs where id = any('{${ids.join(',')}}'::bigint[])`)), runs.length);
    assert.equal((await sendTo(`${server.url}/health`)).status, 200);
    const metrics = (await sendTo(`${server.url}/metrics`)).bytes.toString();
    assert.match(metrics, /^vostral_database_errors_total [1-9]/m, `no broken connection seen: ${failures} failures`);
    // The live feed listens again on a connection of its own, and its client stayed open.
    await new Promise((resolve) => setTimeout(resolve, 2500));
    const taken_ = await submitUntilTaken(server.url, later, token);
    let heard = null;
    for (let message = await live.next(5000); message && !message.closed; message = await live.next(5000))
      if (message.run?.id === taken_.answer.json.id) { heard = message; break; }
    assert.ok(heard, 'the run taken after the restart reached no live client');
    live.close();
  });
});

describe('one of two servers behind nginx killed under load', { skip: !existsSync('/usr/sbin/nginx') && 'nginx is not installed' }, () => {
  it('leaves the other serving every read and taking every run', async () => {
    const pair = [await serve(['--trusted-proxies', '127.0.0.1']), await serve(['--trusted-proxies', '127.0.0.1'])];
    const nginx = await startNginx(pair.map((server) => server.url));
    try {
      const ca = nginx.certificate;
      const token = await newPlayer(nginx.url, ca);
      const runs = replays(120);
      let next = 0;
      let killedAt = Infinity;
      const failedAfter = [];
      const acknowledged = [];
      const client = async () => {
        for (let i = next++; i < runs.length; i = next++) {
          if (i === 30) {
            kill(pair[1]).then(() => { killedAt = Date.now(); });
          }
          const result = await submitUntilTaken(nginx.url, runs[i], token, { ca });
          assert.ok(taken(result.answer), JSON.stringify(result.answer.json));
          acknowledged.push(result.answer.json.id);
          const read = await sendTo(`${nginx.url}/table/normal?limit=5`, { ca }).catch((error) => ({ status: error.code }));
          // Once nginx has found the dead one out (its first failure), every read is answered.
          if (read.status !== 200 && Date.now() > killedAt + 1000) failedAfter.push(read.status);
        }
      };
      await Promise.all(Array.from({ length: 8 }, client));
      assert.ok(killedAt < Infinity);
      assert.deepEqual(failedAfter, []);
      for (const replay of runs) assert.equal(rowsOf(replay), 1);
      assert.equal(new Set(acknowledged).size, runs.length);
      // The one left served on after the other was gone.
      const served = pair[0].log.split('\n').filter((line) => line.includes(' POST /replay ')).length;
      assert.ok(served > 90, `${served} submissions on the server left`);
    } finally {
      await nginx.stop();
    }
  });
});
