// One soak run of an edition: games played in turn through the modes until the count or the
// time is reached, every replay the edition kept collected after each game and checked (by
// vostral-sim at once, by the page's engine at the end), failures kept, and the tally of it all.
import { existsSync, mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { Modes, seeded } from './plan.mjs';
import { Failures, pageEngineLine, replayFault, simulatorLine } from './replays.mjs';

/**
 * @typedef {{edition: 'window' | 'page', games: number, minutes: number, modes: string[],
 *   failures: string, seed: number, tempo: 'human' | 'inhuman' | 'mixed', gameSeconds: number,
 *   build: string, webBuild: string, work: string, log: (line: string) => void,
 *   touch?: 'both' | 'keys' | 'touch'}} RunOptions
 * @typedef {{played: Record<string, number>, endedByItself: number, replays: number,
 *   pageChecked: number, failures: string[], notes: string[]}} Tally
 */

/**
 * What ends the programs a run started (X server, game, browser, server) at once, should the
 * run be interrupted: each driver adds its own while it runs.
 * @type {Set<() => void>}
 */
export const onInterrupt = new Set();

/** A replay seen on an edition's shelf, with the game it came from. */
class Collected {
  /** @param {string} file @param {string} name @param {string} mode @param {number} game @param {string} inputs */
  constructor(file, name, mode, game, inputs) {
    this.file = file;
    this.name = name;
    this.mode = mode;
    this.game = game;
    this.inputs = inputs;
    this.simLine = '';
  }
}

/**
 * The page's engine for the checks: a page of the test site (?test) in a headless browser of
 * its own; null, and why, when the browser edition's test site or the page's test tools are
 * not there.
 * @param {string} webBuild
 */
export async function openPageEngine(webBuild) {
  const site = join(webBuild, 'test-site');
  if (!existsSync(join(site, 'vostral-test.wasm'))) return { engine: null, why: `no test site in ${site} (scripts/web build makes it)` };
  let support;
  try {
    support = await import('../web/support.mjs');
  } catch (error) {
    return { engine: null, why: `the page's test tools are not installed (npm ci in tests/web): ${error}` };
  }
  const server = await support.serve(site);
  const browser = await support.launch();
  const stop = () => {
    browser.browser.process()?.kill('SIGKILL');
    server.stop();
  };
  onInterrupt.add(stop);
  const { page } = await support.openGame(browser.browser, `${server.url}?test`);
  return {
    engine: {
      line: (/** @type {Uint8Array} */ bytes) => pageEngineLine(page, bytes),
      close: async () => {
        onInterrupt.delete(stop);
        await browser.close();
        server.stop();
      },
    },
    why: '',
  };
}

/**
 * The drivers' common face: a game played in a mode, the kept replays, what the game was sent,
 * what went wrong besides the replays, and what happened that is no fault.
 * @typedef {{open: () => Promise<void>, play: (mode: string, deadline: number, game: number) => Promise<boolean>,
 *   shelf: () => Promise<{name: string, key: string, bytes: Uint8Array}[]>, inputsText: () => string,
 *   close: () => Promise<void>, problems: () => string[], notes: () => string[]}} Edition
 */

/**
 * @param {RunOptions} options
 * @param {(random: () => number) => Edition} makeEdition
 * @param {{line: (bytes: Uint8Array) => Promise<string>} | null} pageEngine
 * @returns {Promise<Tally>}
 */
export async function soak(options, makeEdition, pageEngine) {
  const random = seeded(options.seed);
  const failures = new Failures(options.failures);
  /** @type {Tally} */
  const tally = { played: {}, endedByItself: 0, replays: 0, pageChecked: 0, failures: failures.lines, notes: [] };
  const seen = join(options.work, 'seen');
  mkdirSync(seen, { recursive: true });
  const deadline = Date.now() + options.minutes * 60000;
  const edition = makeEdition(random);
  try {
    await edition.open();
  } catch (error) {
    await edition.close();
    throw error;
  }
  /** @type {Set<string>} */
  const known = new Set();
  /** @type {Collected[]} the replays that vostral-sim played back, for the page's engine */
  const collected = [];
  /** Keeps a failing replay; whether it failed. */
  const check = (/** @type {Collected} */ replay, /** @type {Uint8Array} */ bytes, /** @type {string | null} */ pageLine) => {
    const fault = replayFault(replay.name, bytes, replay.simLine, pageLine);
    if (!fault) return false;
    const kept = failures.keep({ edition: options.edition, mode: replay.mode, game: replay.game, file: replay.name,
      bytes, fault, simLine: replay.simLine, inputs: replay.inputs });
    options.log(`FAILED ${kept}: ${fault}`);
    return true;
  };
  const collect = async (/** @type {string} */ mode, /** @type {number} */ game) => {
    for (const file of await edition.shelf()) {
      if (known.has(file.key)) continue;
      known.add(file.key);
      const copy = join(seen, `${collected.length}-${file.name}`);
      writeFileSync(copy, file.bytes);
      const replay = new Collected(copy, file.name, mode, game, edition.inputsText());
      replay.simLine = simulatorLine(join(options.build, 'tools/sim/vostral-sim'), copy);
      ++tally.replays;
      // Checked at once by the simulator; by the page's engine too at the end, if it passed.
      if (!check(replay, file.bytes, null)) collected.push(replay);
    }
  };
  try {
    await collect('before the run', 0); // none, unless the folders were not new
    for (let game = 1; game <= options.games && Date.now() < deadline; ++game) {
      const mode = options.modes[(game - 1) % options.modes.length];
      options.log(`game ${game}: ${mode}`);
      const byItself = await edition.play(mode, deadline, game);
      tally.played[mode] = (tally.played[mode] ?? 0) + 1;
      if (byItself) ++tally.endedByItself;
      await collect(mode, game);
    }
  } finally {
    await edition.close();
  }
  await collect('at the close', options.games);
  tally.notes.push(...new Set(edition.notes()));
  for (const problem of edition.problems()) {
    failures.lines.push(problem);
    options.log(`FAILED ${problem}`);
  }
  if (pageEngine) {
    for (const replay of collected) {
      const bytes = readFileSync(replay.file);
      const line = await pageEngine.line(bytes);
      ++tally.pageChecked;
      check(replay, bytes, line);
    }
  }
  return tally;
}

/** The summary a run prints. */
export function summary(/** @type {string} */ edition, /** @type {Tally} */ tally, /** @type {string} */ failuresFolder) {
  const games = Object.values(tally.played).reduce((a, b) => a + b, 0);
  const lines = [`${edition}: ${games} games (${tally.endedByItself} ended by themselves, the others stopped through Game > 中止)`];
  for (const mode of Modes) if (tally.played[mode]) lines.push(`  ${mode}: ${tally.played[mode]}`);
  lines.push(`  replays checked: ${tally.replays} by vostral-sim, ${tally.pageChecked} of those it played back by the page's engine`);
  for (const note of tally.notes) lines.push(`  note: ${note}`);
  lines.push(tally.failures.length === 0 ? '  failures: none' :
    `  failures: ${tally.failures.length}, kept in ${failuresFolder}:\n${tally.failures.map((l) => `    ${l}`).join('\n')}`);
  return lines.join('\n');
}
