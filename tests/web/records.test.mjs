// "Load records" with the files a player may choose: only a whole record of this game is
// taken, read as the desktop reads it (UTF-16 as the registry editor writes it included), and
// what is kept then is the game's own text of the merged record; anything else is refused with
// the reason and leaves the kept records exactly as they were.
import assert from 'node:assert/strict';
import { readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { describe, it } from 'node:test';
import { chooseMenu, openGame, runSim, unescapeSim, useTestSite, waitDialog, waitNoDialog } from './support.mjs';

const session = useTestSite('vostral-records-');
const Header = 'Windows Registry Editor Version 5.00\r\n\r\n';
const GameKey = '[HKEY_CURRENT_USER\\Software\\Kelvane\\Vostral]\r\n';

/**
 * A "Score" value of length bytes, in the registry editor's lines.
 * @param {number} length
 */
function scoreValue(length) {
  const bytes = Array.from({ length }, (_, i) => (i === 0 ? '01' : '00'));
  const lines = [];
  for (let i = 0; i < bytes.length; i += 25) lines.push(bytes.slice(i, i + 25).join(','));
  return `"Score"=hex:${lines.join(',\\\r\n  ')}\r\n`;
}

/**
 * Chooses a file with "Load records".
 * @param {import('puppeteer-core').Page} page
 * @param {string} path
 */
async function loadRecords(page, path) {
  const [chooser] = await Promise.all([page.waitForFileChooser(), page.click('#load')]);
  await chooser.accept([path]);
}

/**
 * The normal mode's table, through the menu.
 * @param {import('puppeteer-core').Page} page
 */
async function normalTable(page) {
  await chooseMenu(page, 'KeyV', 'KeyH', 'KeyN');
  const box = await waitDialog(page, 'messageBox');
  await page.keyboard.press('Enter');
  await waitNoDialog(page);
  return box.text;
}

/** @param {import('puppeteer-core').Page} page */
function keptText(page) {
  return page.evaluate(() => localStorage.getItem('Vostral.reg'));
}

/** A page whose kept records are the default ones, written out as the game keeps them. */
async function pageWithKeptRecords() {
  const { page } = await openGame(session.chromium.browser, session.server.url);
  await page.evaluate(() => localStorage.clear());
  await page.reload({ waitUntil: 'load' });
  await page.waitForFunction(() => document.body.dataset.ready === 'true');
  await page.evaluate(() => /** @type {any} */ (window).vostral.module._vostral_write_store());
  await page.evaluate(() => {
    const { module } = /** @type {any} */ (window).vostral;
    localStorage.setItem('Vostral.reg', module.FS.readFile('/store/Vostral.reg', { encoding: 'utf8' }));
  });
  return page;
}

/** A file that vostral-sim saved with one result of its own; returns its path and text. */
async function simFile(/** @type {string} */ name) {
  const saved = join(session.work, `${name}.reg`);
  await runSim(['start', 'tick', 'point 98765', `answer ${name}`, 'cancel', 'tick', `save ${saved}`, ''].join('\n'),
    session.work);
  return { path: saved, text: readFileSync(saved, 'utf8') };
}

describe('records files that are refused', () => {
  const cases = [
    { name: 'empty.reg', bytes: Buffer.alloc(0), reason: /no records of this game/ },
    { name: 'header-only.reg', bytes: Buffer.from(Header), reason: /no records of this game/ },
    {
      name: 'other-program.reg',
      bytes: Buffer.from(`${Header}[HKEY_CURRENT_USER\\Software\\Other\\Editor]\r\n"Width"=dword:00000280\r\n`),
      reason: /no records of this game/,
    },
    {
      name: 'no-score.reg',
      bytes: Buffer.from(`${Header}${GameKey}"Other"=dword:00000001\r\n`),
      reason: /no "Score" value/,
    },
    { name: 'cut-short.reg', bytes: Buffer.from(`${Header}${GameKey}${scoreValue(700)}`), reason: /700 bytes long instead of 724/ },
    { name: 'too-long.reg', bytes: Buffer.from(`${Header}${GameKey}${scoreValue(725)}`), reason: /725 bytes long instead of 724/ },
    { name: 'huge.reg', bytes: Buffer.alloc(50 * 1024 * 1024, 0x41), reason: /51200 KB あり、記録のファイルは 256 KB より長くなりません/ },
  ];
  for (const { name, bytes, reason } of cases) {
    it(`${name}: refused with the reason, the kept records unchanged byte for byte`, async () => {
      const page = await pageWithKeptRecords();
      const before = await keptText(page);
      const table = await normalTable(page);
      const path = join(session.work, name);
      writeFileSync(path, bytes);
      await loadRecords(page, path);
      const refusal = await waitDialog(page, 'messageBox');
      assert.match(refusal.text, new RegExp(`^「${name.replace('.', '\\.')}」はこのゲームが読める記録のファイルではありません：\n`));
      assert.match(refusal.text, reason);
      await page.keyboard.press('Enter');
      await waitNoDialog(page);
      assert.equal(await keptText(page), before);
      assert.equal(await normalTable(page), table);
      assert.equal(await page.evaluate(() => document.body.dataset.aborted), undefined);
      await page.close();
    });
  }
});

describe('records files that are taken', () => {
  it('a UTF-16 export as the registry editor writes it: read as the desktop reads it, kept as the game\'s text', async () => {
    const { text } = await simFile('ユニコード');
    const utf16 = join(session.work, 'utf16.reg');
    writeFileSync(utf16, Buffer.concat([Buffer.from([0xff, 0xfe]), Buffer.from(text.replace(/\r?\n/g, '\r\n'), 'utf16le')]));
    const page = await pageWithKeptRecords();
    await loadRecords(page, utf16);
    await page.waitForFunction(() => document.getElementById('status')?.textContent?.endsWith('を読み込みました。'));
    const table = await normalTable(page);
    assert.match(table, /ユニコード/);

    const kept = await keptText(page) ?? '';
    assert.match(kept, /^Windows Registry Editor Version 5\.00\r?\n/);
    assert.doesNotMatch(kept, /\0/);
    // The kept text is the desktop's: vostral-sim reads it and shows the same table.
    const keptFile = join(session.work, 'kept-after-utf16.reg');
    writeFileSync(keptFile, kept);
    const sim = await runSim(`load ${keptFile}\nhiscore 0\n`, session.work);
    assert.equal(unescapeSim(sim.trim().split(' | ')[1]), table);
    // And the same after a reload, from the browser's storage.
    await page.reload({ waitUntil: 'load' });
    await page.waitForFunction(() => document.body.dataset.ready === 'true');
    assert.equal(await normalTable(page), table);
    await page.close();
  });

  it('a good file: its record merged with the kept one, so neither loses a row', async () => {
    const first = await simFile('いちばん');
    const page = await pageWithKeptRecords();
    await loadRecords(page, first.path);
    await page.waitForFunction(() => document.getElementById('status')?.textContent?.endsWith('を読み込みました。'));
    const second = await simFile('にばん');
    await page.evaluate(() => { /** @type {HTMLElement} */ (document.getElementById('status')).textContent = ''; });
    await loadRecords(page, second.path);
    await page.waitForFunction(() => document.getElementById('status')?.textContent?.endsWith('を読み込みました。'));
    const table = await normalTable(page);
    assert.match(table, /いちばん/);
    assert.match(table, /にばん/);
    const kept = join(session.work, 'kept-merged.reg');
    writeFileSync(kept, await keptText(page) ?? '');
    const sim = await runSim(`load ${kept}\nhiscore 0\n`, session.work);
    assert.equal(unescapeSim(sim.trim().split(' | ')[1]), table);
    await page.close();
  });
});
