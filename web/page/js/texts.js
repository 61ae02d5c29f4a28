// The page's texts in the player's language: every caption, button and box comes from the
// module's catalogue, which the build made from the same translation files as the desktop's.

/** @typedef {import('./constants.js').VostralModule} VostralModule */

export class Texts {
  /** @param {VostralModule} module */
  constructor(module) {
    this.module = module;
    /** @type {(() => void)[]} what shows texts, told when the language changes */
    this.shown = [];
  }

  /**
   * A C string in the module's memory for the call, freed after it.
   * @template T
   * @param {string[]} texts
   * @param {(...addresses: number[]) => T} call
   * @returns {T}
   */
  withStrings(texts, call) {
    const addresses = texts.map((text) => {
      const size = this.module.lengthBytesUTF8(text) + 1;
      const address = this.module._malloc(size);
      this.module.stringToUTF8(text, address, size);
      return address;
    });
    try {
      return call(...addresses);
    } finally {
      for (const address of addresses) this.module._free(address);
    }
  }

  /**
   * The source text, filed under context, in the page's language.
   * @param {string} context
   * @param {string} source
   */
  get(context, source) {
    return this.withStrings([context, source],
      (c, s) => this.module.UTF8ToString(this.module._vostral_translate(c, s)));
  }

  /**
   * A text with its %1, %2, ... filled in, as the desktop fills them.
   * @param {{context: string, source: string}} text
   * @param {...(string | number)} args
   */
  format(text, ...args) {
    return this.get(text.context, text.source)
      .replace(/%([1-9])/g, (placeholder, n) => (Number(n) <= args.length ? String(args[Number(n) - 1]) : placeholder));
  }

  /** The page's language from the stored choice or the browser's, shown as <html lang>. */
  start() {
    const preferences = (navigator.languages ?? [navigator.language]).join(':');
    this.showLanguage(this.withStrings([preferences], (p) => this.module._vostral_language(p)));
  }

  /**
   * The player's choice from the menu: kept in the store file, and every text shown again.
   * @param {number} language the menu item's argument
   * @returns {string} empty, or what went wrong while keeping it
   */
  choose(language) {
    const failure = this.module.UTF8ToString(this.module._vostral_choose_language(language));
    this.showLanguage(this.module._vostral_language(0));
    for (const show of this.shown) show();
    return failure;
  }

  /** @param {number} code the language's code as a C string */
  showLanguage(code) {
    document.documentElement.lang = this.module.UTF8ToString(code);
  }
}
