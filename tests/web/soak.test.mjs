// A short soak of the page (scripts/soak --edition page runs it for as long as asked): a few
// games of the site played through its keys and, on a phone-sized touch screen, through its
// touch buttons, at human and inhuman speeds, with the tab hidden and shown, the menu opened
// and the board clicked; every replay the page kept in the browser's storage must play back in
// vostral-sim and in the page's engine to its recorded figures and the same line. A replay
// that does not is kept in build-web/soak-failures/, which the failure names.
import assert from 'node:assert/strict';
import { existsSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { describe, it } from 'node:test';
import { PageSoak } from '../soak/page.mjs';
import { openPageEngine, soak, summary } from '../soak/run.mjs';
import { nativeBuild, webBuild } from './support.mjs';

const sim = join(nativeBuild, 'tools/sim/vostral-sim');
const needed = [join(webBuild, 'site/vostral.wasm'), join(webBuild, 'test-site/vostral-test.wasm'), sim];
const missing = needed.filter((file) => !existsSync(file));
const skip = missing.length > 0 && `not built: ${missing.join(', ')}`;

describe('the page played by keys and touch for a few games', { skip }, () => {
  it('keeps only replays that play back, in vostral-sim and in the page\'s engine alike', async (t) => {
    const work = mkdtempSync(join(tmpdir(), 'vostral-page-soak-'));
    const failures = join(webBuild, 'soak-failures');
    const { engine, why } = await openPageEngine(webBuild);
    assert.ok(engine, why);
    try {
      /** @type {import('../soak/run.mjs').RunOptions} */
      const options = {
        edition: 'page', games: 4, minutes: 1.5, modes: ['stopped', 'daily', 'stage-10', 'normal'], failures,
        seed: 33, tempo: 'mixed', gameSeconds: 15, build: nativeBuild, webBuild, work, log: (line) => t.diagnostic(line),
        touch: 'both',
      };
      const tally = await soak(options, (random) => new PageSoak(options, random), engine);
      for (const line of summary('page', tally, failures).split('\n')) t.diagnostic(line);
      assert.deepEqual(tally.failures, [], `failing replays kept in ${failures}`);
      assert.ok(Object.values(tally.played).reduce((a, b) => a + b, 0) >= 3, 'a few games were played');
      assert.ok(tally.replays >= 3 && tally.pageChecked === tally.replays, 'every game\'s replay was checked twice');
    } finally {
      await engine.close();
      rmSync(work, { recursive: true, force: true });
    }
  });
});
