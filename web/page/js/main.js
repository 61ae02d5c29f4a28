// The page's start: the module, the pictures, the kept records, the menu, the keys, the timer.
import {
  Change, Command, Files, HelpPages, LanguageCodes, Layout, MenuBar as MenuPlan, Music, PageNotice, PageText, PanelLabels,
  Sound as Effect, StageItems,
  TextContext, Watch,
} from './constants.js';
import {
  Engine, StoreFile, loadRecords, nameCharacterBytes, startGame, startKeptReplays, writeStore,
} from './engine.js';
import { chooseVolumes, dialogOpen, enterName, showMessage } from './dialogs.js';
import { MenuBar } from './menu.js';
import { virtualKeyCode } from './keys.js';
import { layOutWindow } from './layout.js';
import { Sound } from './sound.js';
import { keepStore, restoreStore, setAsideDamaged } from './storage.js';
import { ReplayStore } from './replay-store.js';
import { followOtherTabs } from './other-tabs.js';
import { setUpWatching } from './watch.js';
import { setUpWorld } from './world.js';
import { setUpTouch } from './touch.js';
import { KeysPanel } from './keys-panel.js';
import { View } from './view.js';
import { Loader, compileModule, decodePicture } from './loader.js';
import { showNotice } from './notice.js';
import { chosenPieceSet, keepPieceSet } from './pieces.js';
import { pictureNames, pictureScale, plainPictures, scaledPictures } from './pictures.js';
import { Texts, say } from './texts.js';
import { announceUpdate, gameUnderWay, installWorker, keepPictures, keepTheRest } from './updates.js';

/** Larger than any records file can be (one is a few KB): a bigger file is refused unread. */
const MaxRecordsFileBytes = 256 * 1024;

/** @typedef {import('./constants.js').VostralModule} VostralModule */

/**
 * The menu plan's entries as the menu bar's items, each item doing what act does with it.
 * @param {ReadonlyArray<import('./constants.js').MenuEntry>} entries
 * @param {(item: import('./constants.js').MenuItem) => void} act
 * @returns {import('./menu.js').MenuItem[]}
 */
function menuItems(entries, act) {
  return entries.map((entry) => {
    if ('items' in entry) return { name: entry.name, caption: entry.caption, items: menuItems(entry.items, act) };
    if ('separator' in entry) return { separator: true };
    return {
      // The languages are checked as the game's radio items are: the one the page speaks.
      name: entry.name, caption: entry.caption, shortcut: entry.shortcut || undefined,
      radio: entry.radio || entry.action === 'language',
      checkbox: entry.toggle || entry.action === 'assist',
      action: () => act(entry),
    };
  });
}

/**
 * The menu plan without the match on one screen, which only the desktop window plays so far:
 * its items, and a submenu left empty by that.
 * @param {ReadonlyArray<import('./constants.js').MenuEntry>} entries
 * @returns {import('./constants.js').MenuEntry[]}
 */
function withoutMatches(entries) {
  /** @type {import('./constants.js').MenuEntry[]} */
  const kept = [];
  for (const entry of entries) {
    if ('items' in entry) {
      const items = withoutMatches(entry.items);
      if (items.length > 0 || entry.items.length === 0) kept.push({ ...entry, items });
    } else if (!('action' in entry && entry.action === 'versus')) {
      kept.push(entry);
    }
  }
  return kept;
}
const PageMenuPlan = withoutMatches(MenuPlan);

/**
 * The menu plan's items, submenus opened.
 * @param {ReadonlyArray<import('./constants.js').MenuEntry>} entries
 * @returns {import('./constants.js').MenuItem[]}
 */
function allItems(entries) {
  return entries.flatMap((entry) => 'items' in entry ? allItems(entry.items)
    : 'separator' in entry ? [] : [entry]);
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
  showNotice(text, { label: say(PageNotice.Reload), action: () => location.reload() }, 'failed');
  throw new Error(text);
}

/**
 * The module has stopped (out of memory, or a fault in it): nothing more can run in it, and a
 * game played on would keep no records. The page says so and offers a reload.
 * @param {string} what
 */
function stopped(what) {
  document.body.dataset.aborted = what;
  showNotice(say(PageNotice.ModuleStopped, what), { label: say(PageNotice.Reload), action: () => location.reload() },
    'aborted');
}

async function start() {
  const test = new URLSearchParams(location.search).has('test');
  /** @type {Engine | null} */
  let started = null;
  if (!test) installWorker(() => started === null || !started.playing);
  layOutWindow();
  // The module compiles while it comes, and the pictures are decoded meanwhile: the first
  // frame waits for the longest of them, not for their sum.
  const loader = new Loader();
  const compiled = loader.load(test ? 'vostral-test.wasm' : 'vostral.wasm', compileModule);
  let pieceSet = chosenPieceSet();
  const pictures = plainPictures(loader, pieceSet);
  const script = test ? '../vostral-test.js' : '../vostral.js';
  const { default: createVostral } = /** @type {{default: import('./constants.js').CreateVostral}} */ (
    await loader.retrying(script.slice(3), (tries) => import(tries === 0 ? script : `${script}?try=${tries}`)));
  /** @type {View | null} */
  let view = null;
  /** @type {ReturnType<typeof setUpWatching> | null} */
  let watching = null;
  /** @type {ReturnType<typeof setUpWorld> | null} */
  let world = null;
  const sound = new Sound();
  const status = /** @type {HTMLElement} */ (document.getElementById('status'));

  const page = {
    frame: () => view?.frame(),
    playSound: (/** @type {number} */ which) => sound.play(which),
    music: (/** @type {number} */ what) => {
      if (what === Music.KeepAlive) sound.keepMusicAlive();
      else if (what === Music.Stop) sound.stopMusic();
      else sound.pauseResumeMusic();
    },
    showMessage,
    enterName: (/** @type {string} */ title, /** @type {string} */ caption, /** @type {string} */ text) =>
      enterName(title, caption, text, (character) => nameCharacterBytes(module, character),
        (said, ...args) => texts.format(said, ...args)),
    storeWritten: () => {
      const failure = keepRecords();
      if (failure) showStoreFailure(failure);
    },
    storeFailed: (/** @type {string} */ what) => showStoreFailure(what),
    storeRead: () => restoreStore(module),
    storeDamaged: () => setAsideDamaged(),
    replaysWritten: (/** @type {string} */ what) => {
      const failure = what || replays.keep();
      if (failure) showReplaysFailure(failure);
    },
  };
  /** The records into the browser's storage, never given up for a kept replay. */
  const keepRecords = () => keepStore(module, () => replays.dropForRoom(true) !== '');
  /** The game and the records go on; only the replays were not kept. */
  function showReplaysFailure(/** @type {string} */ what) {
    showNotice(`${texts.get(Watch.context, Watch.texts.notKept)} (${what})`, null, 'replays');
  }
  /** @param {string} what */
  function showStoreFailure(what) {
    status.textContent = say(PageNotice.StoreNotKept, what);
  }

  const module = await createVostral({
    vostralPage: page,
    onAbort: (/** @type {any} */ what) => {
      if (started) started.busy = true;
      stopped(String(what));
    },
    instantiateWasm: (/** @type {WebAssembly.Imports} */ imports,
      /** @type {(instance: WebAssembly.Instance) => void} */ receive) => {
      compiled.then((wasm) => WebAssembly.instantiate(wasm, imports)).then(receive,
        (error) => stopped(String(error)));
      return {};
    },
  });
  // The game starts while the pictures may still be on their way; its first frame waits for them.
  restoreStore(module);
  const replays = new ReplayStore(module);
  replays.restore();
  const storeError = startGame(module);
  const texts = new Texts(module);
  texts.start();
  const replaysFailure = startKeptReplays(module);
  if (replaysFailure) showReplaysFailure(replaysFailure);
  // The page's own texts that the module does not make: the panel's labels and the dialogs'
  // buttons, in the page's language now and whenever the player chooses another.
  const showTexts = () => {
    for (const label of PanelLabels) {
      /** @type {HTMLElement} */ (document.getElementById(label.name)).textContent =
        texts.get(TextContext.Panel, label.caption);
    }
    const ok = texts.get(PageText.Ok.context, PageText.Ok.source);
    for (const button of document.querySelectorAll('dialog button[value="ok"]')) button.textContent = ok;
    for (const id of ['inputCancel', 'volumeCancel']) {
      /** @type {HTMLElement} */ (document.getElementById(id)).textContent =
        texts.get(PageText.Cancel.context, PageText.Cancel.source);
    }
    /** @type {HTMLElement} */ (document.getElementById('ggJama')).setAttribute('aria-label',
      texts.get(PageText.Gauge.context, PageText.Gauge.source));
    /** @type {HTMLElement} */ (document.getElementById('board')).setAttribute('aria-label',
      texts.get(PageText.Board.context, PageText.Board.source));
    /** @type {HTMLElement} */ (document.getElementById('menubar')).setAttribute('aria-label',
      texts.get(PageText.MenuBar.context, PageText.MenuBar.source));
    /** @type {HTMLElement} */ (document.getElementById('download')).textContent =
      texts.get(PageText.Download.context, PageText.Download.source);
    /** @type {HTMLElement} */ (document.getElementById('load')).textContent =
      texts.get(PageText.Load.context, PageText.Load.source);
  };
  showTexts();
  texts.shown.push(showTexts);
  const engine = new Engine(module, () => mirror());
  started = engine;
  sound.setLevels(engine.gains());
  /** Takes what another tab kept while a box held the game: nothing until the page runs. */
  let takeOtherTabs = () => {};
  view = new View(module, engine);
  /** @type {import('./pictures.js').Pictures} the pictures the game is drawn from */
  let shown = await pictures;
  // A board made larger than its pictures' scale fits takes the pictures of the scale that does.
  view.onResize = () => {
    if (pictureScale(view?.boardSide ?? 0) > shown.scale) sharpen();
  };
  /**
   * The pieces and the board from pictures, at their scale, and the frame drawn again with them.
   * @param {import('./pictures.js').Pictures} use
   * @returns {boolean} false, with nothing changed, when the sheet has not the layout of the
   * game's sheet at its scale
   */
  function usePictures(use) {
    const { sheet, board, scale } = use;
    if (!engine.usePictures(sheet, board, scale)) return false;
    view?.useScale(scale);
    view?.frame();
    document.body.dataset.pictureScale = String(scale);
    return true;
  }
  /**
   * The pictures drawn at the screen's scale in place of the game's own, once they have come; a
   * sheet of another layout, or a set changed meanwhile, leaves the game as it is.
   */
  async function sharpen() {
    if (!view) return;
    const scale = pictureScale(view.boardSide);
    const set = pieceSet;
    // A board being resized asks on every frame: a scale already on its way is not asked again.
    const asked = `${set}@${scale}`;
    if (sharpening.has(asked)) return;
    sharpening.add(asked);
    const larger = scale > shown.scale ? await scaledPictures(loader, set, scale) : null;
    // The module takes no call while a box holds the game in the middle of a command: the
    // pictures wait for it to be closed.
    while (engine.busy && engine.waiting) await engine.waiting;
    sharpening.delete(asked);
    if (larger && set === pieceSet && scale > shown.scale && usePictures(larger)) {
      shown = larger;
      const names = pictureNames(set, scale);
      if (!test) keepPictures([names.sheet, names.board]);
    }
    document.body.dataset.sharpened = String(shown.scale);
  }
  /** @type {Set<string>} the sets and scales whose pictures are on their way */
  const sharpening = new Set();
  /**
   * @param {{context: string, source: string}} notice
   * @param {string} name the sheet's file
   */
  const notASheet = (notice, name) => say(notice, name, Layout.SpriteSide, Layout.SheetColumns, Layout.SheetRows);
  if (!usePictures(shown)) fail(notASheet(PageNotice.SheetCannotStart, pictureNames(pieceSet, 1).sheet));
  loader.done();
  // The first frame with the pictures is on the canvas: the start-up time ends here.
  performance.mark('vostral-first-frame');

  // The timer of the game: on while the game has it on, at the game's interval.
  /** @type {number | undefined} */
  let timer;
  let timerInterval = 0;
  // Between two ticks the falling pieces move on at the display's rate, as far as the game's
  // speed takes them in the time since the tick; the module composes a frame only when they
  // are to be drawn elsewhere. The loop stops with the game's timer.
  let gliding = false;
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
    if (!gliding) requestAnimationFrame(glide);
    gliding = true;
  }
  function drawAhead() {
    if (!engine.busy && engine.drawAhead()) view?.frame();
  }
  function glide() {
    if (timer === undefined) {
      gliding = false;
      return;
    }
    drawAhead();
    requestAnimationFrame(glide);
  }

  /** @type {HTMLElement[]} */
  const stageItems = [];
  /** @type {HTMLElement[]} the piece sets' items, by set */
  const pieceItems = [];
  function markPieceSet() {
    pieceItems.forEach((item, set) => item.setAttribute('aria-checked', String(set === pieceSet)));
  }
  /**
   * The pieces drawn from another set's sheet, fetched when first chosen; the choice is kept.
   * @param {number} set
   */
  async function choosePieces(set) {
    if (set === pieceSet) return;
    const larger = shown.scale > 1 ? await loader.loadIfThere(pictureNames(set, shown.scale).sheet, decodePicture) : null;
    let pieces = larger ? { ...shown, sheet: larger } : null;
    if (!pieces || !usePictures(pieces)) {
      pieces = await plainPictures(loader, set);
      if (!usePictures(pieces)) {
        showNotice(notASheet(PageNotice.SheetNotChanged, pictureNames(set, 1).sheet), null, 'pieces');
        return;
      }
    }
    shown = pieces;
    pieceSet = set;
    keepPieceSet(set);
    markPieceSet();
    sharpen(); // a set chosen before the larger pictures came
  }
  // After every command: the timer, and what changed of the controls.
  function mirror() {
    takeOtherTabs();
    syncTimer();
    if (!view) return;
    // The frame a tick drew has the pieces where the game left them; the time since then takes
    // them on before the browser paints.
    if (timer !== undefined) drawAhead();
    watching?.afterBox();
    world?.afterCommand();
    const changes = engine.changes();
    view.mirror(changes);
    if (changes & Change.Stages) {
      for (let tag = 0; tag < stageItems.length; ++tag) {
        const item = engine.stageItem(tag);
        stageItems[tag].hidden = !item.visible;
        stageItems[tag].setAttribute('aria-checked', String(item.checked));
      }
    }
    if (changes & Change.State) {
      document.body.dataset.state = String(engine.state);
      gameUnderWay(engine.playing);
    }
    if (changes & (Change.State | Change.Lesson)) {
      document.body.dataset.lesson = String(engine.lessonStep);
      if (engine.lessonOfferAnswered()) {
        const failure = keepRecords();
        if (failure) showStoreFailure(failure);
      }
    }
    // The panel's line follows the own game too: it says when the game waits for a replay.
    if (changes & (Change.State | Change.Timer)) watching?.refresh();
  }

  /** The help page of the language shown. */
  const openHelp = () => {
    const shown = LanguageCodes.indexOf(document.documentElement.lang);
    window.open(HelpPages[Math.max(shown, 0)], '_blank', 'noopener');
  };
  const about = () => {
    runBox(() => showMessage(texts.get(PageText.About.context, PageText.About.source), engine.aboutText()));
  };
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

  const statistics = () => {
    runBox(() => {
      const shown = engine.statistics();
      return showMessage(shown.caption, shown.text);
    });
  };
  /** @type {HTMLElement[]} the assists' items */
  const assistItems = [];
  const markAssists = () => {
    const on = engine.assists;
    for (const item of assistItems) item.setAttribute('aria-checked', String((on & Number(item.dataset.assist)) !== 0));
  };
  /** An assist turned on or off from the menu, in the game and kept in the store file. */
  const chooseAssist = (/** @type {number} */ assist) => {
    const failure = engine.chooseAssists(engine.assists ^ assist) || keepRecords();
    if (failure) showStoreFailure(failure);
    markAssists();
  };
  /** The player's language from the menu: every text at once, and kept in the store file. */
  const chooseLanguage = (/** @type {number} */ language) => {
    const failure = texts.choose(language) || keepRecords();
    // The notes over the board (a pause's, a stage's) speak the new language at once.
    view?.frame();
    if (failure) showStoreFailure(failure);
  };
  /** @type {Map<string, HTMLElement>} the options' checked items, by their action */
  const optionItems = new Map();
  /** Each option's item checked while it is on. */
  const markOptions = () => {
    const options = engine.options();
    const on = { mute: options.muted, highContrast: options.highContrast, fullScreen: document.fullscreenElement !== null };
    for (const [action, item] of optionItems) item.setAttribute('aria-checked', String(on[/** @type {keyof on} */ (action)]));
  };
  /**
   * The options as the player now has them: heard and drawn at once, and kept unless only heard
   * for a moment.
   * @param {Partial<ReturnType<Engine['options']>>} change
   * @param {boolean} [keep]
   */
  const changeOptions = (change, keep = true) => {
    const failure = engine.setOptions({ ...engine.options(), ...change }, keep);
    sound.setLevels(engine.gains());
    markOptions();
    const unkept = failure || (keep ? keepRecords() : '');
    if (unkept) showStoreFailure(unkept);
  };
  const chooseVolume = () => {
    // A game in play waits paused behind the dialog, as in a hidden tab; Esc goes on.
    if (engine.playing && engine.timerEnabled && !engine.busy && !engine.watching) engine.run(Command.Pause);
    runBox(async () => {
      const { music, effects, muted } = engine.options();
      const chosen = await chooseVolumes({ music, effects, muted }, (heard) => changeOptions(heard, false),
        () => sound.play(Effect.Ochi), (text) => texts.get(text.context, text.source));
      if (chosen) changeOptions(chosen);
    });
  };
  /** The page fills the screen, or leaves it; the item's check follows the browser's state. */
  const toggleFullScreen = () => {
    // F11 where the item is not shown: the browser's own key, if it has one.
    if (!document.fullscreenEnabled) return;
    const asked = document.fullscreenElement ? document.exitFullscreen() : document.documentElement.requestFullscreen();
    asked.catch((/** @type {Error} */ error) => showNotice(error.message, null, 'fullScreen'));
  };
  document.addEventListener('fullscreenchange', markOptions);
  const keysPanel = new KeysPanel(engine, texts, () => {
    pressed.clear();
    engine.releaseHeld();
  }, keepRecords);
  // The window's own actions, and the commands the page answers itself; the rest go to the game.
  /** @type {Record<number, () => void>} */
  const pageCommands = { [Command.Help]: openHelp, [Command.Version]: about };
  /** @param {import('./constants.js').MenuItem} item */
  const act = (item) => {
    if (item.action === 'exit') window.close();
    else if (item.action === 'normalSize') view?.layOutAsAtStart();
    else if (item.action === 'pieceSet') choosePieces(item.argument);
    else if (item.action === 'language') chooseLanguage(item.argument);
    else if (item.action === 'statistics') statistics();
    else if (item.action === 'world') world?.act(item.argument);
    else if (item.action === 'volume') chooseVolume();
    else if (item.action === 'mute') changeOptions({ muted: !engine.options().muted });
    else if (item.action === 'highContrast') changeOptions({ highContrast: !engine.options().highContrast });
    else if (item.action === 'fullScreen') toggleFullScreen();
    else if (item.action === 'assist') chooseAssist(item.argument);
    else if (item.action === 'keys') keysPanel.open();
    else if (pageCommands[item.command]) pageCommands[item.command]();
    else engine.run(item.command, item.argument);
  };
  const watch = setUpWatching({ engine, texts, showMessage, runBox });
  watching = watch;
  world = setUpWorld({ module, engine, texts, showMessage, runBox, watch: watch.open });
  texts.shown.push(() => watch.recaption());
  const menus = menuItems(PageMenuPlan, act);
  // The replays' items in the Game menu, above its last line and 終了.
  const gameItems = /** @type {import('./menu.js').MenuItem[]} */ (menus[0].items);
  gameItems.splice(gameItems.findIndex((item) => item.name === 'mnExit') - 1, 0, ...watch.menuEntries);
  const menu = new MenuBar(/** @type {HTMLElement} */ (document.getElementById('menubar')), menus,
    (caption) => texts.get(TextContext.Menu, caption));
  texts.shown.push(() => menu.recaption());
  const planItems = allItems(PageMenuPlan);
  // 終了 where the browser would refuse to close the window, with the line above it.
  const exit = /** @type {HTMLElement} */ (document.getElementById('mnExit'));
  exit.hidden = !closable();
  /** @type {HTMLElement} */ (exit.previousElementSibling).hidden = exit.hidden;
  /** @type {HTMLElement[]} the languages' items, by language */
  const languageItems = [];
  for (const item of planItems) {
    const element = /** @type {HTMLElement} */ (document.getElementById(item.name));
    if (item.action === 'language') languageItems[item.argument] = element;
    else if (item.action === 'assist') {
      element.dataset.assist = String(item.argument);
      assistItems.push(element);
    }
    else if (item.radio && item.action === 'pieceSet') pieceItems[item.argument] = element;
    else if (item.radio) stageItems[item.argument] = element;
    else if (item.toggle) optionItems.set(item.action, element);
  }
  // A browser without the Fullscreen API for a page (an iPhone's) has no such item.
  const fullScreen = optionItems.get('fullScreen');
  if (fullScreen) fullScreen.hidden = !document.fullscreenEnabled;
  markOptions();
  markPieceSet();
  markAssists();
  const markLanguage = () => languageItems.forEach((item, language) =>
    item.setAttribute('aria-checked', String(LanguageCodes[language] === document.documentElement.lang)));
  markLanguage();
  texts.shown.push(markLanguage);
  if (stageItems.length !== StageItems) throw new Error(`the Start stage menu has ${stageItems.length} items`);
  /** @param {number} key a virtual-key code @returns {import('./constants.js').MenuItem | undefined} */
  const shortcut = (key) => planItems.find((item) => item.shortcutKey === key);

  // The keys: the menu's first, then the shortcuts Enter, Esc and F1, then the pair's keys.
  // The page keeps them for itself: the arrows never scroll it.
  let tabbed = false;
  window.addEventListener('pointerdown', () => { tabbed = false; }, true);
  /** The keys held on the page, by virtual-key code: the game's key each one sent. @type {Map<number, number>} */
  const pressed = new Map();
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
    const key = virtualKeyCode(event);
    if (key === 0) return;
    event.preventDefault();
    // While a replay is on show, the watching items' keys are bound.
    if (watch.key(key)) return;
    // A menu's shortcut (Enter, Esc, F1) does its item once, however long it is held.
    const item = shortcut(key);
    if (item) {
      if (!event.repeat) act(item);
      return;
    }
    // The key the player bound to an action reaches the game as that action's own key; the
    // game repeats a held side move itself, at the player's pace, so the browser's repeated
    // presses count for nothing.
    if (event.repeat) return;
    const gameKey = engine.gameKey(key);
    if (gameKey === 0) return;
    pressed.set(key, gameKey);
    engine.hold(gameKey);
  });
  // The game hears the release of a key it heard pressed, whatever is open meanwhile, and once:
  // a key let go when the page lost the keyboard is not let go again.
  window.addEventListener('keyup', (event) => {
    const key = virtualKeyCode(event);
    const gameKey = pressed.get(key);
    if (gameKey === undefined) return;
    pressed.delete(key);
    event.preventDefault();
    engine.letGo(gameKey);
  });
  // The keys' releases go elsewhere once another window or tab has the keyboard.
  window.addEventListener('blur', () => {
    pressed.clear();
    engine.releaseHeld();
  });
  window.addEventListener('pointerdown', () => sound.unlock());

  // A hidden tab or a minimised browser pauses a running game, as Esc does.
  document.addEventListener('visibilitychange', () => {
    if (document.hidden) {
      pressed.clear();
      engine.releaseHeld();
    }
    if (document.hidden && engine.playing && engine.timerEnabled && !engine.busy) {
      engine.run(Command.Pause);
    }
  });

  // A tab closed (or a page put away by the browser) at the game-over box, the name dialog or
  // the credits keeps the finished run, ranked as a closing window ranks it.
  window.addEventListener('pagehide', () => engine.close());
  document.addEventListener('freeze', () => engine.close());
  window.addEventListener('pageshow', (event) => {
    if (event.persisted) engine.reopened();
  });
  document.addEventListener('resume', () => engine.reopened());

  texts.shown.push(setUpTouch(engine, sound, (text) => texts.get(TextContext.Touch, text), () => view?.frame()));
  // The words written over the board follow the language chosen, at rest as well.
  texts.shown.push(() => view?.frame());
  // The larger pictures once the board has its size: a touch screen's layout is known now.
  view.resize();
  sharpen();
  setUpRecords(module, engine, runBox, keepRecords);
  // From now on what another tab keeps reaches this one; until now this tab's first save would
  // merge it in.
  takeOtherTabs = followOtherTabs({
    module, engine, replays, kept: (failure) => {
      const unkept = failure || keepRecords();
      if (unkept) showStoreFailure(unkept);
      mirror();
    },
  });
  mirror();
  if (storeError) {
    setAsideDamaged();
    runBox(() => showMessage('Vostral', say(PageNotice.StoreUnreadable, storeError)));
  }
  document.body.dataset.ready = 'true';
  if (!test) keepTheRest();
  // For the page's tests: the module and the game.
  Object.assign(window, { vostral: { module, engine, sound, texts, loader, announceUpdate, watch } });
  // A link that carries a replay opens watching it.
  watch.openLink();
}

/**
 * "Download records" saves the store file; "Load records" reads one, whose record is merged
 * into the kept one only if it is a whole record of this game that reads without error.
 * @param {VostralModule} module
 * @param {Engine} engine
 * @param {(box: () => Promise<void>) => void} runBox
 * @param {() => string} keepRecords copies the store file to the browser's storage; "" or what
 *   went wrong
 */
function setUpRecords(module, engine, runBox, keepRecords) {
  const status = /** @type {HTMLElement} */ (document.getElementById('status'));
  const input = /** @type {HTMLInputElement} */ (document.getElementById('loadFile'));
  /** @type {HTMLElement} */ (document.getElementById('download')).addEventListener('click', () => {
    let bytes;
    try {
      bytes = module.FS.readFile(StoreFile);
    } catch {
      const failure = writeStore(module);
      if (failure) {
        runBox(() => showMessage('Vostral', say(PageNotice.RecordsFileUnmade, failure)));
        return;
      }
      keepRecords();
      bytes = module.FS.readFile(StoreFile);
    }
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([bytes], { type: 'text/plain' }));
    link.download = 'Vostral.reg';
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 10000);
  });
  /** @type {HTMLElement} */ (document.getElementById('load')).addEventListener('click', () => {
    if (engine.playing) {
      runBox(() => showMessage('Vostral', say(PageNotice.LoadBetweenGames)));
      return;
    }
    input.value = '';
    input.click();
  });
  input.addEventListener('change', async () => {
    const file = input.files?.[0];
    if (!file) return;
    /** @param {string} reason */
    const refuse = (reason) => runBox(() => showMessage('Vostral', say(PageNotice.NotARecordsFile, file.name, reason)));
    if (file.size > MaxRecordsFileBytes) {
      refuse(say(PageNotice.RecordsFileTooLong, Math.ceil(file.size / 1024), MaxRecordsFileBytes / 1024));
      return;
    }
    const bytes = new Uint8Array(await file.arrayBuffer());
    const candidate = Files.Loaded;
    module.FS.writeFile(candidate, bytes);
    const failure = loadRecords(module, candidate);
    module.FS.unlink(candidate);
    if (failure) {
      refuse(failure);
      return;
    }
    // The store file now holds the merged record in the game's own text.
    const kept = keepRecords();
    engine.mirror();
    status.textContent = kept ? say(PageNotice.RecordsLoadedUnkept, file.name, kept) : say(PageNotice.RecordsLoaded, file.name);
  });
}

start();
