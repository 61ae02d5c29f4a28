// node tests/web/screenshot.mjs [OUT]   (after scripts/web build)
// Plays a few pairs of the browser edition in headless Chromium and takes the pictures of it
// that docs/browser.md and docs/playing.md show: the desktop browser's (docs/web-screenshot.png,
// or OUT if given) and, unless OUT is given, a phone's held upright and on its side
// (docs/page-phone-portrait.png, docs/page-phone-landscape.png), and the phone watching replays
// (docs/screenshot-phone-watching.png, docs/screenshot-phone-practice.png,
// docs/screenshot-phone-watching-landscape.png: see watchingPictures).
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { launch, nativeBuild, openGame, restartWithEmptyTables, root, serve, sleep, webBuild } from './support.mjs';

const Moves = ['ArrowLeft', 'ArrowLeft', 'KeyZ', 'ArrowRight', 'ArrowRight', 'ArrowRight', 'KeyX',
  'ArrowLeft', 'ArrowRight', 'ArrowRight', 'ArrowLeft', 'ArrowLeft', 'ArrowLeft'];

/** [file, viewport] of each picture */
const Pictures = process.argv[2]
  ? [[process.argv[2], { width: 640, height: 480 }]]
  : [
    [join(root, 'docs/web-screenshot.png'), { width: 640, height: 480 }],
    [join(root, 'docs/page-phone-portrait.png'), { width: 390, height: 844, touch: true, scale: 2 }],
    [join(root, 'docs/page-phone-landscape.png'), { width: 844, height: 390, touch: true, scale: 2 }],
  ];

const server = await serve(join(webBuild, 'site'));
const chromium = await launch();
try {
  for (const [out, viewport] of Pictures) {
    const { page } = await openGame(chromium.browser, server.url, /** @type {any} */ (viewport));
    await page.keyboard.press('Enter');
    for (const key of Moves) {
      await page.keyboard.press(key);
      await page.keyboard.down('ArrowDown');
      await sleep(1800);
      await page.keyboard.up('ArrowDown');
    }
    await sleep(1000);
    await page.screenshot({ path: /** @type {string} */ (out) });
    console.log(`wrote ${out}`);
    await page.close();
  }
  if (!process.argv[2]) await watchingPictures();
} finally {
  await chromium.close();
  server.stop();
}

/**
 * The phone held upright, played by its touch buttons and menu as a player does: a game, stopped
 * and entered in the table; its row's replay watched from the kept list, stepped back three
 * pairs from the end (the picture), and played on from there as practice (the second picture).
 * On its side, a replay that a link carries, stepped back three pairs from its middle.
 */
async function watchingPictures() {
  const upright = { width: 390, height: 844, touch: true, scale: 3 };
  const { page } = await openGame(chromium.browser, server.url, /** @type {any} */ (upright));
  await restartWithEmptyTables(page);
  const tapMenu = async (/** @type {string[]} */ ...ids) => {
    for (const id of ids) {
      await page.tap(`#${id}`);
      await sleep(200);
    }
  };
  const touchButtons = await page.$$('#touch button');
  const [left, right, start, turn, , drop] = touchButtons;
  await start.tap();
  // Each pair moved or turned, then dropped with the drop button held.
  const dropAt = /** @type {import('puppeteer-core').BoundingBox} */ (await drop.boundingBox());
  for (const button of [left, turn, right, right, turn, left, left, right, turn, left, right, turn, left, right]) {
    await button.tap();
    await sleep(200);
    await page.touchscreen.touchStart(dropAt.x + dropAt.width / 2, dropAt.y + dropAt.height / 2);
    await sleep(1400);
    await page.touchscreen.touchEnd();
  }
  await tapMenu('mnGame', 'mnGameCancel');
  await page.waitForSelector('#messageBox[open]');
  await page.tap('#messageBox button');
  await page.waitForSelector('#inputBox[open]');
  await page.type('#inputText', 'スマホ');
  await page.tap('#inputOk');
  await page.waitForSelector('#messageBox[open]');
  await page.tap('#messageBox button');
  await sleep(300);
  await tapMenu('mnGame', 'mnKeptReplays');
  await page.waitForSelector('#replayList[open]');
  await page.tap('#replayList .choices button');
  await page.waitForFunction(() => document.body.dataset.watching === 'true');
  await toMoment(page, 1);
  for (let i = 0; i < 3; ++i) await page.tap('#mnWatchBackButton');
  await sleep(300);
  await shoot(page, join(root, 'docs/screenshot-phone-watching.png'));
  await page.tap('#mnWatchPlayButton');
  await sleep(1500);
  await shoot(page, join(root, 'docs/screenshot-phone-practice.png'));
  await page.close();

  const work = mkdtempSync(join(tmpdir(), 'vostral-screenshot-'));
  try {
    const file = join(work, 'game.vsrp');
    const sim = join(nativeBuild, 'tools/sim/vostral-sim');
    const recorded = spawnSync(sim, ['--record', file, join(root, 'tests/scenarios/replay-normal-game.sim')]);
    if (recorded.status !== 0) throw new Error(`vostral-sim --record failed: ${recorded.stderr}`);
    const link = `${server.url}#replay=${readFileSync(file).toString('base64url')}`;
    const side = { width: 844, height: 390, touch: true, scale: 3 };
    const { page: linked } = await openGame(chromium.browser, link, /** @type {any} */ (side));
    await linked.waitForFunction(() => document.body.dataset.watching === 'true');
    await toMoment(linked, 0.5);
    for (let i = 0; i < 3; ++i) await linked.tap('#mnWatchBackButton');
    await sleep(300);
    await shoot(linked, join(root, 'docs/screenshot-phone-watching-landscape.png'));
    await linked.close();
  } finally {
    rmSync(work, { recursive: true, force: true });
  }
}

/** The watch moved by its slider to a part of the game (1 its end). */
async function toMoment(/** @type {import('puppeteer-core').Page} */ page, /** @type {number} */ part) {
  await page.evaluate((fraction) => {
    const slider = /** @type {HTMLInputElement} */ (document.getElementById('watchPosition'));
    slider.value = String(Number(slider.max) * fraction);
    slider.dispatchEvent(new Event('input'));
  }, part);
}

async function shoot(/** @type {import('puppeteer-core').Page} */ page, /** @type {string} */ out) {
  await page.screenshot({ path: out });
  console.log(`wrote ${out}`);
}
