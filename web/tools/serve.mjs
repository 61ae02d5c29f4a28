// A static file server for the site, on 127.0.0.1:
//   node serve.mjs FOLDER [PORT] [--plain] [--rate=BYTES_PER_SECOND] [--log]
// PORT 0 picks a free one; the address is printed as "serving http://...". Only GET and HEAD
// of files under FOLDER; folders give their index.html; a Range of bytes is answered as web
// servers answer it; every file carries its Last-Modified date, and a request that has it
// already is answered 304. By default every answer says Cache-Control: no-cache, so that the
// browser asks each time. The options make it serve as other servers do, for the page's tests
// and measurements:
//   --plain   no Cache-Control header, only the Last-Modified date, as Python's server and
//             many static hosts send
//   --rate=N  sends every response at N bytes a second, as a slow connection delivers
//   --log     prints "sent PATH STATUS BYTES" for every response, once it is sent
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { extname, join, normalize, resolve, sep } from 'node:path';

const types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.webmanifest': 'application/manifest+json',
  '.json': 'application/json',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
  '.bmp': 'image/bmp',
  '.wav': 'audio/wav',
  '.opus': 'audio/ogg',
  '.reg': 'text/plain; charset=utf-8',
};

const positional = process.argv.slice(2).filter((a) => !a.startsWith('--'));
const flags = process.argv.slice(2).filter((a) => a.startsWith('--'));
const root = resolve(positional[0] ?? '.');
const port = Number(positional[1] ?? 8080);
const plain = flags.includes('--plain');
const log = flags.includes('--log');
const rate = Number(flags.find((f) => f.startsWith('--rate='))?.slice(7) ?? 0);
const SlowChunkBytes = 4096;

/**
 * Sends body, at the rate given if there is one.
 * @param {import('node:http').ServerResponse} response
 * @param {Buffer} body
 */
function send(response, body) {
  if (!rate) {
    response.end(body);
    return;
  }
  let at = 0;
  const next = () => {
    if (response.destroyed) return;
    if (at >= body.length) {
      response.end();
      return;
    }
    const chunk = body.subarray(at, at + SlowChunkBytes);
    at += chunk.length;
    response.write(chunk);
    setTimeout(next, (chunk.length / rate) * 1000);
  };
  next();
}

const server = createServer(async (request, response) => {
  let sentBytes = 0;
  if (log) {
    response.on('finish', () => console.log(`sent ${request.url} ${response.statusCode} ${sentBytes}`));
  }
  if (request.method !== 'GET' && request.method !== 'HEAD') {
    response.writeHead(405).end();
    return;
  }
  const url = new URL(request.url ?? '/', 'http://localhost');
  let path = normalize(join(root, decodeURIComponent(url.pathname)));
  if (path !== root && !path.startsWith(root + sep)) {
    response.writeHead(403).end();
    return;
  }
  try {
    let status = await stat(path);
    if (status.isDirectory()) {
      path = join(path, 'index.html');
      status = await stat(path);
    }
    const modified = new Date(Math.floor(status.mtimeMs / 1000) * 1000);
    /** @type {Record<string, string | number>} */
    const headers = { 'Content-Type': types[extname(path)] ?? 'application/octet-stream', 'Accept-Ranges': 'bytes' };
    headers['Last-Modified'] = modified.toUTCString();
    if (!plain) headers['Cache-Control'] = 'no-cache';
    const since = Date.parse(request.headers['if-modified-since'] ?? '');
    if (!Number.isNaN(since) && since >= modified.getTime()) {
      response.writeHead(304, headers).end();
      return;
    }
    let body = await readFile(path);
    let code = 200;
    const range = /^bytes=(\d*)-(\d*)$/.exec(request.headers.range ?? '');
    if (range && (range[1] || range[2])) {
      const first = range[1] ? Number(range[1]) : Math.max(0, body.length - Number(range[2]));
      const last = range[1] && range[2] ? Math.min(Number(range[2]), body.length - 1) : body.length - 1;
      if (first > last) {
        response.writeHead(416, { 'Content-Range': `bytes */${body.length}` }).end();
        return;
      }
      headers['Content-Range'] = `bytes ${first}-${last}/${body.length}`;
      body = body.subarray(first, last + 1);
      code = 206;
    }
    headers['Content-Length'] = body.length;
    sentBytes = request.method === 'HEAD' ? 0 : body.length;
    response.writeHead(code, headers);
    if (request.method === 'HEAD') response.end();
    else send(response, body);
  } catch {
    response.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found');
  }
});

server.listen(port, '127.0.0.1', () => {
  const address = server.address();
  const actual = typeof address === 'object' && address ? address.port : port;
  console.log(`serving http://127.0.0.1:${actual}/ from ${root}`);
});
