// The game in the WebAssembly module: its commands, and what the window shows of it. A command
// that opens a dialog keeps the game busy until the player closes it; meanwhile no tick, key
// or menu command reaches the game, as no event reaches the desktop window under a modal box.

import { Command, Files, StageItemBits, State } from './constants.js';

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
  }

  /**
   * Runs a command; during play it completes at once and allocates nothing.
   * @param {number} command
   * @param {number} [argument]
   * @returns {Promise<void> | null} a promise when the command waits for a dialog
   */
  run(command, argument = 0) {
    if (this.busy) return null;
    const pending = this.module.vostralCall(command, argument);
    if (!pending) {
      this.mirror();
      return null;
    }
    this.busy = true;
    this.mirror();
    return pending.then(() => {
      this.busy = false;
      this.mirror();
    });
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
  /** @returns {string} */
  aboutText() { return this.module.UTF8ToString(this.module._vostral_about()); }

  /** @returns {number} the address of the RGBA frame, Layout.FrameSide pixels a side */
  get framePointer() { return this.module._vostral_frame(); }
  /** @returns {number} the address of the RGBA next pair, Layout.NextWidth × Layout.NextHeight */
  get nextPointer() { return this.module._vostral_next(); }
}
