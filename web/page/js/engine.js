// The game in the WebAssembly module: its commands, and what the window shows of it. A command
// that opens a dialog keeps the game busy until the player closes it; meanwhile no tick, key
// or menu command reaches the game, as no event reaches the desktop window under a modal box.

import { Command, Files, PageOption, StageItemBits, State } from './constants.js';
import { cancelDialogsNow } from './dialogs.js';
import { HeldMove } from './repeat.js';

export { Command };

/**
 * Calls the module with each text as a C string in its memory, freed after the call: the one
 * way a string goes into the module.
 * @template T
 * @param {import('./constants.js').VostralModule} module
 * @param {string[]} texts
 * @param {(...addresses: number[]) => T} call
 * @returns {T}
 */
export function withStrings(module, texts, call) {
  /** @type {number[]} */
  const addresses = [];
  try {
    for (const text of texts) {
      const size = module.lengthBytesUTF8(text) + 1;
      const address = module._malloc(size);
      addresses.push(address);
      module.stringToUTF8(text, address, size);
    }
    return call(...addresses);
  } finally {
    for (const address of addresses) module._free(address);
  }
}

/** The store file in the module's file system. */
export const StoreFile = Files.Store;

/**
 * Copies pixels into the module's memory for the call, freed after it (0 for none).
 * @template T
 * @param {import('./constants.js').VostralModule} module
 * @param {Uint8ClampedArray | null} pixels
 * @param {(address: number) => T} call
 * @returns {T}
 */
function withPixels(module, pixels, call) {
  if (!pixels || pixels.length === 0) return call(0);
  const address = module._malloc(pixels.length);
  try {
    module.HEAPU8.set(pixels, address);
    return call(address);
  } finally {
    module._free(address);
  }
}

// ---- The module's start and its records, before and beside the game's commands.

/**
 * The game made, the kept records read from the store file.
 * @param {import('./constants.js').VostralModule} module
 * @returns {string} "" or what went wrong reading them
 */
export function startGame(module) { return module.UTF8ToString(module._vostral_start()); }

/**
 * The kept replays put in the folder from the browser's storage: those of rows that left the
 * tables go at the tab's next save. @param {import('./constants.js').VostralModule} module
 * @returns {string} "" or why the replays cannot be kept
 */
export function startKeptReplays(module) { return module.UTF8ToString(module._vostral_replays_start()); }

/**
 * The storage is full: the kept replay that goes first to make room (the oldest last game; with
 * rowsToo then a row's) removed from the module's folder.
 * @param {import('./constants.js').VostralModule} module
 * @param {boolean} rowsToo
 * @returns {string} its file name, or "" when none is left
 */
export function dropReplayForRoom(module, rowsToo) {
  return module.UTF8ToString(module._vostral_drop_replay_for_room(rowsToo ? 1 : 0));
}

/**
 * The records another tab kept, merged into the game's and written into the store file.
 * @param {import('./constants.js').VostralModule} module
 * @returns {string} "" or what went wrong
 */
export function takeKeptRecords(module) { return module.UTF8ToString(module._vostral_take_kept_records()); }

/**
 * The bytes one character takes in a record's name, as the game converts it.
 * @param {import('./constants.js').VostralModule} module
 * @param {string} character
 */
export function nameCharacterBytes(module, character) {
  return withStrings(module, [character], (address) => module._vostral_name_char_bytes(address));
}

/**
 * The store file written from the game's settings and records.
 * @param {import('./constants.js').VostralModule} module
 * @returns {string} "" or what went wrong
 */
export function writeStore(module) { return module.UTF8ToString(module._vostral_write_store()); }

/**
 * The records file at path merged into the game's records.
 * @param {import('./constants.js').VostralModule} module
 * @param {string} path in the module's file system
 * @returns {string} "" or why it was refused
 */
export function loadRecords(module, path) {
  return withStrings(module, [path], (address) => module.UTF8ToString(module._vostral_load_records(address)));
}

/** The module's catalogue and language (PageExports.cpp), for js/texts.js. */
export class ModuleTexts {
  /** @param {import('./constants.js').VostralModule} module */
  constructor(module) {
    this.module = module;
  }

  /** @param {string} context @param {string} source @returns {string} in the page's language */
  translate(context, source) {
    return withStrings(this.module, [context, source],
      (c, s) => this.module.UTF8ToString(this.module._vostral_translate(c, s)));
  }

  /** @param {number} problem @param {number} first @param {number} second @returns {string} */
  replayProblem(problem, first, second) {
    return this.module.UTF8ToString(this.module._vostral_replay_problem(problem, first, second));
  }

  /**
   * The page's language, from the stored choice or else the browser's preferences.
   * @param {string} preferences the browser's languages, joined by ':'
   * @returns {string} the language's code
   */
  language(preferences) {
    return withStrings(this.module, [preferences], (p) => this.module.UTF8ToString(this.module._vostral_language(p)));
  }

  /** @returns {string} the language now shown */
  get shown() { return this.module.UTF8ToString(this.module._vostral_language(0)); }

  /** @param {number} language the menu item's argument @returns {string} "" or what went wrong keeping it */
  choose(language) { return this.module.UTF8ToString(this.module._vostral_choose_language(language)); }
}

export class Engine {
  /**
   * @param {import('./constants.js').VostralModule} module the module made by createVostral
   * @param {() => void} mirror called after every command, to bring the window up to date
   */
  constructor(module, mirror) {
    this.module = module;
    this.mirror = mirror;
    /** True while a command waits for a dialog. */
    this.busy = false;
    /** @type {Promise<void> | null} the command that waits for a dialog, settled when it is done */
    this.waiting = null;
    /** The keys the game holds down, by virtual-key code. @type {Set<number>} */
    this.held = new Set();
    /** Releases that came while a dialog held the game: they follow once it is closed. @type {Set<number>} */
    this.releases = new Set();
    /** The repeat of a held side move, the game's own. */
    this.move = new HeldMove((key) => this.run(Command.KeyDown, key), () => this.repeat());
  }

  /**
   * A key of the game held down (a key or a touch button): pressed, and a side move repeated
   * while it is held. The browser's own repeated presses are never sent.
   * @param {number} key the game's key
   */
  hold(key) {
    this.run(Command.KeyDown, key);
    this.move.held(key);
  }

  /** @param {number} key the game's key, let go */
  letGo(key) {
    this.move.released(key);
    if (this.held.has(key)) this.run(Command.KeyUp, key);
  }

  /** @param {number} key a key pressed (a virtual-key code) @returns {number} the game's key bound to it, 0 for none */
  gameKey(key) { return this.module._vostral_game_key(key); }
  /** @param {number} action @param {number} place @returns {number} the key there, 0 for none */
  keyAt(action, place) { return this.module._vostral_key_at(action, place); }
  /** @param {number} key @returns {string} its name as the keys panel shows it */
  keyName(key) { return this.module.UTF8ToString(this.module._vostral_key_name(key)); }
  /**
   * @param {number} action @param {number} place @param {number} key 0 to empty the place
   * @returns {string} empty, or why the key was refused, or what went wrong keeping it
   */
  bindKey(action, place, key) { return this.module.UTF8ToString(this.module._vostral_bind_key(action, place, key)); }
  /** @returns {{delay: number, interval: number}} the held move's repeat, in ms */
  repeat() { return { delay: this.module._vostral_repeat(0), interval: this.module._vostral_repeat(1) }; }
  /** @param {number} delay @param {number} interval @returns {string} empty or what went wrong keeping it */
  setRepeat(delay, interval) { return this.module.UTF8ToString(this.module._vostral_set_repeat(delay, interval)); }
  /** @returns {string} today's keys back: empty or what went wrong keeping them */
  keysDefaults() { return this.module.UTF8ToString(this.module._vostral_keys_defaults()); }

  /**
   * Runs a command; during play it completes at once and allocates nothing.
   * @param {number} command
   * @param {number} [argument]
   * @returns {Promise<void> | null} a promise when the command waits for a dialog
   */
  run(command, argument = 0) {
    if (this.busy) {
      // A key let go while a dialog holds the game is let go once the dialog is closed: the
      // game never goes on with a key held that the player no longer holds.
      if (command === Command.KeyUp && this.held.has(argument)) this.releases.add(argument);
      return null;
    }
    if (command === Command.KeyDown) this.held.add(argument);
    if (command === Command.KeyUp) this.held.delete(argument);
    const pending = this.module.vostralCall(command, argument);
    if (!pending) {
      this.mirror();
      return null;
    }
    this.busy = true;
    this.mirror();
    this.waiting = pending.then(() => {
      this.busy = false;
      this.waiting = null;
      this.mirror();
      const released = [...this.releases];
      this.releases.clear();
      for (const key of released) if (!this.busy) this.run(Command.KeyUp, key);
    });
    return this.waiting;
  }

  /**
   * The page is going: a box or the name dialog that holds the game answers as cancelled, and
   * Close ranks a finished run still waiting (with the name last confirmed, or none), as when a
   * window closes. Everything after the answer runs before the page goes: the game goes on in
   * the promises settled now, and the records and replays are kept on the way.
   */
  close() {
    this.module._vostral_closing(1);
    cancelDialogsNow();
    const close = () => {
      this.module._vostral_command(Command.Close, 0);
      this.mirror();
    };
    if (this.waiting) this.waiting.then(close);
    else close();
  }

  /** The page is shown again from the browser's history: its boxes open again. */
  reopened() {
    this.module._vostral_closing(0);
  }

  /**
   * Lets go of every key the game holds, as commands: the page lost the keyboard (another
   * window or tab took it), and the releases will go there.
   */
  releaseHeld() {
    this.move.stop();
    for (const key of [...this.held]) this.run(Command.KeyUp, key);
  }

  /** @returns {number} */
  get state() { return this.module._vostral_state(); }
  /** @returns {boolean} */
  get timerEnabled() { return this.module._vostral_timer_enabled() !== 0; }
  /** @returns {number} */
  get timerInterval() { return this.module._vostral_timer_interval(); }
  /** @returns {boolean} whether a game is on (not waiting for one to start) */
  get playing() { return this.state !== State.Waiting; }
  /**
   * Which controls changed since the last call, as bits of Change.
   * @returns {number}
   */
  changes() { return this.module._vostral_changes(); }
  /** @returns {number} */
  get gauge() { return this.module._vostral_gauge(); }

  /** @returns {number} the assists on in the page's game, bits of Assist */
  get assists() { return this.module._vostral_assists(); }

  /**
   * Turns the assists on (bits) in the game, which records it, and keeps them in the store file.
   * @param {number} assists
   * @returns {string} "" or what went wrong keeping them
   */
  chooseAssists(assists) {
    // While a box holds the game the menu waits too: nothing changes, nothing is kept.
    if (this.busy) return '';
    this.run(Command.Assists, assists);
    return this.module.UTF8ToString(this.module._vostral_keep_assists(assists));
  }
  /** @param {number} which the display's place in PanelDisplays: score, level, time */
  display(which) { return this.module.UTF8ToString(this.module._vostral_display(which)); }
  /** @param {number} tag @returns {{visible: boolean, checked: boolean}} */
  stageItem(tag) {
    const bits = this.module._vostral_stage_item(tag);
    return { visible: (bits & StageItemBits.Visible) !== 0, checked: (bits & StageItemBits.Checked) !== 0 };
  }
  /** @returns {boolean} */
  get showEnding() { return this.module._vostral_show_ending() !== 0; }
  /** @param {number} i @param {number} lineHeight */
  endingLineTop(i, lineHeight) { return this.module._vostral_ending_line_top(i, lineHeight); }
  /** @param {number} i */
  endingLine(i) { return this.module.UTF8ToString(this.module._vostral_ending_line(i)); }
  /**
   * The notes over the board of the game on show, planned now in the page's language: each one's
   * kind (its index in BoardNotes.styles), title and hint (empty for none).
   * @returns {{kind: number, title: string, hint: string}[]}
   */
  boardNotes() {
    const count = this.module._vostral_board_notes();
    const notes = [];
    for (let i = 0; i < count; ++i) {
      notes.push({
        kind: this.module._vostral_board_note_kind(i),
        title: this.module.UTF8ToString(this.module._vostral_board_note_words(i, 0)),
        hint: this.module.UTF8ToString(this.module._vostral_board_note_words(i, 1)),
      });
    }
    return notes;
  }

  /**
   * What is written over the board: 0 nothing, 1 the lesson's band, 2 the title board's prompt.
   * @param {boolean} touch the touch buttons are shown
   */
  captionPlace(touch) { return this.module._vostral_caption_place(touch ? 1 : 0); }

  /** The lesson's step, 1 to its last, or 0 outside the lesson. */
  get lessonStep() { return this.module._vostral_lesson_step(); }

  /** Whether the first start's offer of the lesson was answered just now, and the store file keeps it. */
  lessonOfferAnswered() { return this.module._vostral_lesson_offer() === 1; }

  /** @param {boolean} touch the touch buttons are shown */
  caption(touch) { return this.module.UTF8ToString(this.module._vostral_caption(touch ? 1 : 0)); }
  /** @returns {{caption: string, text: string}} the statistics box, in the page's language */
  statistics() {
    return {
      caption: this.module.UTF8ToString(this.module._vostral_statistics(0)),
      text: this.module.UTF8ToString(this.module._vostral_statistics(1)),
    };
  }
  /** @returns {string} */
  aboutText() { return this.module.UTF8ToString(this.module._vostral_about()); }

  /**
   * The options the store file keeps: the volumes, mute and the high-contrast highlights.
   * @returns {{music: number, effects: number, muted: boolean, highContrast: boolean}}
   */
  options() {
    const option = (/** @type {number} */ which) => this.module._vostral_option(which);
    return {
      music: option(PageOption.MusicVolume),
      effects: option(PageOption.EffectsVolume),
      muted: option(PageOption.Muted) !== 0,
      highContrast: option(PageOption.HighContrast) !== 0,
    };
  }

  /** @returns {{music: number, effects: number}} the shares of their full levels the tune and the effects sound at */
  gains() { return { music: this.module._vostral_gain(1), effects: this.module._vostral_gain(0) }; }

  /**
   * The options changed: the board drawn with their highlights, and the store file keeping them
   * unless they are only heard for a moment (keep false: a slider moving).
   * @param {{music: number, effects: number, muted: boolean, highContrast: boolean}} options
   * @param {boolean} keep
   * @returns {string} "" or what went wrong while keeping them
   */
  setOptions({ music, effects, muted, highContrast }, keep) {
    return this.module.UTF8ToString(
      this.module._vostral_set_options(music, effects, Number(muted), Number(highContrast), Number(keep)));
  }

  /**
   * The pieces and the board drawn from these pictures, at their scale.
   * @param {{pixels: Uint8ClampedArray | null, width: number, height: number}} sheet
   * @param {{pixels: Uint8ClampedArray | null, width: number, height: number}} board
   * @param {number} scale
   * @returns {boolean} false, with nothing changed, when the sheet has not the game's layout
   */
  usePictures(sheet, board, scale) {
    const { module } = this;
    return withPixels(module, sheet.pixels, (sheetAddress) => withPixels(module, board.pixels,
      (boardAddress) => module._vostral_pictures(sheetAddress, sheet.width, sheet.height,
        boardAddress, board.width, board.height, scale))) !== 0;
  }

  // ---- Watching a replay (PageWatch.cpp): the module watches, the page asks and shows.

  /** @returns {boolean} whether a replay is on show */
  get watching() { return this.module._vostral_watching() !== 0; }
  /** @returns {boolean} */
  get watchPaused() { return this.module._vostral_watch_paused() !== 0; }
  /** @returns {number} the moment on show, in milliseconds */
  get watchNow() { return this.module._vostral_watch_now(); }
  /** @returns {number} the replay's length, in milliseconds */
  get watchLength() { return this.module._vostral_watch_length(); }
  /** @returns {string} the panel's line: what is on show when it is not the page's own game */
  watchLine() { return this.module.UTF8ToString(this.module._vostral_watch_line()); }
  /** @param {number} elapsedMs the page's time since the last frame */
  watchAdvance(elapsedMs) { this.module._vostral_watch_advance(elapsedMs); }
  /** @param {number} ms */
  watchSeek(ms) { this.module._vostral_watch_seek(ms); }
  /** @param {number} code a watching action (Watch.items' code) @returns {string} "" or a box's text */
  watchAct(code) { return this.module.UTF8ToString(this.module._vostral_watch(code)); }
  /**
   * Watches the replay whose first bytes are given (whole: its full length).
   * @param {Uint8Array} bytes @param {number} whole
   * @returns {string} "" or why it was refused
   */
  watchOpen(bytes, whole) {
    const { module } = this;
    const address = module._malloc(Math.max(bytes.length, 1));
    try {
      module.HEAPU8.set(bytes, address);
      return module.UTF8ToString(module._vostral_watch_open(address, bytes.length, whole));
    } finally {
      module._free(address);
    }
  }
  /** @param {string} file a kept replay's name @returns {string} "" or why it was refused */
  watchKept(file) {
    return withStrings(this.module, [file], (name) => this.module.UTF8ToString(this.module._vostral_watch_kept(name)));
  }
  /** @returns {Uint8Array} a copy of the bytes of the replay on show */
  watchedFile() {
    const address = this.module._vostral_watch_file();
    return this.module.HEAPU8.slice(address, address + this.module._vostral_watch_file_size());
  }
  /** @returns {{caption: string, file: string}[]} the kept replays, each row's first, then the last games */
  keptReplays() {
    return this.module.UTF8ToString(this.module._vostral_kept_replays()).split('\n').filter((entry) => entry)
      .map((entry) => {
        const [caption, file] = entry.split('\t');
        return { caption, file };
      });
  }

  /**
   * The board and the panel in a client area of width × height CSS pixels, as the window lays
   * them out: the panel grows with a board larger than the game's size.
   * @param {number} width
   * @param {number} height
   * @returns {{side: number, panel: number, scale: number}}
   */
  fitPanel(width, height) {
    const address = this.module._vostral_fit_panel(Math.floor(width), Math.floor(height));
    const [side, panel, scale] = new Float64Array(this.module.HEAPU8.buffer, address, 3);
    return { side, panel, scale };
  }

  /**
   * The falling pieces drawn as far ahead as the time since the game's last tick takes them.
   * @returns {boolean} whether a new frame was composed, to be put on the canvas
   */
  drawAhead() { return this.module._vostral_draw_ahead() !== 0; }

  /** @returns {number} the address of the RGBA frame, Layout.FrameSide pixels a side */
  get framePointer() { return this.module._vostral_frame(); }
  /** @returns {number} the address of the RGBA next pair, Layout.NextWidth × Layout.NextHeight */
  get nextPointer() { return this.module._vostral_next(); }
}
