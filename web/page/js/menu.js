// The window's menu bar with the desktop's captions and access keys: Alt and a menu's letter
// opens it, an item's letter chooses it, the arrows move, Enter chooses, Esc closes. A list
// opens within the screen: moved left where it would pass the right edge, scrolled where it is
// taller than the room below it; the page itself never moves.

/**
 * @typedef {object} MenuItem
 * @property {string} [name] the item's name, also its element's id
 * @property {string} [caption] the caption; "&" marks the access key
 * @property {string} [shortcut] the key shown beside the caption
 * @property {boolean} [separator]
 * @property {boolean} [radio] one of a radio group
 * @property {boolean} [checkbox] checked while an option or an assist is on
 * @property {() => void} [action]
 * @property {MenuItem[]} [items] a submenu
 */

/**
 * Moves an open list back inside the viewport and lets it scroll when it is too tall. A submenu
 * moved left opens under its item (item), so that the item stays in view.
 * @param {HTMLElement} list
 * @param {HTMLElement} [item]
 */
function keepOnScreen(list, item) {
  list.style.marginLeft = '';
  list.style.marginTop = '';
  list.style.maxHeight = '';
  list.style.overflowY = '';
  const room = document.documentElement.clientWidth;
  const box = list.getBoundingClientRect();
  const past = box.right - room;
  const down = past > 0 && item ? item.offsetHeight : 0;
  // Moved by its margins, so that where it would have been leaves nothing to scroll to.
  if (past > 0) {
    list.style.marginLeft = `${-Math.min(past, box.left)}px`;
    list.style.marginTop = `${down}px`;
  }
  const below = window.innerHeight - (box.top + down);
  if (box.height > below) {
    list.style.maxHeight = `${Math.max(below, 0)}px`;
    list.style.overflowY = 'auto';
  }
}

/**
 * Focuses an element without scrolling anything to it.
 * @param {HTMLElement | null | undefined} element
 */
function focusInPlace(element) {
  element?.focus({ preventScroll: true });
}

/**
 * The caption as nodes with the access key underlined, and the access key in lower case.
 * @param {string} caption
 * @returns {{nodes: Node[], key: string}}
 */
function parseCaption(caption) {
  const at = caption.indexOf('&');
  if (at < 0 || at + 1 >= caption.length) return { nodes: [document.createTextNode(caption)], key: '' };
  const u = document.createElement('u');
  u.textContent = caption[at + 1];
  return {
    nodes: [document.createTextNode(caption.slice(0, at)), u,
      document.createTextNode(caption.slice(at + 2))],
    key: caption[at + 1].toLowerCase(),
  };
}

export class MenuBar {
  /**
   * @param {HTMLElement} bar
   * @param {MenuItem[]} menus
   * @param {(caption: string) => string} [translate] a caption in the page's language
   */
  constructor(bar, menus, translate = (caption) => caption) {
    this.bar = bar;
    this.plans = menus;
    this.translate = translate;
    /** @type {{caption: HTMLButtonElement, list: HTMLElement, key: string}[]} */
    this.menus = [];
    /** @type {HTMLElement[]} the open lists, outermost first */
    this.open = [];
    /** @type {Map<HTMLElement, string>} access keys of the items */
    this.keys = new Map();
    /** @type {Map<HTMLElement, MenuItem>} */
    this.itemOf = new Map();
    /** @type {Element | null} where the focus was before the menu opened */
    this.returnFocus = null;
    for (const menu of menus) {
      const holder = document.createElement('div');
      holder.className = 'menu';
      const caption = document.createElement('button');
      caption.type = 'button';
      caption.className = 'caption';
      caption.id = menu.name ?? '';
      caption.setAttribute('aria-haspopup', 'menu');
      caption.setAttribute('aria-expanded', 'false');
      caption.tabIndex = -1;
      const parsed = parseCaption(translate(menu.caption ?? ''));
      caption.append(...parsed.nodes);
      const list = this.buildList(menu.items ?? []);
      holder.append(caption, list);
      bar.append(holder);
      this.menus.push({ caption, list, key: parsed.key });
      caption.addEventListener('mousedown', (event) => {
        event.preventDefault();
        if (this.open[0] === list) this.close();
        else this.openMenu(this.indexOfCaption(caption), false);
      });
      caption.addEventListener('mouseenter', () => {
        if (this.open.length > 0 && this.open[0] !== list) this.openMenu(this.indexOfCaption(caption), false);
      });
    }
    document.addEventListener('mousedown', (event) => {
      if (this.open.length > 0 && !bar.contains(/** @type {Node} */ (event.target))) this.close();
    });
  }

  /** @param {HTMLButtonElement} caption */
  indexOfCaption(caption) {
    return this.menus.findIndex((m) => m.caption === caption);
  }

  /** Every caption and access key again, in the language the translation now gives. */
  recaption() {
    this.menus.forEach((menu, i) => {
      const parsed = parseCaption(this.translate(this.plans[i].caption ?? ''));
      menu.caption.replaceChildren(...parsed.nodes);
      menu.key = parsed.key;
    });
    for (const [button, item] of this.itemOf) {
      const parsed = parseCaption(this.translate(item.caption ?? ''));
      /** @type {HTMLElement} */ (button.firstElementChild).replaceChildren(...parsed.nodes);
      this.keys.set(button, parsed.key);
    }
  }


  /**
   * @param {MenuItem[]} items
   * @returns {HTMLElement}
   */
  buildList(items) {
    const list = document.createElement('div');
    list.setAttribute('role', 'menu');
    list.hidden = true;
    for (const item of items) {
      if (item.separator) {
        list.append(document.createElement('hr'));
        continue;
      }
      const button = document.createElement('button');
      button.type = 'button';
      button.tabIndex = -1;
      button.id = item.name ?? '';
      button.setAttribute('role', item.radio ? 'menuitemradio' : item.checkbox ? 'menuitemcheckbox' : 'menuitem');
      const label = document.createElement('span');
      const parsed = parseCaption(this.translate(item.caption ?? ''));
      label.append(...parsed.nodes);
      button.append(label);
      if (item.shortcut) {
        const shortcut = document.createElement('span');
        shortcut.className = 'shortcut';
        shortcut.textContent = item.shortcut;
        button.append(shortcut);
      }
      this.keys.set(button, parsed.key);
      this.itemOf.set(button, item);
      list.append(button);
      if (item.items) {
        button.setAttribute('aria-haspopup', 'menu');
        const sub = this.buildList(item.items);
        sub.style.left = '100%';
        sub.style.top = '0';
        button.after(sub);
        const wrapper = document.createElement('div');
        wrapper.style.position = 'relative';
        button.before(wrapper);
        wrapper.append(button, sub);
      }
      button.addEventListener('click', () => this.choose(button));
      button.addEventListener('mouseenter', () => focusInPlace(button));
    }
    return list;
  }

  /** @returns {boolean} whether a menu is open */
  get isOpen() { return this.open.length > 0; }

  /**
   * @param {number} index
   * @param {boolean} focusFirst
   */
  openMenu(index, focusFirst) {
    if (this.open.length === 0) this.returnFocus = document.activeElement;
    this.closeLists();
    const menu = this.menus[(index + this.menus.length) % this.menus.length];
    menu.caption.setAttribute('aria-expanded', 'true');
    menu.list.hidden = false;
    keepOnScreen(menu.list);
    this.open = [menu.list];
    const first = this.visibleItems(menu.list)[0];
    if (focusFirst && first) focusInPlace(first);
    else focusInPlace(menu.caption);
  }

  closeLists() {
    for (const list of this.open) list.hidden = true;
    for (const menu of this.menus) menu.caption.setAttribute('aria-expanded', 'false');
    this.open = [];
  }

  close() {
    this.closeLists();
    const back = /** @type {HTMLElement | null} */ (this.returnFocus);
    this.returnFocus = null;
    if (back && typeof back.focus === 'function') focusInPlace(back);
    else /** @type {HTMLElement} */ (document.activeElement)?.blur?.();
  }

  /** @param {HTMLElement} list @returns {HTMLElement[]} */
  visibleItems(list) {
    return /** @type {HTMLElement[]} */ ([...list.querySelectorAll(':scope > [role^="menuitem"], :scope > div > [role^="menuitem"]')])
      .filter((item) => !item.hidden);
  }

  /** @param {HTMLElement} button */
  choose(button) {
    const item = this.itemOf.get(button);
    if (!item) return;
    if (item.items) {
      const sub = /** @type {HTMLElement} */ (button.nextElementSibling);
      sub.hidden = false;
      keepOnScreen(sub, button);
      this.open.push(sub);
      focusInPlace(this.visibleItems(sub)[0]);
      return;
    }
    this.close();
    item.action?.();
  }

  /**
   * Takes the keys that belong to the menu: Alt with a menu's letter, and every key while a
   * menu is open.
   * @param {KeyboardEvent} event
   * @returns {boolean} whether the menu took the key
   */
  handleKey(event) {
    if (event.altKey && !event.ctrlKey && /^Key[A-Z]$/.test(event.code)) {
      const letter = event.code.slice(3).toLowerCase();
      const index = this.menus.findIndex((m) => m.key === letter);
      if (index >= 0 && this.open.length === 0) {
        this.openMenu(index, true);
        return true;
      }
    }
    if (this.open.length === 0) return false;
    const list = this.open[this.open.length - 1];
    const items = this.visibleItems(list);
    const at = items.indexOf(/** @type {HTMLElement} */ (document.activeElement));
    const top = this.menus.findIndex((m) => m.list === this.open[0]);
    switch (event.key) {
      case 'Escape':
        if (this.open.length > 1) {
          const sub = /** @type {HTMLElement} */ (this.open.pop());
          sub.hidden = true;
          focusInPlace(/** @type {HTMLElement | null} */ (sub.previousElementSibling));
        } else {
          this.close();
        }
        return true;
      case 'ArrowDown':
        focusInPlace(items[(at + 1) % items.length]);
        return true;
      case 'ArrowUp':
        focusInPlace(items[(at - 1 + items.length) % items.length]);
        return true;
      case 'ArrowRight':
        if (at >= 0 && this.itemOf.get(items[at])?.items) this.choose(items[at]);
        else this.openMenu(top + 1, true);
        return true;
      case 'ArrowLeft':
        if (this.open.length > 1) {
          const sub = /** @type {HTMLElement} */ (this.open.pop());
          sub.hidden = true;
          focusInPlace(/** @type {HTMLElement | null} */ (sub.previousElementSibling));
        } else {
          this.openMenu(top - 1, true);
        }
        return true;
      case 'Enter':
      case ' ':
        if (at >= 0) this.choose(items[at]);
        return true;
      case 'Alt':
        this.close();
        return true;
      default: {
        const letter = event.key.length === 1 ? event.key.toLowerCase() : '';
        const match = items.find((item) => letter !== '' && this.keys.get(item) === letter);
        if (match) this.choose(match);
        return true;
      }
    }
  }
}
