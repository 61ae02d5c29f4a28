// The soak's check of a kept replay: played again by the desktop's engine (vostral-sim
// --replay) and by the page's (the test module's vostral_test_replay, in a page of the test
// site), it must reach the figures its file records (score, total, time, stage, start stage)
// and both must print the same line, to the hash of the final state. A table row's replay must
// also hold the row's score, which its file name gives. A replay that fails is copied into the
// failures folder, with a line saying what it was and how it failed.
import { spawnSync } from 'node:child_process';
import { appendFileSync, copyFileSync, mkdirSync, writeFileSync } from 'node:fs';
import { basename, join } from 'node:path';

/**
 * The figures a replay file records (docs/replay-format.md): its summary after the magic and
 * the version (1 and 2 lay it out alike); null when the bytes are no replay of either.
 * @param {Uint8Array} bytes
 */
export function recordedFigures(bytes) {
  if (bytes.length < 10 || String.fromCharCode(...bytes.subarray(0, 4)) !== 'VSRP' || ![1, 2].includes(bytes[4])) return null;
  let at = 5;
  const varint = () => {
    let value = 0n;
    for (let shift = 0n; at < bytes.length && shift < 70n; shift += 7n) {
      const byte = bytes[at++];
      value |= BigInt(byte & 0x7f) << shift;
      if ((byte & 0x80) === 0) return value;
    }
    return null;
  };
  const zigzag = () => {
    const value = varint();
    return value === null ? null : (value >> 1n) ^ -(value & 1n);
  };
  const start = varint();
  const score = zigzag();
  const total = zigzag();
  const time = varint();
  const stage = varint();
  if ([start, score, total, time, stage].includes(null)) return null;
  return { score: Number(score), total: Number(total), time: Number(time), stage: Number(stage), start: Number(start) };
}

/** The figures of a line that vostral-sim --replay prints; null for anything else. */
export function lineFigures(/** @type {string} */ line) {
  const match = /^replay score (-?\d+) total (-?\d+) time (\d+) stage (\d+) start (\d+) hash ([0-9a-f]{16})$/.exec(line);
  if (!match) return null;
  const [score, total, time, stage, start] = match.slice(1, 6).map(Number);
  return { score, total, time, stage, start, hash: match[6] };
}

/**
 * Plays a replay file in vostral-sim; its line, or "error: " and what it said.
 * @param {string} sim
 * @param {string} file
 */
export function simulatorLine(sim, file) {
  const run = spawnSync(sim, ['--replay', file], { encoding: 'utf8', stdio: ['ignore', 'pipe', 'pipe'], timeout: 60000 });
  if (run.status === 0) return run.stdout.trimEnd().split('\n').pop() ?? '';
  // Said without the copy's path: the failure names the file it keeps.
  const said = (run.stderr || `ended with ${run.status ?? run.signal}`).trim().replace(`vostral-sim: ${file}: `, '');
  return `error: ${said}`;
}

/**
 * Plays replay bytes in the page's engine (a page of the test site, opened with ?test); the
 * same line, or "error: " and why they were refused. With box, the line and then the game-over
 * box the replay's game showed, as vostral-sim --replay-box prints them.
 * @param {import('puppeteer-core').Page} page
 * @param {Uint8Array} bytes
 * @param {boolean} [box]
 * @returns {Promise<string>}
 */
export function pageEngineLine(page, bytes, box = false) {
  return page.evaluate((list, withBox) => {
    const { module } = /** @type {any} */ (window).vostral;
    const address = module._malloc(list.length);
    module.HEAPU8.set(list, address);
    const play = withBox ? module._vostral_test_replay_box : module._vostral_test_replay;
    const line = module.UTF8ToString(play(address, list.length));
    module._free(address);
    return line;
  }, [...bytes], box);
}

/**
 * What is wrong with a replay played back, or '' when nothing is.
 * @param {string} name the file's name on the shelf (a row's name holds its table and score)
 * @param {Uint8Array} bytes
 * @param {string} simLine
 * @param {string | null} pageLine the page engine's line, null when it was not asked
 */
export function replayFault(name, bytes, simLine, pageLine) {
  const recorded = recordedFigures(bytes);
  if (!recorded) return 'not a replay file of version 1 or 2';
  const played = lineFigures(simLine);
  if (!played) return `vostral-sim refuses it: ${simLine.replace(/^error: /, '')}`;
  const differing = /** @type {const} */ (['score', 'total', 'time', 'stage', 'start'])
    .filter((figure) => recorded[figure] !== played[figure])
    .map((figure) => `${figure} recorded ${recorded[figure]}, replayed ${played[figure]}`);
  if (differing.length > 0) return `vostral-sim plays it to other figures: ${differing.join('; ')}`;
  const row = /^row-0-(-?\d+)-(\d+)-/.exec(name);
  if (row && Number(row[1]) !== recorded.score) {
    return `the normal table's row of ${row[1]} points keeps a replay of ${recorded.score} points`;
  }
  if (pageLine !== null && pageLine !== simLine) {
    return `the page's engine ends elsewhere: "${pageLine}" where vostral-sim prints "${simLine}"`;
  }
  return '';
}

/**
 * The failures folder: each failing replay copied in under a name that says where it came from,
 * a line in failures.txt saying what it was and how it failed, and the gestures of its game.
 */
export class Failures {
  constructor(/** @type {string} */ folder) {
    this.folder = folder;
    /** @type {string[]} */
    this.lines = [];
  }

  /**
   * @param {{edition: string, mode: string, game: number, file: string, bytes: Uint8Array,
   *   fault: string, simLine: string, inputs?: string}} failure
   */
  keep(failure) {
    mkdirSync(this.folder, { recursive: true });
    const kept = `${failure.edition}-${failure.mode}-game${failure.game}-${basename(failure.file)}`;
    writeFileSync(join(this.folder, kept), failure.bytes);
    if (failure.inputs) writeFileSync(join(this.folder, `${kept}.inputs.txt`), failure.inputs);
    const line = `${kept}: ${failure.edition}, ${failure.mode} game ${failure.game} (kept as ${basename(failure.file)}): ${failure.fault}`;
    appendFileSync(join(this.folder, 'failures.txt'), `${line}\n`);
    this.lines.push(line);
    return kept;
  }
}

/** Copies a file into a folder under its own name; the copy's path. */
export function copyInto(/** @type {string} */ file, /** @type {string} */ folder) {
  mkdirSync(folder, { recursive: true });
  const copy = join(folder, basename(file));
  copyFileSync(file, copy);
  return copy;
}
