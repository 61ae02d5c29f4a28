// The browser edition in headless Chromium: the page, its keys, board, dialogs and storage.
import assert from 'node:assert/strict';
import { mkdirSync, readdirSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { describe, it } from 'node:test';
import {
  EmptyTables, canvasPixels, chooseMenu, fillToTheEntry, gameState, inFirefox, openGame, runSim, sleep, unescapeSim,
  useTestSite, waitCanvasChange, waitDialog, waitNoDialog,
} from './support.mjs';
import { Layout } from '../../web/page/js/constants.js';

const session = useTestSite('vostral-web-');

/**
 * Chooses a file with "Load records".
 * @param {import('puppeteer-core').Page} page
 * @param {string} path
 */
async function loadRecords(page, path) {
  if (inFirefox) {
    // Puppeteer cannot catch Firefox's file chooser: the file is given to the chooser's input.
    const input = /** @type {import('puppeteer-core').ElementHandle<HTMLInputElement>} */ (await page.$('#loadFile'));
    await input.uploadFile(path);
    return;
  }
  const [chooser] = await Promise.all([page.waitForFileChooser(), page.click('#load')]);
  await chooser.accept([path]);
}

/**
 * Opens a high-score table through the menu's access keys and returns its text.
 * @param {import('puppeteer-core').Page} page
 * @param {'n' | 's'} which
 */
async function showTable(page, which) {
  await chooseMenu(page, 'KeyV', 'KeyH', which === 'n' ? 'KeyN' : 'KeyS');
  const box = await waitDialog(page, 'messageBox');
  await page.keyboard.press('Enter');
  await waitNoDialog(page);
  return box;
}

describe('the page', () => {
  it('loads with no console error and shows the menu captions and the panel', async () => {
    const { page, errors } = await openGame(session.chromium.browser, session.server.url);
    const captions = await page.$$eval('.menubar .caption', (items) => items.map((i) => i.textContent));
    assert.deepEqual(captions, ['ゲーム(G)', '開始ステージ(S)', '表示(V)', 'ヘルプ(H)']);
    const items = await page.$$eval('.menubar [role^="menuitem"]',
      (list) => list.filter((i) => !i.hidden).map((i) => i.textContent));
    // 終了 only where the browser lets the page close its window: Chromium's new tab has a page
    // before the game, Firefox's has none.
    const closable = await page.evaluate(() => history.length === 1);
    assert.deepEqual(items, ['開始(S)Enter', '一時停止(P)Esc', '中止(C)', '今日のゲーム(D)', 'キー設定(Y)...', 'リプレイを開く(R)...',
      '保存したリプレイ(K)...', 'リプレイの再生(W)', '一時停止(P)Space', '遅く(L)Down', '速く(F)Up', '一手戻る(B)Left',
      '一手進む(N)Right', '最初へ(S)Home', '最後へ(E)End', '時刻へ移動(J)...J', 'ここから遊ぶ(H)P', '視聴をやめる(Q)Q', 'リンクをコピー(C)', ...(closable ? ['終了(X)'] : []), 'なし(N) ',
      'ステージ 1', 'ハイスコア(H)', '通常モード(N)', 'ステージモード(S)', '今日のゲーム(D)', '統計(T)...',
      '世界ランキング(W)', '通常モード(N)...', 'ステージモード(S)...', '今日のゲーム(D)...', '記録を送る(E)...', '駒(P)', '漢字(K)', '動き(M)', '標準サイズ(N)',
      '音量(V)...', '消音(U)F8', '全画面(F)F11', 'ハイコントラスト(C)', '補助表示(A)', '落ちる場所(F)', '駒の動き(M)', '成りの線(P)', '言語(L)', '日本語(J)', 'English', '目次(C)F1', 'レッスン(L)F2', 'バージョン情報(A)']);
    const labels = await page.$$eval('.panel .label', (list) => list.map((i) => i.textContent));
    assert.deepEqual(labels, ['得点：', 'レベル：', '時間：', 'NEXT：']);
    assert.deepEqual(errors, []);
    await page.close();
  });

  it('starts a game with Enter, lets the pair fall, and stands still while paused with Esc', async () => {
    const { page, errors } = await openGame(session.chromium.browser, session.server.url);
    const empty = await canvasPixels(page, 'board');
    await page.keyboard.press('Enter');
    const first = await waitCanvasChange(page, 'board', empty, 'a pair entered');
    await waitCanvasChange(page, 'board', first, 'the pair fell');
    await page.keyboard.press('Escape');
    await sleep(150);
    const paused = await canvasPixels(page, 'board');
    const time = await page.$eval('#edTime', (e) => e.textContent);
    await sleep(900);
    assert.deepEqual(await canvasPixels(page, 'board'), paused, 'nothing moves while paused');
    assert.equal(await page.$eval('#edTime', (e) => e.textContent), time);
    await page.keyboard.press('Escape');
    await waitCanvasChange(page, 'board', paused, 'Esc resumes');
    // The arrows are the game's: the page does not scroll.
    await page.keyboard.press('ArrowDown');
    assert.equal(await page.evaluate(() => window.scrollY), 0);
    assert.deepEqual(errors, []);
    await page.close();
  });

  it('keeps the board square and as large as the page allows', async () => {
    const { page } = await openGame(session.chromium.browser, session.server.url);
    for (const [width, height] of [[800, 600], [1200, 420], [500, 900]]) {
      await page.setViewport({ width, height });
      await sleep(100);
      const { board, client } = await page.evaluate(() => {
        const b = /** @type {HTMLElement} */ (document.getElementById('board')).getBoundingClientRect();
        const c = /** @type {HTMLElement} */ (document.getElementById('client'));
        return { board: { width: b.width, height: b.height }, client: { width: c.clientWidth, height: c.clientHeight } };
      });
      assert.equal(board.width, board.height, `square at ${width} × ${height}`);
      // Beside the panel, which grows with a board larger than the game's size.
      const plain = Math.min(client.width - Layout.PanelWidth, client.height);
      const side = plain <= Layout.FrameSide ? plain
        : Math.min(client.height, Math.floor(client.width * Layout.FrameSide / (Layout.FrameSide + Layout.PanelWidth)));
      assert.equal(board.width, side, `largest at ${width} × ${height}`);
    }
    await page.close();
  });

  it('pauses a running game when its tab is hidden', async () => {
    const { page } = await openGame(session.chromium.browser, session.server.url);
    await page.keyboard.press('Enter');
    await sleep(300);
    const other = await session.chromium.browser.newPage();
    await other.bringToFront();
    await page.waitForFunction(() => document.hidden, { timeout: 5000 });
    await page.bringToFront();
    await sleep(200);
    const paused = await canvasPixels(page, 'board');
    await sleep(700);
    assert.deepEqual(await canvasPixels(page, 'board'), paused);
    await page.keyboard.press('Escape');
    await waitCanvasChange(page, 'board', paused, 'Esc resumes');
    await other.close();
    await page.close();
  });
});

/**
 * From now on the page's commands to its module are written down, to be read with sentKeys.
 * @param {import('puppeteer-core').Page} page
 */
async function noteCommands(page) {
  await page.evaluate(() => {
    const { module } = /** @type {any} */ (window).vostral;
    const call = module.vostralCall;
    /** @type {number[][]} */
    const sent = [];
    Object.assign(window, { sentCommands: sent });
    module.vostralCall = (/** @type {number} */ command, /** @type {number} */ argument) => {
      sent.push([command, argument]);
      return call(command, argument);
    };
  });
}

/**
 * The keys sent to the game since noteCommands, as "down 40" and "up 40", ticks left out.
 * @param {import('puppeteer-core').Page} page
 * @returns {Promise<string[]>}
 */
function sentKeys(page) {
  return page.evaluate(() => /** @type {any} */ (window).sentCommands
    .filter((/** @type {number[]} */ [command]) => command === 2 || command === 3)
    .map((/** @type {number[]} */ [command, key]) => `${command === 2 ? 'down' : 'up'} ${key}`));
}

describe('the keys held', () => {
  it('are let go to the game when the page loses the keyboard, and after a box that took their release', async () => {
    const { page, errors } = await openGame(session.chromium.browser, `${session.server.url}?test`);
    await page.keyboard.press('Enter');
    await sleep(300);
    await noteCommands(page);
    await page.keyboard.down('ArrowDown');
    await page.evaluate(() => window.dispatchEvent(new Event('blur')));
    assert.deepEqual(await sentKeys(page), ['down 40', 'up 40'], 'let go when the window is left');
    await page.keyboard.up('ArrowDown');
    assert.deepEqual(await sentKeys(page), ['down 40', 'up 40'], 'and not again when the release comes');

    // The held fast drop ends the game, and its box takes the release; the game has it once the
    // box is closed.
    await fillToTheEntry(page);
    await page.keyboard.down('ArrowDown');
    await waitDialog(page, 'messageBox', 60000);
    await page.keyboard.up('ArrowDown');
    assert.deepEqual((await sentKeys(page)).slice(2), ['down 40'], 'no command reaches the game under the box');
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => /** @type {any} */ (window).sentCommands
      .filter((/** @type {number[]} */ [command, key]) => command === 3 && key === 40).length === 2,
    { timeout: 10000 });
    assert.deepEqual((await sentKeys(page)).slice(2), ['down 40', 'up 40']);
    assert.deepEqual(errors, []);
    await page.close();
  });
});

describe('a game to its end', () => {
  it('asks for the name, enters it in the table, and shows it again after a reload', async () => {
    const { page, errors } = await openGame(session.chromium.browser, `${session.server.url}?test`);
    // Kept records whose tables hold only empty rows (a loaded file is merged with the kept
    // records, so it cannot empty them).
    await page.evaluate((text) => localStorage.setItem('Vostral.reg', text), EmptyTables);
    await page.reload({ waitUntil: 'load' });
    await page.waitForFunction(() => document.body.dataset.ready === 'true');
    await page.keyboard.press('Enter');
    // The next pairs, dropped fast where they enter, fill the entry and the game ends.
    await fillToTheEntry(page);
    await page.keyboard.down('ArrowDown');
    const over = await waitDialog(page, 'messageBox', 60000);
    await page.keyboard.up('ArrowDown');
    assert.equal(over.title, 'ゲームオーバー');
    // The score, then the run's figures as the desktop's box gives them.
    assert.match(over.text, /^\d+ 点でした\n\n最長連鎖：\d+\n置いた駒：\d+ 個（1分あたり \d+ 個）\n取った駒：.+\n消えたお邪魔駒：\d+ 個$/);
    await page.keyboard.press('Enter');
    const input = await waitDialog(page, 'inputBox');
    assert.equal(input.title, 'ハイスコアです！！！');
    assert.equal(await page.$eval('#inputCaption', (e) => e.textContent), '名前を入力してください。');
    await page.keyboard.type('ブラウザ太郎');
    await page.keyboard.press('Enter');
    const table = await waitDialog(page, 'messageBox');
    assert.equal(table.title, 'ハイスコア（通常モード）');
    // The row the game just entered is marked, here and only here.
    assert.match(table.text, /^第1位：\t\d+点\t\d+秒\t\d\d\/\d\d\/\d\d   ブラウザ太郎  ←\n[^←]*$/);
    await page.keyboard.press('Enter');
    await waitNoDialog(page);
    assert.equal(await gameState(page), 0);

    await page.reload({ waitUntil: 'load' });
    await page.waitForFunction(() => document.body.dataset.ready === 'true');
    const again = await showTable(page, 'n');
    // Shown from the menu, the same table marks nothing.
    assert.equal(again.text, table.text.replace('ブラウザ太郎  ←\n', 'ブラウザ太郎\n'));
    assert.deepEqual(errors, []);
    await page.close();
  });
});

describe('records files', () => {
  it('are the desktop game\'s: a downloaded file reads in vostral-sim, and one it saved reads in the page', async () => {
    const { page } = await openGame(session.chromium.browser, session.server.url);
    // Firefox saves into the same folder, as its profile says.
    const downloads = join(session.work, 'downloads');
    mkdirSync(downloads, { recursive: true });
    if (!inFirefox) {
      const devtools = await page.createCDPSession();
      await devtools.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
    }
    await page.click('#download');
    const deadline = Date.now() + 10000;
    while (!readdirSync(downloads, { withFileTypes: true }).some((f) => f.name === 'Vostral.reg')) {
      if (Date.now() > deadline) throw new Error('no file was downloaded');
      await sleep(100);
    }
    const downloaded = join(downloads, 'Vostral.reg');
    const pageTable = await showTable(page, 'n');
    const simOutput = await runSim(`load ${downloaded}\nhiscore 0\n`, session.work);
    const [caption, text] = simOutput.trim().replace(/^message /, '').split(' | ');
    assert.equal(caption, pageTable.title);
    assert.equal(unescapeSim(text), pageTable.text);

    // vostral-sim enters a result of its own and saves the file as the window does.
    const saved = join(session.work, 'saved-by-sim.reg');
    const simTables = await runSim([`load ${downloaded}`, 'start', 'tick', 'point 4321',
      'answer シミュレータ', 'cancel', 'tick', `save ${saved}`, 'hiscore 0', ''].join('\n'), session.work);
    const lastTable = simTables.trim().split('\n').filter((l) => l.startsWith('message ハイスコア')).pop() ?? '';
    await loadRecords(page, saved);
    await page.waitForFunction(() => document.getElementById('status')?.textContent?.endsWith('を読み込みました。'));
    const loaded = await showTable(page, 'n');
    assert.equal(loaded.text, unescapeSim(lastTable.split(' | ')[1]));
    assert.match(loaded.text, /シミュレータ/);
    await page.close();
  });

  it('show a name saved by the desktop game with code page 932\'s own characters as the desktop does', async () => {
    const { page } = await openGame(session.chromium.browser, session.server.url);
    // A loaded record is merged with the kept one: start from a first start's records.
    await page.evaluate(() => localStorage.clear());
    await page.reload({ waitUntil: 'load' });
    await page.waitForFunction(() => document.body.dataset.ready === 'true');
    // Circled digits and Roman numerals (NEC row 13), IBM's kanji, and the codes where code
    // page 932 and plain Shift-JIS read differently (～ ∥ － ￢ ￠).
    const name = '①Ⅱ～∥－￢￠纊髙';
    const saved = join(session.work, 'cp932-name.reg');
    const simTables = await runSim(['start', 'tick', 'point 4321', `answer ${name}`, 'cancel', 'tick',
      `save ${saved}`, 'hiscore 0', ''].join('\n'), session.work);
    const simTable = simTables.trim().split('\n').filter((l) => l.startsWith('message ハイスコア')).pop() ?? '';
    assert.match(simTable, new RegExp(name));
    await loadRecords(page, saved);
    await page.waitForFunction(() => document.getElementById('status')?.textContent?.endsWith('を読み込みました。'));
    const loaded = await showTable(page, 'n');
    assert.equal(loaded.text, unescapeSim(simTable.split(' | ')[1]));
    await page.close();
  });

  it('refuses a damaged file with a message and keeps the records as they were', async () => {
    const { page } = await openGame(session.chromium.browser, session.server.url);
    const before = await showTable(page, 'n');
    const damaged = join(session.work, 'damaged.reg');
    writeFileSync(damaged, 'Windows Registry Editor Version 5.00\r\n\r\n' +
      '[HKEY_CURRENT_USER\\Software\\Kelvane\\Vostral]\r\n"Score"=dword:00000001\r\n');
    await loadRecords(page, damaged);
    const refusal = await waitDialog(page, 'messageBox');
    assert.match(refusal.text, /^「damaged\.reg」はこのゲームが読める記録のファイルではありません：\n.*Score/s);
    assert.match(refusal.text, /保存された記録はそのままです。$/);
    await page.keyboard.press('Enter');
    await waitNoDialog(page);
    assert.deepEqual(await showTable(page, 'n'), before);
    const stored = await page.evaluate(() => localStorage.getItem('Vostral.reg'));
    assert.ok(stored === null || !stored.includes('dword:00000001'));
    await page.close();
  });
});
