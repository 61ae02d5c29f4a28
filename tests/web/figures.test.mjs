// The figures of a game against its replay: the game-over box a game showed (its score, longest
// chain, pieces placed, captures by kind) is the box its replay's game shows when played back, in
// the desktop's engine (vostral-sim --replay-box) and in the page's (the test module), for games
// recorded by the desktop from scenarios and for a game played in the page with its own keys.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { describe, it } from 'node:test';
import { pageEngineLine } from '../soak/replays.mjs';
import {
  chooseMenu, openGame, pageReplay, root, simulator, sleep, unescapeSim, useBothEngines, waitDialog, waitNoDialog,
} from './support.mjs';

const { skip, session } = useBothEngines('vostral-figures-');

// Games that end in a game-over box: a normal game, a stage run, a day's game, later games of a
// session and a stopped one.
const Scenarios = ['replay-normal-game', 'replay-stage-game', 'replay-daily-game', 'replay-held-drop-next-game',
  'replay-daily-after-held-drop', 'replay-second-game', 'replay-stopped-game'];

/**
 * Runs vostral-sim and returns what it printed.
 * @param {string[]} args
 * @param {string} [input]
 */
function simulate(args, input) {
  const run = spawnSync(simulator, args, { encoding: 'utf8', input, stdio: ['pipe', 'pipe', 'pipe'] });
  if (run.status !== 0) throw new Error(`vostral-sim ${args.join(' ')} ended with ${run.status}: ${run.stderr}`);
  return run.stdout;
}

describe('the figures of a game', { skip }, () => {
  it('are those of its replay played back, for games the desktop recorded', async () => {
    const { page, errors } = await openGame(session.chromium.browser, `${session.server.url}?test`);
    for (const name of Scenarios) {
      const file = join(session.work, `${name}.vsrp`);
      const script = join(session.work, `${name}.sim`);
      writeFileSync(script, `figures\n${readFileSync(join(root, 'tests/scenarios', `${name}.sim`), 'utf8')}`);
      const played = simulate(['--record-games', file, script]).trimEnd().split('\n');
      const shown = played.filter((line) => line.startsWith('message ゲームオーバー | ')).pop();
      assert.ok(shown, `${name} ends in a game-over box`);
      assert.match(shown, /\\n\\n最長連鎖：\d+\\n置いた駒：\d+ 個/, `${name}: the box has the run's figures`);
      const expected = `${played[played.length - 1]}\n${shown}`;
      assert.equal(simulate(['--replay-box', file]).trimEnd(), expected, `${name}: vostral-sim plays it back`);
      assert.equal(await pageEngineLine(page, readFileSync(file), true), expected, `${name}: the page's engine agrees`);
    }
    assert.deepEqual(errors, []);
    await page.close();
  });

  it('are those of its replay played back, for a game played in the page', async (t) => {
    const { page, errors } = await openGame(session.chromium.browser, `${session.server.url}?test`);
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => Number(document.body.dataset.state) === 2, { timeout: 5000 });
    // Pairs dropped to the left, in the middle and to the right, turned now and then, until
    // several have landed; then the game is given up.
    const keys = ['ArrowLeft', 'ArrowLeft', 'KeyZ', 'ArrowRight', 'ArrowRight', 'ArrowRight', 'KeyX', 'ArrowUp'];
    for (let i = 0; i < 6; ++i) {
      await page.keyboard.press(keys[i % keys.length]);
      await page.keyboard.down('ArrowDown');
      await page.waitForFunction(() => Number(document.body.dataset.state) !== 2, { timeout: 10000 });
      await page.keyboard.up('ArrowDown');
      await page.waitForFunction(() => Number(document.body.dataset.state) === 2 || Number(document.body.dataset.state) === 0,
        { timeout: 20000 });
      if (await page.evaluate(() => Number(document.body.dataset.state) === 0)) break;
    }
    await sleep(100);
    await chooseMenu(page, 'KeyG', 'KeyC');
    const over = await waitDialog(page, 'messageBox');
    assert.equal(over.title, 'ゲームオーバー');
    assert.match(over.text, /\n\n最長連鎖：\d+\n置いた駒：[1-9]\d* 個/);
    await page.keyboard.press('Enter');
    await waitDialog(page, 'messageBox'); // the table
    await page.keyboard.press('Enter');
    await waitNoDialog(page);
    const bytes = await pageReplay(page);
    assert.ok(bytes.length > 20, 'the page wrote a replay');
    const file = join(session.work, 'page-game.vsrp');
    writeFileSync(file, bytes);
    const desktop = simulate(['--replay-box', file]).trimEnd();
    const [, box] = desktop.split('\n');
    assert.equal(unescapeSim(box ?? ''), `message ${over.title} | ${over.text}`, 'vostral-sim shows the box the page showed');
    assert.equal(await pageEngineLine(page, bytes, true), desktop, 'the page\'s engine agrees');
    t.diagnostic(box);
    assert.deepEqual(errors, []);
    await page.close();
  });
});
