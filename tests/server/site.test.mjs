// The browser edition's site served by the server: each file in the encoding the request takes
// (Brotli, gzip, or as it is), revalidated on every visit by its ETag, and nothing outside the
// site's folder reachable by any path or link. The site is a small folder made for the test.
import assert from 'node:assert/strict';
import { mkdirSync, mkdtempSync, rmSync, symlinkSync, writeFileSync } from 'node:fs';
import { request } from 'node:http';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { brotliDecompressSync, gunzipSync } from 'node:zlib';
import { randomBytes } from 'node:crypto';
import { after, before, describe, it } from 'node:test';
import { spawnSync } from 'node:child_process';
import { build, startPostgres, startServer } from './support.mjs';

let db;
let server;
let folder;
let site;
const page = '<!doctype html><title>Vostral</title>\n' + '<p>a page that compresses well</p>\n'.repeat(200);
const script = 'export const board = [' + '0, 1, 2, 3, '.repeat(2000) + '];\n';
const picture = randomBytes(4096); // stands for a PNG: compressed already
const secret = 'what lies outside the site\n';

/**
 * A request with exactly the path and headers given (no client normalising the path or asking
 * for an encoding of its own); resolves with the status, the headers and the raw body.
 */
function get(path, headers = {}, method = 'GET', base = server.url) {
  const { port } = new URL(base);
  return new Promise((resolve, reject) => {
    const outgoing = request({ host: '127.0.0.1', port, path, method, headers, agent: false }, (response) => {
      const chunks = [];
      response.on('data', (chunk) => chunks.push(chunk));
      response.on('end', () => resolve({ status: response.statusCode, headers: response.headers, body: Buffer.concat(chunks) }));
    });
    outgoing.on('error', reject);
    outgoing.end();
  });
}

const decode = (answer) => {
  const encoding = answer.headers['content-encoding'] ?? 'identity';
  if (encoding === 'br') return brotliDecompressSync(answer.body);
  if (encoding === 'gzip') return gunzipSync(answer.body);
  return answer.body;
};

before(async () => {
  folder = mkdtempSync(join(tmpdir(), 'vostral-site-'));
  site = join(folder, 'site');
  mkdirSync(join(site, 'js'), { recursive: true });
  mkdirSync(join(site, 'Help'));
  writeFileSync(join(site, 'index.html'), page);
  writeFileSync(join(site, 'Help/index.html'), page);
  writeFileSync(join(site, 'js/page.js'), script);
  writeFileSync(join(site, 'icon.png'), picture);
  writeFileSync(join(folder, 'secret.txt'), secret);
  symlinkSync(join(folder, 'secret.txt'), join(site, 'outside.txt'));
  symlinkSync('/etc', join(site, 'etc'));
  symlinkSync(join(site, 'js/page.js'), join(site, 'inside.js'));
  db = startPostgres();
  server = await startServer(db.url, ['--site', site]);
});

after(async () => {
  await server?.stop();
  db?.stop();
  rmSync(folder, { recursive: true, force: true });
});

describe('the encoding a request takes', () => {
  const cases = [
    // [Accept-Encoding, the file, the encoding answered]
    ['br, gzip', '/js/page.js', 'br'],
    ['gzip, deflate, br', '/', 'br'],
    ['gzip', '/js/page.js', 'gzip'],
    ['br;q=0, gzip', '/js/page.js', 'gzip'],
    ['GZIP', '/js/page.js', 'gzip'],
    ['*', '/js/page.js', 'br'],
    ['*, br;q=0', '/js/page.js', 'gzip'],
    ['gzip;q=0, br;q=0.0', '/js/page.js', 'identity'],
    ['identity', '/js/page.js', 'identity'],
    [undefined, '/js/page.js', 'identity'],
    ['br, gzip', '/icon.png', 'identity'],
  ];
  for (const [accept, path, expected] of cases) {
    it(`${accept ?? '(none)'} for ${path}: ${expected}`, async () => {
      const answer = await get(path, accept === undefined ? {} : { 'Accept-Encoding': accept });
      assert.equal(answer.status, 200);
      assert.equal(answer.headers['content-encoding'] ?? 'identity', expected);
      assert.equal(answer.headers.vary, 'Accept-Encoding');
      const original = path === '/icon.png' ? picture : Buffer.from(path === '/' ? page : script);
      assert.deepEqual(decode(answer), original);
      if (expected !== 'identity') assert.ok(answer.body.length < original.length / 4, `${answer.body.length} bytes`);
    });
  }
});

describe('the headers that let a new version through', () => {
  it('revalidates every file by its ETag, one tag for each encoding', async () => {
    const brotli = await get('/index.html', { 'Accept-Encoding': 'br' });
    const plain = await get('/index.html');
    assert.equal(brotli.headers['cache-control'], 'no-cache');
    assert.equal(brotli.headers['content-type'], 'text/html; charset=utf-8');
    assert.match(brotli.headers.etag, /^"[0-9a-f]{32}-br"$/);
    assert.match(plain.headers.etag, /^"[0-9a-f]{32}"$/);
    const again = await get('/index.html', { 'Accept-Encoding': 'br', 'If-None-Match': brotli.headers.etag });
    assert.equal(again.status, 304);
    assert.equal(again.body.length, 0);
    assert.equal(again.headers.etag, brotli.headers.etag);
    const other = await get('/index.html', { 'If-None-Match': '"0123456789abcdef0123456789abcdef"' });
    assert.equal(other.status, 200);
    assert.deepEqual(other.body, Buffer.from(page));
  });

  it('answers HEAD with the length and no body', async () => {
    const head = await get('/js/page.js', { 'Accept-Encoding': 'gzip' }, 'HEAD');
    const full = await get('/js/page.js', { 'Accept-Encoding': 'gzip' });
    assert.equal(head.status, 200);
    assert.equal(head.body.length, 0);
    assert.equal(Number(head.headers['content-length']), full.body.length);
  });

  it("serves a folder's index and keeps the endpoints' own answers", async () => {
    assert.deepEqual((await get('/Help/')).body, Buffer.from(page));
    const table = await get('/table/normal');
    assert.equal(table.status, 200);
    assert.equal(table.headers['cache-control'], 'no-store');
  });

  it('spends no request of the address on a file', async () => {
    // One request a second from an address: the table spends it, the files still come.
    const strict = await startServer(db.url, ['--site', site, '--address-rate', '1', '--address-burst', '1']);
    try {
      assert.equal((await get('/table/normal', {}, 'GET', strict.url)).status, 200);
      for (let i = 0; i < 5; ++i) assert.equal((await get('/js/page.js', {}, 'GET', strict.url)).status, 200);
      assert.equal((await get('/table/normal', {}, 'GET', strict.url)).status, 429);
    } finally {
      await strict.stop();
    }
  });
});

describe('paths that try to leave the site', () => {
  const escapes = ['/../secret.txt', '/%2e%2e/secret.txt', '/js/..%2f..%2fsecret.txt', '/js/../../secret.txt',
    '/outside.txt', '/etc/passwd', '/etc/hostname', '//etc/passwd', '/%00index.html', '/index.html%00', '/%', '/js/%zz'];
  for (const path of escapes) {
    it(`${path} is no file`, async () => {
      const answer = await get(path);
      assert.equal(answer.status, 404);
      assert.ok(!answer.body.toString().includes(secret.trim()));
      assert.ok(!answer.body.toString().includes('root:'));
    });
  }
  it('follows a link that stays inside', async () => {
    assert.deepEqual((await get('/inside.js')).body, Buffer.from(script));
  });
});

describe('a site folder that is not there', () => {
  it('stops the server at its start, naming the folder', () => {
    for (const wrong of [join(folder, 'no such folder'), join(folder, 'secret.txt')]) {
      const refused = spawnSync(join(build, 'server/vostral-server'), ['--database', db.url, '--port', '0', '--site', wrong], { encoding: 'utf8' });
      assert.equal(refused.status, 1);
      assert.equal(refused.stderr.trim().split('\n').pop(), `vostral-server: the site folder ${wrong} is not a folder`);
    }
  });
});
