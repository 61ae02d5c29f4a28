// node tests/web/screenshot.mjs [OUT]   (after scripts/web build)
// Plays a few pairs of the browser edition in headless Chromium and takes the README's pictures
// of it: the desktop browser's (docs/web-screenshot.png, or OUT if given) and, unless OUT is
// given, a phone's held upright and on its side (docs/page-phone-portrait.png,
// docs/page-phone-landscape.png).
import { join } from 'node:path';
import { launch, openGame, root, serve, sleep, webBuild } from './support.mjs';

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
} finally {
  await chromium.close();
  server.stop();
}
