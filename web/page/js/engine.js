// The game in the WebAssembly module: its commands, and what the window shows of it. A command
// that opens a dialog keeps the game busy until the player closes it; meanwhile no tick, key
// or menu command reaches the game, as no event reaches the desktop window under a modal box.

/** The commands of vostral_command. */
export const Command = Object.freeze({
  Tick: 1, KeyDown: 2, KeyUp: 3, Start: 4, Pause: 5, Cancel: 6, Stage: 7, HiScore: 8,
});

/** The store file in the module's file system. */
export const StoreFile = '/store/Vostral.reg';

export class Engine {
  /**
   * @param {any} module the module made by createVostral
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
  /**
   * Which controls changed since the last call: bits 0 to 2 the displays, 3 the gauge, 4 the
   * Stage menu, 5 the state.
   * @returns {number}
   */
  changes() { return this.module._vostral_changes(); }
  /** @returns {number} */
  get gauge() { return this.module._vostral_gauge(); }
  /** @param {number} which 0 score, 1 level, 2 time */
  display(which) { return this.module.UTF8ToString(this.module._vostral_display(which)); }
  /** @param {number} tag @returns {{visible: boolean, checked: boolean}} */
  stageItem(tag) {
    const bits = this.module._vostral_stage_item(tag);
    return { visible: (bits & 1) !== 0, checked: (bits & 2) !== 0 };
  }
  /** @returns {boolean} */
  get showEnding() { return this.module._vostral_show_ending() !== 0; }
  /** @param {number} i @param {number} lineHeight */
  endingLineTop(i, lineHeight) { return this.module._vostral_ending_line_top(i, lineHeight); }
  /** @param {number} i */
  endingLine(i) { return this.module.UTF8ToString(this.module._vostral_ending_line(i)); }
  /** @returns {string} */
  aboutText() { return this.module.UTF8ToString(this.module._vostral_about()); }

  /** @returns {number} the address of the 316 × 316 RGBA frame */
  get framePointer() { return this.module._vostral_frame(); }
  /** @returns {number} the address of the 71 × 36 RGBA next pair */
  get nextPointer() { return this.module._vostral_next(); }
}
