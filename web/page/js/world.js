// The page's world tables (docs/server.md): the server is the page's own origin. What to send
// and how to read the answers is the module's (src/online, through web/host/PageWorld.cpp);
// the transport (fetch) and the runs waiting, in the browser's storage under
// "Vostral.world.run.<moment>", are the page's. A run leaves the storage only on the server's
// answer for it, so it is never lost, and the server makes one row of a run sent twice. Nothing
// here holds the game: every request is sent after its command has returned.
import { PageText, State, WorldText } from './constants.js';
import { withStrings } from './engine.js';
import { followLive } from './live.js';
import { fromBase64, toBase64 } from './replay-store.js';
import { restoreStore } from './storage.js';

export const RunKeyPrefix = 'Vostral.world.run.';
const RetryMs = 60000;
const TimeoutMs = 10000;
const SeedRefreshMs = 240000;
const SeedAgainMs = 1000;
// The live feed's names of the tables, in the order of the menu's items.
const LiveTables = ['normal', 'stage', 'daily'];

/**
 * @param {object} parts
 * @param {import('./constants.js').VostralModule} parts.module
 * @param {import('./engine.js').Engine} parts.engine
 * @param {import('./texts.js').Texts} parts.texts
 * @param {(caption: string, text: string) => Promise<void>} parts.showMessage
 * @param {(box: () => Promise<void>) => void} parts.runBox
 * @param {(bytes: Uint8Array, whole: number, where: string) => boolean} parts.watch
 */
export function setUpWorld({ module, engine, texts, showMessage, runBox, watch }) {
  const say = (/** @type {{context: string, source: string}} */ text, /** @type {(string | number)[]} */ ...args) =>
    texts.format(text, ...args);
  /** @param {(...addresses: number[]) => number} call @param {string[]} strings */
  const text = (call, ...strings) => withStrings(module, strings, (...addresses) => module.UTF8ToString(call(...addresses)));

  // An answer far beyond a table's is given up as it comes, as the window does.
  const MaxTableBytes = module._vostral_world_answer_bytes();
  /** What the browser's storage keeps now (another tab may have changed it). */
  const stored = () => ({
    consent: Number(module.UTF8ToString(module._vostral_world_settings(0))),
    name: module.UTF8ToString(module._vostral_world_settings(1)),
    token: module.UTF8ToString(module._vostral_world_settings(2)),
  });
  const isToken = (/** @type {string} */ token) => withStrings(module, [token], (t) => module._vostral_world_is_token(t)) === 1;
  // The player exists on the server under this token, but the browser's storage did not keep
  // it: it stands in for the storage's until a save keeps it, so that this session still
  // writes as them.
  let unkeptToken = '';
  const settings = () => {
    const kept = stored();
    if (unkeptToken && !isToken(kept.token)) kept.token = unkeptToken;
    return kept;
  };
  /** @param {{consent: number, name: string, token: string}} kept */
  const save = (kept) => {
    const token = unkeptToken && !isToken(kept.token) ? unkeptToken : kept.token;
    const problem = text((name, given) => module._vostral_world_save(kept.consent, name, given), kept.name, token);
    if (unkeptToken && stored().token === unkeptToken) unkeptToken = '';
    return problem;
  };
  /** A token the server gave, saved; held for the session, and the player told once, if the storage does not keep it. */
  const keepToken = (/** @type {string} */ token) => {
    const first = unkeptToken !== token;
    const problem = save({ ...settings(), token });
    if (stored().token === token) return;
    unkeptToken = token;
    if (first) {
      runBox(() => showMessage(say(WorldText.Caption),
        say(WorldText.TokenNotKept, problem || 'the browser\'s storage did not keep it')));
    }
  };

  /**
   * A request at the page's origin; null when no answer came. An answer longer than limit is
   * read no further: its body is null.
   * @param {string} path @param {RequestInit} [init] @param {number} [limit]
   */
  async function request(path, init = {}, limit = Infinity) {
    try {
      const response = await fetch(path, { ...init, cache: 'no-store', redirect: 'error', signal: AbortSignal.timeout(TimeoutMs) });
      return { status: response.status, body: await readUpTo(response, limit) };
    } catch {
      return null;
    }
  }
  /** @param {Response} response @param {number} limit @returns {Promise<Uint8Array | null>} */
  async function readUpTo(response, limit) {
    if (!response.body) return new Uint8Array(0);
    const reader = response.body.getReader();
    /** @type {Uint8Array[]} */
    const parts = [];
    let size = 0;
    for (;;) {
      const { done, value } = await reader.read();
      if (done) break;
      size += value.length;
      if (size > limit) {
        await reader.cancel();
        return null;
      }
      parts.push(value);
    }
    const whole = new Uint8Array(size);
    let at = 0;
    for (const part of parts) {
      whole.set(part, at);
      at += part.length;
    }
    return whole;
  }
  const utf8 = (/** @type {Uint8Array} */ bytes) => new TextDecoder().decode(bytes);


  const waiting = () => Object.keys(localStorage).filter((key) => key.startsWith(RunKeyPrefix)).sort();
  let sending = false;
  /** @type {ReturnType<typeof setTimeout> | undefined} */
  let retry;
  let nameProblem = '';

  /** Sends the waiting runs, the oldest first, one at a time. */
  async function flush() {
    if (sending) return;
    sending = true;
    try {
      for (;;) {
        const kept = settings();
        // A name refused holds back only first submissions: another tab may have made the player.
        if (nameProblem && isToken(kept.token)) nameProblem = '';
        if (kept.consent !== 1 || nameProblem) return;
        const key = waiting()[0];
        if (!key) return;
        const first = !isToken(kept.token);
        const path = text((name) => module._vostral_world_submit_path(name), first ? kept.name : '');
        /** @type {Record<string, string>} */
        const headers = { 'Content-Type': 'application/vnd.vostral.replay' };
        if (!first) headers.Authorization = `Bearer ${kept.token}`;
        let body;
        try {
          body = fromBase64(localStorage.getItem(key) ?? '');
        } catch {
          // No base64 (a damaged or hand-edited storage): no run that could ever be sent, and
          // left where it is it would hold back every run after it.
          localStorage.removeItem(key);
          continue;
        }
        const answer = await request(path, { method: 'POST', headers, body: /** @type {BodyInit} */ (/** @type {unknown} */ (body)) }, MaxTableBytes);
        const [outcome, token, reason] = text((body) => module._vostral_world_judge(answer?.body ? answer.status : 0, body),
          answer?.body ? utf8(answer.body) : '').split('\t');
        if (outcome === 'again') {
          clearTimeout(retry);
          retry = setTimeout(flush, RetryMs);
          return;
        }
        if (outcome === 'name') {
          // Another tab made the player with this name while the run was on its way: the name
          // is the player's own, and the run goes under the token that tab kept.
          restoreStore(module);
          if (isToken(settings().token)) continue;
          nameProblem = reason;
          afterCommand();
          return;
        }
        // One the storage did not keep yet is tried again with each run taken.
        if (token || unkeptToken) keepToken(token || unkeptToken);
        localStorage.removeItem(key);
        if (module._vostral_world_has_seed() === 0) setTimeout(fetchSeed, 0);
        if (outcome === 'refused') runBox(() => showMessage(say(WorldText.Caption), say(WorldText.RunRefused, reason)));
      }
    } finally {
      sending = false;
    }
  }

  /**
   * A dialog of the page's own: a text, maybe an edit box, and buttons; settles with the
   * button's value (and the edit box's text), or "" when it is closed otherwise.
   * @param {string} caption @param {string} message @param {string[][]} buttons [value, caption]
   * @param {string | null} [input] the edit box's text, none for null
   */
  function ask(caption, message, buttons, input = null) {
    const dialog = document.createElement('dialog');
    dialog.className = 'world';
    const form = document.createElement('form');
    form.method = 'dialog';
    const title = document.createElement('h2');
    title.textContent = caption;
    const said = document.createElement('p');
    said.style.whiteSpace = 'pre-line';
    said.textContent = message;
    form.append(title, said);
    const edit = document.createElement('input');
    if (input !== null) {
      edit.id = 'worldName';
      edit.value = input;
      form.append(edit);
    }
    const row = document.createElement('p');
    for (const [value, shown] of buttons) {
      const button = document.createElement('button');
      button.value = value;
      button.textContent = shown;
      button.id = `world-${value}`;
      row.append(button);
    }
    form.append(row);
    dialog.append(form);
    document.body.append(dialog);
    return new Promise((resolve) => {
      dialog.addEventListener('close', () => {
        dialog.remove();
        resolve({ value: dialog.returnValue, text: edit.value.trim() });
      }, { once: true });
      dialog.showModal();
    });
  }
  const yesNo = [['yes', say(WorldText.Yes)], ['no', say(WorldText.No)]];

  async function askConsent() {
    const kept = settings();
    const answer = await ask(say(WorldText.Caption), say(WorldText.AskSend), yesNo);
    kept.consent = answer.value === 'yes' ? 1 : 2;
    save(kept);
    return kept.consent;
  }
  async function askName(/** @type {string} */ problem) {
    const kept = settings();
    const prompt = problem ? `${say(WorldText.NameRefused, problem)}\n${say(WorldText.AskName)}` : say(WorldText.AskName);
    const answer = await ask(say(WorldText.Caption), prompt, [['ok', say(WorldText.Yes)], ['cancel', say(WorldText.No)]], kept.name);
    if (answer.value !== 'ok' || !answer.text) return false;
    save({ ...settings(), name: answer.text });
    return true;
  }

  /**
   * Whether the page's origin is a world server that answers now: vostral-server names itself
   * in every answer, a static server does not (and a request that would find no endpoint there
   * is never sent).
   */
  async function reachable() {
    try {
      const response = await fetch(location.pathname, { method: 'HEAD', cache: 'no-store', signal: AbortSignal.timeout(TimeoutMs) });
      return (response.headers.get('server') ?? '').startsWith('vostral-server/');
    } catch {
      return false;
    }
  }

  /**
   * The next ranked game's seed, fetched ahead while the player sends runs: at the page's
   * start, after a run was taken, once each game is under way and every few minutes, so that a
   * start never waits for it. The module keeps it and makes the next board at it when fresh.
   */
  let seedAsked = false;
  async function fetchSeed() {
    const kept = settings();
    if (seedAsked || kept.consent !== 1 || !isToken(kept.token)) return;
    seedAsked = true;
    try {
      const answer = await request('/seed', { method: 'POST', headers: { Authorization: `Bearer ${kept.token}` } }, MaxTableBytes);
      if (answer?.body && answer.status === 200 &&
        withStrings(module, [utf8(answer.body)], (body) => module._vostral_world_keep_seed(body)) === 0) setTimeout(fetchSeed, SeedAgainMs);
    } finally {
      seedAsked = false;
    }
  }
  setInterval(fetchSeed, SeedRefreshMs);
  let seedForGame = false;

  /** The run that ended, once the board is at rest: asked about once, then queued and sent. */
  let offering = false;
  function afterCommand() {
    // A game under way took the seed in hand, if one was: the next one's is fetched.
    if (engine.state !== State.Waiting && !seedForGame) {
      seedForGame = true;
      if (module._vostral_world_has_seed() === 0) setTimeout(fetchSeed, 0);
    }
    if (engine.state === State.Waiting) seedForGame = false;
    if (offering || engine.busy || engine.state !== State.Waiting) return;
    if (!nameProblem && module._vostral_world_run_size() === 0) return;
    offering = true;
    const address = module._vostral_world_run();
    const run = module.HEAPU8.slice(address, address + module._vostral_world_run_size());
    module._vostral_world_run_taken();
    runBox(async () => {
      try {
        if (nameProblem) {
          const problem = nameProblem;
          nameProblem = '';
          await askName(problem);
        }
        if (run.length === 0) return;
        let { consent } = settings();
        // Nothing is asked, and nothing waits, where no world server serves the page.
        if (consent === 0 && await reachable()) consent = await askConsent();
        if (consent !== 1) return;
        const kept = settings();
        if (!isToken(kept.token) && !kept.name && !await askName('')) return;
        const hash = Array.from(run.slice(-8), (byte) => byte.toString(16).padStart(2, '0')).join('');
        localStorage.setItem(`${RunKeyPrefix}${String(Date.now()).padStart(16, '0')}-${hash}`, toBase64(run));
      } finally {
        offering = false;
        setTimeout(flush, 0);
      }
    });
  }

  /** A table's rows in the page's language, read afresh; a reason in place of them when it cannot be. */
  async function readTable(/** @type {number} */ kind) {
    const answer = await request(text(() => module._vostral_world_table_path(kind)), { headers: tokenHeaders() }, MaxTableBytes);
    const lines = answer?.body && answer.status === 200
      ? text((body, own) => module._vostral_world_table(kind, body, own), utf8(answer.body), settings().name) : '';
    if (lines) return { lines: lines.split('\n').filter((line) => line), why: '' };
    return { lines: [], why: !answer ? 'no answer' : answer.body ? `HTTP ${answer.status}` : `an answer over ${MaxTableBytes} bytes` };
  }

  /** A world table in a box, read again as the live feed tells of its runs; a row's replay watched from it. */
  function showTable(/** @type {number} */ kind) {
    runBox(async () => {
      const read = await reachable() ? await readTable(kind) : { lines: [], why: 'no answer' };
      if (read.why) {
        await showMessage(say(WorldText.Caption), say(WorldText.Unreachable, read.why));
        return;
      }
      const chosen = await tableBox(kind, read.lines);
      if (!chosen) return;
      // A replay is far smaller than a table: past the cap it is no replay either.
      const replay = await request(chosen.replay, {}, MaxTableBytes);
      const bytes = replay?.body;
      if (!replay || !bytes || replay.status !== 200) {
        await showMessage(say(WorldText.Caption), say(WorldText.Unreachable, replay ? `HTTP ${replay.status}` : 'no answer'));
        return;
      }
      // After the box: the watch takes the board, checked again by the game's engine first.
      setTimeout(() => watch(bytes, bytes.length, `${location.origin}${chosen.replay}`), 0);
    });
  }
  function tokenHeaders() {
    const { token } = settings();
    /** @type {Record<string, string>} */
    const headers = {};
    if (isToken(token)) headers.Authorization = `Bearer ${token}`;
    return headers;
  }

  /**
   * @param {number} kind @param {string[]} lines
   * @returns {Promise<{replay: string} | null>} the row whose replay is to be watched
   */
  function tableBox(kind, lines) {
    const dialog = document.createElement('dialog');
    dialog.className = 'world';
    dialog.id = 'worldTable';
    const form = document.createElement('form');
    form.method = 'dialog';
    const title = document.createElement('h2');
    title.textContent = say(WorldText.Tables[kind]);
    const table = document.createElement('table');
    const head = table.createTHead().insertRow();
    for (const column of [WorldText.Place, WorldText.Name, WorldText.Result, WorldText.Date]) {
      const cell = document.createElement('th');
      cell.textContent = say(column);
      head.append(cell);
    }
    const body = table.createTBody();
    /** @type {string | null} */
    let selected = null;
    const watchButton = document.createElement('button');
    const place = document.createElement('p');
    place.id = 'worldMine';
    /** The rows given, the one chosen before still chosen. @param {string[]} shown */
    const fill = (shown) => {
      body.replaceChildren();
      let mine = '';
      for (const line of shown) {
        const fields = line.split('\t');
        if (fields[0] === 'mine') {
          mine = fields[1];
          continue;
        }
        const [rank, name, result, date, replay, own] = fields;
        const row = body.insertRow();
        row.className = own === '1' ? 'own' : '';
        if (own === '1') row.style.fontWeight = 'bold';
        for (const value of [own === '1' ? `${rank} ←` : rank, name, result, date]) row.insertCell().textContent = value;
        if (!replay) continue;
        row.tabIndex = 0;
        if (replay === selected) row.setAttribute('aria-selected', 'true');
        row.addEventListener('click', () => {
          for (const other of body.rows) other.removeAttribute('aria-selected');
          row.setAttribute('aria-selected', 'true');
          selected = replay;
          watchButton.disabled = false;
        });
      }
      place.textContent = mine;
    };
    fill(lines);
    watchButton.value = 'watch';
    watchButton.id = 'world-watch';
    watchButton.disabled = true;
    watchButton.textContent = say(WorldText.Watch);
    const close = document.createElement('button');
    close.value = 'close';
    close.textContent = say(PageText.Ok);
    const buttons = document.createElement('p');
    buttons.append(watchButton, close);
    form.append(title, table, place, buttons);
    dialog.append(form);
    document.body.append(dialog);

    // A run of this table taken by any server: the rows are read again, one reading at a time,
    // and a reading that fails leaves the rows shown as they were.
    let reading = false;
    let readAgain = false;
    const reread = async () => {
      if (reading) {
        readAgain = true;
        return;
      }
      reading = true;
      try {
        do {
          readAgain = false;
          const read = await readTable(kind);
          if (!read.why && dialog.open) fill(read.lines);
        } while (readAgain && dialog.open);
      } finally {
        reading = false;
      }
    };
    const stopLive = followLive((run) => {
      if (run.table === LiveTables[kind]) reread();
    });
    return new Promise((resolve) => {
      dialog.addEventListener('close', () => {
        stopLive();
        dialog.remove();
        resolve(dialog.returnValue === 'watch' && selected ? { replay: selected } : null);
      }, { once: true });
      dialog.showModal();
    });
  }

  /** A menu item of the world tables: a table (0 to 2), or the question again (-1). */
  function act(/** @type {number} */ argument) {
    if (argument >= 0) {
      showTable(argument);
      return;
    }
    runBox(async () => {
      if (await askConsent() === 1) setTimeout(flush, 0);
    });
  }

  setTimeout(flush, 0);
  setTimeout(fetchSeed, 0);
  return { act, afterCommand, flush };
}
