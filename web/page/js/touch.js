// Buttons under the board for touch screens: the pair's keys (held, they repeat as a held key
// does; the drop button drops fast while held), start and pause. They appear on a screen whose
// main pointer is coarse, and the page is then laid out for fingers (the touch-screen class).
import { Command } from './engine.js';

const RepeatDelay = 250;
const RepeatInterval = 50;

/**
 * @param {import('./engine.js').Engine} engine
 * @param {import('./sound.js').Sound} sound
 */
export function setUpTouch(engine, sound) {
  const bar = /** @type {HTMLElement} */ (document.getElementById('touch'));
  const coarse = window.matchMedia('(pointer: coarse)');
  const show = () => {
    bar.hidden = !coarse.matches && !('ontouchstart' in window);
    document.documentElement.classList.toggle('touch-screen', !bar.hidden);
  };
  show();
  coarse.addEventListener('change', show);
  for (const button of /** @type {NodeListOf<HTMLButtonElement>} */ (bar.querySelectorAll('button'))) {
    const key = Number(button.dataset.key ?? 0);
    const command = button.dataset.command;
    /** @type {number | undefined} */
    let repeat;
    const release = () => {
      if (!button.classList.contains('held')) return;
      button.classList.remove('held');
      clearTimeout(repeat);
      clearInterval(repeat);
      repeat = undefined;
      if (key) engine.run(Command.KeyUp, key);
    };
    button.addEventListener('pointerdown', (event) => {
      event.preventDefault();
      sound.unlock();
      if (command === 'start') engine.run(Command.Start);
      else if (command === 'pause') engine.run(Command.Pause);
      if (!key) return;
      button.setPointerCapture(event.pointerId);
      button.classList.add('held');
      engine.run(Command.KeyDown, key);
      repeat = window.setTimeout(() => {
        repeat = window.setInterval(() => engine.run(Command.KeyDown, key), RepeatInterval);
      }, RepeatDelay);
    });
    button.addEventListener('pointerup', release);
    button.addEventListener('pointercancel', release);
    button.addEventListener('contextmenu', (event) => event.preventDefault());
  }
}
