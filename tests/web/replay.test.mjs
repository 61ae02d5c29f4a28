// The proof that a replay can never drift: the same replay played again by the desktop's
// engine (vostral-sim --replay) and by the page's WebAssembly engine (the test module) ends in
// the same score, time, stage and hash of the final state, a versus match both boards' alike;
// and a game played through the page with its own keys plays again on the desktop to the score
// the page showed.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { describe, it } from 'node:test';
import { pageEngineLine as replayInPage } from '../soak/replays.mjs';
import {
  chooseMenu, openGame, pageReplay, root, simulator, sleep, useBothEngines, waitDialog, waitNoDialog,
} from './support.mjs';

// The project's test command runs this file too: without the browser edition's build (made by
// scripts/web build) or the desktop's simulator there is nothing to compare, and it says so.
const sim = simulator;
const { skip, session } = useBothEngines('vostral-replay-');

/**
 * Runs vostral-sim's --record or --replay (which read no input) and returns its last line.
 * @param {string[]} args
 */
function simulate(args) {
  const run = spawnSync(sim, args, { encoding: 'utf8', stdio: ['ignore', 'pipe', 'pipe'] });
  if (run.status !== 0) throw new Error(`vostral-sim ${args.join(' ')} ended with ${run.status}: ${run.stderr}`);
  return run.stdout.trimEnd().split('\n').pop() ?? '';
}

// Games recorded by the desktop's engine from scenarios: a normal game, a stage run, a day's
// game, the day's game scenario (three days' games, then a stage game) and an hour of random
// play (ten games, the last cut off mid-play).
const Scenarios = ['replay-normal-game', 'replay-stage-game', 'replay-daily-game', 'daily-game', 'autoplay'];
// Later games of a session, recorded from their start to their end as the window and the page
// record theirs (--record-games): after a game that ended with the fast drop held, a second
// game, a stopped one.
const SessionScenarios = [
  'replay-held-drop-next-game', 'replay-daily-after-held-drop', 'replay-second-game', 'replay-stopped-game',
];
// Replays of version 1 of the format, written by the game before: those that played back, and
// two that had left their games.
const VersionOne = ['replay-normal-game', 'replay-stage-game', 'replay-daily-game', 'stopped-game',
  'drifted-daily-game', 'drifted-random-keys'];

/**
 * What vostral-sim --replay says of a file: its line, or "error: " and why it refused the file,
 * as the page's engine says it.
 * @param {string} file
 */
function replayedOnDesktop(file) {
  const run = spawnSync(sim, ['--replay', file], { encoding: 'utf8', stdio: ['ignore', 'pipe', 'pipe'] });
  if (run.status === 0) return run.stdout.trimEnd().split('\n').pop() ?? '';
  return `error: ${run.stderr.trimEnd().replace(`vostral-sim: ${file}: `, '')}`;
}

describe('a recorded game', { skip }, () => {
  it('ends the same, to the hash, in the desktop\'s engine and in the page\'s', async () => {
    const { page, errors } = await openGame(session.chromium.browser, `${session.server.url}?test`);
    for (const name of Scenarios) {
      const file = join(session.work, `${name}.vsrp`);
      const recorded = simulate(['--record', file, join(root, 'tests/scenarios', `${name}.sim`)]);
      assert.match(recorded, /^replay score \d+ .* hash [0-9a-f]{16}$/, name);
      const desktop = simulate(['--replay', file]);
      assert.equal(desktop, recorded, `${name}: vostral-sim plays its own recording back`);
      assert.equal(await replayInPage(page, readFileSync(file)), desktop, `${name}: the page's engine agrees`);
    }
    for (const name of SessionScenarios) {
      const file = join(session.work, `${name}.vsrp`);
      const recorded = simulate(['--record-games', file, join(root, 'tests/scenarios', `${name}.sim`)]);
      assert.equal(simulate(['--replay', file]), recorded, `${name}: the session's last game plays back`);
      assert.equal(await replayInPage(page, readFileSync(file)), recorded, `${name}: the page's engine agrees`);
    }
    assert.deepEqual(errors, []);
    await page.close();
  });

  it('of the format\'s version 1 plays back, or is told as an older version\'s, in both engines alike', async () => {
    const { page } = await openGame(session.chromium.browser, `${session.server.url}?test`);
    for (const name of VersionOne) {
      const file = join(root, 'tests/scenarios/replays-v1', `${name}.vsrp`);
      const desktop = replayedOnDesktop(file);
      assert.match(desktop, /^(replay score|error: the replay was recorded by an older version)/, name);
      assert.equal(await replayInPage(page, readFileSync(file)), desktop, `${name}: the page's engine agrees`);
    }
    await page.close();
  });

  it('is refused by the page\'s engine as by the desktop\'s when damaged', async () => {
    const { page } = await openGame(session.chromium.browser, `${session.server.url}?test`);
    const file = join(session.work, 'damaged.vsrp');
    simulate(['--record', file, join(root, 'tests/scenarios/replay-daily-game.sim')]);
    const bytes = readFileSync(file);
    bytes[bytes.length - 10] ^= 0xff;
    writeFileSync(file, bytes);
    const refused = spawnSync(sim, ['--replay', file], { encoding: 'utf8', stdio: ['ignore', 'pipe', 'pipe'] });
    assert.equal(refused.status, 1);
    assert.match(refused.stderr, /checksum/);
    assert.match(await replayInPage(page, bytes), /^error: .*checksum/);
    assert.match(await replayInPage(page, bytes.subarray(0, 3)), /^error: /);
    await page.close();
  });
});

describe('a recorded versus match', { skip }, () => {
  /**
   * Runs vostral-sim and returns all it printed.
   * @param {string[]} args
   */
  function simulateAll(args) {
    const run = spawnSync(sim, args, { encoding: 'utf8', stdio: ['ignore', 'pipe', 'pipe'] });
    if (run.status !== 0) throw new Error(`vostral-sim ${args.join(' ')} ended with ${run.status}: ${run.stderr}`);
    return run.stdout.trimEnd();
  }

  it('ends the same, both boards to the hash, in the desktop\'s engine and in the page\'s', async () => {
    const { page, errors } = await openGame(session.chromium.browser, `${session.server.url}?test`);
    // Computer matches between levels far apart and alike, each both players' records in one file.
    for (const [first, second, seed] of [['5', '1', '3'], ['3', '3', '8'], ['4', '2', '21']]) {
      const name = `match-${first}-${second}-${seed}`;
      const file = join(session.work, `${name}.vsrp`);
      const recorded = simulateAll(['--match', first, second, '--seed', seed, '--record', file]);
      assert.match(recorded, /^match (first-won|second-won|draw)\nplayer 0 replay score .* hash [0-9a-f]{16}\nplayer 1 /, name);
      assert.equal(simulateAll(['--replay', file]), recorded, `${name}: vostral-sim plays its own recording back`);
      assert.equal((await replayInPage(page, readFileSync(file))).trimEnd(), recorded, `${name}: the page's engine agrees`);
    }
    // A damaged match is refused by both alike.
    const file = join(session.work, 'match-5-1-3.vsrp');
    const bytes = readFileSync(file);
    bytes[bytes.length - 10] ^= 0xff;
    assert.match(await replayInPage(page, bytes), /^error: .*checksum/);
    assert.deepEqual(errors, []);
    await page.close();
  });
});

describe('a day\'s game played in the page', { skip }, () => {
  it('is recorded there and plays again in vostral-sim to the score the page showed', async (t) => {
    // A day whose pairs this play brings to an end within the time allowed (another day's may
    // keep capturing for minutes): the page's clock starts on it.
    const { page, errors } = await openGame(session.chromium.browser, `${session.server.url}?test`,
      { now: Date.UTC(2026, 11, 16, 12) });
    // Game > 今日のゲーム through the menu's access keys.
    await chooseMenu(page, 'KeyG', 'KeyD');
    await page.waitForFunction(() => Number(document.body.dataset.state) !== 0, { timeout: 5000 });
    // Pairs moved and turned, and dropped fast, until the game is over: the board keeps where
    // the game ended, as the replay must.
    const keys = ['ArrowLeft', 'ArrowUp', 'ArrowRight', 'ArrowRight', 'KeyX', 'ArrowLeft', 'KeyZ'];
    for (let round = 0; round < 3; ++round) {
      for (const key of keys) {
        await page.keyboard.press(key);
        await sleep(60);
      }
      await page.keyboard.down('ArrowDown');
      await sleep(1200);
      await page.keyboard.up('ArrowDown');
    }
    await page.keyboard.down('ArrowDown');
    const over = await waitDialog(page, 'messageBox', 90000);
    await page.keyboard.up('ArrowDown');
    assert.equal(over.title, 'ゲームオーバー');
    const shown = Number(/^(\d+) 点でした\n/.exec(over.text)?.[1]);
    await page.keyboard.press('Enter');
    const table = await waitDialog(page, 'messageBox');
    assert.equal(table.title, '今日のゲーム（最近の7日）');
    // The row the game made is marked.
    assert.match(table.text, new RegExp(`^\\d\\d/\\d\\d/\\d\\d\\t${shown}点\\t\\d+秒  ←\\n$`));
    await page.keyboard.press('Enter');
    await waitNoDialog(page);
    assert.equal(Number(await page.$eval('#edPoint', (e) => e.textContent)), shown);
    // View > High scores > 今日のゲーム shows the same table again, no row marked.
    await chooseMenu(page, 'KeyV', 'KeyH', 'KeyD');
    assert.deepEqual(await waitDialog(page, 'messageBox'), { ...table, text: table.text.replace('  ←', '') });
    await page.keyboard.press('Enter');
    await waitNoDialog(page);

    const bytes = await pageReplay(page);
    assert.ok(bytes.length > 20, 'the page wrote a replay');
    const file = join(session.work, 'page-daily.vsrp');
    writeFileSync(file, bytes);
    const desktop = simulate(['--replay', file]);
    assert.match(desktop, new RegExp(`^replay score ${shown} total ${shown} time [1-9]\\d* stage 0 start 0 hash [0-9a-f]{16}$`));
    assert.equal(await replayInPage(page, bytes), desktop);
    t.diagnostic(`the page's game, ${bytes.length} bytes: ${desktop}`);
    assert.deepEqual(errors, []);
    await page.close();
  });
});
