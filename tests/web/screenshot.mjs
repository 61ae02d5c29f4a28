// node tests/web/screenshot.mjs [OUT]   (after scripts/web build)
// Plays a few pairs of the browser edition in headless Chromium and takes the README's
// picture of it (docs/web-screenshot.png unless OUT is given).
import { join } from 'node:path';
import { launch, openGame, root, serve, sleep, webBuild } from './support.mjs';

const out = process.argv[2] ?? join(root, 'docs/web-screenshot.png');
const server = await serve(join(webBuild, 'site'));
const chromium = await launch();
try {
  const { page } = await openGame(chromium.browser, server.url, { width: 640, height: 480 });
  await page.keyboard.press('Enter');
  const moves = ['ArrowLeft', 'ArrowLeft', 'KeyZ', 'ArrowRight', 'ArrowRight', 'ArrowRight', 'KeyX',
    'ArrowLeft', 'ArrowRight', 'ArrowRight', 'ArrowLeft', 'ArrowLeft', 'ArrowLeft'];
  for (const key of moves) {
    await page.keyboard.press(key);
    await page.keyboard.down('ArrowDown');
    await sleep(1800);
    await page.keyboard.up('ArrowDown');
  }
  await sleep(1000);
  await page.screenshot({ path: out });
  console.log(`wrote ${out}`);
} finally {
  await chromium.close();
  server.stop();
}
