// node bench/web-measure.mjs   (after scripts/web build and tests/web/run's npm ci)
//
// The browser edition's goals, measured in headless Chromium on a local server:
// - page weight: the files the page loads at start, gzip-compressed, and the tune;
// - start: from navigation to the first frame with the pictures (median of 7 loads, each in
//   a new profile so nothing is cached);
// - play: the timer events of 20 s of play (tick and frame), from Chromium's performance
//   timeline, and the garbage collections meanwhile.
import { readFileSync, readdirSync, statSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { launch, openGame, serve, sleep, webBuild } from '../tests/web/support.mjs';

const site = join(webBuild, 'site');
const startFiles = ['index.html', 'style.css', 'vostral.js', 'vostral.wasm', 'Shogi.bmp', 'Board.bmp',
  'manifest.webmanifest', 'icons/icon-32.png', ...readdirSync(join(site, 'js')).map((f) => `js/${f}`)];
const gz = (/** @type {string} */ file) => gzipSync(readFileSync(join(site, file)), { level: 9 }).length;
let weight = 0;
for (const file of startFiles) weight += gz(file);
const effects = ['Jama.wav', 'Tori.wav', 'Ochi.wav'].reduce((sum, f) => sum + gz(f), 0);
console.log(`page weight at start, gzip: ${(weight / 1024).toFixed(1)} KiB (${startFiles.length} files; wasm ${(gz('vostral.wasm') / 1024).toFixed(1)} KiB)`);
console.log(`sound effects, gzip, loaded at the first key: ${(effects / 1024).toFixed(1)} KiB`);
console.log(`tune: ${(statSync(join(site, 'Vostral.opus')).size / 1024).toFixed(1)} KiB`);

const server = await serve(site);
const starts = [];
for (let i = 0; i < 7; ++i) {
  const chromium = await launch();
  const { page } = await openGame(chromium.browser, server.url);
  starts.push(await page.evaluate(() => performance.getEntriesByName('vostral-first-frame')[0].startTime));
  await chromium.close();
}
starts.sort((a, b) => a - b);
console.log(`navigation to first frame: median ${starts[3].toFixed(0)} ms (min ${starts[0].toFixed(0)}, max ${starts[6].toFixed(0)})`);

const chromium = await launch();
const { page } = await openGame(chromium.browser, server.url);
await page.tracing.start({ categories: ['devtools.timeline', 'v8', 'disabled-by-default-devtools.timeline'] });
await page.keyboard.press('Enter');
for (let i = 0; i < 80; ++i) {
  await page.keyboard.press(['ArrowLeft', 'ArrowRight', 'KeyZ', 'KeyX'][i % 4]);
  await sleep(250);
}
const trace = JSON.parse(Buffer.from(/** @type {Uint8Array} */ (await page.tracing.stop())).toString('utf8'));
await chromium.close();
server.stop();
/** @type {any[]} */
const events = trace.traceEvents;
const timers = events.filter((e) => e.name === 'TimerFire' && e.ph === 'X' && e.dur !== undefined).map((e) => e.dur / 1000);
timers.sort((a, b) => a - b);
// The collections on the page's own thread, the one that ran the game's timer events
// (young-generation scavenges and full collections).
const pageThread = events.find((e) => e.name === 'TimerFire');
const gcs = events.filter((e) => e.ph === 'X' && e.pid === pageThread?.pid && e.tid === pageThread?.tid &&
  (e.name === 'V8.GC_SCAVENGER_SCAVENGE' || e.name === 'MajorGC' || e.name === 'V8.GC_MC_COMPLETE_SWEEPING' ||
   e.name === 'V8.GC_MARK_COMPACTOR'));
const at = (/** @type {number} */ q) => timers[Math.min(timers.length - 1, Math.floor(q * timers.length))].toFixed(3);
console.log(`timer events (tick and frame): ${timers.length}, median ${at(0.5)} ms, 99th percentile ${at(0.99)} ms, max ${at(1)} ms`);
console.log(`garbage collections during 20 s of play: ${gcs.length}${gcs.length ? `, longest ${(Math.max(...gcs.map((e) => e.dur)) / 1000).toFixed(2)} ms` : ''}`);
