// The page's soak: the site that scripts/web build makes, served on 127.0.0.1 by
// web/tools/serve.mjs and played in headless Chromium as a player would, through its keys on a
// desktop-sized page or through its touch buttons on a phone-sized touch screen, in turn. Its
// kept replays are the browser storage's Vostral.replay.<file> keys (base64).
import { createHash } from 'node:crypto';
import { existsSync } from 'node:fs';
import { join } from 'node:path';
import { launch, openGame, restartWithStore, serve, sleep, waitReady } from '../web/support.mjs';
import { Names, UnlockedStore, modeStart, nextGesture } from './plan.mjs';
import { onInterrupt } from './run.mjs';

/** The pair's keys as KeyboardEvent codes. */
const PageKeys = {
  Left: 'ArrowLeft', Right: 'ArrowRight', Up: 'ArrowUp', Down: 'ArrowDown', X: 'KeyX', Z: 'KeyZ',
  Pad2: 'Numpad2', Pad4: 'Numpad4', Pad5: 'Numpad5', Pad6: 'Numpad6', Pad8: 'Numpad8',
};
/** The touch buttons' virtual keys for the pair's keys (the keypad's have none of their own). */
const TouchKeys = { Left: 37, Right: 39, Up: 88, Down: 40, X: 88, Z: 90, Pad2: 40, Pad4: 37, Pad5: 90, Pad6: 39, Pad8: 88 };
/** A held key repeats as a browser repeats it while auto-repeat is on (the soak's own switch). */
const RepeatDelay = 500;
const RepeatInterval = 33;

const Desktop = { width: 800, height: 600, isMobile: false, hasTouch: false, deviceScaleFactor: 1 };
const Phone = { width: 360, height: 640, isMobile: true, hasTouch: true, deviceScaleFactor: 1 };

export class PageSoak {
  /**
   * @param {import('./run.mjs').RunOptions} run
   * @param {() => number} random
   */
  constructor(run, random) {
    this.options = { webBuild: run.webBuild, random, tempo: run.tempo, gameSeconds: run.gameSeconds,
      input: run.touch ?? 'both' };
    /** @type {string[]} */
    this.inputs = [];
    this.started = 0;
    this.repeat = true;
    this.touch = false;
    /** @type {{name: string, key: string, bytes: Uint8Array}[] | undefined} */
    this.closedShelf = undefined;
  }

  async open() {
    const site = join(this.options.webBuild, 'site');
    if (!existsSync(join(site, 'vostral.wasm'))) throw new Error(`no site in ${site}: scripts/web build makes it`);
    this.server = await serve(site);
    this.browser = await launch();
    const { server, browser } = this;
    this.stopNow = () => {
      browser.browser.process()?.kill('SIGKILL');
      server.stop();
    };
    onInterrupt.add(this.stopNow);
    const { page, errors } = await openGame(this.browser.browser, this.server.url);
    this.page = page;
    /** @type {string[]} */
    this.errors = errors;
    this.other = await this.browser.browser.newPage();
    await page.bringToFront();
    await restartWithStore(page, UnlockedStore);
  }

  get p() { return /** @type {import('puppeteer-core').Page} */ (this.page); }

  note(/** @type {string} */ what) {
    this.inputs.push(`${((Date.now() - this.started) / 1000).toFixed(3)} ${what}`);
  }

  /** The page as a desktop's with keys, or a phone's with touch buttons (a reload between). */
  async useTouch(/** @type {boolean} */ touch) {
    if (touch === this.touch) return;
    this.touch = touch;
    await this.p.setViewport(touch ? Phone : Desktop);
    await this.p.reload({ waitUntil: 'load' });
    await waitReady(this.p);
  }

  /** The centre of an element, or null when it is not shown. */
  async centre(/** @type {string} */ selector) {
    return this.p.$eval(selector, (element) => {
      const box = element.getBoundingClientRect();
      return box.width > 0 ? { x: box.x + box.width / 2, y: box.y + box.height / 2 } : null;
    }).catch(() => null);
  }

  async tapAt(/** @type {{x: number, y: number} | null} */ point, ms = 40) {
    if (!point) return;
    const touch = await this.p.touchscreen.touchStart(point.x, point.y);
    await sleep(ms);
    await touch.end();
  }

  /** Presses an element as the input in use does: a tap, or a mouse click. */
  async press(/** @type {string} */ selector) {
    const point = await this.centre(selector);
    if (!point) return;
    if (this.touch) await this.tapAt(point);
    else await this.p.mouse.click(point.x, point.y);
  }

  touchButton(/** @type {string} */ key) {
    return `#touch button[data-key="${TouchKeys[/** @type {keyof typeof TouchKeys} */ (key)]}"]`;
  }

  /** A key held for ms, repeated as a browser repeats it when auto-repeat is on. */
  async hold(/** @type {string} */ key, /** @type {number} */ ms) {
    if (this.touch) {
      await this.tapAt(await this.centre(this.touchButton(key)), ms);
      return;
    }
    const code = PageKeys[/** @type {keyof typeof PageKeys} */ (key)];
    await this.p.keyboard.down(code);
    const end = Date.now() + ms;
    if (this.repeat && ms > RepeatDelay) {
      await sleep(RepeatDelay);
      while (Date.now() < end) {
        await this.p.keyboard.down(code); // a second down is sent as a repeat
        await sleep(RepeatInterval);
      }
    }
    await sleep(Math.max(0, end - Date.now()));
    await this.p.keyboard.up(code);
  }

  /** The box or dialog open now: its id, or ''. */
  openDialog() {
    return this.p.evaluate(() => document.querySelector('dialog[open]')?.id ?? '');
  }

  /** Answers the open box or the name dialog as a player does; false when none is open. */
  async answer() {
    const id = await this.openDialog();
    if (!id) return false;
    const random = this.options.random;
    if (id === 'inputBox') {
      const name = Names[Math.floor(random() * Names.length)];
      if (random() < 0.1) {
        this.note('name dialog: cancelled');
        if (this.touch) await this.press('#inputCancel');
        else await this.p.keyboard.press('Escape');
      } else {
        this.note(`name dialog: ${JSON.stringify(name)}`);
        await this.p.focus('#inputText');
        await this.p.keyboard.type(name, { delay: 10 });
        if (this.touch) await this.press('#inputOk');
        else await this.p.keyboard.press('Enter');
      }
    } else {
      this.note(`box "${await this.p.$eval(`#${id} .title`, (e) => e.textContent)}"`);
      if (this.touch) await this.press(`#${id} button`);
      else await this.p.keyboard.press('Enter');
    }
    await this.p.waitForFunction(() => document.querySelector('dialog[open]') === null &&
      !(/** @type {any} */ (window).vostral?.engine?.busy), { timeout: 5000 }).catch(() => {});
    return true;
  }

  /** Answers every box until none has shown for a while. */
  async settle(quiet = 1500) {
    for (let calm = Date.now(); Date.now() - calm < quiet;) {
      if (await this.answer()) calm = Date.now();
      await sleep(100);
    }
  }

  /** The names of the last games' replays in the browser's storage now. */
  lastGames() {
    return this.p.evaluate(() => Object.keys(localStorage).filter((key) => key.startsWith('Vostral.replay.last-')));
  }

  /** Chooses a menu item: by its access keys, or by tapping its caption and then the item. */
  async choose(/** @type {string} */ menu, /** @type {string} */ menuKey, /** @type {string} */ item, /** @type {string} */ itemKey) {
    this.note(`menu ${menu} > ${item}`);
    if (this.touch) {
      await this.press(`#${menu}`);
      await sleep(150);
      await this.press(`#${item}`);
    } else {
      await this.p.keyboard.down('Alt');
      await this.p.keyboard.press(`Key${menuKey.toUpperCase()}`);
      await this.p.keyboard.up('Alt');
      await sleep(100);
      await this.p.keyboard.press(/** @type {import('puppeteer-core').KeyInput} */ (itemKey));
    }
    await sleep(200);
  }

  /** Resumes a game that a hidden page paused, as a player back at the page does. */
  async resumeIfPaused() {
    const paused = await this.p.evaluate(() => {
      const engine = /** @type {any} */ (window).vostral?.engine;
      return Boolean(engine?.playing && !engine.timerEnabled && !engine.busy);
    });
    if (!paused) return;
    this.note('paused by the hidden page: resumed');
    if (this.touch) await this.press('#touch button[data-command="5"]');
    else await this.p.keyboard.press('Escape');
  }

  /**
   * Plays one game of a mode; whether it ended by itself.
   * @param {string} mode
   * @param {number} deadline
   * @param {number} game
   */
  async play(mode, deadline, game) {
    const { random, tempo, gameSeconds, input } = this.options;
    await this.useTouch(input === 'touch' || (input === 'both' && game % 2 === 0));
    const plan = modeStart(mode, gameSeconds, random);
    this.inputs = [`input: ${this.touch ? 'touch buttons on a phone-sized page' : 'keys'}`];
    this.started = Date.now();
    this.repeat = true;
    await this.settle(300);
    const before = new Set(await this.lastGames());
    if (plan.daily) {
      await this.choose('mnGame', 'g', 'mnDaily', 'd');
    } else {
      await this.choose('mnStage', 's', `mnStage${String(plan.stage).padStart(2, '0')}`, plan.stageKey);
      this.note('start');
      if (this.touch) await this.press('#touch button[data-command="4"]');
      else await this.p.keyboard.press('Enter');
    }
    const stopAt = Math.min(this.started + plan.stopAfter * 1000, deadline);
    const ended = async () => (await this.lastGames()).some((key) => !before.has(key));
    let endedByItself = false;
    for (;;) {
      if (await ended()) { endedByItself = true; break; }
      if (Date.now() >= stopAt) break;
      if (await this.answer()) continue; // a stage cleared, mostly
      await this.gesture(nextGesture(random, tempo, plan));
    }
    if (!endedByItself) {
      await this.settle(300);
      await this.choose('mnGame', 'g', 'mnGameCancel', 'c');
      for (const waitUntil = Date.now() + 10000; !(await ended()) && Date.now() < waitUntil;) {
        await this.settle(200);
        if (!(await ended())) await this.choose('mnGame', 'g', 'mnGameCancel', 'c');
      }
    }
    await this.settle();
    return endedByItself;
  }

  /** One gesture as the page's input. */
  async gesture(/** @type {import('./plan.mjs').Gesture} */ g) {
    const keyboard = this.p.keyboard;
    switch (g.type) {
      case 'tap':
        this.note(`tap ${g.key} ${g.ms} ms`);
        await this.hold(g.key, g.ms);
        break;
      case 'burst':
        this.note(`burst ${g.keys.join(' ')} ${g.gap} ms apart`);
        for (const key of g.keys) {
          if (this.touch) await this.tapAt(await this.centre(this.touchButton(key)), 1);
          else await keyboard.press(PageKeys[/** @type {keyof typeof PageKeys} */ (key)]);
          if (g.gap) await sleep(g.gap);
        }
        break;
      case 'hold':
        this.note(`hold ${g.key} ${g.ms} ms`);
        await this.hold(g.key, g.ms);
        break;
      case 'chord': {
        this.note(`chord ${g.keys.join('+')} ${g.ms} ms`);
        if (this.touch) {
          const points = await Promise.all(g.keys.map((key) => this.centre(this.touchButton(key))));
          const touches = [];
          for (const point of points) if (point) touches.push(await this.p.touchscreen.touchStart(point.x, point.y));
          await sleep(g.ms);
          for (const touch of touches) await touch.end();
        } else {
          const codes = g.keys.map((key) => PageKeys[/** @type {keyof typeof PageKeys} */ (key)]);
          for (const code of codes) await keyboard.down(code);
          await sleep(g.ms);
          for (const code of codes) await keyboard.up(code);
        }
        break;
      }
      case 'repeat':
        this.note(`auto-repeat ${g.on ? 'on' : 'off'}`);
        this.repeat = g.on;
        break;
      case 'focus':
        this.note(`another tab in front for ${g.ms} ms`);
        await this.other?.bringToFront();
        await sleep(g.ms);
        await this.p.bringToFront();
        await sleep(50);
        await this.resumeIfPaused();
        break;
      case 'menu':
        this.note(`menu opened for ${g.ms} ms (${g.click || this.touch ? 'pressed' : 'Alt+G'})`);
        if (g.click || this.touch) {
          await this.press('#mnGame');
          await sleep(g.ms);
          await this.press('#mnGame'); // pressed again: closed
        } else {
          await keyboard.down('Alt');
          await keyboard.press('KeyG');
          await keyboard.up('Alt');
          await sleep(g.ms);
          await keyboard.press('Escape');
        }
        break;
      case 'click': {
        const box = await this.p.$eval('#board', (e) => {
          const r = e.getBoundingClientRect();
          return { x: r.x, y: r.y, width: r.width, height: r.height };
        });
        const point = { x: box.x + g.x * box.width, y: box.y + g.y * box.height };
        this.note(`board ${this.touch ? 'tapped' : 'clicked'} at ${Math.round(point.x)},${Math.round(point.y)}`);
        if (this.touch) await this.tapAt(point);
        else await this.p.mouse.click(point.x, point.y);
        break;
      }
      case 'pause':
        this.note(`pause ${g.ms} ms and resume`);
        if (this.touch) await this.press('#touch button[data-command="5"]');
        else await keyboard.press('Escape');
        await sleep(g.ms);
        if (this.touch) await this.press('#touch button[data-command="5"]');
        else await keyboard.press('Escape');
        break;
    }
    await sleep(g.after);
  }

  /** The kept replays in the browser's storage: each file's name and bytes. */
  async shelf() {
    if (this.closedShelf) return this.closedShelf;
    const kept = await this.p.evaluate(() => Object.keys(localStorage).filter((key) => key.startsWith('Vostral.replay.'))
      .map((key) => [key.slice('Vostral.replay.'.length), localStorage.getItem(key) ?? '']));
    return kept.map(([name, text]) => ({
      name, key: `${name}:${createHash('sha1').update(text).digest('hex')}`, bytes: new Uint8Array(Buffer.from(text, 'base64')),
    }));
  }

  inputsText() { return this.inputs.join('\n'); }

  /** What went wrong besides the replays: what the page wrote on its console as errors. */
  problems() { return (this.errors ?? []).map((error) => `the page said: ${error}`); }

  notes() { return []; }

  /** Closes the browser; the shelf stays readable as it was then. */
  async close() {
    if (this.page && !this.closedShelf) this.closedShelf = await this.shelf().catch(() => []);
    await this.browser?.close();
    this.server?.stop();
    if (this.stopNow) onInterrupt.delete(this.stopNow);
  }
}
