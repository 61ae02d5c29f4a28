// node bench/site-first-visit.mjs   (after scripts/web build and tests/web's npm ci)
//
// A phone's first visit to the site served by vostral-server (compressed ahead of time): what
// the server sent, from its log (a line a request with the bytes of the answer's body: the
// page's requests and its service worker's alike), up to the page's first frame and up to its
// sharp pictures drawn, on a screen of 3 device pixels to a CSS pixel (390 × 844), in a new
// profile of headless Chromium; and what the page itself received, each file's encoding, on the
// wire (headers included) and as the file is.
// The server runs on a private PostgreSQL of its own (tests/server/support.mjs).
import { join } from 'node:path';
import { launch, webBuild } from '../tests/web/support.mjs';
import { startPostgres, startServer } from '../tests/server/support.mjs';

const KiB = (/** @type {number} */ bytes) => (bytes / 1024).toFixed(1);
const db = startPostgres();
const server = await startServer(db.url, ['--site', join(webBuild, 'site')]);
const chromium = await launch();
try {
  const page = await chromium.browser.newPage();
  await page.setViewport({ width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
  const devtools = await page.createCDPSession();
  await devtools.send('Network.enable');
  /** @type {Map<string, {url: string, encoding: string, size: number}>} */
  const responses = new Map();
  /** @type {{url: string, encoding: string, wire: number, size: number}[]} */
  const finished = [];
  devtools.on('Network.responseReceived', (event) => {
    const headers = Object.fromEntries(Object.entries(event.response.headers).map(([k, v]) => [k.toLowerCase(), v]));
    responses.set(event.requestId, { url: event.response.url, encoding: headers['content-encoding'] ?? 'identity', size: 0 });
  });
  devtools.on('Network.dataReceived', (event) => {
    const response = responses.get(event.requestId);
    if (response) response.size += event.dataLength;
  });
  devtools.on('Network.loadingFinished', (event) => {
    const response = responses.get(event.requestId);
    if (response) finished.push({ ...response, wire: event.encodedDataLength });
  });
  const report = (/** @type {string} */ when) => {
    const sent = server.log.split('\n').filter((line) => / (GET|HEAD) /.test(line));
    const bytes = sent.reduce((sum, line) => sum + Number(line.split(' ')[5]), 0);
    const wire = finished.reduce((sum, f) => sum + f.wire, 0);
    const plain = finished.reduce((sum, f) => sum + f.size, 0);
    console.log(`${when}: the server sent ${KiB(bytes)} KiB in ${sent.length} requests; the page received ` +
      `${KiB(wire)} KiB on the wire in ${finished.length} requests (${KiB(plain)} KiB as the files are)`);
    return bytes;
  };
  await page.goto(server.url, { waitUntil: 'domcontentloaded' });
  await page.waitForFunction(() => document.body.dataset.ready === 'true', { timeout: 120000 });
  const first = report('to the first frame');
  for (const f of finished) console.log(`  page   ${f.encoding.padEnd(8)} ${KiB(f.wire).padStart(7)} KiB  ${new URL(f.url).pathname}`);
  for (const line of server.log.split('\n').filter((l) => / (GET|HEAD) /.test(l))) {
    const [, , method, path, status, bytes] = line.split(' ');
    console.log(`  server ${method} ${status} ${KiB(Number(bytes)).padStart(7)} KiB  ${path}`);
  }
  await page.waitForFunction(() => document.body.dataset.sharpened !== undefined, { timeout: 120000 });
  report('to the sharp pictures drawn');
  console.log(first <= 400 * 1024 ? 'within the goal of 400 KB' : 'over the goal of 400 KB');
} finally {
  await chromium.close();
  await server.stop();
  db.stop();
}
