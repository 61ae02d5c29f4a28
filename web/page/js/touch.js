// Buttons under the board for touch screens, made from the window plan's list: the pair's keys
// (a held side move repeats as a held key does; the drop button drops fast while held), start
// and pause. They appear on a screen whose main pointer is coarse, and the page is then laid
// out for fingers (the touch-screen class).
import { TouchButtons, VirtualKey } from './constants.js';

/**
 * @param {import('./engine.js').Engine} engine
 * @param {import('./sound.js').Sound} sound
 * @param {(text: string) => string} translate a label or name in the page's language
 * @param {() => void} shown the buttons came or went: the board says what starts a game
 * @returns {() => void} shows the labels and names again, in the language now chosen
 */
export function setUpTouch(engine, sound, translate, shown) {
  /** @type {HTMLButtonElement[]} */
  const made = [];
  const recaption = () => {
    TouchButtons.forEach((plan, i) => {
      made[i].textContent = translate(plan.label);
      made[i].setAttribute('aria-label', translate(plan.name));
    });
  };
  const bar = /** @type {HTMLElement} */ (document.getElementById('touch'));
  const coarse = window.matchMedia('(pointer: coarse)');
  const show = () => {
    bar.hidden = !coarse.matches && !('ontouchstart' in window);
    document.documentElement.classList.toggle('touch-screen', !bar.hidden);
    shown();
  };
  show();
  coarse.addEventListener('change', show);
  /** @type {Record<string, HTMLElement>} */
  const groups = {};
  for (const plan of TouchButtons) {
    if (!groups[plan.group]) {
      groups[plan.group] = document.createElement('div');
      groups[plan.group].className = `pad ${plan.group}`;
      bar.append(groups[plan.group]);
    }
    const button = document.createElement('button');
    button.type = 'button';
    made.push(button);
    if (plan.command) button.dataset.command = String(plan.command);
    else button.dataset.key = String(plan.key);
    // The drop button is the turns' widest, under the two turns.
    if (plan.key === VirtualKey.Down) button.classList.add('drop');
    groups[plan.group].append(button);
    holdable(button, plan.key, plan.command, engine, sound);
  }
  recaption();
  return recaption;
}

/**
 * A button that runs its command when touched, or holds its key down while touched.
 * @param {HTMLButtonElement} button
 * @param {number} key a virtual-key code, or 0
 * @param {number} command a command of the menu, or 0
 * @param {import('./engine.js').Engine} engine
 * @param {import('./sound.js').Sound} sound
 */
function holdable(button, key, command, engine, sound) {
  const release = () => {
    if (!button.classList.contains('held')) return;
    button.classList.remove('held');
    engine.letGo(key);
  };
  button.addEventListener('pointerdown', (event) => {
    event.preventDefault();
    sound.unlock();
    if (command) engine.run(command);
    if (!key) return;
    button.setPointerCapture(event.pointerId);
    button.classList.add('held');
    engine.hold(key); // a side move repeats at the player's pace, as a held key does
  });
  button.addEventListener('pointerup', release);
  button.addEventListener('pointercancel', release);
  button.addEventListener('contextmenu', (event) => event.preventDefault());
}
