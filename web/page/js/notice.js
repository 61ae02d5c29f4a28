// A line across the top of the page for what the player should know about the page itself
// rather than the game: what is still loading, a file that cannot be had, a new version, a
// game that stopped. It is made when first needed, in the page's language, with at most one
// button; the game's own boxes stay the game's.

/** @type {HTMLElement | null} */
let bar = null;

function make() {
  const element = document.createElement('div');
  element.id = 'notice';
  element.setAttribute('role', 'status');
  element.setAttribute('aria-live', 'polite');
  Object.assign(element.style, {
    position: 'fixed', left: '0', right: '0', top: '0', zIndex: '1000',
    display: 'flex', flexWrap: 'wrap', alignItems: 'center', gap: '8px',
    padding: '8px 12px', background: '#ffffe1', color: '#000', borderBottom: '1px solid #808080',
    font: '14px "IPAPGothic", "IPAGothic", sans-serif',
  });
  const text = document.createElement('span');
  text.className = 'notice-text';
  text.style.flex = '1 1 12em';
  const button = document.createElement('button');
  button.type = 'button';
  button.className = 'notice-button';
  Object.assign(button.style, { minWidth: '88px', minHeight: '44px', font: 'inherit' });
  element.append(text, button);
  document.body.append(element);
  return element;
}

/**
 * Shows text, and a button if one is given; a second call replaces the first.
 * @param {string} text
 * @param {{label: string, action: () => void} | null} [button]
 * @param {string} [kind] for the page's tests: what the line is about
 */
export function showNotice(text, button = null, kind = 'info') {
  bar ??= make();
  bar.hidden = false;
  bar.dataset.kind = kind;
  /** @type {HTMLElement} */ (bar.querySelector('.notice-text')).textContent = text;
  const knob = /** @type {HTMLButtonElement} */ (bar.querySelector('.notice-button'));
  knob.hidden = !button;
  knob.textContent = button ? button.label : '';
  knob.onclick = button ? () => button.action() : null;
}

/** Takes the line away, if it is about kind (or about anything). */
export function hideNotice(/** @type {string} */ kind = '') {
  if (bar && (!kind || bar.dataset.kind === kind)) {
    bar.hidden = true;
    bar.dataset.kind = '';
  }
}
