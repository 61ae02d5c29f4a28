// Game > Keys...: the page's keys panel, the window's keys dialog for the browser. A key is
// chosen by pressing it on its place (Backspace empties the place, Esc leaves it); one another
// action or a menu item holds is refused with the module's word naming who holds it; the held
// move's repeat is set in milliseconds; "default keys" puts today's keys back. Every choice is
// kept in the store file at once, by the module, under the same rules as the window's.
import { Command, HeldRepeat, KeysPerAction, KeysText, PageText, PlayActions, VirtualKey } from './constants.js';
import { showModal } from './dialogs.js';
import { virtualKeyCode } from './keys.js';

/** A caption without its access key: "既定のキー(&D)" is 既定のキー. @param {string} caption */
function plain(caption) {
  return caption.replace(/\(&.\)/, '').replace('&', '');
}

export class KeysPanel {
  /**
   * @param {import('./engine.js').Engine} engine
   * @param {import('./texts.js').Texts} texts
   * @param {() => void} letGo lets go of the keys held, pressed under the keys of before
   * @param {() => string} keep copies the store file into the browser's storage: "" or what went wrong
   */
  constructor(engine, texts, letGo, keep) {
    this.engine = engine;
    this.texts = texts;
    this.letGo = letGo;
    this.keep = keep;
    /** @type {HTMLDialogElement | null} */
    this.dialog = null;
    /** The place waiting for a key. @type {{action: number, place: number} | null} */
    this.waiting = null;
  }

  /** @param {{context: string, source: string}} text */
  say(text) {
    return this.texts.get(text.context, text.source);
  }

  /** Opens the panel; a game under way is paused first, as Esc pauses it. */
  open() {
    const { engine } = this;
    if (engine.playing && engine.timerEnabled && !engine.busy && !engine.watching) engine.run(Command.Pause);
    this.letGo();
    const dialog = this.make();
    this.waiting = null;
    this.word('');
    this.show();
    showModal(dialog);
  }

  /** @returns {HTMLDialogElement} the panel, made in the language shown */
  make() {
    this.dialog?.remove();
    const dialog = document.createElement('dialog');
    dialog.id = 'keysBox';
    dialog.className = 'box keys';
    const form = document.createElement('form');
    form.method = 'dialog';
    form.noValidate = true; // the module takes any number: one it does not offer is the default
    const title = document.createElement('div');
    title.className = 'title';
    title.textContent = this.say(KeysText.title);
    const table = document.createElement('table');
    PlayActions.forEach((action, a) => {
      const row = table.insertRow();
      const name = document.createElement('th');
      name.textContent = this.texts.get(KeysText.context, action.caption);
      row.append(name);
      for (let p = 0; p < KeysPerAction; ++p) {
        const button = document.createElement('button');
        button.type = 'button';
        button.id = `key${a}_${p}`;
        button.addEventListener('click', () => {
          this.waiting = { action: a, place: p };
          this.show();
        });
        row.insertCell().append(button);
      }
    });
    const number = (/** @type {string} */ id, /** @type {{context: string, source: string}} */ caption,
      /** @type {number} */ min, /** @type {number} */ max) => {
      const label = document.createElement('label');
      label.className = 'repeat';
      const input = document.createElement('input');
      input.type = 'number';
      input.id = id;
      input.min = String(min);
      input.max = String(max);
      input.addEventListener('change', () => this.chooseRepeat());
      label.append(plain(this.say(caption)), input, this.say(KeysText.milliseconds));
      return label;
    };
    const word = document.createElement('p');
    word.className = 'note';
    word.id = 'keysWord';
    word.setAttribute('aria-live', 'polite');
    const buttons = document.createElement('div');
    buttons.className = 'buttons';
    const defaults = document.createElement('button');
    defaults.type = 'button';
    defaults.id = 'keysDefaults';
    defaults.textContent = plain(this.say(KeysText.defaults));
    defaults.addEventListener('click', () => {
      this.waiting = null;
      this.kept(this.engine.keysDefaults());
      this.show();
    });
    const ok = document.createElement('button');
    ok.value = 'ok';
    ok.id = 'keysOk';
    ok.textContent = this.say(PageText.Ok);
    buttons.append(defaults, ok);
    form.append(title, table, number('repeatDelay', KeysText.delay, HeldRepeat.minDelay, HeldRepeat.maxDelay),
      number('repeatInterval', KeysText.interval, HeldRepeat.minInterval, HeldRepeat.maxInterval), word, buttons);
    dialog.append(form);
    // The place waiting takes the next key, before the panel or the page hear it.
    dialog.addEventListener('keydown', (event) => {
      if (!this.waiting) return;
      const key = virtualKeyCode(event);
      if (key === 0) return;
      event.preventDefault();
      event.stopPropagation();
      if (event.repeat) return;
      const { action, place } = this.waiting;
      this.waiting = null;
      if (key !== VirtualKey.Escape) {
        this.kept(this.engine.bindKey(action, place, key === VirtualKey.Backspace ? 0 : key));
      }
      this.show();
    }, true);
    dialog.addEventListener('cancel', (event) => {
      if (this.waiting) event.preventDefault();
    });
    document.body.append(dialog);
    this.dialog = dialog;
    return dialog;
  }

  chooseRepeat() {
    const value = (/** @type {string} */ id) =>
      Number(/** @type {HTMLInputElement} */ (document.getElementById(id)).value) || 0;
    this.kept(this.engine.setRepeat(value('repeatDelay'), value('repeatInterval')));
    this.show();
  }

  /**
   * The choice the module made (empty) is kept in the browser's storage; a refusal, or what
   * went wrong keeping it, is said.
   * @param {string} said
   */
  kept(said) {
    this.word(said || this.keep());
  }

  /** The refusal, or the hint. @param {string} said */
  word(said) {
    const word = document.getElementById('keysWord');
    if (word) word.textContent = said || this.say(KeysText.hint);
  }

  /** Every place with the key the module holds there now, and the repeat. */
  show() {
    const { engine } = this;
    PlayActions.forEach((_, a) => {
      for (let p = 0; p < KeysPerAction; ++p) {
        const button = /** @type {HTMLButtonElement} */ (document.getElementById(`key${a}_${p}`));
        const key = engine.keyAt(a, p);
        const waiting = this.waiting?.action === a && this.waiting.place === p;
        button.textContent = waiting ? this.say(KeysText.press) : key ? engine.keyName(key) : this.say(KeysText.none);
        if (waiting) button.focus();
      }
    });
    const { delay, interval } = engine.repeat();
    /** @type {HTMLInputElement} */ (document.getElementById('repeatDelay')).value = String(delay);
    /** @type {HTMLInputElement} */ (document.getElementById('repeatInterval')).value = String(interval);
  }
}
