// What the server's tests share: a PostgreSQL cluster of their own (scripts/private-postgres,
// as scripts/server starts one), servers started on it on a port the system picks, replays
// recorded by the simulator from scenarios, and requests on the loopback.
import { spawn, spawnSync } from 'node:child_process';
import { chmodSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

export const root = join(dirname(fileURLToPath(import.meta.url)), '../..');
export const build = process.env.VOSTRAL_BUILD ?? join(root, 'build');
const serverProgram = join(build, 'server/vostral-server');
const sim = join(build, 'tools/sim/vostral-sim');

/** A private cluster in a fresh folder; stop() ends it and removes the folder. */
export function startPostgres() {
  const folder = mkdtempSync(join(tmpdir(), 'vostral-server-db-'));
  // Run as root, the cluster belongs to the postgres user, who must reach its folder.
  chmodSync(folder, 0o755);
  const started = spawnSync(join(root, 'scripts/private-postgres'), ['start', folder], { encoding: 'utf8' });
  if (started.status !== 0) throw new Error(`private-postgres start: ${started.stderr}`);
  const url = started.stdout.trim();
  return {
    url,
    folder,
    /** Runs SQL through psql on the cluster and returns its unaligned output. */
    sql(text) {
      const run = spawnSync('psql', [url, '-v', 'ON_ERROR_STOP=1', '-tAc', text], { encoding: 'utf8' });
      if (run.status !== 0) throw new Error(`psql: ${run.stderr}`);
      return run.stdout.trim();
    },
    /** Stops the cluster and starts it again on the same port, as an operator's restart does. */
    restart() {
      spawnSync(join(root, 'scripts/private-postgres'), ['stop', folder]);
      const again = spawnSync(join(root, 'scripts/private-postgres'), ['start', folder], { encoding: 'utf8' });
      if (again.status !== 0) throw new Error(`private-postgres start: ${again.stderr}`);
    },
    stop() {
      spawnSync(join(root, 'scripts/private-postgres'), ['stop', folder]);
      rmSync(folder, { recursive: true, force: true });
    },
  };
}

/**
 * Starts vostral-server on the database with extra options; resolves once it listens, with
 * its base URL, its log so far and stop().
 * @param {string} database
 * @param {string[]} options
 */
export function startServer(database, options = []) {
  const child = spawn(serverProgram, ['--port', '0', '--database', database, ...options],
    { stdio: ['ignore', 'pipe', 'pipe'] });
  const ended = new Promise((resolve) => child.on('exit', (code, signal) => resolve(code ?? signal)));
  // Asked to stop, it ends by itself with status 0 (in the sanitizer build: no leak, no fault).
  const stop = () => {
    child.kill('SIGTERM');
    return ended;
  };
  const server = { child, log: '', errors: '', url: '', stop };
  child.stdout.on('data', (chunk) => { server.log += chunk; });
  return new Promise((resolve, reject) => {
    child.stderr.on('data', (chunk) => {
      server.errors += chunk;
      const listening = /listening on (http:\/\/[0-9.]+:\d+)/.exec(server.errors);
      if (listening && !server.url) {
        server.url = listening[1];
        resolve(server);
      }
    });
    child.on('exit', (code) => reject(new Error(`vostral-server ended with ${code}: ${server.errors}`)));
  });
}

const work = mkdtempSync(join(tmpdir(), 'vostral-server-replays-'));
process.on('exit', () => rmSync(work, { recursive: true, force: true }));
let recorded = 0;

/**
 * Records the game of a scenario with the simulator and returns the replay's bytes. The
 * scenario's first line sets the clock: its game starts at startSeconds (its seed).
 * @param {string} scenario the scenario's lines after its clock line
 * @param {number} startSeconds
 */
export function record(scenario, startSeconds) {
  const name = `game-${++recorded}`;
  writeFileSync(join(work, `${name}.sim`), `clock ${startSeconds} 250\n${scenario}`);
  const run = spawnSync(sim, ['--record', join(work, `${name}.vsrp`), join(work, `${name}.sim`)], { encoding: 'utf8' });
  if (run.status !== 0) throw new Error(`vostral-sim --record: ${run.stderr}`);
  return readFileSync(join(work, `${name}.vsrp`));
}

/** A scenario of the tests' folder without its clock line. */
export function scenario(name) {
  return readFileSync(join(root, 'tests/scenarios', `${name}.sim`), 'utf8').replace(/^clock .*\n/m, '');
}

export const now = () => Math.floor(Date.now() / 1000);

/**
 * A request; resolves with the status, the headers and the body parsed as JSON when it is JSON.
 * @param {string} url
 * @param {RequestInit & { token?: string }} init
 */
export async function call(url, init = {}) {
  const headers = new Headers(init.headers);
  if (init.token) headers.set('Authorization', `Bearer ${init.token}`);
  const response = await fetch(url, { ...init, headers });
  const bytes = Buffer.from(await response.arrayBuffer());
  const json = (response.headers.get('content-type') ?? '').startsWith('application/json')
    ? JSON.parse(bytes.toString('utf8')) : undefined;
  return { status: response.status, headers: response.headers, json, bytes };
}
