// What the server's tests share: a PostgreSQL cluster of their own (scripts/private-postgres,
// as scripts/server starts one), servers started on it on a port the system picks, replays
// recorded by the simulator from scenarios, and requests on the loopback.
import { spawn, spawnSync } from 'node:child_process';
import { randomBytes } from 'node:crypto';
import { request as httpRequest } from 'node:http';
import { request as httpsRequest } from 'node:https';
import { connect, createServer } from 'node:net';
import { chmodSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';

export const root = join(dirname(fileURLToPath(import.meta.url)), '../..');
export const build = process.env.VOSTRAL_BUILD ?? join(root, 'build');
const serverProgram = join(build, 'server/vostral-server');
const sim = join(build, 'tools/sim/vostral-sim');

/**
 * A private cluster in a fresh folder; stop() ends it and removes the folder. Started under
 * `prefix` (taskset, say: the server's processes inherit it) when given.
 * @param {string[]} [prefix]
 */
export function startPostgres(prefix = []) {
  const folder = mkdtempSync(join(tmpdir(), 'vostral-server-db-'));
  // Run as root, the cluster belongs to the postgres user, who must reach its folder.
  chmodSync(folder, 0o755);
  const command = [...prefix, join(root, 'scripts/private-postgres'), 'start', folder];
  const started = spawnSync(command[0], command.slice(1), { encoding: 'utf8' });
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
      const again = spawnSync(command[0], command.slice(1), { encoding: 'utf8' });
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
 * @param {string[]} [prefix] a command it runs under (taskset, say)
 */
export function startServer(database, options = [], prefix = []) {
  const command = [...prefix, serverProgram, '--port', '0', '--database', database, ...options];
  const child = spawn(command[0], command.slice(1), { stdio: ['ignore', 'pipe', 'pipe'] });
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

/** A port of the loopback that nothing listens on now. */
export function freePort() {
  return new Promise((resolve) => {
    const probe = createServer().listen(0, '127.0.0.1', () => {
      const { port } = /** @type {import('node:net').AddressInfo} */ (probe.address());
      probe.close(() => resolve(port));
    });
  });
}

async function waitForPort(port, log) {
  for (let i = 0; i < 100; ++i) {
    const open = await new Promise((resolve) => {
      const socket = connect(port, '127.0.0.1', () => { socket.destroy(); resolve(true); });
      socket.on('error', () => resolve(false));
    });
    if (open) return;
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  throw new Error(`nothing listens on ${port}: ${readFileSync(log, 'utf8')}`);
}

/**
 * Debian's nginx in front of the servers (their base URLs), terminating TLS with a certificate
 * made for the occasion, as docs/server.md gives it; resolves with its https URL, the
 * certificate to trust and stop(). Started under `prefix` (taskset, say) when given.
 * @param {string[]} upstreamUrls
 * @param {{ prefix?: string[], workers?: number, connections?: number }} [options]
 */
export async function startNginx(upstreamUrls, options = {}) {
  const folder = mkdtempSync(join(tmpdir(), 'vostral-nginx-'));
  chmodSync(folder, 0o755); // run as root, nginx's workers are another user
  const made = spawnSync('openssl', ['req', '-x509', '-newkey', 'rsa:2048', '-nodes', '-days', '1',
    '-subj', '/CN=127.0.0.1', '-addext', 'subjectAltName=IP:127.0.0.1',
    '-keyout', join(folder, 'key.pem'), '-out', join(folder, 'cert.pem')], { encoding: 'utf8' });
  if (made.status !== 0) throw new Error(`openssl: ${made.stderr}`);
  const port = await freePort();
  const upstreams = upstreamUrls.map((url) => `server ${new URL(url).host} max_fails=1 fail_timeout=30s;`).join(' ');
  writeFileSync(join(folder, 'nginx.conf'), `
worker_processes ${options.workers ?? 1};
error_log ${folder}/error.log;
pid ${folder}/nginx.pid;
events { worker_connections ${options.connections ?? 256}; }
http {
  access_log ${folder}/access.log;
  client_body_temp_path ${folder}/body;
  proxy_temp_path ${folder}/proxy;
  client_max_body_size 128k;
  client_body_buffer_size 128k;
  upstream vostral { ${upstreams} keepalive ${options.connections ?? 8}; }
  server {
    listen 127.0.0.1:${port} ssl;
    ssl_certificate ${folder}/cert.pem;
    ssl_certificate_key ${folder}/key.pem;
    location / {
      proxy_pass http://vostral;
      proxy_http_version 1.1;
      proxy_set_header Connection "";
      proxy_set_header X-Real-IP $remote_addr;
      proxy_next_upstream error timeout;
    }
    location = /live {
      proxy_pass http://vostral;
      proxy_http_version 1.1;
      proxy_set_header Upgrade $http_upgrade;
      proxy_set_header Connection "upgrade";
      proxy_set_header X-Real-IP $remote_addr;
      proxy_read_timeout 1h;
    }
  }
}
`);
  const prefix = options.prefix ?? [];
  const command = [...prefix, '/usr/sbin/nginx', '-p', folder, '-c', join(folder, 'nginx.conf'), '-g', 'daemon off;'];
  const nginx = spawn(command[0], command.slice(1), { stdio: 'ignore' });
  await waitForPort(port, join(folder, 'error.log'));
  return {
    url: `https://127.0.0.1:${port}`,
    certificate: readFileSync(join(folder, 'cert.pem')),
    folder,
    async stop() {
      const ended = new Promise((resolve) => nginx.on('exit', resolve));
      nginx.kill('SIGQUIT');
      await ended;
      rmSync(folder, { recursive: true, force: true });
    },
  };
}

/**
 * A request over HTTPS to nginx (trusting the certificate `ca`), or over HTTP to a server; on
 * an agent of its own (keeping its connections) or on a connection of its own. Resolves with
 * the status, the headers, the body parsed when it is JSON, and its bytes.
 * @param {string} url
 * @param {{ method?: string, body?: Buffer | string, token?: string, headers?: Record<string, string>,
 *   localAddress?: string, ca?: Buffer, agent?: import('node:http').Agent }} init
 */
export function sendTo(url, init = {}) {
  const target = new URL(url);
  const request = target.protocol === 'https:' ? httpsRequest : httpRequest;
  const headers = { ...init.headers };
  if (init.token) headers.Authorization = `Bearer ${init.token}`;
  return new Promise((resolve, reject) => {
    const outgoing = request(target, { method: init.method ?? 'GET', headers, ca: init.ca, localAddress: init.localAddress, agent: init.agent ?? false }, (response) => {
      const chunks = [];
      response.on('data', (chunk) => chunks.push(chunk));
      response.on('end', () => {
        const bytes = Buffer.concat(chunks);
        const json = (response.headers['content-type'] ?? '').startsWith('application/json') ? JSON.parse(bytes.toString()) : undefined;
        resolve({ status: response.statusCode, headers: response.headers, json, bytes });
      });
      response.on('error', reject);
    });
    outgoing.on('error', reject);
    outgoing.end(init.body);
  });
}

/**
 * A client of the server's live feed (the WebSocket at /live), of the test's own: the
 * handshake, the server's unmasked text frames, pings answered. Resolves with next(ms), which
 * resolves with the next message parsed (or null when none came within ms), and close().
 * @param {string} baseUrl http://... of a server, or https://... of nginx with `ca`
 * @param {{ ca?: Buffer, localAddress?: string }} [options]
 */
export function openLive(baseUrl, options = {}) {
  const target = new URL('/live', baseUrl);
  const request = target.protocol === 'https:' ? httpsRequest : httpRequest;
  return new Promise((resolve, reject) => {
    const asked = request(target, {
      ca: options.ca,
      localAddress: options.localAddress,
      headers: { Connection: 'Upgrade', Upgrade: 'websocket', 'Sec-WebSocket-Version': '13',
        'Sec-WebSocket-Key': randomBytes(16).toString('base64') },
    });
    asked.on('response', (answer) => reject(new Error(`/live answered ${answer.statusCode}, no upgrade`)));
    asked.on('error', reject);
    asked.on('upgrade', (answer, socket, head) => {
      /** @type {any[]} */
      const messages = [];
      /** @type {((message: any) => void)[]} */
      const waiting = [];
      let bytes = Buffer.from(head);
      const deliver = (message) => (waiting.length ? waiting.shift()(message) : messages.push(message));
      // A client's frames are masked: a pong, or the close.
      const send = (opcode, payload) => {
        const mask = randomBytes(4);
        const masked = Buffer.from(payload).map((byte, i) => byte ^ mask[i % 4]);
        socket.write(Buffer.concat([Buffer.from([0x80 | opcode, 0x80 | masked.length]), mask, masked]));
      };
      socket.on('data', (chunk) => {
        bytes = Buffer.concat([bytes, chunk]);
        for (;;) {
          if (bytes.length < 2) return;
          let length = bytes[1] & 0x7f;
          let at = 2;
          if (length === 126) { if (bytes.length < 4) return; length = bytes.readUInt16BE(2); at = 4; }
          if (length === 127) { if (bytes.length < 10) return; length = Number(bytes.readBigUInt64BE(2)); at = 10; }
          if (bytes.length < at + length) return;
          const opcode = bytes[0] & 0x0f;
          const payload = bytes.subarray(at, at + length);
          bytes = bytes.subarray(at + length);
          if (opcode === 1) deliver(JSON.parse(payload.toString('utf8')));
          if (opcode === 9) send(10, payload);
          if (opcode === 8) deliver({ closed: true });
        }
      });
      socket.on('close', () => deliver({ closed: true }));
      resolve({
        status: answer.statusCode,
        /** @param {number} ms */
        next(ms) {
          if (messages.length) return Promise.resolve(messages.shift());
          return new Promise((settle) => {
            const timer = setTimeout(() => { waiting.splice(waiting.indexOf(got), 1); settle(null); }, ms);
            const got = (message) => { clearTimeout(timer); settle(message); };
            waiting.push(got);
          });
        },
        close() { send(8, Buffer.alloc(0)); socket.end(); },
        socket,
      });
    });
    asked.end();
  });
}
