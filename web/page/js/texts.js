// The page's texts in the player's language: every caption, button and box comes from the
// module's catalogue, which the build made from the same translation files as the desktop's.
// The few notices the page may show before its module runs (the loader's, a new version's)
// come from the same catalogue as the build wrote them into constants.js.
import { EarlyTexts, SourceLanguage } from './constants.js';
import { ModuleTexts } from './engine.js';

/** @typedef {import('./constants.js').VostralModule} VostralModule */
/** @typedef {{context: string, source: string}} SourceText */

/** Where the language last shown is kept, for the notices of the next start before the module runs. */
const LanguageKey = 'Vostral.language';

/** @type {Texts | null} the module's catalogue, once the module runs */
let catalogue = null;

/**
 * text with its %1, %2, ... filled in, as the desktop fills them.
 * @param {string} text
 * @param {ReadonlyArray<string | number>} args
 */
function filled(text, args) {
  return text.replace(/%([1-9])/g, (placeholder, n) => (Number(n) <= args.length ? String(args[Number(n) - 1]) : placeholder));
}

/**
 * The language of the notices before the module runs: the one the page last showed, or on a
 * first visit the browser's first preference that the page has texts for.
 */
function earlyLanguage() {
  try {
    const kept = localStorage.getItem(LanguageKey);
    if (kept) return kept;
  } catch {
    // Without storage the browser's preferences decide.
  }
  const known = (/** @type {string} */ code) => code === SourceLanguage || code in EarlyTexts;
  const preferred = (navigator.languages ?? [navigator.language]).map((tag) => tag.split('-')[0].toLowerCase());
  return preferred.find(known) ?? (preferred.length > 0 ? Object.keys(EarlyTexts)[0] : SourceLanguage);
}

/**
 * A notice of the page in the player's language, its %1, %2, ... filled in; from the module's
 * catalogue while it runs, from the build's copy before it runs and after it has stopped (a
 * stopped module answers no call).
 * @param {SourceText} text
 * @param {...(string | number)} args
 */
export function say(text, ...args) {
  try {
    if (catalogue) return catalogue.format(text, ...args);
  } catch {
    catalogue = null;
  }
  return filled(EarlyTexts[earlyLanguage()]?.[text.source] ?? text.source, args);
}

export class Texts {
  /** @param {VostralModule} module */
  constructor(module) {
    this.module = new ModuleTexts(module);
    /** @type {(() => void)[]} what shows texts, told when the language changes */
    this.shown = [];
    catalogue = this;
  }

  /**
   * The source text, filed under context, in the page's language.
   * @param {string} context
   * @param {string} source
   */
  get(context, source) {
    return this.module.translate(context, source);
  }

  /**
   * A text with its %1, %2, ... filled in, as the desktop fills them.
   * @param {SourceText} text
   * @param {...(string | number)} args
   */
  format(text, ...args) {
    return filled(this.get(text.context, text.source), args);
  }

  /**
   * Why a replay was refused, in the page's language: a clause to follow the file's name.
   * @param {number} problem the engine's identity of the fault
   * @param {number} [first] its numbers: a command's, or the recorded score
   * @param {number} [second] the score the replay came to
   */
  replayProblemText(problem, first = 0, second = 0) {
    return this.module.replayProblem(problem, first, second);
  }

  /** The page's language from the stored choice or the browser's, shown as <html lang>. */
  start() {
    const preferences = (navigator.languages ?? [navigator.language]).join(':');
    this.showLanguage(this.module.language(preferences));
  }

  /**
   * The player's choice from the menu: kept in the store file, and every text shown again.
   * @param {number} language the menu item's argument
   * @returns {string} empty, or what went wrong while keeping it
   */
  choose(language) {
    const failure = this.module.choose(language);
    this.showLanguage(this.module.shown);
    for (const show of this.shown) show();
    return failure;
  }

  /** @param {string} code the language's code */
  showLanguage(code) {
    document.documentElement.lang = code;
    try {
      localStorage.setItem(LanguageKey, document.documentElement.lang);
    } catch {
      // The next start's first notices follow the browser's preferences instead.
    }
  }
}
