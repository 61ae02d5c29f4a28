// The page's repeat of a held side move, on a clock of the test's own: the first repeat after
// the delay (the touch buttons' came one interval later before), then one each interval, at the
// pace the player chose; only the side moves repeat, and letting go ends it.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { VirtualKey } from '../../web/page/js/constants.js';
import { HeldMove } from '../../web/page/js/repeat.js';

/** Timers on a clock that moves only when told. */
class FakeTimers {
  constructor() {
    this.now = 0;
    /** @type {Map<number, {at: number, every: number, run: () => void}>} */
    this.timers = new Map();
    this.next = 1;
  }
  /** @param {() => void} run @param {number} ms */
  setTimeout(run, ms) { this.timers.set(this.next, { at: this.now + ms, every: 0, run }); return this.next++; }
  /** @param {() => void} run @param {number} ms */
  setInterval(run, ms) { this.timers.set(this.next, { at: this.now + ms, every: ms, run }); return this.next++; }
  /** @param {number | undefined} id */
  clearTimeout(id) { if (id !== undefined) this.timers.delete(id); }
  /** @param {number | undefined} id */
  clearInterval(id) { if (id !== undefined) this.timers.delete(id); }
  /** Moves the clock on to ms, firing what falls due in order. @param {number} ms */
  advance(ms) {
    for (;;) {
      const due = [...this.timers.entries()].filter(([, t]) => t.at <= ms).sort((a, b) => a[1].at - b[1].at)[0];
      if (!due) break;
      const [id, timer] = due;
      this.now = timer.at;
      if (timer.every) timer.at += timer.every;
      else this.timers.delete(id);
      timer.run();
    }
    this.now = ms;
  }
}

/**
 * The times of the presses sent again for a key held from 0 to releaseMs, at that pace.
 * @param {number} key @param {{delay: number, interval: number}} pace @param {number} releaseMs
 */
function repeatsOf(key, pace, releaseMs) {
  const timers = new FakeTimers();
  Object.assign(globalThis, { window: timers });
  /** @type {number[]} */
  const pressed = [];
  const move = new HeldMove((k) => { assert.equal(k, key); pressed.push(timers.now); }, () => pace);
  move.held(key);
  timers.advance(releaseMs);
  move.released(key);
  timers.advance(releaseMs + 1000);
  return pressed;
}

describe('HeldMove', () => {
  it('repeats a side move after the delay, then at the interval, at the pace chosen', () => {
    assert.deepEqual(repeatsOf(VirtualKey.Left, { delay: 250, interval: 50 }, 420), [250, 300, 350, 400]);
    assert.deepEqual(repeatsOf(VirtualKey.Right, { delay: 400, interval: 150 }, 1000), [400, 550, 700, 850, 1000]);
    assert.deepEqual(repeatsOf(VirtualKey.Left, { delay: 250, interval: 50 }, 249), []);
  });

  it('repeats no turn nor drop, and the side move pressed last takes the repeat over', () => {
    for (const key of [VirtualKey.Up, VirtualKey.X, VirtualKey.Z, VirtualKey.Down, VirtualKey.InstantDrop]) {
      assert.deepEqual(repeatsOf(key, { delay: 250, interval: 50 }, 1000), [], `key ${key}`);
    }
    const timers = new FakeTimers();
    Object.assign(globalThis, { window: timers });
    /** @type {number[]} */
    const pressed = [];
    const move = new HeldMove((k) => pressed.push(k), () => ({ delay: 250, interval: 50 }));
    move.held(VirtualKey.Left);
    timers.advance(100);
    move.held(VirtualKey.Right);
    timers.advance(360);
    move.released(VirtualKey.Left); // not the one repeating
    timers.advance(400);
    move.released(VirtualKey.Right);
    timers.advance(2000);
    assert.deepEqual(pressed, [VirtualKey.Right, VirtualKey.Right]); // at 350 and 400 ms
  });
});
