// The page's start: the module, the pictures, the kept records, the menu, the keys, the timer.
import { Command, Engine, StoreFile } from './engine.js';
import { dialogOpen, enterName, showMessage } from './dialogs.js';
import { MenuBar } from './menu.js';
import { virtualKeyCode } from './keys.js';
import { Sound } from './sound.js';
import { keepStore, restoreStore, setAsideDamaged } from './storage.js';
import { setUpTouch } from './touch.js';
import { View } from './view.js';

const HelpPage = 'Help/index.html';
const StageItems = 11;

/**
 * The picture's pixels as RGBA, or null if it cannot be had.
 * @param {string} file
 * @returns {Promise<{pixels: Uint8ClampedArray, width: number, height: number} | null>}
 */
async function loadPicture(file) {
  try {
    const response = await fetch(file);
    if (!response.ok) return null;
    const bitmap = await createImageBitmap(await response.blob(),
      { colorSpaceConversion: 'none', premultiplyAlpha: 'none' });
    const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
    const context = /** @type {OffscreenCanvasRenderingContext2D} */ (canvas.getContext('2d'));
    context.drawImage(bitmap, 0, 0);
    const image = context.getImageData(0, 0, bitmap.width, bitmap.height);
    return { pixels: image.data, width: image.width, height: image.height };
  } catch {
    return null;
  }
}

/**
 * Copies pixels into the module's memory; the caller frees the address.
 * @param {any} module
 * @param {Uint8ClampedArray | null} pixels
 */
function copyIn(module, pixels) {
  if (!pixels || pixels.length === 0) return 0;
  const address = module._malloc(pixels.length);
  module.HEAPU8.set(pixels, address);
  return address;
}

/**
 * The bytes one character takes in a record's name, as the game converts it.
 * @param {any} module
 * @param {string} character
 */
function nameCharacterBytes(module, character) {
  const size = module.lengthBytesUTF8(character) + 1;
  const address = module._malloc(size);
  module.stringToUTF8(character, address, size);
  const bytes = module._vostral_name_char_bytes(address);
  module._free(address);
  return bytes;
}

/**
 * Whether the page may close its own window: a browser lets a script close only a window that a
 * script opened, or one with a single page in its history (an installed app's window).
 */
function closable() {
  return window.opener !== null || history.length <= 1;
}

/** Stands in for the page until the game can run: a message where the board would be. */
function fail(/** @type {string} */ text) {
  const status = /** @type {HTMLElement} */ (document.getElementById('status'));
  status.textContent = text;
  document.body.dataset.failed = text;
  throw new Error(text);
}

async function start() {
  const test = new URLSearchParams(location.search).has('test');
  const { default: createVostral } = await import(test ? '../vostral-test.js' : '../vostral.js');
  /** @type {View | null} */
  let view = null;
  const sound = new Sound();
  const status = /** @type {HTMLElement} */ (document.getElementById('status'));

  const page = {
    frame: () => view?.frame(),
    playSound: (/** @type {number} */ which) => sound.play(which),
    music: (/** @type {number} */ what) => {
      if (what === 0) sound.keepMusicAlive();
      else if (what === 1) sound.stopMusic();
      else sound.pauseResumeMusic();
    },
    showMessage,
    enterName: (/** @type {string} */ title, /** @type {string} */ caption, /** @type {string} */ text) =>
      enterName(title, caption, text, (character) => nameCharacterBytes(module, character)),
    storeWritten: () => {
      const failure = keepStore(module);
      if (failure) showStoreFailure(failure);
    },
    storeFailed: (/** @type {string} */ what) => showStoreFailure(what),
  };
  /** @param {string} what */
  function showStoreFailure(what) {
    status.textContent = `The records could not be kept in this browser's storage: ${what}. ` +
      'They stay in the game until it is closed; "Download records" saves them to a file.';
  }

  // The module and the pictures load side by side.
  const [module, sheet, boardPicture] = await Promise.all([
    createVostral({ vostralPage: page }), loadPicture('Shogi.bmp'), loadPicture('Board.bmp')]);
  restoreStore(module);
  if (!sheet) fail('The piece picture Shogi.bmp could not be loaded from the site.');

  const storeError = module.UTF8ToString(module._vostral_start());
  /** @type {Engine} */
  const engine = new Engine(module, () => mirror());
  view = new View(module, engine);
  const sheetAddress = copyIn(module, sheet ? sheet.pixels : null);
  const boardAddress = copyIn(module, boardPicture ? boardPicture.pixels : null);
  const loaded = module._vostral_pictures(sheetAddress, sheet ? sheet.width : 0, sheet ? sheet.height : 0,
    boardAddress, boardPicture ? boardPicture.width : 0, boardPicture ? boardPicture.height : 0);
  module._free(sheetAddress);
  if (boardAddress) module._free(boardAddress);
  if (!loaded) fail('The piece picture Shogi.bmp is not a sheet of 14 × 4 pictures of 32 × 32 pixels.');
  // The first frame with the pictures is on the canvas: the start-up time ends here.
  performance.mark('vostral-first-frame');

  // The timer of the game: on while the game has it on, at the game's interval.
  /** @type {number | undefined} */
  let timer;
  let timerInterval = 0;
  function tick() {
    if (!engine.busy) engine.run(Command.Tick);
  }
  function syncTimer() {
    if (!engine.timerEnabled || engine.busy) {
      if (timer !== undefined) clearInterval(timer);
      timer = undefined;
      return;
    }
    const interval = engine.timerInterval;
    if (timer === undefined || interval !== timerInterval) {
      if (timer !== undefined) clearInterval(timer);
      timerInterval = interval;
      timer = setInterval(tick, interval);
    }
  }

  /** @type {HTMLElement[]} */
  const stageItems = [];
  // After every command: the timer, and what changed of the controls.
  function mirror() {
    syncTimer();
    if (!view) return;
    const changes = engine.changes();
    view.mirror(changes);
    if (changes & 16) {
      for (let tag = 0; tag < stageItems.length; ++tag) {
        const item = engine.stageItem(tag);
        stageItems[tag].hidden = !item.visible;
        stageItems[tag].setAttribute('aria-checked', String(item.checked));
      }
    }
    if (changes & 32) document.body.dataset.state = String(engine.state);
  }

  const openHelp = () => { window.open(HelpPage, '_blank', 'noopener'); };
  const about = () => { runBox(() => showMessage('バージョン情報', engine.aboutText())); };
  /** A box of the page's own, with the game held as under the game's own boxes. */
  function runBox(/** @type {() => Promise<void>} */ box) {
    if (engine.busy) return;
    engine.busy = true;
    syncTimer();
    box().finally(() => {
      engine.busy = false;
      mirror();
    });
  }

  const stageMenu = [];
  for (let tag = 0; tag < StageItems; ++tag) {
    const caption = tag === 0 ? 'なし(&N) ' : tag === 10 ? 'ステージ 1&0' : `ステージ &${tag}`;
    stageMenu.push({
      name: `mnStage${String(tag).padStart(2, '0')}`, caption, radio: true,
      action: () => engine.run(Command.Stage, tag),
    });
  }
  const menu = new MenuBar(/** @type {HTMLElement} */ (document.getElementById('menubar')), [
    { name: 'mnGame', caption: 'ゲーム(&G)', items: [
      { name: 'mnStart', caption: '開始(&S)', shortcut: 'Enter', action: () => engine.run(Command.Start) },
      { name: 'mnPause', caption: '一時停止(&P)', shortcut: 'Esc', action: () => engine.run(Command.Pause) },
      { name: 'mnGameCancel', caption: '中止(&C)', action: () => engine.run(Command.Cancel) },
      { separator: true },
      { name: 'mnExit', caption: '終了(&X)', action: () => { window.close(); } },
    ] },
    { name: 'mnStage', caption: '開始ステージ(&S)', items: stageMenu },
    { name: 'mnView', caption: '表示(&V)', items: [
      { name: 'mnHiScore', caption: 'ハイスコア(&H)', items: [
        { name: 'mnHiScoreNormal', caption: '通常モード(&N)', action: () => engine.run(Command.HiScore, 0) },
        { name: 'mnHiScoreStage', caption: 'ステージモード(&S)', action: () => engine.run(Command.HiScore, 1) },
      ] },
      { separator: true },
      { name: 'mnNomalSize', caption: '標準サイズ(&N)', action: () => view?.layOutAsAtStart() },
    ] },
    { name: 'mnHelp', caption: 'ヘルプ(&H)', items: [
      { name: 'mnHelpContents', caption: '目次(&C)', shortcut: 'F1', action: openHelp },
      { name: 'mnAbout', caption: 'バージョン情報(&A)', action: about },
    ] },
  ]);
  // 終了 where the browser would refuse to close the window, with the line above it.
  const exit = /** @type {HTMLElement} */ (document.getElementById('mnExit'));
  exit.hidden = !closable();
  /** @type {HTMLElement} */ (exit.previousElementSibling).hidden = exit.hidden;
  for (let tag = 0; tag < StageItems; ++tag) {
    stageItems.push(/** @type {HTMLElement} */ (document.getElementById(stageMenu[tag].name)));
  }

  // The keys: the menu's first, then the shortcuts Enter, Esc and F1, then the pair's keys.
  // The page keeps them for itself: the arrows never scroll it.
  let tabbed = false;
  window.addEventListener('pointerdown', () => { tabbed = false; }, true);
  window.addEventListener('keydown', (event) => {
    sound.unlock();
    if (dialogOpen()) return;
    if (menu.handleKey(event)) {
      event.preventDefault();
      return;
    }
    if (event.ctrlKey || event.metaKey || event.altKey) return;
    // Tab moves the focus, as on any page; Enter and Space press a button that Tab has focused
    // (the records buttons). A button focused by a click or a tap leaves them to the game.
    if (event.key === 'Tab') {
      tabbed = true;
      return;
    }
    if ((event.key === 'Enter' || event.key === ' ') && tabbed && event.target instanceof HTMLButtonElement) return;
    if (event.key === 'Enter' && !event.repeat) {
      event.preventDefault();
      engine.run(Command.Start);
      return;
    }
    if (event.key === 'Escape') {
      event.preventDefault();
      if (!event.repeat) engine.run(Command.Pause);
      return;
    }
    if (event.key === 'F1') {
      event.preventDefault();
      openHelp();
      return;
    }
    const key = virtualKeyCode(event);
    if (key === 0) return;
    event.preventDefault();
    engine.run(Command.KeyDown, key);
  });
  window.addEventListener('keyup', (event) => {
    if (dialogOpen() || menu.isOpen || event.key === 'Tab') return;
    const key = virtualKeyCode(event);
    if (key === 0 || key === 13 || key === 27) return;
    event.preventDefault();
    engine.run(Command.KeyUp, key);
  });
  window.addEventListener('pointerdown', () => sound.unlock());

  // A hidden tab or a minimised browser pauses a running game, as Esc does.
  document.addEventListener('visibilitychange', () => {
    if (document.hidden && engine.state !== 0 && engine.timerEnabled && !engine.busy) {
      engine.run(Command.Pause);
    }
  });

  setUpTouch(engine, sound);
  setUpRecords(module, engine, runBox);
  mirror();
  if (storeError) {
    setAsideDamaged();
    runBox(() => showMessage('Vostral',
      `The records kept in this browser could not be read:\n${storeError}\n\n` +
      `They are kept aside under "Vostral.reg.damaged"; the game starts with new records.`));
  }
  document.body.dataset.ready = 'true';
  if ('serviceWorker' in navigator && !test) {
    navigator.serviceWorker.register('sw.js').catch(() => {});
  }
  // For the page's tests: the module and the game.
  Object.assign(window, { vostral: { module, engine, sound } });
}

/**
 * "Download records" saves the store file; "Load records" reads one, which replaces the kept
 * records only if the game reads it without error.
 * @param {any} module
 * @param {Engine} engine
 * @param {(box: () => Promise<void>) => void} runBox
 */
function setUpRecords(module, engine, runBox) {
  const status = /** @type {HTMLElement} */ (document.getElementById('status'));
  const input = /** @type {HTMLInputElement} */ (document.getElementById('loadFile'));
  /** @type {HTMLElement} */ (document.getElementById('download')).addEventListener('click', () => {
    let bytes;
    try {
      bytes = module.FS.readFile(StoreFile);
    } catch {
      const failure = module.UTF8ToString(module._vostral_write_store());
      if (failure) {
        runBox(() => showMessage('Vostral', `The records file could not be made:\n${failure}`));
        return;
      }
      keepStore(module);
      bytes = module.FS.readFile(StoreFile);
    }
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([bytes], { type: 'text/plain' }));
    link.download = 'Vostral.reg';
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 10000);
  });
  /** @type {HTMLElement} */ (document.getElementById('load')).addEventListener('click', () => {
    if (engine.state !== 0) {
      runBox(() => showMessage('Vostral', 'Records can be loaded when no game is running.'));
      return;
    }
    input.value = '';
    input.click();
  });
  input.addEventListener('change', async () => {
    const file = input.files?.[0];
    if (!file) return;
    const bytes = new Uint8Array(await file.arrayBuffer());
    const candidate = '/store/Loaded.reg';
    module.FS.writeFile(candidate, bytes);
    const size = module.lengthBytesUTF8(candidate) + 1;
    const address = module._malloc(size);
    module.stringToUTF8(candidate, address, size);
    const failure = module.UTF8ToString(module._vostral_load_records(address));
    module._free(address);
    if (failure) {
      module.FS.unlink(candidate);
      runBox(() => showMessage('Vostral',
        `"${file.name}" is not a records file the game can read:\n${failure}\n\nThe kept records are unchanged.`));
      return;
    }
    module.FS.rename(candidate, StoreFile);
    const kept = keepStore(module);
    engine.mirror();
    status.textContent = kept ? `Loaded "${file.name}", but it could not be kept: ${kept}` : `Loaded "${file.name}".`;
  });
}

start();
