// What the page's tests share: the static server, the headless browser (Debian's Chromium, or
// Debian's Firefox ESR when VOSTRAL_BROWSER is "firefox"; both driven by puppeteer-core, nothing
// is downloaded), and reading the page's canvases and dialogs.
import { spawn } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { after, before } from 'node:test';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';

const here = dirname(fileURLToPath(import.meta.url));
export const root = resolve(here, '../..');
export const webBuild = resolve(process.env.VOSTRAL_WEB_BUILD ?? join(root, 'build-web'));
export const nativeBuild = resolve(process.env.VOSTRAL_NATIVE_BUILD ?? join(root, 'build'));
export const chromium = process.env.CHROMIUM ?? '/usr/bin/chromium';
export const firefox = process.env.FIREFOX ?? '/usr/bin/firefox-esr';
/** Whether the tests drive Firefox (over WebDriver BiDi) instead of Chromium. */
export const inFirefox = process.env.VOSTRAL_BROWSER === 'firefox';
/**
 * For a test that only Chromium can run: in Firefox it is skipped, with the reason.
 * @param {string} why
 */
export function chromiumOnly(why) {
  return inFirefox ? why : false;
}

/** The desktop's simulator, beside the page's engine in the tests that hold the two together. */
export const simulator = join(nativeBuild, 'tools/sim/vostral-sim');

/**
 * For a test file that compares the page's engine (the test module) with the desktop's
 * simulator: why it is skipped when either is not built (false when both are), and its session
 * (useTestSite) when they are. The project's test command runs such files without the browser
 * edition's build too, and they say so.
 * @param {string} prefix the work folder's name, before its random part
 */
export function useBothEngines(prefix) {
  const testModule = join(webBuild, 'test-site/vostral-test.wasm');
  const missing = [testModule, simulator].filter((file) => !existsSync(file));
  const skip = missing.length > 0 && `not built: ${missing.join(', ')}`;
  const session = skip
    ? /** @type {ReturnType<typeof useTestSite>} */ (/** @type {unknown} */ (undefined))
    : useTestSite(prefix);
  return { skip, session };
}

/**
 * The replay the page recorded of its last ended game (a page of the test site, opened with
 * ?test), as its bytes; empty when no game has ended.
 * @param {import('puppeteer-core').Page} page
 */
export async function pageReplay(page) {
  return Buffer.from(await page.evaluate(() => {
    const { module } = /** @type {any} */ (window).vostral;
    const size = module._vostral_test_write_replay();
    const address = module._vostral_test_replay_file();
    return [...module.HEAPU8.subarray(address, address + size)];
  }));
}

/**
 * For a test file: the test site served, a work folder made and the browser started before its
 * tests (Firefox saves downloads into the work folder's "downloads"), all stopped and removed
 * after them. The fields are set once the tests run.
 * @param {string} prefix the work folder's name, before its random part
 */
export function useTestSite(prefix) {
  const session = {
    server: /** @type {{url: string, stop: () => void, sent: string[]}} */ (/** @type {unknown} */ (undefined)),
    chromium: /** @type {Awaited<ReturnType<typeof launch>>} */ (/** @type {unknown} */ (undefined)),
    work: '',
  };
  before(async () => {
    session.server = await serve(join(webBuild, 'test-site'));
    session.work = mkdtempSync(join(tmpdir(), prefix));
    session.chromium = await launch({ downloads: join(session.work, 'downloads') });
  });
  after(async () => {
    await session.chromium?.close();
    session.server?.stop();
    if (session.work) rmSync(session.work, { recursive: true, force: true });
  });
  return session;
}

/**
 * Serves a folder on a free port of 127.0.0.1; flags are serve.mjs's options (--plain,
 * --rate=N, --log). With --log, sent collects the server's "sent PATH STATUS BYTES" lines.
 * @param {string} folder
 * @param {string[]} [flags]
 * @returns {Promise<{url: string, stop: () => void, sent: string[]}>}
 */
export function serve(folder, flags = []) {
  const server = spawn(process.execPath, [join(root, 'web/tools/serve.mjs'), folder, '0', ...flags],
    { stdio: ['ignore', 'pipe', 'inherit'] });
  /** @type {string[]} */
  const sent = [];
  return new Promise((resolvePromise, reject) => {
    let seen = '';
    let served = false;
    server.stdout.on('data', (chunk) => {
      seen += chunk;
      const lines = seen.split('\n');
      seen = lines.pop() ?? '';
      for (const line of lines) {
        if (line.startsWith('sent ')) sent.push(line);
        const match = /serving (http:\S+)/.exec(line);
        if (match && !served) {
          served = true;
          resolvePromise({ url: match[1], stop: () => server.kill(), sent });
        }
      }
    });
    server.on('exit', (code) => reject(new Error(`the server ended with ${code}`)));
  });
}

/**
 * The headless browser with a new, empty profile, ended with close(). Firefox saves downloads
 * into downloads without asking.
 * @param {{downloads?: string}} [options]
 */
export async function launch(options = {}) {
  const profile = mkdtempSync(join(tmpdir(), inFirefox ? 'vostral-firefox-' : 'vostral-chromium-'));
  const browser = inFirefox ? await puppeteer.launch({
    browser: 'firefox',
    executablePath: firefox,
    headless: true,
    userDataDir: profile,
    env: { ...process.env, TZ: 'UTC' },
    extraPrefsFirefox: {
      'media.autoplay.default': 0,
      'browser.download.folderList': 2,
      'browser.download.dir': options.downloads ?? profile,
      'browser.download.useDownloadDir': true,
      'browser.download.always_ask_before_handling_new_types': false,
      'browser.helperApps.neverAsk.saveToDisk': 'text/plain',
      // The downloads panel would take the focus from the page.
      'browser.download.alwaysOpenPanel': false,
      // The page speaks the browser's language: the tests' browser prefers Japanese, the game's
      // own, unless a test says otherwise (openGame's languages).
      'intl.accept_languages': 'ja',
    },
  }) : await puppeteer.launch({
    executablePath: chromium,
    headless: true,
    userDataDir: profile,
    env: { ...process.env, TZ: 'UTC' },
    args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync',
      '--autoplay-policy=no-user-gesture-required', '--lang=ja'],
  });
  return {
    browser,
    profile,
    close: async () => {
      await browser.close();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

/**
 * The browser's preferred languages as the page reads them (navigator.languages), from the
 * page's next document on. Headless Chromium prefers English whatever its --lang says.
 * @param {import('puppeteer-core').Page} page
 * @param {string[]} languages
 */
export async function preferLanguages(page, languages) {
  await page.evaluateOnNewDocument((preferred) => {
    Object.defineProperty(navigator, 'languages', { get: () => preferred });
  }, languages);
}

/**
 * Opens the page and waits until the game runs; console errors and page errors are collected.
 * @param {import('puppeteer-core').Browser} browser
 * @param {string} url
 * @param {{width?: number, height?: number, touch?: boolean, scale?: number, languages?: string[],
 *   now?: number, ownWindow?: boolean}} [options]
 *   languages: the browser's preferred languages as the page reads them (navigator.languages);
 *   Japanese, the game's own language, unless a test says otherwise; now: the moment (Unix
 *   milliseconds) the page's wall clock starts from, for a test whose game depends on the date;
 *   ownWindow: the page in a window of its own, shown beside the others (a tab behind another is
 *   hidden: its timer runs seldom and its dialogs do not close)
 */
export async function openGame(browser, url, options = {}) {
  const page = options.ownWindow ? await pageInNewWindow(browser) : await browser.newPage();
  await preferLanguages(page, options.languages ?? ['ja']);
  if (options.now !== undefined) {
    await page.evaluateOnNewDocument((now) => {
      const real = Date.now;
      const shift = now - real();
      Date.now = () => real() + shift;
    }, options.now);
  }
  /** @type {string[]} */
  const errors = [];
  page.on('console', (message) => {
    if (message.type() === 'error') errors.push(message.text());
  });
  page.on('pageerror', (error) => errors.push(String(error)));
  await page.setViewport({
    width: options.width ?? 800, height: options.height ?? 600,
    isMobile: options.touch ?? false, hasTouch: options.touch ?? false,
    deviceScaleFactor: options.scale ?? 1,
  });
  await page.goto(url, { waitUntil: 'load' });
  await waitReady(page);
  // On a screen of more device pixels, or with a board larger than the game's size, the pictures
  // at its scale follow the first frame.
  await page.waitForFunction(() => document.body.dataset.sharpened !== undefined);
  return { page, errors };
}

/**
 * A new, empty page in a window of its own.
 * @param {import('puppeteer-core').Browser} browser
 */
async function pageInNewWindow(browser) {
  const before = new Set(await browser.pages());
  const devtools = await browser.target().createCDPSession();
  await devtools.send('Target.createTarget', { url: 'about:blank', newWindow: true });
  await devtools.detach();
  for (;;) {
    const made = (await browser.pages()).find((page) => !before.has(page));
    if (made) return made;
    await sleep(20);
  }
}

/** @param {import('puppeteer-core').Page} page */
export async function waitReady(page) {
  await page.waitForFunction(() => document.body.dataset.ready === 'true' || document.body.dataset.failed,
    { timeout: 20000 });
  const failed = await page.evaluate(() => document.body.dataset.failed);
  if (failed) throw new Error(`the page did not start: ${failed}`);
}

/**
 * The pixels of a canvas as RGB bytes.
 * @param {import('puppeteer-core').Page} page
 * @param {string} id
 * @returns {Promise<Buffer>}
 */
export async function canvasPixels(page, id) {
  const base64 = await page.evaluate((canvasId) => {
    const canvas = /** @type {HTMLCanvasElement} */ (document.getElementById(canvasId));
    const data = /** @type {CanvasRenderingContext2D} */ (canvas.getContext('2d'))
      .getImageData(0, 0, canvas.width, canvas.height).data;
    let text = '';
    for (let i = 0; i < data.length; i += 4) {
      text += String.fromCharCode(data[i], data[i + 1], data[i + 2]);
    }
    return btoa(text);
  }, id);
  return Buffer.from(base64, 'base64');
}

/**
 * Waits until a canvas shows something other than `from`, and returns its pixels then. Motion
 * is waited for rather than timed: a loaded machine may hold the page's timer back for a while.
 * @param {import('puppeteer-core').Page} page
 * @param {string} id
 * @param {Buffer} from
 * @param {string} what what the change means, for the failure's message
 */
export async function waitCanvasChange(page, id, from, what, timeout = 10000) {
  const deadline = Date.now() + timeout;
  for (;;) {
    const now = await canvasPixels(page, id);
    if (!now.equals(from)) return now;
    if (Date.now() > deadline) throw new Error(`${what}: the ${id} canvas did not change in ${timeout} ms`);
    await sleep(100);
  }
}

/** @param {import('puppeteer-core').Page} page */
export function gameState(page) {
  return page.evaluate(() => Number(document.body.dataset.state));
}

/**
 * Waits for the message box or the name dialog to open; returns its title and text.
 * @param {import('puppeteer-core').Page} page
 * @param {'messageBox' | 'inputBox'} id
 * @param {number} [timeout]
 */
export async function waitDialog(page, id, timeout = 10000) {
  await page.waitForSelector(`#${id}[open]`, { timeout });
  return page.evaluate((dialogId) => {
    const box = /** @type {HTMLElement} */ (document.getElementById(dialogId));
    return {
      title: /** @type {HTMLElement} */ (box.querySelector('.title')).textContent ?? '',
      text: box.querySelector('.text')?.textContent ?? '',
    };
  }, id);
}

/**
 * Waits until every dialog is closed and the page has taken the close: the game waits for a
 * dialog's 'close' event, which Chromium sends a few milliseconds after the dialog has gone, and
 * until then a key or a menu command does not reach it, as under the box.
 * @param {import('puppeteer-core').Page} page
 */
export async function waitNoDialog(page) {
  await page.waitForFunction(() => document.querySelector('dialog[open]') === null &&
    !(/** @type {any} */ (window).vostral?.engine?.busy), { timeout: 5000 });
}

/**
 * Reads a binary PPM (P6) picture.
 * @param {string} path
 * @returns {{width: number, height: number, pixels: Buffer}}
 */
export function readPpm(path) {
  const bytes = readFileSync(path);
  const header = /^P6\s+(\d+)\s+(\d+)\s+255\s/.exec(bytes.subarray(0, 32).toString('latin1'));
  if (!header) throw new Error(`${path} is not a binary PPM picture`);
  return { width: Number(header[1]), height: Number(header[2]), pixels: bytes.subarray(header[0].length) };
}

/**
 * Runs vostral-sim on a scenario given as text; returns what it printed.
 * @param {string} scenario
 * @param {string} cwd
 */
export function runSim(scenario, cwd) {
  return runTool(join(nativeBuild, 'tools/sim/vostral-sim'), [], scenario, cwd);
}

/**
 * @param {string} program
 * @param {string[]} args
 * @param {string} input
 * @param {string} cwd
 * @returns {Promise<string>}
 */
export function runTool(program, args, input, cwd) {
  return new Promise((resolvePromise, reject) => {
    const child = spawn(program, args, { cwd, env: { ...process.env, QT_QPA_PLATFORM: 'offscreen' } });
    let out = '';
    let err = '';
    child.stdout.on('data', (chunk) => { out += chunk; });
    child.stderr.on('data', (chunk) => { err += chunk; });
    child.on('error', reject);
    child.on('exit', (code) => {
      if (code === 0) resolvePromise(out);
      else reject(new Error(`${program} ended with ${code}: ${err}`));
    });
    child.stdin.end(input);
  });
}

/** The text of a vostral-sim line ("message CAPTION | TEXT"), its escapes undone. */
export function unescapeSim(/** @type {string} */ text) {
  return text.replace(/\\(.)/g, (_, c) => (c === 'n' ? '\n' : c === 't' ? '\t' : c));
}

/**
 * Chooses a menu item with the menu's access keys, as a player at a keyboard does: Alt and the
 * menu's key (a KeyboardEvent code), then the key of each item down to it.
 * @param {import('puppeteer-core').Page} page
 * @param {import('puppeteer-core').KeyInput} menu
 * @param {import('puppeteer-core').KeyInput[]} items
 */
export async function chooseMenu(page, menu, ...items) {
  await page.keyboard.down('Alt');
  await page.keyboard.press(menu);
  await page.keyboard.up('Alt');
  for (const item of items) await page.keyboard.press(item);
}

export function sleep(/** @type {number} */ ms) {
  return new Promise((resolvePromise) => setTimeout(resolvePromise, ms));
}

/**
 * Runs vostral-sim's commands in the test build of the page's module; returns what they
 * printed.
 * @param {import('puppeteer-core').Page} page
 * @param {string[]} lines
 */
export function runPageSim(page, lines) {
  return page.evaluate((scenario) => {
    const { module } = /** @type {any} */ (window).vostral;
    let out = '';
    for (const line of scenario) {
      const size = module.lengthBytesUTF8(line) + 1;
      const address = module._malloc(size);
      module.stringToUTF8(line, address, size);
      out += module.UTF8ToString(module._vostral_sim(address));
      module._free(address);
    }
    return out;
  }, lines);
}

/**
 * Fills the running game's board up to the second row with obstruction pieces, which capture
 * nothing, paused meanwhile: the next pairs fill the entry soon.
 * @param {import('puppeteer-core').Page} page
 */
export async function fillToTheEntry(page) {
  await page.keyboard.press('Escape');
  const fill = ['empty'];
  for (let y = 3; y <= 9; ++y) for (let x = 1; x <= 9; ++x) fill.push(`put ${x} ${y} 0 12`);
  const printed = await runPageSim(page, fill);
  if (/error/.test(printed)) throw new Error(`the board was not filled: ${printed}`);
  await page.evaluate(() => /** @type {any} */ (window).vostral.module._vostral_sim_board_to_page());
  await page.keyboard.press('Escape');
}

/** Kept records whose tables hold only empty rows: any game that ends enters the table. */
export const EmptyTables = 'Windows Registry Editor Version 5.00\r\n\r\n' +
  '[HKEY_CURRENT_USER\\Software\\Kelvane\\Vostral]\r\n"Score"=hex:01,00,00,00\r\n\r\n';

/**
 * The page started again from a browser's storage that holds only records with empty tables
 * (no kept replays, no other choice).
 * @param {import('puppeteer-core').Page} page
 */
export function restartWithEmptyTables(page) {
  return restartWithStore(page, EmptyTables);
}

/**
 * The page started again from a browser's storage that holds only these records (the text of
 * a .reg file).
 * @param {import('puppeteer-core').Page} page
 * @param {string} records
 */
export async function restartWithStore(page, records) {
  await page.evaluate((text) => {
    localStorage.clear();
    localStorage.setItem('Vostral.reg', text);
  }, records);
  await page.reload({ waitUntil: 'load' });
  await waitReady(page);
}
