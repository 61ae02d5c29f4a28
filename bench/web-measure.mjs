// node bench/web-measure.mjs   (after scripts/web build and tests/web/run's npm ci)
//
// The browser edition's goals, measured in headless Chromium on a local server:
// - page weight: the files the game needs to start, gzip-compressed, the effects and the tune;
// - start: from navigation to the page's 'vostral-first-frame' mark, the first frame with the
//   pictures, each load in a new profile so nothing is cached: the median of 7 on the local
//   server as it is, and of 3 with the connection throttled to a phone's (DevTools' network
//   conditions: 1.6 Mbit/s down, 150 ms latency), and of 3 throttled on a phone of 3 device
//   pixels to a CSS pixel (390 × 844), with the moment its sharp pictures are drawn;
// - the first visit's transfer: what the server sent, in bytes and requests, up to the first
//   frame and in all over the first 15 s (the service worker keeping the site included);
// - CPU: the processor time of all of Chromium's processes (browser, page, GPU, audio, network
//   service), 20 s each at rest on the title after a first key, paused in a game, and in play
//   with a key every 250 ms, with the tune and with its element paused (what decoding the
//   tune costs; the audio output runs in both), and beside it a bare page that only puts a canvas
//   of the board's size once a tick, the least a board moving at every tick costs the browser;
// - memory: the page's JavaScript heap, the module's memory and the resident memory of the
//   page's renderer process, after the play;
// - play: the timer events of the play (tick and frame), from Chromium's performance timeline,
//   and the garbage collections meanwhile.
import { readFileSync, readdirSync } from 'node:fs';
import { join } from 'node:path';
import { gzipSync } from 'node:zlib';
import { launch, openGame, serve, sleep, webBuild } from '../tests/web/support.mjs';

const site = join(webBuild, 'site');
const ClockTicks = 100; // of /proc/PID/stat's times, on Linux
const worker = readFileSync(join(site, 'sw.js'), 'utf8');
/** @param {string} name */
const listed = (name) => [...(new RegExp(`const ${name} = \\[([^\\]]*)\\]`).exec(worker)?.[1] ?? '')
  .matchAll(/"([^"]+)"/g)].map((m) => m[1]).filter((f) => f !== './');
const startFiles = listed('StartFiles');
const gz = (/** @type {string} */ file) => gzipSync(readFileSync(join(site, file)), { level: 9 }).length;
const KiB = (/** @type {number} */ bytes) => (bytes / 1024).toFixed(1);
const MiB = (/** @type {number} */ bytes) => (bytes / 1024 / 1024).toFixed(1);
const weight = startFiles.reduce((sum, f) => sum + gz(f), 0);
const effects = ['Jama.opus', 'Tori.opus', 'Ochi.opus'].reduce((sum, f) => sum + readFileSync(join(site, f)).length, 0);
console.log(`page weight at start, gzip: ${KiB(weight)} KiB (${startFiles.length} files; wasm ${KiB(gz('vostral.wasm'))} KiB)`);
console.log(`sound effects (Opus), loaded at the first key: ${KiB(effects)} KiB`);
console.log(`tune (Opus, streamed): ${KiB(readFileSync(join(site, 'Vostral.opus')).length)} KiB`);

/** @param {number[]} values */
function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

/**
 * Navigation to the first frame in a new profile, and on a phone to its sharp pictures, in ms.
 * @param {string} url
 * @param {boolean} throttled
 * @param {boolean} [phone]
 * @returns {Promise<{first: number, sharp: number}>}
 */
async function firstFrame(url, throttled, phone = false) {
  const chromium = await launch();
  try {
    const page = await chromium.browser.newPage();
    if (phone) await page.setViewport({ width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
    if (throttled) {
      const devtools = await page.createCDPSession();
      await devtools.send('Network.enable');
      await devtools.send('Network.emulateNetworkConditions',
        { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 0.75e6 / 8 });
    }
    await page.goto(url, { waitUntil: 'domcontentloaded' });
    await page.waitForFunction(() => document.body.dataset.ready === 'true', { timeout: 120000 });
    const first = await page.evaluate(() => performance.getEntriesByName('vostral-first-frame')[0].startTime);
    if (!phone) return { first, sharp: first };
    await page.waitForFunction(() => document.body.dataset.sharpened !== undefined, { timeout: 120000 });
    return { first, sharp: await page.evaluate(() => performance.now()) };
  } finally {
    await chromium.close();
  }
}

const server = await serve(site, ['--log']);
const fast = [];
for (let i = 0; i < 7; ++i) fast.push((await firstFrame(server.url, false)).first);
console.log(`navigation to first frame, local server: median ${median(fast).toFixed(0)} ms ` +
  `(min ${Math.min(...fast).toFixed(0)}, max ${Math.max(...fast).toFixed(0)})`);
const slow = [];
for (let i = 0; i < 3; ++i) slow.push((await firstFrame(server.url, true)).first);
console.log(`navigation to first frame, throttled to 1.6 Mbit/s and 150 ms: median ${median(slow).toFixed(0)} ms ` +
  `(min ${Math.min(...slow).toFixed(0)}, max ${Math.max(...slow).toFixed(0)})`);
const phone = [];
for (let i = 0; i < 3; ++i) phone.push(await firstFrame(server.url, true, true));
console.log('on a phone of 3 device pixels, throttled the same: first frame median ' +
  `${median(phone.map((p) => p.first)).toFixed(0)} ms, sharp pictures drawn median ` +
  `${median(phone.map((p) => p.sharp)).toFixed(0)} ms`);

/** @param {string[]} lines "sent PATH STATUS BYTES" */
const total = (lines) => lines.reduce((sum, line) => sum + Number(line.split(' ')[3]), 0);
{
  server.sent.length = 0;
  const chromium = await launch();
  const { page } = await openGame(chromium.browser, server.url);
  const atStart = server.sent.length;
  const startBytes = total(server.sent.slice(0, atStart));
  await sleep(15000);
  console.log(`first visit: ${KiB(startBytes)} KiB in ${atStart} requests to the first frame; ` +
    `${KiB(total(server.sent))} KiB in ${server.sent.length} requests within 15 s`);
  await page.close();
  await chromium.close();
}

/**
 * The processor time, in seconds, of a process and all its descendants.
 * @param {number} rootPid
 */
function treeCpu(rootPid) {
  /** @type {Map<number, {parent: number, seconds: number}>} */
  const processes = new Map();
  for (const name of readdirSync('/proc')) {
    if (!/^\d+$/.test(name)) continue;
    try {
      const stat = readFileSync(`/proc/${name}/stat`, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      processes.set(Number(name), { parent: Number(fields[1]), seconds: (Number(fields[11]) + Number(fields[12])) / ClockTicks });
    } catch {
      // ended meanwhile
    }
  }
  let seconds = 0;
  for (const [pid, entry] of processes) {
    for (let at = pid; at > 1;) {
      if (at === rootPid) {
        seconds += entry.seconds;
        break;
      }
      at = processes.get(at)?.parent ?? 0;
    }
  }
  return seconds;
}

/**
 * Per cent of one core used by the browser's processes while during runs.
 * @param {number} pid
 * @param {() => Promise<void>} during
 */
async function cpuPercent(pid, during) {
  const from = treeCpu(pid);
  const started = Date.now();
  await during();
  return ((treeCpu(pid) - from) / ((Date.now() - started) / 1000)) * 100;
}

const chromium = await launch();
const pid = /** @type {number} */ (chromium.browser.process()?.pid);
const { page } = await openGame(chromium.browser, server.url);
await page.keyboard.press('ArrowLeft'); // the first key: the sound opens
await sleep(2000);
const rest = await cpuPercent(pid, () => sleep(20000));
await page.keyboard.press('Enter');
await sleep(1000);
await page.keyboard.press('Escape');
await sleep(1000);
const paused = await cpuPercent(pid, () => sleep(20000));
await page.keyboard.press('Escape');
/** Twenty seconds of play's keys, one every 250 ms. @param {import('puppeteer-core').Page} on */
const pressKeys = async (on) => {
  for (let i = 0; i < 80; ++i) {
    await on.keyboard.press(['ArrowLeft', 'ArrowRight', 'KeyZ', 'KeyX'][i % 4]);
    await sleep(250);
  }
};
const playing = () => pressKeys(page);
const play = await cpuPercent(pid, playing);
// The timeline is recorded in a second stretch of play: recording it costs the browser more
// than the game does, so the CPU above is taken without it.
const tune = await page.evaluate(() => {
  const element = /** @type {any} */ (window).vostral.sound.tune;
  element?.pause();
  return element !== null;
});
const silentPlay = await cpuPercent(pid, playing);
// The board as it is shown and the game's tick, for the bare page below.
const shown = await page.evaluate(() => ({
  side: document.getElementById('board')?.getBoundingClientRect().width ?? 0,
  pixels: /** @type {HTMLCanvasElement} */ (document.getElementById('board')).width,
  interval: /** @type {any} */ (window).vostral.engine.timerInterval,
}));
if (tune) await page.evaluate(() => /** @type {any} */ (window).vostral.sound.tune.play());
await page.tracing.start({ categories: ['devtools.timeline', 'v8', 'disabled-by-default-devtools.timeline'] });
await playing();
const trace = JSON.parse(Buffer.from(/** @type {Uint8Array} */ (await page.tracing.stop())).toString('utf8'));
console.log(`CPU of all Chromium's processes (% of a core): at rest ${rest.toFixed(1)}, paused ${paused.toFixed(1)}, ` +
  `in play ${play.toFixed(1)} (${silentPlay.toFixed(1)} with the tune paused)`);

const devtools = await page.createCDPSession();
await devtools.send('Performance.enable');
const { metrics } = await devtools.send('Performance.getMetrics');
const heap = metrics.find((m) => m.name === 'JSHeapUsedSize')?.value ?? 0;
const moduleMemory = await page.evaluate(() => /** @type {any} */ (window).vostral.module.HEAPU8.length);
let rendererRss = 0;
for (const name of readdirSync('/proc')) {
  if (!/^\d+$/.test(name)) continue;
  try {
    const command = readFileSync(`/proc/${name}/cmdline`, 'utf8');
    if (!command.includes('--type=renderer') || !command.includes(chromium.profile)) continue;
    const rss = /VmRSS:\s+(\d+) kB/.exec(readFileSync(`/proc/${name}/status`, 'utf8'));
    rendererRss = Math.max(rendererRss, Number(rss?.[1] ?? 0) * 1024);
  } catch {
    // ended meanwhile
  }
}
console.log(`page memory after play: JavaScript heap ${MiB(heap)} MiB, module ${MiB(moduleMemory)} MiB, ` +
  `renderer process ${MiB(rendererRss)} MiB resident`);
await chromium.close();
server.stop();

// What the browser itself costs for a picture that changes at every tick: a bare page, in a
// browser of its own, that puts a canvas of the board's pixels, shown at the board's size, once
// a tick, with the same keys sent. Whatever the page does, a board that moves at every tick
// costs at least this.
{
  const bare = await launch();
  const barePid = /** @type {number} */ (bare.browser.process()?.pid);
  const barePage = await bare.browser.newPage();
  await barePage.setContent('<body style="margin:0"><canvas id="c"></canvas></body>');
  await barePage.evaluate(({ side, pixels, interval }) => {
    const canvas = /** @type {HTMLCanvasElement} */ (document.getElementById('c'));
    canvas.width = canvas.height = pixels;
    canvas.style.width = canvas.style.height = `${side}px`;
    const context = /** @type {CanvasRenderingContext2D} */ (canvas.getContext('2d'));
    const image = new ImageData(pixels, pixels);
    const words = new Uint32Array(image.data.buffer);
    let row = 0;
    setInterval(() => {
      // A band moving down, as a falling pair does: the picture differs at every put.
      words.fill(0xff206020);
      words.fill(0xffffffff, (row % pixels) * pixels, Math.min(words.length, (row % pixels + 32) * pixels));
      ++row;
      context.putImageData(image, 0, 0);
    }, interval);
  }, shown);
  await sleep(2000);
  const bareCost = await cpuPercent(barePid, () => pressKeys(barePage));
  console.log(`a bare page putting a ${shown.pixels} × ${shown.pixels} canvas every ${shown.interval} ms, ` +
    `the same keys sent: ${bareCost.toFixed(1)} % of a core`);
  await bare.close();
}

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
