// node bench/server-load.mjs [--servers 2] [--runs 4000] [--seconds 10] [--clients 64] [--cores 0,1]
//
// The world server under load, on the loopback: a private PostgreSQL (tests/server/support.mjs),
// one or two vostral-server processes behind Debian's nginx (TLS, as docs/server.md sets it up),
// and this client keeping --clients requests in flight on connections it keeps open:
// - submissions: --runs replays of the day's game, each a different start of it (so a different
//   file the server must play again), sent as fast as they are answered by players made first;
//   the verified submissions a second and the 99th percentile of their answers;
// - table reads: for --seconds each, pages of the normal table (100 000 rows written straight
//   into it) at random depths to 1 000 (cut from the top the servers keep hot), then deeper
//   (read from the index), then of today's table of the day's game; reads a second and the
//   99th percentile;
// - nothing lost: every submission answered 201 is a row of the table afterwards, and the table
//   holds no other.
// With --cores the database, the servers and nginx are held to those cores (taskset); the client
// runs beside them. Bounded: the submissions stop at --runs or after 4 × --seconds.
import { spawn } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { Agent } from 'node:https';
import { cpus, tmpdir } from 'node:os';
import { join } from 'node:path';
import { parseArgs } from 'node:util';
import { build, now, scenario, sendTo, startNginx, startPostgres, startServer } from '../tests/server/support.mjs';

const { values } = parseArgs({
  options: {
    servers: { type: 'string', default: '2' },
    runs: { type: 'string', default: '4000' },
    seconds: { type: 'string', default: '10' },
    clients: { type: 'string', default: '64' },
    cores: { type: 'string' },
  },
});
const serverCount = Number(values.servers);
const runCount = Number(values.runs);
const seconds = Number(values.seconds);
const clients = Number(values.clients);
const prefix = values.cores ? ['taskset', '-c', values.cores] : [];
const Day = 86400;

/** Replays of the day's game, each started at its own second of today. */
async function recordReplays(count) {
  const folder = mkdtempSync(join(tmpdir(), 'vostral-load-replays-'));
  const game = scenario('replay-daily-game');
  const today = Math.floor(now() / Day) * Day;
  // Started an hour ago at the latest, so that the play fits before its submission.
  const latest = now() - 3600;
  if (latest - count < today) throw new Error('too early in the UTC day for this many runs of today');
  const replays = new Array(count);
  let next = 0;
  const one = async () => {
    for (let i = next++; i < count; i = next++) {
      const name = join(folder, `run-${i}`);
      writeFileSync(`${name}.sim`, `clock ${latest - i} 250\n${game}`);
      await new Promise((resolve, reject) => {
        const sim = spawn(join(build, 'tools/sim/vostral-sim'), ['--record', `${name}.vsrp`, `${name}.sim`], { stdio: 'ignore' });
        sim.on('exit', (code) => (code === 0 ? resolve() : reject(new Error(`vostral-sim --record ${name}.sim: ${code}`))));
      });
      replays[i] = readFileSync(`${name}.vsrp`);
    }
  };
  await Promise.all(Array.from({ length: cpus().length }, one));
  rmSync(folder, { recursive: true, force: true });
  return replays;
}

const percentile = (/** @type {number[]} */ times, /** @type {number} */ p) => {
  const sorted = [...times].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.floor((sorted.length * p) / 100))] ?? NaN;
};

/**
 * Keeps `clients` requests in flight until `next` gives none or the time is out; returns the
 * answers' times in ms, the count by status, and the seconds it took.
 * @param {() => (() => Promise<{status: number}>) | undefined} next
 * @param {number} limitSeconds
 * @param {(answer: any) => void} [onAnswer]
 */
async function drive(next, limitSeconds, onAnswer = () => {}) {
  const times = [];
  /** @type {Record<string, number>} */
  const statuses = {};
  const started = performance.now();
  const deadline = started + limitSeconds * 1000;
  const client = async () => {
    for (let request = next(); request && performance.now() < deadline; request = next()) {
      const sent = performance.now();
      let answer;
      try {
        answer = await request();
      } catch (error) {
        answer = { status: `failed: ${error.code ?? error.message}` };
      }
      times.push(performance.now() - sent);
      statuses[answer.status] = (statuses[answer.status] ?? 0) + 1;
      onAnswer(answer);
    }
  };
  await Promise.all(Array.from({ length: clients }, client));
  return { times, statuses, took: (performance.now() - started) / 1000 };
}

const report = (/** @type {string} */ what, /** @type {string} */ good, /** @type {Awaited<ReturnType<typeof drive>>} */ run) => {
  const done = run.statuses[good] ?? 0;
  console.log(`${what}: ${(done / run.took).toFixed(0)} a second (${done} in ${run.took.toFixed(1)} s), ` +
    `median ${percentile(run.times, 50).toFixed(1)} ms, 99th percentile ${percentile(run.times, 99).toFixed(1)} ms; ` +
    `answers ${JSON.stringify(run.statuses)}`);
};

console.log(`${serverCount} server${serverCount > 1 ? 's' : ''} behind nginx, ${clients} clients` +
  (values.cores ? `, the database, servers and nginx on cores ${values.cores}` : ''));
const replays = await recordReplays(runCount);
const db = startPostgres(prefix);
const options = ['--trusted-proxies', '127.0.0.1', '--address-rate', '1000000', '--address-burst', '1000000',
  '--token-rate', '1000000', '--token-burst', '1000000', '--max-connections', '10000'];
const servers = await Promise.all(Array.from({ length: serverCount }, () => startServer(db.url, options, prefix)));
const nginx = await startNginx(servers.map((server) => server.url), { prefix, workers: serverCount, connections: 1024 });
const agent = new Agent({ keepAlive: true, maxSockets: clients, ca: nginx.certificate });
const send = (/** @type {string} */ path, init = {}) => sendTo(`${nginx.url}${path}`, { ...init, agent });
try {
  const tokens = [];
  for (let i = 0; i < 32; ++i) tokens.push((await send('/player', { method: 'POST', body: `load ${i}` })).json.token);
  // The normal table a hundred thousand rows deep, written straight into it.
  db.sql(`insert into runs (player_id, kind, score, total_time_ms, stage, day, started_at, offline,
      submitted_at, replay_hash, replay)
    select 1, 0, n * 7 % 100000, 60000, 1, ${Math.floor(now() / Day)}, ${now() - 7200}, true, ${now()},
      sha256(('load ' || n)::bytea), '\\x00'
    from generate_series(1, 100000) n`);
  db.sql('vacuum analyze runs');

  let sent = 0;
  const acknowledged = [];
  const submissions = await drive(() => {
    if (sent >= runCount) return undefined;
    const i = sent++;
    return () => send('/replay', { method: 'POST', body: replays[i], token: tokens[i % tokens.length] });
  }, 4 * seconds, (answer) => { if (answer.status === 201) acknowledged.push(answer.json.id); });
  report('verified submissions', '201', submissions);

  const normal = await drive(() => () => send(`/table/normal?offset=${Math.floor(Math.random() * 1000)}`), seconds);
  report('table reads, the normal table at random depths to 1 000', '200', normal);
  // Below the top each server keeps hot: a page and its place read from the index each time.
  const deep = await drive(() => () => send(`/table/normal?offset=${1000 + Math.floor(Math.random() * 99000)}`), seconds);
  report('table reads, the normal table at random depths from 1 000 to 100 000', '200', deep);
  const today = await drive(() => () => send('/table/daily'), seconds);
  report("table reads, today's table of the day's game", '200', today);

  const kept = Number(db.sql(`select count(*) from runs where kind = 2 and id = any('{${acknowledged.join(',')}}'::bigint[])`));
  const all = Number(db.sql('select count(*) from runs where kind = 2'));
  console.log(`nothing lost: ${acknowledged.length} acknowledged, ${kept} of them in the table, ${all} rows of the day in all` +
    (kept === acknowledged.length && all === kept ? '' : ' — LOST OR EXTRA ROWS'));
} finally {
  agent.destroy();
  await nginx.stop();
  await Promise.all(servers.map((server) => server.stop()));
  db.stop();
}
