// Two games in one page: the simulated game of the test module on the board and the panel, the
// page's own game driving the menu and the page's state. Each board keeps its own look at its
// game, so each learns only its own game's changes, and the page's own game is all on show
// again the moment it is back on the board.
import assert from 'node:assert/strict';
import { describe, it } from 'node:test';
import { Change, Command, State } from '../../web/page/js/constants.js';
import { openGame, runPageSim, useTestSite } from './support.mjs';

const session = useTestSite('vostral-boards-');

/**
 * Runs a scenario line in the simulated game and returns what the page's module then reports
 * changed, twice: the first look and the one straight after it, in one go so that no tick of
 * the page looks in between.
 * @param {import('puppeteer-core').Page} page
 * @param {string} line
 */
function simAndLook(page, line) {
  return page.evaluate((text) => {
    const { module } = /** @type {any} */ (window).vostral;
    const size = module.lengthBytesUTF8(text) + 1;
    const address = module._malloc(size);
    module.stringToUTF8(text, address, size);
    const printed = module.UTF8ToString(module._vostral_sim(address));
    module._free(address);
    return { printed, first: module._vostral_changes(), second: module._vostral_changes() };
  }, line);
}

/**
 * @param {import('puppeteer-core').Page} page
 * @param {number} simulated 1 for the simulated game on the board, 0 for the page's own
 */
async function showOnBoard(page, simulated) {
  await page.evaluate((which) => {
    const { module, engine } = /** @type {any} */ (window).vostral;
    module._vostral_sim_show(which);
    engine.mirror();
  }, simulated);
}

/** @param {import('puppeteer-core').Page} page */
const shownScore = (page) => page.$eval('#edPoint', (e) => e.textContent);

describe('two games in one page', () => {
  it('change each its own board and controls', async () => {
    const { page, errors } = await openGame(session.chromium.browser, `${session.server.url}?test`);
    assert.doesNotMatch(await runPageSim(page, ['start', 'tick', 'point 1234']), /error/);
    await showOnBoard(page, 1);
    assert.equal(await shownScore(page), '1234');

    // The page's own game starts: its state is the page's, its score of 0 stays off the panel.
    await page.evaluate((start) => /** @type {any} */ (window).vostral.engine.run(start), Command.Start);
    assert.notEqual(await page.evaluate(() => /** @type {any} */ (window).vostral.engine.state), State.Waiting);
    assert.equal(await shownScore(page), '1234');

    // The simulated game's score is its board's change alone, and reported once.
    const scored = await simAndLook(page, 'point 77');
    assert.doesNotMatch(scored.printed, /error/);
    assert.equal(scored.first, Change.Score);
    assert.equal(scored.second, 0);
    assert.doesNotMatch(await runPageSim(page, ['point 78']), /error/);
    await page.evaluate(() => /** @type {any} */ (window).vostral.engine.mirror());
    assert.equal(await shownScore(page), '78');

    // Back on the board, the page's own game shows its own score at once.
    await showOnBoard(page, 0);
    assert.equal(await shownScore(page), '0');
    assert.deepEqual(errors, []);
    await page.close();
  });
});
