// A held side move repeats at the game's pace, never the browser's: after the player's delay,
// then at their interval (kept in the store file, the window's rule: frame/HeldRepeat.h). One
// for the page's keyboard and touch buttons alike; the side move pressed last takes it over.
import { HeldRepeat } from './constants.js';

export class HeldMove {
  /**
   * @param {(key: number) => void} press presses the key again
   * @param {() => {delay: number, interval: number}} timing the player's repeat, in ms
   */
  constructor(press, timing) {
    this.press = press;
    this.timing = timing;
    /** The key repeating, 0 for none. */
    this.key = 0;
    /** @type {number | undefined} */
    this.timer = undefined;
  }

  /** A key of the game went down: a side move starts its repeat. @param {number} key */
  held(key) {
    if (!HeldRepeat.keys.includes(key)) return;
    this.stop();
    this.key = key;
    const { delay, interval } = this.timing();
    this.timer = window.setTimeout(() => {
      this.timer = window.setInterval(() => this.press(this.key), interval);
      this.press(this.key);
    }, delay);
  }

  /** A key of the game was let go: the one repeating stops. @param {number} key */
  released(key) {
    if (key === this.key) this.stop();
  }

  stop() {
    window.clearTimeout(this.timer);
    window.clearInterval(this.timer);
    this.timer = undefined;
    this.key = 0;
  }
}
