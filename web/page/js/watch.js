// Watching a replay in the page: from the kept replays (each table row's and the last games'),
// from a file opened or dropped on the page, and from a link whose fragment carries the replay
// ("#replay=" and its bytes in base64url). While one is on show, the window's watching menu and
// keys, and a bar of buttons under the board in place of the touch pads: pause, slower, faster,
// a pair back or forward, play on from here, stop, a link to share, and a slider to any moment.
// The module does the watching (PageWatch.cpp); the page only asks and shows.
import { PageText, TextContext, Watch } from './constants.js';
import { fromBase64, toBase64 } from './replay-store.js';

/** The buttons of the bar, by the watching item's action, in their order. */
const BarActions = ['pauseResume', 'slower', 'faster', 'stepBack', 'stepForward', 'playFromHere', 'stop'];

/** A menu caption as a button's label: without its access key and its dots. */
function buttonLabel(/** @type {string} */ caption) {
  return caption.replace(/\(&.\)/, '').replace('&', '').replace(/\.\.\.$/, '').trim();
}

/** @param {string} text base64url, unpadded @returns {Uint8Array} (throws if it is not) */
export function fromBase64Url(text) {
  if (!/^[A-Za-z0-9_-]*$/.test(text)) throw new Error('not base64url');
  const padded = text.replace(/-/g, '+').replace(/_/g, '/') + '='.repeat((4 - text.length % 4) % 4);
  return fromBase64(padded);
}

/** @param {Uint8Array} bytes */
export function toBase64Url(bytes) {
  return toBase64(bytes).replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '');
}

/**
 * @param {object} parts
 * @param {import('./engine.js').Engine} parts.engine
 * @param {import('./texts.js').Texts} parts.texts
 * @param {(caption: string, text: string) => Promise<void>} parts.showMessage
 * @param {(box: () => Promise<void>) => void} parts.runBox
 */
export function setUpWatching({ engine, texts, showMessage, runBox }) {
  const say = (/** @type {string} */ source) => texts.get(Watch.context, source);
  const menuSay = (/** @type {string} */ source) => texts.get(TextContext.Menu, source);

  // The panel's line under the next pair: a replay, whose and when; or practice.
  const line = document.createElement('div');
  line.id = 'lbWatch';
  line.className = 'watch-line';
  line.style.top = `calc(${Watch.lineTop}px * var(--panel-scale, 1))`;
  line.style.fontSize = `${Watch.linePixels}px`;
  /** @type {HTMLElement} */ (document.getElementById('panel')).append(line);

  // The bar under the board while a replay is on show.
  const bar = document.createElement('div');
  bar.id = 'watchbar';
  bar.className = 'watchbar';
  bar.setAttribute('role', 'toolbar');
  bar.hidden = true;
  /** @type {{button: HTMLButtonElement, caption: string}[]} */
  const buttons = [];
  const addButton = (/** @type {string} */ name, /** @type {string} */ caption, /** @type {() => void} */ press) => {
    const button = document.createElement('button');
    button.type = 'button';
    button.id = `${name}Button`;
    button.addEventListener('click', press);
    bar.append(button);
    buttons.push({ button, caption });
    return button;
  };
  for (const action of BarActions) {
    const item = /** @type {typeof Watch.items[number]} */ (Watch.items.find((entry) => entry.action === action));
    addButton(item.name, item.caption, () => act(item.code));
  }
  addButton(Watch.share.name, Watch.share.caption, () => share());
  const slider = document.createElement('input');
  slider.type = 'range';
  slider.id = 'watchPosition';
  slider.min = '0';
  slider.step = '100';
  slider.addEventListener('input', () => {
    engine.watchSeek(Number(slider.value));
    engine.mirror();
    refresh();
  });
  bar.append(slider);
  /** @type {HTMLElement} */ (document.getElementById('touch')).after(bar);

  const recaption = () => {
    for (const { button, caption } of buttons) button.textContent = buttonLabel(menuSay(caption));
    bar.setAttribute('aria-label', say(Watch.texts.barName));
    slider.setAttribute('aria-label', say(Watch.texts.position));
    shownLine = null;
    refresh();
  };

  const stopCode = /** @type {{code: number}} */ (Watch.items.find((item) => item.action === 'stop')).code;
  let watching = false;
  /** Whether the replay on show came from the address (a "#replay=" link). */
  let fromLink = false;
  /** @type {(() => void) | null} a replay that came while a box held the game: opened once it closes */
  let waitingToOpen = null;
  let last = 0;
  /** @type {string | null} */
  let shownLine = null;
  /** The panel's line, the bar and the slider as the module has them now. */
  function refresh() {
    const now = engine.watching;
    if (now !== watching) {
      watching = now;
      // Watching stopped: the address no longer names a replay on show.
      if (!now && fromLink) forgetLink();
      bar.hidden = !now;
      document.body.dataset.watching = String(now);
      if (now) {
        last = performance.now();
        requestAnimationFrame(frame);
      }
    }
    const said = engine.watchLine();
    if (said !== shownLine) {
      shownLine = said;
      line.textContent = said;
    }
    if (!now) return;
    slider.max = String(engine.watchLength);
    slider.value = String(engine.watchNow);
    /** @type {HTMLElement} */ (document.getElementById('mnWatchPauseButton'))
      .setAttribute('aria-pressed', String(engine.watchPaused));
  }
  /** The watch moves on with the page's time, a frame at a time. */
  function frame(/** @type {number} */ time) {
    if (!watching) return;
    const elapsed = Math.max(0, Math.min(time - last, 1000));
    last = time;
    if (!engine.busy) {
      engine.watchAdvance(Math.round(elapsed));
      engine.mirror();
      refresh();
    }
    requestAnimationFrame(frame);
  }

  /** @param {number} code a watching action (Watch.items' code) */
  function act(code) {
    if (engine.busy) return;
    const answer = engine.watchAct(code);
    engine.mirror();
    refresh();
    if (answer) runBox(() => showMessage(say(Watch.texts.replay), answer));
  }

  /**
   * Shows the replay whose first bytes are given (whole: its full length); a refused one is
   * told with the reader's reason, and whatever was on show stays.
   * @param {Uint8Array} bytes
   * @param {number} whole
   * @param {string} where
   * @param {boolean} [linked] whether it came from the address (a "#replay=" link)
   */
  function open(bytes, whole, where, linked = false) {
    if (engine.busy) {
      waitingToOpen = () => open(bytes, whole, where, linked);
      return false;
    }
    const problem = engine.watchOpen(bytes, whole);
    if (!problem) {
      // A replay from a file or the list: the address no longer names another one.
      if (!linked && location.hash.startsWith(`#${Watch.linkKey}=`)) forgetLink();
      fromLink = linked;
    }
    engine.mirror();
    refresh();
    if (problem) refuse(where, problem);
    return !problem;
  }

  /** The address without its "#replay=" fragment, in the same place of the history. */
  function forgetLink() {
    fromLink = false;
    history.replaceState(history.state, '', `${location.pathname}${location.search}`);
  }

  /** A replay that came while a box was open, opened now that none is. */
  function afterBox() {
    if (!waitingToOpen || engine.busy) return;
    const opening = waitingToOpen;
    waitingToOpen = null;
    opening();
  }
  const refuse = (/** @type {string} */ where, /** @type {string} */ problem) =>
    runBox(() => showMessage(say(Watch.texts.refused), `${where}: ${problem}`));

  /** @param {File} file */
  async function openFile(file) {
    const first = new Uint8Array(await file.slice(0, Watch.maxFileBytes + 1).arrayBuffer());
    open(first, file.size, file.name);
  }

  /**
   * A link's fragment "#replay=…" is watched. Any other fragment is left alone, but an address
   * gone back to from a link (Back, Forward) stops the link's replay: the address and what is
   * on show agree.
   */
  function openLink() {
    const prefix = `#${Watch.linkKey}=`;
    if (!location.hash.startsWith(prefix)) {
      if (watching && fromLink) act(stopCode);
      return;
    }
    const carried = location.hash.slice(prefix.length);
    // Never decoded beyond what a replay can be: a longer fragment is refused by its length.
    const most = Math.ceil((Watch.maxFileBytes + 1) / 3) * 4;
    const whole = Math.floor(carried.length * 3 / 4);
    let bytes;
    try {
      bytes = fromBase64Url(carried.slice(0, most));
    } catch {
      refuse(prefix, say(Watch.texts.notBase64));
      return;
    }
    open(bytes, carried.length > most ? whole : bytes.length, prefix, true);
  }

  /** The link that carries the replay on show, copied for the player. */
  function share() {
    if (!watching || engine.busy) return;
    const link = `${location.origin}${location.pathname}${location.search}#${Watch.linkKey}=${toBase64Url(engine.watchedFile())}`;
    result.link = link;
    const told = (/** @type {boolean} */ copied) => runBox(() => showMessage(say(Watch.texts.replay),
      copied ? say(Watch.texts.linkCopied) : `${say(Watch.texts.linkNotCopied)}\n${link}`));
    if (!navigator.clipboard) {
      told(false);
      return;
    }
    navigator.clipboard.writeText(link).then(() => told(true), () => told(false));
  }

  // The kept replays, in a list to choose from.
  const list = document.createElement('dialog');
  list.id = 'replayList';
  list.className = 'box';
  document.body.append(list);
  async function chooseKept() {
    const kept = engine.keptReplays();
    if (kept.length === 0) {
      await showMessage(say(Watch.texts.replay), say(Watch.texts.noneKept));
      return;
    }
    const form = document.createElement('form');
    form.method = 'dialog';
    const title = document.createElement('div');
    title.className = 'title';
    title.textContent = say(Watch.texts.chooseTitle);
    const label = document.createElement('p');
    label.className = 'prompt';
    label.textContent = say(Watch.texts.chooseLabel);
    const choices = document.createElement('div');
    choices.className = 'choices';
    for (const { caption, file } of kept) {
      const choice = document.createElement('button');
      choice.value = file;
      choice.textContent = caption;
      choices.append(choice);
    }
    const buttons = document.createElement('div');
    buttons.className = 'buttons';
    const cancel = document.createElement('button');
    cancel.value = '';
    cancel.textContent = texts.get(PageText.Cancel.context, PageText.Cancel.source);
    buttons.append(cancel);
    form.append(title, label, choices, buttons);
    list.replaceChildren(form);
    const chosen = await new Promise((resolve) => {
      list.returnValue = '';
      list.addEventListener('close', () => resolve(list.returnValue), { once: true });
      list.showModal();
    });
    if (!chosen) return;
    const problem = engine.watchKept(chosen);
    engine.mirror();
    refresh();
    if (problem) await showMessage(say(Watch.texts.refused), `${chosen}: ${problem}`);
  }

  // A replay file opened from the menu or dropped on the page.
  const input = document.createElement('input');
  input.type = 'file';
  input.accept = '.vsrp,application/octet-stream';
  input.hidden = true;
  input.id = 'replayFile';
  document.body.append(input);
  input.addEventListener('change', () => {
    const file = input.files?.[0];
    if (file) openFile(file);
  });
  window.addEventListener('dragover', (event) => {
    if (event.dataTransfer?.types.includes('Files')) event.preventDefault();
  });
  window.addEventListener('drop', (event) => {
    const file = event.dataTransfer?.files[0];
    if (!file) return;
    event.preventDefault();
    openFile(file);
  });
  window.addEventListener('hashchange', openLink);

  /**
   * @param {{name: string, caption: string, shortcut?: string}} item
   * @param {() => void} action
   */
  const menuItem = (item, action) => ({ name: item.name, caption: item.caption, shortcut: item.shortcut || undefined, action });
  /** The Game menu's items: open a file, the kept replays, and the watching submenu. */
  const menuEntries = [
    { separator: true },
    menuItem(Watch.open, () => {
      input.value = '';
      input.click();
    }),
    menuItem(Watch.openKept, () => runBox(chooseKept)),
    {
      name: Watch.menuName, caption: Watch.menuCaption,
      items: [
        ...Watch.items.map((item) => menuItem(item,
          item.action === 'jumpTo' ? () => { if (watching) slider.focus(); } : () => act(item.code))),
        menuItem(Watch.share, share),
      ],
    },
  ];

  /**
   * A key while a replay is on show: the watching items' keys do their item.
   * @param {number} key a virtual-key code
   * @returns {boolean} whether the key was the watch's
   */
  function key(key) {
    if (!watching) return false;
    const item = Watch.items.find((entry) => entry.shortcutKey === key);
    if (!item) return false;
    if (item.action === 'jumpTo') slider.focus();
    else act(item.code);
    return true;
  }

  const result = {
    menuEntries, recaption, refresh, openLink, key, open, afterBox,
    /** @type {string} the last link shared */
    link: '',
    get watching() { return watching; },
  };
  recaption();
  return result;
}
