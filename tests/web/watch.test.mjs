// The page keeps every game's replay and plays replays: a game played with the page's keys is
// kept in the browser's storage (the latest games' and its table row's), survives a reload, and
// watched from the list comes to the hash vostral-sim --replay gives; a link or a dropped file
// opens watching; stepping back and forward returns to the same position; playing on from there
// is practice that keeps nothing; and damaged replays are refused with the reader's reason.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { existsSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { describe, it } from 'node:test';
import {
  chooseMenu, inFirefox, nativeBuild, openGame, restartWithEmptyTables, root, sleep, useTestSite, waitDialog, waitNoDialog,
  webBuild,
} from './support.mjs';

const sim = join(nativeBuild, 'tools/sim/vostral-sim');
const missing = [join(webBuild, 'test-site/vostral-test.wasm'), sim].filter((file) => !existsSync(file));
const skip = missing.length > 0 && `not built: ${missing.join(', ')}`;
const session = skip
  ? /** @type {ReturnType<typeof useTestSite>} */ (/** @type {unknown} */ (undefined))
  : useTestSite('vostral-watch-');

const ReplayPrefix = 'Vostral.replay.';

/** vostral-sim with arguments only; its last line. @param {string[]} args */
function simulate(args) {
  const run = spawnSync(sim, args, { encoding: 'utf8', stdio: ['ignore', 'pipe', 'pipe'] });
  if (run.status !== 0) throw new Error(`vostral-sim ${args.join(' ')} ended with ${run.status}: ${run.stderr}`);
  return run.stdout.trimEnd().split('\n').pop() ?? '';
}

/** A game the desktop's engine recorded from a scenario, and the line --replay prints for it. */
function recordedGame(/** @type {string} */ name) {
  const file = join(session.work, `${name}.vsrp`);
  const line = simulate(['--record', file, join(root, 'tests/scenarios', `${name}.sim`)]);
  return { bytes: readFileSync(file), line, hash: /hash ([0-9a-f]{16})$/.exec(line)?.[1] };
}

/** A versus match between two computer players, as vostral-sim records one. */
function recordedMatch() {
  const file = join(session.work, 'match.vsrp');
  simulate(['--match', '1', '1', '--seed', '5', '--record', file]);
  return readFileSync(file);
}

/** @param {Buffer | Uint8Array} bytes */
const base64Url = (bytes) => Buffer.from(bytes).toString('base64url');

/**
 * The replay with a name given to its table row, as the game writes one once the row is named:
 * a name event (0x04) right before the end token, the events' length and the checksum (FNV-1a)
 * made again. @param {Buffer} bytes @param {string} name
 */
function withRowName(bytes, name) {
  const varint = (/** @type {number} */ at) => {
    let value = 0;
    for (let shift = 0; ; shift += 7) {
      const byte = bytes[at++];
      value += (byte & 0x7f) * 2 ** shift;
      if (!(byte & 0x80)) return { value, at };
    }
  };
  const encode = (/** @type {number} */ n) => {
    const out = [];
    do {
      out.push((n & 0x7f) | (n >= 0x80 ? 0x80 : 0));
      n >>>= 7;
    } while (n);
    return Buffer.from(out);
  };
  let at = 5; // the magic and the version
  for (let i = 0; i < 5; ++i) at = varint(at).at; // start stage, score, total, time, stage
  const events = varint(at);
  const text = Buffer.from(name);
  const named = Buffer.concat([bytes.subarray(events.at, events.at + events.value - 1),
    Buffer.from([0x04]), encode(text.length), text, Buffer.from([0x00])]);
  const body = Buffer.concat([bytes.subarray(0, at), encode(named.length), named]);
  let hash = 0x811c9dc5;
  for (const byte of body) hash = Math.imul(hash ^ byte, 0x01000193) >>> 0;
  const sum = Buffer.alloc(4);
  sum.writeUInt32LE(hash);
  return Buffer.concat([body, sum]);
}

/** The kept replays in the browser's storage: file name → bytes. @param {import('puppeteer-core').Page} page */
async function keptReplays(page) {
  const stored = await page.evaluate((prefix) => Object.fromEntries(Object.keys(localStorage)
    .filter((key) => key.startsWith(prefix)).map((key) => [key.slice(prefix.length), localStorage.getItem(key)])),
  ReplayPrefix);
  return new Map(Object.entries(stored).map(([name, text]) => [name, Buffer.from(text ?? '', 'base64')]));
}

/** What the page's module says of the watch. @param {import('puppeteer-core').Page} page */
function watchState(page) {
  return page.evaluate(() => {
    const { module } = /** @type {any} */ (window).vostral;
    return {
      watching: module._vostral_watching() === 1,
      hash: module.UTF8ToString(module._vostral_watch_hash()),
      now: module._vostral_watch_now(),
      line: /** @type {HTMLElement} */ (document.getElementById('lbWatch')).textContent ?? '',
      score: /** @type {HTMLElement} */ (document.getElementById('edPoint')).textContent ?? '',
    };
  });
}

/** Presses a key that the watch binds and waits for the page to have handled it. */
async function watchKey(/** @type {import('puppeteer-core').Page} */ page, /** @type {import('puppeteer-core').KeyInput} */ key) {
  await page.keyboard.press(key);
  await sleep(30);
}

/** Drops a file on the page as a file manager does. @param {import('puppeteer-core').Page} page */
function dropFile(page, /** @type {string} */ name, /** @type {Buffer} */ bytes) {
  return page.evaluate((fileName, list) => {
    const transfer = new DataTransfer();
    transfer.items.add(new File([new Uint8Array(list)], fileName, { type: 'application/octet-stream' }));
    const target = /** @type {HTMLElement} */ (document.getElementById('board'));
    target.dispatchEvent(new DragEvent('dragover', { dataTransfer: transfer, bubbles: true, cancelable: true }));
    target.dispatchEvent(new DragEvent('drop', { dataTransfer: transfer, bubbles: true, cancelable: true }));
  }, name, [...bytes]);
}

describe('a game played in the page', { skip: skip || (inFirefox && 'the long game runs in Chromium') }, () => {
  it('is kept, survives a reload, and watched from the list ends at the simulator\'s hash', async (t) => {
    // A set moment: the game's pairs, drawn from the clock, are the same on every run.
    const { page, errors } = await openGame(session.chromium.browser, `${session.server.url}?test`,
      { now: Date.UTC(2026, 11, 16, 12) });
    await restartWithEmptyTables(page);
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => Number(document.body.dataset.state) !== 0, { timeout: 5000 });
    // Pairs moved, turned and dropped fast for a while, then the game stopped (Game > 中止):
    // over, it is ranked as any game.
    const keys = ['ArrowLeft', 'ArrowUp', 'ArrowRight', 'ArrowRight', 'KeyX', 'ArrowLeft', 'KeyZ'];
    for (let round = 0; round < 4; ++round) {
      for (const key of keys) {
        await page.keyboard.press(/** @type {import('puppeteer-core').KeyInput} */ (key));
        await sleep(60);
      }
      await page.keyboard.down('ArrowDown');
      await sleep(1500);
      await page.keyboard.up('ArrowDown');
    }
    await chooseMenu(page, 'KeyG', 'KeyC');
    const over = await waitDialog(page, 'messageBox');
    assert.equal(over.title, 'ゲームオーバー');
    const shown = Number(/^(\d+) 点でした\n/.exec(over.text)?.[1]);
    await page.keyboard.press('Enter');
    await waitDialog(page, 'inputBox');
    // Over, before the name: the game is kept among the last games.
    const beforeName = await keptReplays(page);
    assert.deepEqual([...beforeName.keys()].map((name) => name.replace(/\d{16}/, 'N')), ['last-N.vsrp']);
    await page.keyboard.type('見る人');
    await page.keyboard.press('Enter');
    await waitDialog(page, 'messageBox');
    await page.keyboard.press('Enter');
    await waitNoDialog(page);
    // The name entered: the row keeps the same game's replay, with the name given to the row.
    const kept = await keptReplays(page);
    const rows = [...kept.keys()].filter((name) => name.startsWith(`row-0-${shown}-`));
    assert.equal(rows.length, 1, [...kept.keys()].join(' '));
    const replay = /** @type {Buffer} */ (kept.get(rows[0]));
    assert.ok(replay.includes(Buffer.from('見る人')), 'the row\'s replay says whose game it is');
    const file = join(session.work, 'page-game.vsrp');
    writeFileSync(file, replay);
    const desktop = simulate(['--replay', file]);
    const lastFile = join(session.work, 'page-last-game.vsrp');
    writeFileSync(lastFile, /** @type {Buffer} */ ([...beforeName.values()][0]));
    assert.equal(simulate(['--replay', lastFile]), desktop);
    // Stopped, the board is cleared: the table's score is the game's total.
    assert.match(desktop, new RegExp(`^replay score \\d+ total ${shown} time \\d+ stage 0 start 0 hash [0-9a-f]{16}$`));
    t.diagnostic(`the page's game, ${replay.length} bytes: ${desktop}`);

    // After a reload, from the list (Game > 保存したリプレイ): the row first, then the game.
    await page.reload({ waitUntil: 'load' });
    await page.waitForFunction(() => document.body.dataset.ready === 'true');
    assert.deepEqual(await keptReplays(page), kept);
    await chooseMenu(page, 'KeyG', 'KeyK');
    await page.waitForSelector('#replayList[open]');
    const choices = await page.$$eval('#replayList .choices button', (list) => list.map((b) => b.textContent));
    assert.deepEqual(choices, [`通常モード 第1位 ${shown}点 見る人`, '最近のゲーム 1']);
    await page.click('#replayList .choices button');
    await waitNoDialog(page);
    let state = await watchState(page);
    assert.ok(state.watching);
    assert.match(state.line, /^リプレイ ×1\n見る人\n2026\/12\/16 \d\d:\d\d$/);
    await watchKey(page, 'End');
    state = await watchState(page);
    assert.equal(state.hash, /hash ([0-9a-f]{16})$/.exec(desktop)?.[1]);
    await watchKey(page, 'KeyQ');

    // Ten better games loaded from a records file push the row out: its replay goes, the last
    // game's stays.
    const better = join(session.work, 'better.reg');
    const games = Array.from({ length: 10 }, (_, i) =>
      ['start', 'tick', `point ${shown + 1000 + i}`, `answer 上手${i}`, 'cancel', 'tick']).flat();
    const saved = spawnSync(sim, [], { input: [...games, `save ${better}`, ''].join('\n'), encoding: 'utf8' });
    assert.equal(saved.status, 0, saved.stderr);
    const [chooser] = await Promise.all([page.waitForFileChooser(), page.click('#load')]);
    await chooser.accept([better]);
    await page.waitForFunction(() => document.getElementById('status')?.textContent?.endsWith('を読み込みました。'));
    const after = await keptReplays(page);
    assert.deepEqual([...after.keys()], [...kept.keys()].filter((name) => !name.startsWith('row-')));
    assert.deepEqual(errors, []);
    await page.close();
  });
});

describe('a replay watched in the page', { skip }, () => {
  it('opens from a link, steps back three pairs and forward again to the same position, and plays on as practice', async () => {
    const game = recordedGame('replay-normal-game');
    const { page, errors } = await openGame(session.chromium.browser,
      `${session.server.url}?test#replay=${base64Url(game.bytes)}`);
    const records = await page.evaluate(() => localStorage.getItem('Vostral.reg'));
    const keptBefore = await keptReplays(page);
    let state = await watchState(page);
    assert.ok(state.watching, 'the link opened watching');
    assert.match(state.line, /^リプレイ ×1\n名前なし\n2023\/11\/14 \d\d:\d\d$/);
    assert.ok(await page.$eval('#watchbar', (bar) => !bar.hidden));
    // The end is the simulator's.
    await watchKey(page, 'End');
    assert.equal((await watchState(page)).hash, game.hash);
    // From the start, five pairs on; three back and three forward again.
    await watchKey(page, 'Home');
    for (let i = 0; i < 5; ++i) await watchKey(page, 'ArrowRight');
    const fifth = await watchState(page);
    assert.match(fifth.line, /^リプレイ 停止中\n/);
    for (let i = 0; i < 3; ++i) await watchKey(page, 'ArrowLeft');
    const second = await watchState(page);
    assert.notEqual(second.hash, fifth.hash);
    assert.ok(second.now < fifth.now);
    for (let i = 0; i < 3; ++i) await watchKey(page, 'ArrowRight');
    assert.deepEqual(await watchState(page), fifth);

    // Play from here (P): the page's game takes the position as practice.
    await watchKey(page, 'KeyP');
    state = await watchState(page);
    assert.equal(state.watching, false);
    assert.equal(state.hash, fifth.hash);
    assert.equal(state.line, '練習');
    assert.ok(await page.$eval('#watchbar', (bar) => bar.hidden));
    await page.waitForFunction(() => Number(document.body.dataset.state) !== 0);
    // Dropped fast to its end: no name is asked, no table is shown, nothing is kept.
    await page.keyboard.down('ArrowDown');
    await page.waitForFunction(() => Number(document.body.dataset.state) === 0 || document.querySelector('dialog[open]'),
      { timeout: 120000 });
    await page.keyboard.up('ArrowDown');
    // Its boxes closed as they come until it has ended: never the name dialog.
    const deadline = Date.now() + 60000;
    while (await page.evaluate(() => Number(document.body.dataset.state)) !== 0) {
      const open = await page.evaluate(() => document.querySelector('dialog[open]')?.id ?? '');
      assert.notEqual(open, 'inputBox', 'no name is asked in practice');
      if (open) await page.keyboard.press('Enter');
      assert.ok(Date.now() < deadline, 'the practice game ended');
      await sleep(100);
    }
    assert.equal(await page.evaluate(() => localStorage.getItem('Vostral.reg')), records);
    assert.deepEqual(await keptReplays(page), keptBefore);
    assert.deepEqual(errors, []);
    await page.close();
  });

  it('played on and stopped, leaves the day\'s game the player\'s own: no practice, no take-over, its own result and replay', async () => {
    const game = recordedGame('replay-normal-game');
    const link = `replay=${base64Url(game.bytes)}`;
    const { page, errors } = await openGame(session.chromium.browser, `${session.server.url}?test`);
    // The browser's storage as the other tests left it, given back at the end.
    const stored = await page.evaluate(() => JSON.stringify(Object.entries(localStorage)));
    await restartWithEmptyTables(page);
    await page.evaluate((hash) => { location.hash = hash; }, link);
    await page.waitForFunction(() => document.body.dataset.watching === 'true');
    for (let i = 0; i < 8; ++i) await watchKey(page, 'ArrowRight');
    const practiceMs = (await watchState(page)).now;
    assert.ok(practiceMs >= 2000, `${practiceMs} ms of play on show`);
    await watchKey(page, 'KeyP');
    assert.equal((await watchState(page)).line, '練習');
    // Stopped (Game > 中止): over, and into no table.
    const closeBoxes = async () => {
      while (await page.evaluate(() => Number(document.body.dataset.state)) !== 0) {
        if (await page.evaluate(() => document.querySelector('dialog[open]') !== null)) await page.keyboard.press('Enter');
        await sleep(100);
      }
      await waitNoDialog(page);
    };
    await chooseMenu(page, 'KeyG', 'KeyC');
    await closeBoxes();
    // Game > 今日のゲーム: a real day's game.
    await chooseMenu(page, 'KeyG', 'KeyD');
    await page.waitForFunction(() => Number(document.body.dataset.state) !== 0, { timeout: 5000 });
    assert.equal((await watchState(page)).line, '');
    // A replay opened and played on from is refused while it is under way.
    await page.evaluate(() => { location.hash = ''; });
    await page.evaluate((hash) => { location.hash = hash; }, link);
    await page.waitForFunction(() => document.body.dataset.watching === 'true');
    await watchKey(page, 'KeyP');
    const refused = await waitDialog(page, 'messageBox');
    assert.match(refused.text, /進行中/);
    await page.keyboard.press('Enter');
    await waitNoDialog(page);
    await watchKey(page, 'KeyQ');
    assert.equal((await watchState(page)).watching, false);
    // Stopped: the day's table holds what the day's game scored, in its own seconds.
    await chooseMenu(page, 'KeyG', 'KeyC');
    assert.equal((await waitDialog(page, 'messageBox')).title, 'ゲームオーバー');
    await page.keyboard.press('Enter');
    const table = await waitDialog(page, 'messageBox');
    assert.equal(table.title, '今日のゲーム（最近の7日）');
    const seconds = Number(/\t0点\t(\d+)秒/.exec(table.text)?.[1]);
    assert.ok(seconds < practiceMs / 1000, table.text);
    await page.keyboard.press('Enter');
    await waitNoDialog(page);
    // Its replay is kept whole among the last games and plays back.
    const kept = await keptReplays(page);
    assert.deepEqual([...kept.keys()].map((name) => name.replace(/\d{16}/, 'N')), ['last-N.vsrp']);
    const file = join(session.work, 'page-daily-after-practice.vsrp');
    writeFileSync(file, /** @type {Buffer} */ ([...kept.values()][0]));
    assert.match(simulate(['--replay', file]), /^replay score 0 total 0 time \d+ stage 0 start 0 hash /);
    assert.deepEqual(errors, []);
    await page.evaluate((entries) => {
      localStorage.clear();
      for (const [key, value] of JSON.parse(entries)) localStorage.setItem(key, value);
    }, stored);
    await page.close();
  });

  it('shows a name with a NUL and line breaks in it on one line, the date on its own', async () => {
    const game = recordedGame('replay-normal-game');
    const named = withRowName(game.bytes, 'A\0B\nC\r\u2028D');
    const { page, errors } = await openGame(session.chromium.browser,
      `${session.server.url}?test#replay=${base64Url(named)}`);
    const state = await watchState(page);
    assert.ok(state.watching, 'the link opened watching');
    assert.match(state.line, /^リプレイ ×1\nA B C  D\n2023\/11\/14 \d\d:\d\d$/);
    assert.deepEqual(errors, []);
    await page.close();
  });

  it('opens from a dropped file over a game under way, shares a link that opens it again, and says the game waits after', async () => {
    const game = recordedGame('replay-stage-game');
    const { page, errors } = await openGame(session.chromium.browser, `${session.server.url}?test`);
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => Number(document.body.dataset.state) !== 0, { timeout: 5000 });
    await dropFile(page, 'stage.vsrp', game.bytes);
    await page.waitForFunction(() => document.body.dataset.watching === 'true');
    await watchKey(page, 'End');
    assert.equal((await watchState(page)).hash, game.hash);
    await page.click('#mnWatchShareButton');
    await waitDialog(page, 'messageBox');
    await page.keyboard.press('Enter');
    await waitNoDialog(page);
    const link = await page.evaluate(() => /** @type {any} */ (window).vostral.watch.link);
    assert.equal(link, `${session.server.url}?test#replay=${base64Url(game.bytes)}`);
    // Stop (Q): the page's own game is on show again, paused for the replay until Esc takes
    // it up again, as the window says it.
    await watchKey(page, 'KeyQ');
    const back = await watchState(page);
    assert.equal(back.watching, false);
    assert.equal(back.line, '停止中');
    await watchKey(page, 'Escape');
    await page.waitForFunction(() => document.getElementById('lbWatch')?.textContent === '');
    assert.deepEqual(errors, []);
    await page.close();
  });
});

describe('a replay that comes while a box is open', { skip }, () => {
  for (const [how, bring] of /** @type {const} */ ([
    ['a link', (/** @type {import('puppeteer-core').Page} */ page, /** @type {Buffer} */ bytes) =>
      page.evaluate((hash) => { location.hash = hash; }, `replay=${base64Url(bytes)}`)],
    ['a dropped file', (/** @type {import('puppeteer-core').Page} */ page, /** @type {Buffer} */ bytes) =>
      dropFile(page, 'stage.vsrp', bytes)],
  ])) {
    it(`from ${how} is opened when the box closes`, async () => {
      const game = recordedGame('replay-stage-game');
      const { page, errors } = await openGame(session.chromium.browser, `${session.server.url}?test`);
      await chooseMenu(page, 'KeyV', 'KeyH', 'KeyN');
      await waitDialog(page, 'messageBox');
      await bring(page, game.bytes);
      await sleep(300);
      assert.equal((await watchState(page)).watching, false, 'not under the box');
      await page.keyboard.press('Enter');
      await page.waitForFunction(() => document.body.dataset.watching === 'true', { timeout: 5000 });
      await watchKey(page, 'End');
      assert.equal((await watchState(page)).hash, game.hash);
      assert.deepEqual(errors, []);
      await page.close();
    });
  }
});

describe('the address and the replay on show', { skip }, () => {
  it('agree after Back and Forward, after a replay from a file, and once watching stops', async () => {
    const first = recordedGame('replay-stage-game');
    const second = recordedGame('replay-normal-game');
    const { page, errors } = await openGame(session.chromium.browser, `${session.server.url}?test`);
    const link = (/** @type {Buffer} */ bytes) => `#replay=${base64Url(bytes)}`;
    const hash = () => page.evaluate(() => location.hash);
    const shownHash = async () => {
      await watchKey(page, 'End');
      return (await watchState(page)).hash;
    };
    await page.evaluate((to) => { location.hash = to; }, link(first.bytes));
    await page.waitForFunction(() => document.body.dataset.watching === 'true');
    await page.evaluate((to) => { location.hash = to; }, link(second.bytes));
    await page.waitForFunction((to) => location.hash === to, {}, link(second.bytes));
    assert.equal(await shownHash(), second.hash);
    // Back: the first link, and its replay on show.
    await page.goBack();
    assert.equal(await hash(), link(first.bytes));
    assert.equal(await shownHash(), first.hash);
    // Back again, to the page without a replay: the watch stops.
    await page.goBack();
    assert.equal(await hash(), '');
    await page.waitForFunction(() => document.body.dataset.watching === 'false');
    // Forward: the first link's replay again; a file dropped then: the address names no replay.
    await page.goForward();
    assert.equal(await shownHash(), first.hash);
    await dropFile(page, 'normal.vsrp', second.bytes);
    await page.waitForFunction(() => location.hash === '');
    assert.equal(await shownHash(), second.hash);
    // A link's replay stopped (Q): the address names none.
    await page.evaluate((to) => { location.hash = to; }, link(first.bytes));
    await page.waitForFunction((to) => location.hash === to, {}, link(first.bytes));
    assert.equal(await shownHash(), first.hash);
    await watchKey(page, 'KeyQ');
    assert.equal((await watchState(page)).watching, false);
    assert.equal(await hash(), '');
    assert.deepEqual(errors, []);
    await page.close();
  });
});

describe('a damaged replay', { skip }, () => {
  const good = () => recordedGame('replay-daily-game').bytes;
  const cases = [
    { name: 'cut short', fragment: () => base64Url(good().subarray(0, 40)), reason: /: .+/ },
    { name: 'wrong magic', fragment: () => base64Url(Buffer.concat([Buffer.from('XXXX'), good().subarray(4)])), reason: /リプレイのファイルではありません（始まりの印が違います）$/ },
    { name: 'random bytes', fragment: () => base64Url(Buffer.from(Array.from({ length: 3000 }, (_, i) => (i * 7919 + 13) % 251))), reason: /: .+/ },
    { name: 'not base64', fragment: () => 'AAAA@@@!', reason: /base64url でない文字があります$/ },
    { name: 'a huge fragment', fragment: () => 'A'.repeat(512 * 1024), reason: /ファイルが大きすぎてリプレイではありません（\d+ バイト）$/ },
    { name: 'a versus match', fragment: () => base64Url(recordedMatch()), reason: /対戦のリプレイです。一人のゲームのリプレイとしては再生できません$/ },
  ];
  it('is refused with the reader\'s reason, from a link or a dropped file, and the records stay', async () => {
    const { page, errors } = await openGame(session.chromium.browser, `${session.server.url}?test`);
    const records = await page.evaluate(() => localStorage.getItem('Vostral.reg'));
    for (const { name, fragment, reason } of cases) {
      await page.evaluate((hash) => { location.hash = hash; }, `replay=${fragment()}`);
      const box = await waitDialog(page, 'messageBox');
      assert.equal(box.title, 'リプレイを再生できません', name);
      assert.match(box.text, /^#replay=: /, name);
      assert.match(box.text, reason, name);
      await page.keyboard.press('Enter');
      await waitNoDialog(page);
      assert.equal((await watchState(page)).watching, false, name);
    }
    const damaged = good();
    damaged[damaged.length - 10] ^= 0xff;
    await dropFile(page, 'damaged.vsrp', damaged);
    const box = await waitDialog(page, 'messageBox');
    assert.match(box.text, /^damaged\.vsrp: リプレイが壊れています（チェックサム）$/);
    await page.keyboard.press('Enter');
    await waitNoDialog(page);
    assert.equal(await page.evaluate(() => localStorage.getItem('Vostral.reg')), records);
    assert.equal(await page.evaluate(() => document.body.dataset.aborted), undefined);
    assert.deepEqual(errors, []);
    await page.close();
  });
});

describe('the watching bar on a phone', { skip }, () => {
  for (const [what, viewport] of /** @type {const} */ ([['upright', { width: 390, height: 844 }], ['on its side', { width: 844, height: 390 }]])) {
    it(`${what}: every button and the slider at least 44 × 44, on the screen, clear of the board and of each other`, async () => {
      const game = recordedGame('replay-normal-game');
      const { page, errors } = await openGame(session.chromium.browser,
        `${session.server.url}?test#replay=${base64Url(game.bytes)}`, { ...viewport, touch: true, scale: 3 });
      await page.waitForFunction(() => document.body.dataset.watching === 'true');
      const { board, controls, pads } = await page.evaluate(() => {
        const box = (/** @type {Element} */ e) => {
          const r = e.getBoundingClientRect();
          return { name: e.id || e.textContent || '', left: r.left, top: r.top, right: r.right, bottom: r.bottom };
        };
        return {
          board: box(/** @type {Element} */ (document.getElementById('board'))),
          controls: [...document.querySelectorAll('#watchbar > *')].map(box),
          pads: [...document.querySelectorAll('#touch button')].map(box).filter((b) => b.right > b.left),
        };
      });
      assert.equal(controls.length, 9);
      assert.deepEqual(pads, [], 'the touch pads give the bar their place');
      // Paused with its button, the panel's line says so: each of its words stays whole on one
      // row, inside the panel (a word such as 停止中 is never broken between its characters).
      await page.click('#mnWatchPauseButton');
      await page.waitForFunction(() => document.getElementById('lbWatch')?.textContent?.includes('停止中'));
      const words = await page.evaluate(() => {
        const line = /** @type {HTMLElement} */ (document.getElementById('lbWatch'));
        const panel = /** @type {HTMLElement} */ (document.getElementById('panel')).getBoundingClientRect();
        const text = /** @type {Text} */ (line.firstChild);
        return [...(text.data.matchAll(/\S+/g))].map((word) => {
          const range = document.createRange();
          range.setStart(text, word.index ?? 0);
          range.setEnd(text, (word.index ?? 0) + word[0].length);
          const rows = new Set([...range.getClientRects()].map((r) => Math.round(r.top)));
          const r = range.getBoundingClientRect();
          return { word: word[0], rows: rows.size, inside: r.left >= panel.left && r.right <= panel.right };
        });
      });
      assert.ok(words.some((w) => w.word === '停止中'), JSON.stringify(words));
      for (const word of words) assert.deepEqual(word, { word: word.word, rows: 1, inside: true });
      const apart = (/** @type {typeof board} */ a, /** @type {typeof board} */ b) =>
        a.right <= b.left || b.right <= a.left || a.bottom <= b.top || b.bottom <= a.top;
      for (const [i, control] of controls.entries()) {
        assert.ok(control.right - control.left >= 44 && control.bottom - control.top >= 44, JSON.stringify(control));
        assert.ok(control.left >= 0 && control.top >= 0 && control.right <= viewport.width && control.bottom <= viewport.height,
          JSON.stringify(control));
        assert.ok(apart(control, board), `${control.name} is clear of the board`);
        for (const other of controls.slice(i + 1)) assert.ok(apart(control, other), `${control.name}, ${other.name}`);
      }
      assert.deepEqual(errors, []);
      await page.close();
    });
  }
});

describe('a browser whose storage refuses the replays', { skip }, () => {
  it('says so on the notice line, and the game and the records go on', async () => {
    const { page, errors } = await openGame(session.chromium.browser, `${session.server.url}?test`);
    await page.evaluate((prefix) => {
      const setItem = Storage.prototype.setItem;
      Storage.prototype.setItem = function (key, value) {
        if (key.startsWith(prefix)) throw new DOMException('the quota is exceeded', 'QuotaExceededError');
        setItem.call(this, key, value);
      };
    }, ReplayPrefix);
    const records = await page.evaluate(() => localStorage.getItem('Vostral.reg'));
    const keptBefore = await keptReplays(page);
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => Number(document.body.dataset.state) !== 0, { timeout: 5000 });
    await chooseMenu(page, 'KeyG', 'KeyC');
    assert.equal((await waitDialog(page, 'messageBox')).title, 'ゲームオーバー');
    await page.keyboard.press('Enter');
    await page.waitForSelector('#notice[data-kind="replays"]:not([hidden])', { timeout: 10000 });
    assert.match(await page.$eval('#notice .notice-text', (e) => e.textContent ?? ''),
      /^リプレイをこのブラウザに保存できませんでした。記録とゲームはそのままです。 \(.*quota is exceeded.*\)$/);
    // The table of a game that did not enter it closes, and the game waits for the next one.
    while (await page.evaluate(() => Number(document.body.dataset.state)) !== 0) {
      if (await page.evaluate(() => document.querySelector('dialog[open]') !== null)) await page.keyboard.press('Enter');
      await sleep(100);
    }
    assert.deepEqual(await keptReplays(page), keptBefore);
    // The records as they were: the store gained only the game's statistics (a page that had
    // kept no store yet has one now, with the statistics alone in it).
    const after = (await page.evaluate(() => localStorage.getItem('Vostral.reg'))) ?? '';
    const statistics = /\r?\n\[HKEY_CURRENT_USER\\Software\\Kelvane\\Vostral\\Statistics\][^[]*/;
    const games = (/** @type {string} */ text) => parseInt(/"Games"=dword:([0-9a-f]{8})/.exec(text)?.[1] ?? '0', 16);
    assert.equal(games(after), games(records ?? '') + 1);
    const header = 'Windows Registry Editor Version 5.00';
    assert.equal(after.replace(statistics, '').trim(), (records ?? header).replace(statistics, '').trim());
    assert.equal(await page.evaluate(() => document.body.dataset.aborted), undefined);
    assert.deepEqual(errors, []);
    await page.close();
  });
});
