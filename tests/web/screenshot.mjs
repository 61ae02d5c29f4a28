// node tests/web/screenshot.mjs [OUT]   (after scripts/web build)
// Plays a few pairs of the browser edition in headless Chromium and takes the README's pictures
// of it: the desktop browser's (docs/web-screenshot.png, or OUT if given) and, unless OUT is
// given, a phone's held upright and on its side (docs/page-phone-portrait.png,
// docs/page-phone-landscape.png), and the phone watching a replay that a link carries, stepped
// back three pairs from its middle (docs/screenshot-phone-watching.png and
// docs/screenshot-phone-watching-landscape.png; the replay is vostral-sim's recording of
// tests/scenarios/replay-normal-game.sim).
import { spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { launch, nativeBuild, openGame, root, serve, sleep, webBuild } from './support.mjs';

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

/** The phone watching a replay from a link, upright and on its side. */
async function watchingPictures() {
  const work = mkdtempSync(join(tmpdir(), 'vostral-screenshot-'));
  try {
    const file = join(work, 'game.vsrp');
    const sim = join(nativeBuild, 'tools/sim/vostral-sim');
    const recorded = spawnSync(sim, ['--record', file, join(root, 'tests/scenarios/replay-normal-game.sim')]);
    if (recorded.status !== 0) throw new Error(`vostral-sim --record failed: ${recorded.stderr}`);
    const link = `${server.url}#replay=${readFileSync(file).toString('base64url')}`;
    const phones = [
      [join(root, 'docs/screenshot-phone-watching.png'), { width: 390, height: 844, touch: true, scale: 3 }],
      [join(root, 'docs/screenshot-phone-watching-landscape.png'), { width: 844, height: 390, touch: true, scale: 3 }],
    ];
    for (const [out, viewport] of phones) {
      const { page } = await openGame(chromium.browser, link, /** @type {any} */ (viewport));
      await page.waitForFunction(() => document.body.dataset.watching === 'true');
      // The middle of the game, then three pairs back (the last step pauses the watch).
      await page.evaluate(() => {
        const slider = /** @type {HTMLInputElement} */ (document.getElementById('watchPosition'));
        slider.value = String(Number(slider.max) / 2);
        slider.dispatchEvent(new Event('input'));
      });
      for (let i = 0; i < 3; ++i) await page.click('#mnWatchBackButton');
      await sleep(300);
      await page.screenshot({ path: /** @type {string} */ (out) });
      console.log(`wrote ${out}`);
      await page.close();
    }
  } finally {
    rmSync(work, { recursive: true, force: true });
  }
}
