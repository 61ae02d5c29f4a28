// Two servers behind one address: Debian's nginx terminates TLS with a certificate made for the
// test and shares the requests between them, on one PostgreSQL. The servers hold nothing of
// their own, so what one wrote the other reads, and when one stops the other serves on. Behind
// the proxy the limits per address count the client that nginx names, never the proxy.
import assert from 'node:assert/strict';
import { spawn, spawnSync } from 'node:child_process';
import { chmodSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { request as httpRequest } from 'node:http';
import { request as httpsRequest } from 'node:https';
import { connect, createServer } from 'node:net';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, it } from 'node:test';
import { now, record, scenario, startPostgres, startServer } from './support.mjs';

const nginxProgram = '/usr/sbin/nginx';
let db;
let servers = [];
let folder;
let nginx;
let front;
let certificate;

/** A port of the loopback that nothing listens on now. */
function freePort() {
  return new Promise((resolve) => {
    const probe = createServer().listen(0, '127.0.0.1', () => {
      const { port } = /** @type {import('node:net').AddressInfo} */ (probe.address());
      probe.close(() => resolve(port));
    });
  });
}

async function waitForPort(port) {
  for (let i = 0; i < 100; ++i) {
    const open = await new Promise((resolve) => {
      const socket = connect(port, '127.0.0.1', () => { socket.destroy(); resolve(true); });
      socket.on('error', () => resolve(false));
    });
    if (open) return;
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  throw new Error(`nothing listens on ${port}: ${readFileSync(join(folder, 'error.log'), 'utf8')}`);
}

/**
 * A request over HTTPS to nginx (trusting the test's certificate), or over HTTP to a server.
 * @param {string} url
 * @param {{ method?: string, body?: Buffer | string, token?: string, headers?: Record<string, string>, localAddress?: string }} init
 */
function send(url, init = {}) {
  const target = new URL(url);
  const request = target.protocol === 'https:' ? httpsRequest : httpRequest;
  const headers = { ...init.headers };
  if (init.token) headers.Authorization = `Bearer ${init.token}`;
  return new Promise((resolve, reject) => {
    const outgoing = request(target, { method: init.method ?? 'GET', headers, ca: certificate, localAddress: init.localAddress, agent: false }, (response) => {
      const chunks = [];
      response.on('data', (chunk) => chunks.push(chunk));
      response.on('end', () => {
        const bytes = Buffer.concat(chunks);
        const json = (response.headers['content-type'] ?? '').startsWith('application/json') ? JSON.parse(bytes.toString()) : undefined;
        resolve({ status: response.statusCode, headers: response.headers, json, bytes });
      });
    });
    outgoing.on('error', reject);
    outgoing.end(init.body);
  });
}

before(async () => {
  db = startPostgres();
  const options = ['--trusted-proxies', '127.0.0.1', '--address-rate', '1000', '--address-burst', '1000'];
  servers = await Promise.all([startServer(db.url, options), startServer(db.url, options)]);
  folder = mkdtempSync(join(tmpdir(), 'vostral-nginx-'));
  chmodSync(folder, 0o755); // run as root, nginx's workers are another user
  const made = spawnSync('openssl', ['req', '-x509', '-newkey', 'rsa:2048', '-nodes', '-days', '1',
    '-subj', '/CN=127.0.0.1', '-addext', 'subjectAltName=IP:127.0.0.1',
    '-keyout', join(folder, 'key.pem'), '-out', join(folder, 'cert.pem')], { encoding: 'utf8' });
  assert.equal(made.status, 0, made.stderr);
  certificate = readFileSync(join(folder, 'cert.pem'));
  const port = await freePort();
  const upstreams = servers.map((server) => `server ${new URL(server.url).host} max_fails=1 fail_timeout=30s;`).join(' ');
  writeFileSync(join(folder, 'nginx.conf'), `
worker_processes 1;
error_log ${folder}/error.log;
pid ${folder}/nginx.pid;
events { worker_connections 256; }
http {
  access_log ${folder}/access.log;
  client_body_temp_path ${folder}/body;
  proxy_temp_path ${folder}/proxy;
  client_max_body_size 128k;
  client_body_buffer_size 128k;
  upstream vostral { ${upstreams} keepalive 8; }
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
  }
}
`);
  nginx = spawn(nginxProgram, ['-p', folder, '-c', join(folder, 'nginx.conf'), '-g', 'daemon off;'], { stdio: 'ignore' });
  await waitForPort(port);
  front = `https://127.0.0.1:${port}`;
});

after(async () => {
  nginx?.kill('SIGQUIT');
  await Promise.all(servers.map((server) => server.stop()));
  db?.stop();
  if (folder) rmSync(folder, { recursive: true, force: true });
});

const requestsIn = (server) => server.log.split('\n').filter((line) => line.includes(' GET /') || line.includes(' POST /')).length;

describe('two servers behind nginx', () => {
  it('share the requests over TLS, and what one writes the other reads', async () => {
    const made = await send(`${front}/player`, { method: 'POST', body: 'behind the proxy' });
    assert.equal(made.status, 201, JSON.stringify(made.json));
    const replay = record(scenario('replay-normal-game'), now() - 3600);
    const submitted = await send(`${front}/replay`, { method: 'POST', body: replay, token: made.json.token });
    assert.equal(submitted.status, 201, JSON.stringify(submitted.json));
    const before_ = servers.map(requestsIn);
    for (let i = 0; i < 10; ++i) {
      const table = await send(`${front}/table/normal`, { token: made.json.token });
      assert.equal(table.status, 200);
      assert.equal(table.json.mine.id, submitted.json.id);
      const fetched = await send(`${front}${submitted.json.replay}`);
      assert.deepEqual(fetched.bytes, replay);
    }
    const served = servers.map((server, i) => requestsIn(server) - before_[i]);
    assert.ok(served.every((count) => count >= 5), `requests served: ${served}`);
    // The servers log the client nginx names, which is the test's own loopback address.
    assert.match(servers[0].log, /Z 127\.0\.0\.1 GET \/table\/normal 200 /);
  });

  it("show a run of the day in today's table at once from the server that took it, and within a second from the other", async () => {
    const made = await send(`${front}/player`, { method: 'POST', body: 'of the day' });
    const Day = 86400;
    // Today's game, started long enough ago for its play (at the day's start at the latest).
    const start = Math.max(now() - 3000, Math.floor(now() / Day) * Day);
    const ids = async (server) => (await send(`${server.url}/table/daily?limit=100`)).json.rows.map((row) => row.id);
    // Both servers keep today's page hot, without the run.
    for (const server of servers) await ids(server);
    const submitted = await send(`${servers[0].url}/replay`, { method: 'POST', body: record(scenario('replay-daily-game'), start), token: made.json.token });
    assert.equal(submitted.status, 201, JSON.stringify(submitted.json));
    assert.ok((await ids(servers[0])).includes(submitted.json.id));
    await new Promise((resolve) => setTimeout(resolve, 1100));
    assert.ok((await ids(servers[1])).includes(submitted.json.id));
  });

  it('serve on through one when the other stops', async () => {
    assert.equal(await servers[1].stop(), 0);
    for (let i = 0; i < 10; ++i) assert.equal((await send(`${front}/table/normal`)).status, 200);
  });
});

describe('a server behind a proxy', () => {
  it('counts the client that a trusted proxy names, and only a trusted proxy\'s word', async () => {
    const server = await startServer(db.url, ['--trusted-proxies', '127.0.0.1', '--address-rate', '1', '--address-burst', '2']);
    servers.push(server);
    const from = (realIp, localAddress = '127.0.0.1') =>
      send(`${server.url}/table/normal`, { headers: { 'X-Real-IP': realIp }, localAddress }).then((answer) => answer.status);
    assert.deepEqual([await from('10.0.0.1'), await from('10.0.0.1'), await from('10.0.0.1')], [200, 200, 429]);
    assert.equal(await from('10.0.0.2'), 200);
    // From an address that is no trusted proxy the header is the client's own say, not taken.
    assert.deepEqual([await from('10.0.0.3', '127.0.0.2'), await from('10.0.0.4', '127.0.0.2'),
      await from('10.0.0.5', '127.0.0.2')], [200, 200, 429]);
    assert.equal(await from('not an address'), 200); // the proxy's own bucket
  });
});
