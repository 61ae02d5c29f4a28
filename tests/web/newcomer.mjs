// node tests/web/newcomer.mjs [FOLDER]   (after scripts/web build; default docs/newcomer)
// The page's first ten minutes on a phone (360x740, touch, device scale 3), as a newcomer plays
// them by the touch buttons, in Japanese and in English: the first start, the lesson from the
// help menu step by step to its end, then a real game. A picture at each (phone-ja-*.png,
// phone-en-*.png), and one after each pair of the real game, to find its first chain in.
import { join } from 'node:path';
import { launch, openGame, root, serve, sleep, webBuild } from './support.mjs';

const folder = process.argv[2] ?? join(root, 'docs/newcomer');
const phone = { width: 360, height: 740, touch: true, scale: 3 };
const server = await serve(join(webBuild, 'site'));
const chromium = await launch();
try {
  for (const [language, languages] of [['ja', ['ja']], ['en', ['en-GB']]]) {
    const { page, errors } = await openGame(chromium.browser, server.url, /** @type {any} */ ({ ...phone, languages }));
    const shot = (/** @type {string} */ name) => page.screenshot({ path: join(folder, `phone-${language}-${name}.png`) });
    const step = () => page.evaluate(() => Number(document.body.dataset.lesson ?? 0));
    const [left, , start, turn, , drop] = await page.$$('#touch button');
    const dropAt = /** @type {import('puppeteer-core').BoundingBox} */ (await drop.boundingBox());
    const holdDrop = async (/** @type {number} */ ms) => {
      await page.touchscreen.touchStart(dropAt.x + dropAt.width / 2, dropAt.y + dropAt.height / 2);
      await sleep(ms);
      await page.touchscreen.touchEnd();
    };
    const falling = () => page.waitForFunction(() => document.body.dataset.state === '2', { timeout: 30000 });
    await sleep(500);
    await shot('1-first-start');
    await page.evaluate(() => /** @type {HTMLElement} */ (document.getElementById('mnLesson')).click());
    await page.waitForFunction(() => document.body.dataset.lesson === '1');
    for (let guard = 0; guard < 40 && (await step()) !== 7; ++guard) {
      const now = await step();
      await falling();
      await sleep(400);
      if (now === 2 && guard < 40) await shot('2-lesson-range');
      if (now === 1) { await left.tap(); await turn.tap(); }
      if (now === 2 || now === 3) { await turn.tap(); await sleep(150); await turn.tap(); }
      while ((await step()) === now) await holdDrop(600);
    }
    await sleep(800);
    await shot('3-lesson-end');
    await start.tap();
    await sleep(500);
    const buttons = await page.$$('#touch button');
    for (let pair = 0; pair < 14; ++pair) {
      await falling();
      const moves = [[buttons[0], buttons[0]], [buttons[1], buttons[3]], [], [buttons[1], buttons[1], buttons[1]], [buttons[0], buttons[3]]][pair % 5];
      for (const b of moves) { await b.tap(); await sleep(120); }
      await holdDrop(1500);
      await sleep(300);
      await page.screenshot({ path: join(folder, `phone-${language}-game-${String(pair).padStart(2, '0')}.png`) });
    }
    if (errors.length) console.log(`${language}: ${errors.join('\n')}`);
    await page.close();
  }
} finally {
  await chromium.close();
  server.stop();
}
