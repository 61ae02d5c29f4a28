// The window's soak: the built game on a virtual X server of its own, with its own settings,
// data and cache folders, played through the X server with xdotool as a player's keyboard and
// mouse would (XTEST: the server's own key and button events, auto-repeat included when xset
// has it on); another X client (xmessage) takes the focus away now and then. The game's kept
// replays (its data folder's last-*.vsrp and table rows' row-*.vsrp) are collected after each
// game.
import { spawn, spawnSync } from 'node:child_process';
import { existsSync, mkdirSync, readdirSync, readFileSync, statSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { Names, UnlockedStore, modeStart, nextGesture } from './plan.mjs';
import { onInterrupt } from './run.mjs';

/** How xdotool names the pair's keys (keypad keys as the X server's keypad with Num Lock off). */
const XKeys = {
  Left: 'Left', Right: 'Right', Up: 'Up', Down: 'Down', X: 'x', Z: 'z',
  Pad2: 'KP_Down', Pad4: 'KP_Left', Pad5: 'KP_Begin', Pad6: 'KP_Right', Pad8: 'KP_Up',
};

const sleep = (/** @type {number} */ ms) => new Promise((done) => setTimeout(done, ms));
const seconds = (/** @type {number} */ ms) => (Math.max(0, ms) / 1000).toFixed(3);

/**
 * A virtual X server that picks its own display (-displayfd), ended with stop().
 * @returns {Promise<{display: string, stop: () => void}>}
 */
export function startXServer() {
  const server = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', '800x600x24', '-nolisten', 'tcp'],
    { stdio: ['ignore', 'ignore', 'pipe', 'pipe'] });
  let said = '';
  server.stderr?.on('data', (chunk) => { said += chunk; });
  return new Promise((resolve, reject) => {
    let number = '';
    const pipe = /** @type {import('node:stream').Readable} */ (server.stdio[3]);
    pipe.on('data', (chunk) => {
      number += chunk;
      if (number.includes('\n')) resolve({ display: `:${number.trim()}`, stop: () => server.kill() });
    });
    server.on('exit', (code) => reject(new Error(`Xvfb ended with ${code} before it named its display: ${said}`)));
    setTimeout(() => reject(new Error(`Xvfb named no display in 30 s: ${said}`)), 30000).unref();
  });
}

export class WindowSoak {
  /**
   * @param {import('./run.mjs').RunOptions} run
   * @param {() => number} random
   */
  constructor(run, random) {
    const options = { build: run.build, work: run.work, random, tempo: run.tempo,
      gameSeconds: run.gameSeconds, log: run.log };
    this.options = options;
    this.folders = {
      home: join(options.work, 'home'), config: join(options.work, 'config'),
      data: join(options.work, 'data'), cache: join(options.work, 'cache'), runtime: join(options.work, 'runtime'),
    };
    this.replays = join(this.folders.data, 'vostral/replays');
    /** @type {string[]} what the current game was sent, for a failure's report */
    this.inputs = [];
    this.started = 0;
    /** @type {string[]} what went wrong besides the replays */
    this.faults = [];
    /** @type {string[]} what happened that is no fault */
    this.remarks = [];
  }

  get program() { return join(this.options.build, 'game/vostral'); }

  async open() {
    if (!existsSync(this.program)) throw new Error(`no game at ${this.program}: scripts/build ${this.options.build} makes it`);
    for (const folder of Object.values(this.folders)) mkdirSync(folder, { recursive: true, mode: 0o700 });
    mkdirSync(join(this.folders.config, 'Kelvane'), { recursive: true });
    writeFileSync(join(this.folders.config, 'Kelvane/Vostral.reg'), UnlockedStore);
    this.x = await startXServer();
    this.stopNow = () => {
      this.game?.kill('SIGKILL');
      this.other?.kill();
      this.x?.stop();
    };
    onInterrupt.add(this.stopNow);
    this.options.log(`the window on the virtual X server ${this.x.display}`);
    this.env = {
      ...process.env, DISPLAY: this.x.display, HOME: this.folders.home, XDG_CONFIG_HOME: this.folders.config,
      XDG_DATA_HOME: this.folders.data, XDG_CACHE_HOME: this.folders.cache, XDG_RUNTIME_DIR: this.folders.runtime,
      SDL_AUDIODRIVER: 'dummy',
    };
    delete this.env.QT_QPA_PLATFORM;
    // Another client's window, which the focus goes to and comes back from.
    this.other = spawn('xmessage', ['-geometry', '+600+480', 'another window'], { env: this.env, stdio: 'ignore' });
    this.otherWindow = this.waitWindow('^xmessage$', 20000, true);
    this.startGame();
  }

  /** The game started from its folder, its window found and focused. */
  startGame() {
    this.said = '';
    this.game = spawn(this.program, [], { cwd: join(this.options.build, 'game'), env: this.env, stdio: ['ignore', 'pipe', 'pipe'] });
    this.game.stdout?.on('data', (chunk) => { this.said += chunk; });
    this.game.stderr?.on('data', (chunk) => { this.said += chunk; });
    const game = this.game;
    this.ended = new Promise((resolve) => {
      game.on('exit', (code, signal) => resolve(code ?? signal));
      game.on('error', (error) => resolve(String(error)));
    });
    this.window = this.waitWindow('^Vostral$', 60000);
    this.xdo(['windowfocus', '--sync', this.window]);
    const geometry = this.xdo(['getwindowgeometry', '--shell', this.window]);
    this.width = Number(/WIDTH=(\d+)/.exec(geometry)?.[1] ?? 408);
    this.height = Number(/HEIGHT=(\d+)/.exec(geometry)?.[1] ?? 339);
  }

  running() { return Boolean(this.game && this.game.exitCode === null && this.game.signalCode === null); }

  /**
   * Starts the game again if it has closed: a key that the soak sent while the Game menu was
   * open can choose 終了 (X), as a player's can. Closing so is no fault; ending otherwise is.
   */
  async restartIfClosed() {
    if (this.running()) return;
    await this.tellEnd();
    this.options.log('the game had ended; started again');
    this.startGame();
  }

  /** Says how the game ended before the soak closed it. */
  async tellEnd() {
    const status = await this.ended;
    if (status !== 0) this.faults.push(`the game ended with ${status} during the soak; it said:\n${this.said.trim()}`);
    else {
      this.remarks.push('the game was closed through its menu by a key the soak sent');
      this.options.log(`the game closed after: ${this.inputs.slice(-6).join(' | ')}; it said: ${this.said.trim()}`);
    }
  }

  /** The id of the visible window whose name (or class, when byClass) matches. */
  waitWindow(/** @type {string} */ pattern, /** @type {number} */ timeout, byClass = false) {
    const found = this.xdo(['search', '--sync', '--onlyvisible', byClass ? '--classname' : '--name', pattern], timeout);
    const ids = found.split('\n').filter(Boolean);
    if (ids.length === 0) throw new Error(`no window ${pattern} appeared: ${this.said}`);
    // The game's window is the largest of its name (Qt keeps a 1 × 1 one beside it).
    return ids.at(-1) ?? '';
  }

  xdo(/** @type {string[]} */ args, timeout = 30000) {
    const run = spawnSync('xdotool', args, { env: this.env, encoding: 'utf8', timeout });
    return run.stdout ?? '';
  }

  /** Sends xdotool's commands as one program's run, so that their times are kept. */
  send(/** @type {(string|number)[]} */ commands, /** @type {string} */ what) {
    this.inputs.push(`${((Date.now() - this.started) / 1000).toFixed(3)} ${what}`);
    this.mustRun();
    this.xdo(commands.map(String), 60000);
  }

  /** Throws when the game has ended, which only the soak's own keys in its menu may make it do. */
  mustRun() {
    if (!this.running()) throw new GameClosed();
  }

  /** The game's menus open now (its windows without a name). */
  popups() {
    const ids = this.xdo(['search', '--onlyvisible', '--classname', 'vostral']).split('\n').filter(Boolean);
    return ids.filter((id) => id !== this.window && this.xdo(['getwindowname', id]).trim() === '');
  }

  /**
   * Closes what menus and submenus are still open, one Esc each, as a player does; true if one
   * was open.
   */
  closeMenus() {
    let closed = false;
    for (let i = 0; i < 4 && this.popups().length > 0; ++i) {
      this.send(['key', 'Escape', 'sleep', '0.1'], 'a menu still open: Esc');
      closed = true;
    }
    return closed;
  }

  /** The visible windows of the game other than its main window: [id, name] pairs. */
  dialogs() {
    const ids = this.xdo(['search', '--onlyvisible', '--classname', 'vostral']).split('\n').filter(Boolean);
    return ids.filter((id) => id !== this.window).map((id) => [id, this.xdo(['getwindowname', id]).trim()])
      .filter(([, name]) => name !== '' && name !== 'Vostral');
  }

  /** The replay files on the game's shelf now. */
  files() {
    if (!existsSync(this.replays)) return [];
    return readdirSync(this.replays).filter((name) => name.endsWith('.vsrp')).map((name) => {
      const path = join(this.replays, name);
      const stat = statSync(path);
      return { name, path, key: `${name}:${stat.size}:${stat.mtimeMs}` };
    });
  }

  lastGames() { return this.files().filter((file) => file.name.startsWith('last-')).map((file) => file.key); }

  /**
   * Answers a box or the name dialog as a player does: a name typed (or the dialog cancelled
   * now and then), any other box closed with Enter.
   */
  answer(/** @type {string} */ id, /** @type {string} */ title) {
    const random = this.options.random;
    this.xdo(['windowfocus', '--sync', id]);
    if (/！！！$|!!!$/.test(title)) {
      const name = Names[Math.floor(random() * Names.length)];
      if (random() < 0.1) {
        this.send(['key', 'Escape'], `name dialog "${title}": cancelled`);
      } else {
        this.send([...(name ? ['type', '--delay', '20', name] : []), 'sleep', '0.1', 'key', 'Return'],
          `name dialog "${title}": ${JSON.stringify(name)}`);
      }
    } else {
      this.send(['key', 'Return'], `box "${title}": Enter`);
    }
  }

  /** Answers every box until none has shown for a while; how many it answered. */
  async settle(quiet = 1500) {
    let answered = 0;
    let calm = Date.now();
    while (Date.now() - calm < quiet) {
      const open = this.dialogs();
      if (open.length > 0) {
        const [id, title] = /** @type {string[]} */ (open.at(-1));
        this.answer(id, title);
        ++answered;
        calm = Date.now();
      }
      await sleep(150);
    }
    this.xdo(['windowfocus', '--sync', this.window]);
    return answered;
  }

  /** The game's window focused and a menu item chosen by its access keys. */
  choose(/** @type {string} */ menu, /** @type {string} */ item, /** @type {string} */ what) {
    this.closeMenus();
    this.xdo(['windowfocus', '--sync', this.window ?? '']);
    this.send(['key', `alt+${menu}`, 'sleep', '0.3', 'key', item, 'sleep', '0.2'], what);
  }

  /**
   * Plays one game of a mode; returns whether it ended by itself (not stopped by the soak).
   * @param {string} mode
   * @param {number} deadline the run's end (Date.now() milliseconds)
   * @param {number} _game the game's number in the run
   */
  async play(mode, deadline, _game) {
    const plan = modeStart(mode, this.options.gameSeconds, this.options.random);
    this.inputs = [];
    this.started = Date.now();
    await this.restartIfClosed();
    try {
      return await this.playRunning(plan, deadline);
    } catch (error) {
      if (!(error instanceof GameClosed)) throw error;
      return false; // its replay, if it kept one, is on the shelf all the same
    }
  }

  /**
   * @param {ReturnType<typeof modeStart>} plan
   * @param {number} deadline
   */
  async playRunning(plan, deadline) {
    const { random, tempo } = this.options;
    await this.settle(300);
    const before = new Set(this.lastGames());
    if (plan.daily) {
      this.choose('g', 'd', 'Game > 今日のゲーム');
    } else {
      this.choose('s', plan.stageKey, `開始ステージ > ${plan.stageKey}`);
      this.send(['key', 'Return'], 'Enter: start');
    }
    const stopAt = Math.min(this.started + plan.stopAfter * 1000, deadline);
    const ended = () => this.lastGames().some((key) => !before.has(key));
    let endedByItself = false;
    for (;;) {
      if (ended()) { endedByItself = true; break; }
      if (Date.now() >= stopAt) break;
      const open = this.dialogs();
      if (open.length > 0) {
        const [id, title] = /** @type {string[]} */ (open.at(-1));
        this.answer(id, title); // a stage cleared, mostly
        await sleep(200);
        continue;
      }
      this.gesture(nextGesture(random, tempo, plan));
      await sleep(0); // xdotool runs synchronously: the run still hears a signal between gestures
    }
    if (!endedByItself) {
      await this.settle(300);
      this.setRepeat(true);
      this.choose('g', 'c', 'Game > 中止');
      for (const waitUntil = Date.now() + 10000; !ended() && Date.now() < waitUntil;) {
        await this.settle(200);
        if (!ended()) this.choose('g', 'c', 'Game > 中止 again');
      }
    }
    await this.settle();
    this.setRepeat(true);
    return endedByItself;
  }

  setRepeat(/** @type {boolean} */ on) {
    spawnSync('xset', ['r', on ? 'on' : 'off'], { env: this.env });
  }

  /** One gesture as X events. */
  gesture(/** @type {import('./plan.mjs').Gesture} */ g) {
    const key = (/** @type {string} */ name) => XKeys[/** @type {keyof typeof XKeys} */ (name)];
    const after = ['sleep', seconds(g.after)];
    switch (g.type) {
      case 'tap':
        this.send(['keydown', key(g.key), 'sleep', seconds(g.ms), 'keyup', key(g.key), ...after], `tap ${g.key} ${g.ms} ms`);
        return;
      case 'burst':
        this.send(['key', '--delay', String(g.gap), ...g.keys.map(key), ...after], `burst ${g.keys.join(' ')} ${g.gap} ms apart`);
        return;
      case 'hold':
        this.send(['keydown', key(g.key), 'sleep', seconds(g.ms), 'keyup', key(g.key), ...after], `hold ${g.key} ${g.ms} ms`);
        return;
      case 'chord':
        this.send(['keydown', key(g.keys[0]), 'keydown', key(g.keys[1]), 'sleep', seconds(g.ms),
          'keyup', key(g.keys[0]), 'keyup', key(g.keys[1]), ...after], `chord ${g.keys.join('+')} ${g.ms} ms`);
        return;
      case 'repeat':
        this.inputs.push(`${((Date.now() - this.started) / 1000).toFixed(3)} xset r ${g.on ? 'on' : 'off'}`);
        this.setRepeat(g.on);
        return;
      case 'focus': {
        // Half the time a key is held while the focus goes away and comes back.
        const held = this.options.random() < 0.5 ? key('Down') : '';
        this.send([...(held ? ['keydown', held] : []), 'windowfocus', '--sync', this.otherWindow ?? '', 'sleep', seconds(g.ms),
          'windowfocus', '--sync', this.window ?? '', ...(held ? ['sleep', '0.1', 'keyup', held] : []), ...after],
          `focus to another window for ${g.ms} ms${held ? ', Down held' : ''}`);
        return;
      }
      case 'menu':
        if (g.click) {
          // The menu bar's first menu, clicked open and closed with a click beside it.
          this.send(['mousemove', '--window', this.window ?? '', '30', '10', 'click', '1', 'sleep', seconds(g.ms),
            'key', 'Escape', ...after], `menu clicked open for ${g.ms} ms, closed with Esc`);
        } else {
          this.send(['key', 'alt+g', 'sleep', seconds(g.ms), 'key', 'Escape', ...after], `Alt+G open for ${g.ms} ms, closed with Esc`);
        }
        // Esc closes only the submenu that the pointer opened, and then the menu; the menu bar
        // stays highlighted, taking the arrows and letters (X would choose 終了), until one Esc
        // more.
        this.closeMenus();
        this.send(['key', 'Escape', ...after], 'Esc: the menu bar left');
        return;
      case 'click': {
        const board = Math.max(40, Math.min(this.width - 92, this.height - 24));
        const x = Math.round(g.x * board);
        const y = 24 + Math.round(g.y * board);
        this.send(['mousemove', '--window', this.window ?? '', String(x), String(y), 'click', '1', ...after], `click at ${x},${y}`);
        return;
      }
      case 'pause':
        this.send(['key', 'Escape', 'sleep', seconds(g.ms), 'key', 'Escape', ...after], `Esc, ${g.ms} ms, Esc`);
    }
  }

  /** Closes the game through Game > 終了 (so that it saves), and ends the X server. */
  async close() {
    if (this.game && !this.running()) await this.tellEnd();
    if (this.running() && this.game) {
      await this.settle(300);
      this.choose('g', 'x', 'Game > 終了');
      const status = await Promise.race([this.ended, sleep(10000).then(() => 'still running')]);
      if (status === 'still running') {
        this.faults.push('the game did not close within 10 s of Game > 終了');
        this.game.kill();
      }
      const ended = await this.ended;
      if (ended !== 0 && status !== 'still running') {
        this.faults.push(`the game ended with ${ended} after Game > 終了; it said:\n${this.said.trim()}`);
      }
    }
    this.other?.kill();
    this.x?.stop();
    if (this.stopNow) onInterrupt.delete(this.stopNow);
  }

  /** The kept replays: each file's name, what tells its version apart, and its bytes. */
  async shelf() {
    return this.files().map((file) => ({ name: file.name, key: file.key, bytes: new Uint8Array(readFileSync(file.path)) }));
  }

  inputsText() { return this.inputs.join('\n'); }

  problems() { return this.faults; }

  notes() { return this.remarks; }
}

/** The game closed under the soak's keys. */
class GameClosed extends Error {}
