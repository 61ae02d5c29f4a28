// scripts/soak's program: plays the window, the page or both for a number of games or minutes
// through their real input paths, checks every replay they kept, keeps the failing ones and
// prints a summary. Its status is 1 when a replay failed, 2 for a usage error, 3 when it could
// not go on.
import { mkdtempSync, rmSync } from 'node:fs';
import { constants, tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { parseArgs } from 'node:util';
import { Modes } from './plan.mjs';
import { onInterrupt, openPageEngine, soak, summary } from './run.mjs';
import { WindowSoak } from './window.mjs';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '../..');

const Usage = `usage: scripts/soak [OPTIONS]
Plays Vostral through its real input paths and checks that every replay it keeps plays back.
  --edition E       window, page or both (default both)
  --games N         at most N games per edition (default 1000)
  --minutes M       at most M minutes per edition (default 10); whichever comes first ends it
  --modes LIST      the modes played in turn, comma-separated (default all):
                    ${Modes.join(', ')}
  --game-seconds S  a game still running after S seconds is stopped through Game > 中止
                    (default 90; a stopped game's own time is shorter, a long game's 3 × longer)
  --tempo T         human, inhuman or mixed (default mixed)
  --input I         the page's input: keys, touch or both in turn (default both)
  --seed N          the seed of the gestures and names (default: the time)
  --failures DIR    where failing replays are kept (default soak-failures/ in the current folder)
  --build DIR       the desktop build (default build/)
  --web-build DIR   the browser edition's build, from scripts/web build (default build-web/)
  --keep-work       leave the games' folders (settings, data, every replay seen) in place
  -v, --verbose     say each game as it starts
  -h, --help        this text
Exit status: 0 when every replay played back, 1 when one failed (kept in the failures folder),
2 for a usage error, 3 when the soak could not go on (it says why).`;

/** @returns {import('./run.mjs').RunOptions & {editions: string[], keepWork: boolean, verbose: boolean}} */
function parse(/** @type {string[]} */ argv) {
  const { values } = parseArgs({
    args: argv,
    options: {
      edition: { type: 'string', default: 'both' }, games: { type: 'string', default: '1000' },
      minutes: { type: 'string', default: '10' }, modes: { type: 'string', default: Modes.join(',') },
      'game-seconds': { type: 'string', default: '90' }, tempo: { type: 'string', default: 'mixed' },
      input: { type: 'string', default: 'both' }, seed: { type: 'string' },
      failures: { type: 'string', default: 'soak-failures' }, build: { type: 'string', default: join(root, 'build') },
      'web-build': { type: 'string', default: join(root, 'build-web') }, 'keep-work': { type: 'boolean', default: false },
      verbose: { type: 'boolean', short: 'v', default: false }, help: { type: 'boolean', short: 'h', default: false },
    },
  });
  if (values.help) {
    console.log(Usage);
    process.exit(0);
  }
  const number = (/** @type {string} */ name, /** @type {string} */ text, low = 0) => {
    const value = Number(text);
    if (!Number.isFinite(value) || value <= low) throw new Error(`--${name} ${text}: not a number above ${low}`);
    return value;
  };
  const editions = { both: ['window', 'page'], window: ['window'], page: ['page'] }[values.edition];
  if (!editions) throw new Error(`--edition ${values.edition}: not window, page or both`);
  const modes = values.modes.split(',').filter(Boolean);
  const unknown = modes.filter((mode) => !Modes.includes(mode));
  if (unknown.length > 0 || modes.length === 0) throw new Error(`--modes: ${unknown.join(', ') || 'none'}: not among ${Modes.join(', ')}`);
  if (!['human', 'inhuman', 'mixed'].includes(values.tempo)) throw new Error(`--tempo ${values.tempo}: not human, inhuman or mixed`);
  if (!['both', 'keys', 'touch'].includes(values.input)) throw new Error(`--input ${values.input}: not keys, touch or both`);
  return {
    editions, edition: 'window', games: Math.floor(number('games', values.games)), minutes: number('minutes', values.minutes),
    modes, failures: resolve(values.failures), seed: values.seed === undefined ? Date.now() % 4294967296 : number('seed', values.seed, -1),
    tempo: /** @type {'human'|'inhuman'|'mixed'} */ (values.tempo), gameSeconds: number('game-seconds', values['game-seconds']),
    build: resolve(values.build), webBuild: resolve(values['web-build']), work: '', log: () => {},
    touch: /** @type {'both'|'keys'|'touch'} */ (values.input), keepWork: values['keep-work'], verbose: values.verbose,
  };
}

async function main() {
  let options;
  try {
    options = parse(process.argv.slice(2));
  } catch (error) {
    console.error(`soak: ${error instanceof Error ? error.message : error}\n${Usage}`);
    process.exit(2);
  }
  const verbose = options.verbose;
  options.log = (line) => { if (verbose || line.startsWith('FAILED')) console.log(`soak: ${line}`); };
  console.log(`soak: seed ${options.seed}, ${options.tempo} tempo, failures kept in ${options.failures}`);
  const work = mkdtempSync(join(tmpdir(), 'vostral-soak-'));
  // Interrupted (Ctrl+C, kill), the run ends what it started rather than leave it behind.
  for (const signal of /** @type {const} */ (['SIGINT', 'SIGTERM', 'SIGHUP'])) {
    process.on(signal, () => {
      for (const stop of onInterrupt) stop();
      if (!options.keepWork) rmSync(work, { recursive: true, force: true });
      console.error(`soak: interrupted by ${signal}; the failures so far are in ${options.failures}`);
      process.exit(128 + constants.signals[signal]);
    });
  }
  let failed = 0;
  try {
    const { engine, why } = await openPageEngine(options.webBuild);
    if (!engine) console.log(`soak: replays checked by vostral-sim only: ${why}`);
    try {
      for (const edition of options.editions) {
        const run = { ...options, edition: /** @type {'window'|'page'} */ (edition), work: join(work, edition) };
        // The page's driver needs the page's test tools, which the window's does not.
        const Driver = edition === 'window' ? WindowSoak : (await import('./page.mjs')).PageSoak;
        const tally = await soak(run, (random) => new Driver(run, random), engine);
        if (!engine) tally.notes.push(why);
        console.log(summary(edition, tally, options.failures));
        failed += tally.failures.length;
      }
    } finally {
      await engine?.close();
    }
  } finally {
    if (options.keepWork) console.log(`soak: the games' folders are in ${work}`);
    else rmSync(work, { recursive: true, force: true });
  }
  process.exit(failed > 0 ? 1 : 0);
}

await main().catch((error) => {
  for (const stop of onInterrupt) stop();
  console.error(`soak: could not go on: ${error instanceof Error ? error.message : error}`);
  process.exit(3);
});
