// What a soak game does, the same for the window and the page: the modes a game is started in,
// and the player's gestures (taps, bursts, holds, auto-repeat switched, the focus taken away,
// the menu opened, the board clicked), drawn from a seeded generator so that a run is told by
// its seed. Each front end's driver turns a gesture into its own real input.

/** The modes a game is played in, in the order a run goes through them. */
export const Modes = ['normal', 'stopped', 'daily', 'ends', 'stage-1', 'stage-2', 'stage-3', 'stage-4',
  'stage-5', 'stage-6', 'stage-7', 'stage-8', 'stage-9', 'stage-10', 'long'];

/**
 * How a mode's game starts and ends: the Start stage item chosen (its access key in the menu: N
 * for none, then 1 to 9 and 0 for stage 10), the day's game instead, and whether the soak stops
 * it through Game > 中止 after a while (stopAfter, in seconds) or plays it to its end (cap, the
 * seconds after which it is stopped all the same, so that a run stays bounded).
 * @param {string} mode
 * @param {number} gameSeconds the longest a game may run before the soak stops it
 * @param {() => number} random
 */
export function modeStart(mode, gameSeconds, random) {
  const stage = /^stage-(\d+)$/.exec(mode);
  const stageKey = stage ? String(Number(stage[1]) % 10) : 'n';
  return {
    stageKey,
    stage: stage ? Number(stage[1]) : 0,
    daily: mode === 'daily',
    // A stopped game is stopped before it can end by itself; the others end or meet the cap.
    stopAfter: mode === 'stopped' ? 3 + random() * Math.min(gameSeconds, 20) :
      mode === 'long' || mode === 'ends' ? Math.max(gameSeconds, 60) * 3 : gameSeconds,
    // Played to its end: the pairs dropped fast and stacked, so that the board fills.
    hurry: mode === 'ends',
    // A long game survives: moves spread the pairs, so it reaches higher levels.
    careful: mode === 'long',
  };
}

/** A generator of numbers in [0, 1) from a 32-bit seed (mulberry32). */
export function seeded(/** @type {number} */ seed) {
  let state = seed >>> 0;
  return () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

/** The pair's keys by their names; each driver knows its own name for them. */
export const PairKeys = ['Left', 'Right', 'Up', 'Down', 'X', 'Z', 'Pad2', 'Pad4', 'Pad5', 'Pad6', 'Pad8'];
const MoveKeys = ['Left', 'Right', 'Left', 'Right', 'Up', 'X', 'Z', 'Pad4', 'Pad6', 'Pad8', 'Pad5'];

/**
 * @typedef {{type: 'tap', key: string, ms: number, after: number}
 *   | {type: 'burst', keys: string[], gap: number, after: number}
 *   | {type: 'hold', key: string, ms: number, after: number}
 *   | {type: 'chord', keys: string[], ms: number, after: number}
 *   | {type: 'repeat', on: boolean, after: number}
 *   | {type: 'focus', ms: number, after: number}
 *   | {type: 'menu', click: boolean, ms: number, after: number}
 *   | {type: 'click', x: number, y: number, after: number}
 *   | {type: 'pause', ms: number, after: number}} Gesture
 * Every gesture ends with a wait of `after` milliseconds. x and y are fractions of the board.
 */

const pick = (/** @type {() => number} */ random, /** @type {any[]} */ list) =>
  list[Math.floor(random() * list.length)];
const between = (/** @type {() => number} */ random, /** @type {number} */ low, /** @type {number} */ high) =>
  Math.round(low + random() * (high - low));

/**
 * The next gesture of a player at a tempo: 'human' (a press of 40 to 150 ms, some 100 to 500 ms
 * apart), 'inhuman' (keys a few milliseconds apart, presses of 0 to 10 ms) or 'mixed'.
 * @param {() => number} random
 * @param {'human' | 'inhuman' | 'mixed'} tempo
 * @param {{hurry: boolean, careful: boolean}} style
 * @returns {Gesture}
 */
export function nextGesture(random, tempo, style) {
  const fast = tempo === 'inhuman' || (tempo === 'mixed' && random() < 0.5);
  const after = fast ? between(random, 0, 15) : between(random, 80, 450);
  // Played to its end: dropped unturned where the pair enters, so that the middle fills up with
  // pieces that all face up and capture nothing; now and then the window is used otherwise.
  const roll = style.hurry ? (random() < 0.85 ? 0.7 : 0.87 + 0.13 * random()) : random();
  if (roll < 0.50) return { type: 'tap', key: pick(random, MoveKeys), ms: fast ? between(random, 0, 10) : between(random, 40, 150), after };
  if (roll < 0.64) {
    const keys = Array.from({ length: between(random, 3, 12) }, () => pick(random, PairKeys));
    return { type: 'burst', keys, gap: fast ? between(random, 0, 3) : between(random, 15, 40), after };
  }
  if (roll < (style.careful ? 0.68 : 0.76)) return { type: 'hold', key: 'Down', ms: between(random, 800, 1200), after };
  if (roll < 0.82) return { type: 'hold', key: pick(random, ['Left', 'Right', 'Pad4', 'Pad6']), ms: between(random, 300, 1200), after };
  if (roll < 0.87) {
    return { type: 'chord', keys: [pick(random, ['Left', 'Right', 'Down']), pick(random, ['X', 'Z', 'Up'])], ms: between(random, 30, 400), after };
  }
  if (roll < 0.90) return { type: 'repeat', on: random() < 0.5, after };
  if (roll < 0.93) return { type: 'focus', ms: between(random, 50, 1500), after };
  if (roll < 0.95) return { type: 'menu', click: random() < 0.5, ms: between(random, 100, 900), after };
  if (roll < 0.98) return { type: 'click', x: random(), y: random(), after };
  return { type: 'pause', ms: between(random, 100, 1200), after };
}

/** The names the soak gives in the name dialog: empty, plain, long, Japanese, and awkward. */
export const Names = ['', 'soak', 'プレイヤー', 'x'.repeat(40), '%1 %2', 'a\\b"c\'', '名前 with space',
  '<b>bold</b>', 'Ünïcödé', '半角ｶﾅ'];

/** Records with every stage unlocked and empty tables: every game that ends is ranked. */
export const UnlockedStore = 'Windows Registry Editor Version 5.00\r\n\r\n' +
  '[HKEY_CURRENT_USER\\Software\\Kelvane\\Vostral]\r\n"Score"=hex:0a,00,00,00\r\n\r\n';
