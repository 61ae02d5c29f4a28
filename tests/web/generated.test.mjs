// The page holds no fact of the game typed by hand: every command, key, state, sound and change
// code, menu caption, colour and layout figure comes from js/constants.js, which
// tools/pageconst makes from the engine and the window plan. This reads the page's files and
// fails on a line that spells one out. It needs neither the build nor a browser.
import assert from 'node:assert/strict';
import { readFileSync, readdirSync } from 'node:fs';
import { join } from 'node:path';
import { describe, it } from 'node:test';
import { fileURLToPath } from 'node:url';
import * as constants from '../../web/page/js/constants.js';

const page = fileURLToPath(new URL('../../web/page/', import.meta.url));
const Generated = 'js/constants.js';

/** @returns {string[]} the page's text files, as paths under web/page */
function pageFiles(folder = '') {
  return readdirSync(join(page, folder), { withFileTypes: true }).flatMap((entry) => {
    const path = folder ? `${folder}/${entry.name}` : entry.name;
    if (entry.isDirectory()) return pageFiles(path);
    return /\.(js|html|css|webmanifest)$/.test(entry.name) && path !== Generated ? [path] : [];
  });
}

const files = pageFiles().map((path) => ({ path, lines: readFileSync(join(page, path), 'utf8').split('\n') }));

/**
 * The lines of the page (outside the generated module) where pattern matches.
 * @param {RegExp | string} pattern
 */
function findings(pattern) {
  const found = [];
  for (const { path, lines } of files) {
    lines.forEach((line, i) => {
      const hit = typeof pattern === 'string' ? line.includes(pattern) : pattern.test(line);
      if (hit) found.push(`${path}:${i + 1}: ${line.trim()}`);
    });
  }
  return found;
}

/** The menu's items and menus, submenus opened. */
function menuEntries(entries = constants.MenuBar) {
  return entries.flatMap((entry) => ('items' in entry ? [entry, ...menuEntries(entry.items)] : [entry]));
}

describe('the page types no fact of the game by hand', () => {
  it('reads the page (the check sees the files it means to check)', () => {
    const names = files.map((file) => file.path);
    for (const expected of ['index.html', 'style.css', 'js/main.js', 'js/keys.js', 'js/touch.js', 'js/view.js']) {
      assert.ok(names.includes(expected), `${expected} is among ${names.join(', ')}`);
    }
  });

  const patterns = [
    [/\b(state|what|which|command|changes|bits)\s*(===|!==|==|!=|&|\|)\s*\d|\b(key|code)\s*(===|!==|==|!=)\s*[1-9]/,
      'a code compared with a bare number (a key of 0 is no key)'],
    [/\b\d+\s*(===|!==|==|!=)\s*(state|key|code|what|which|command)\b/, 'a bare number compared with a code'],
    [/\b(Tick|KeyDown|KeyUp|Start|Pause|Cancel|Stage|HiScore|Backspace|Escape|Enter|ArrowLeft|ArrowRight|ArrowUp|ArrowDown|Numpad\w*|Ochi|Tori|Jama)\s*:\s*\d/, 'a table of codes'],
    [/data-(key|command)\s*=/, 'a key or command in the markup'],
    [/\.run\([^)]*,\s*\d/, 'a command sent with a bare argument'],
    [/\b(96|111|112)\s*\+/, 'a key code range typed out'],
    [/\b(316|315|408)\b/, 'the frame or the window spelt out'],
    [/(^|[^-\w])(width|height|top|left)\s*:\s*['"]?(88|71|36|65|24|17|224)px/, 'a figure of the panel spelt out'],
    [/(width|height)="\d+"/, 'a canvas size in the markup'],
    [/style="[^"]*top:/, 'a place of the panel in the markup'],
    [/\b(const|let|var)\s+\w*(Name|Score|Point|Level|Stage|Row|Column|Table|Piece|Replay)\w*\s*=\s*\d/,
      'a figure of the records, the board or a replay named and typed out'],
  ];
  for (const [pattern, what] of patterns) {
    it(`holds no ${what}`, () => {
      assert.deepEqual(findings(/** @type {RegExp} */ (pattern)), []);
    });
  }

  it('holds no menu caption, panel caption or touch button label of its own', () => {
    const captions = [
      ...menuEntries().flatMap((entry) => ('caption' in entry ? [entry.caption] : [])),
      ...constants.PanelLabels.map((label) => label.caption),
      ...constants.TouchButtons.flatMap((button) => [button.label, button.name]),
    ];
    assert.ok(captions.length > 30, 'the captions were found in the generated module');
    // A caption that is a plain word (開始) is found only where it stands alone in quotes.
    const found = captions.flatMap((caption) => findings(new RegExp(`['"\`>]${caption.replace(/[.*+?^${}()|[\]\\]/g, '\\$&')}['"\`<]`)));
    assert.deepEqual(found, []);
  });

  it('holds none of the window plan\'s colours', () => {
    for (const colour of Object.values(constants.Colours)) {
      const spaced = new RegExp(colour.replace(/[()]/g, '\\$&').replace(/, /g, ',\\s*'));
      assert.deepEqual(findings(spaced), [], colour);
    }
  });
});
