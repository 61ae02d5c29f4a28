// The message box and the name dialog as modal dialogs of the page, with the desktop's texts,
// buttons and keys: Enter confirms, Esc cancels. Each returns a promise that settles when the
// player closes it.
import { NameBytes, PageText, Volume } from './constants.js';

/**
 * A text of the catalogue in the page's language, its %1, %2, ... filled in.
 * @callback Say
 * @param {{context: string, source: string}} text
 * @param {...(string | number)} args
 * @returns {string}
 */

/** @param {string} id */
function element(id) {
  return /** @type {HTMLElement} */ (document.getElementById(id));
}

/** The open dialogs' answers, each settling its promise with a return value. */
const answers = new Map(/** @type {Array<[HTMLDialogElement, (value: string) => void]>} */ ([]));

/**
 * Shows the dialog modally and settles with its return value once it is closed.
 * @param {HTMLDialogElement} dialog
 * @returns {Promise<string>}
 */
export function showModal(dialog) {
  return new Promise((resolve) => {
    dialog.returnValue = '';
    answers.set(dialog, resolve);
    dialog.addEventListener('close', () => {
      answers.delete(dialog);
      resolve(dialog.returnValue);
    }, { once: true });
    dialog.showModal();
  });
}

/**
 * Closes every open dialog as cancelled and settles it now, without waiting for its close
 * event, which a page that is going would never see.
 */
export function cancelDialogsNow() {
  for (const [dialog, answer] of answers) {
    answers.delete(dialog);
    dialog.close('');
    answer('');
  }
}

/**
 * A box with a caption, a text shown as it is (tabs and line breaks kept) and OK. A text wider
 * than the screen, such as a high-score table on a phone, is set in a smaller type until it
 * fits, never cut.
 */
export async function showMessage(/** @type {string} */ caption, /** @type {string} */ text) {
  const dialog = /** @type {HTMLDialogElement} */ (element('messageBox'));
  const box = element('messageText');
  element('messageCaption').textContent = caption;
  box.textContent = text;
  box.style.fontSize = '';
  const closed = showModal(dialog);
  shrinkToFit(dialog, box);
  await closed;
}

const SmallestType = 8;

/**
 * @param {HTMLDialogElement} dialog
 * @param {HTMLElement} box
 */
function shrinkToFit(dialog, box) {
  const room = document.documentElement.clientWidth;
  let size = parseFloat(getComputedStyle(box).fontSize);
  while (size > SmallestType && (dialog.getBoundingClientRect().width > room || box.scrollWidth > box.clientWidth)) {
    size -= 1;
    box.style.fontSize = `${size}px`;
  }
}

/**
 * @callback CharacterBytes
 * @param {string} character one character (code point)
 * @returns {number} the bytes it takes in a record's name: 1 or 2, 0 if left out, -1 if it
 *   cannot be kept (it becomes "?", one byte)
 */

/**
 * The part of the name that a record keeps, and the characters it cannot keep.
 * @param {string} text
 * @param {CharacterBytes} bytesOf
 * @returns {{kept: string, cut: boolean, unkept: string[]}}
 */
export function fitName(text, bytesOf) {
  let used = 0;
  let kept = '';
  /** @type {string[]} */
  const unkept = [];
  for (const character of text) {
    const bytes = bytesOf(character);
    const size = bytes < 0 ? 1 : bytes;
    if (used + size > NameBytes) return { kept, cut: true, unkept };
    used += size;
    kept += character;
    if (bytes < 0 && !unkept.includes(character)) unkept.push(character);
  }
  return { kept, cut: false, unkept };
}

/**
 * Stops the name at what a record keeps and says so under the edit box, with the characters
 * that will be kept as "?". An entry the input method is still composing is left alone until
 * it is done.
 * @param {HTMLInputElement} input
 * @param {CharacterBytes} bytesOf
 * @param {Say} say
 */
function limitName(input, bytesOf, say) {
  const { kept, cut, unkept } = fitName(input.value, bytesOf);
  if (cut) input.value = kept;
  const notes = [];
  if (cut) notes.push(say(PageText.NameTooLong, NameBytes, Math.floor(NameBytes / 2)));
  if (unkept.length > 0) notes.push(say(PageText.NameUnkept, unkept.join(' ')));
  element('inputNote').textContent = notes.join('\n');
}

/**
 * The name dialog: the prompt, the edit box holding text, OK and ｷｬﾝｾﾙ. The edit box takes no
 * more than a record keeps.
 * @param {string} title
 * @param {string} caption
 * @param {string} text
 * @param {CharacterBytes} bytesOf
 * @param {Say} say the notes under the edit box in the page's language
 * @returns {Promise<string | null>} the confirmed text, or null for a cancel
 */
export async function enterName(title, caption, text, bytesOf, say) {
  const dialog = /** @type {HTMLDialogElement} */ (element('inputBox'));
  const input = /** @type {HTMLInputElement} */ (element('inputText'));
  element('inputTitle').textContent = title || 'Vostral';
  element('inputCaption').textContent = caption;
  input.value = text;
  const limit = (/** @type {Event} */ event) => {
    if (!(/** @type {InputEvent} */ (event).isComposing)) limitName(input, bytesOf, say);
  };
  const composed = () => limitName(input, bytesOf, say);
  input.addEventListener('input', limit);
  input.addEventListener('compositionend', composed);
  limitName(input, bytesOf, say);
  const closed = showModal(dialog);
  input.focus();
  input.select();
  const result = await closed;
  input.removeEventListener('input', limit);
  input.removeEventListener('compositionend', composed);
  return result === 'ok' ? input.value : null;
}

/**
 * @typedef {{music: number, effects: number, muted: boolean}} Volumes
 */

/**
 * The volume dialog: a slider for the music and one for the effects, and mute. What the player
 * sets is heard at once (preview); Cancel puts back what was there.
 * @param {Volumes} volumes
 * @param {(volumes: Volumes) => void} preview
 * @param {() => void} sample plays an effect at the effects' level, once their slider stops
 * @param {(text: {context: string, source: string}) => string} translate
 * @returns {Promise<Volumes | null>} what was set, or null for a cancel
 */
export async function chooseVolumes(volumes, preview, sample, translate) {
  const dialog = /** @type {HTMLDialogElement} */ (element('volumeBox'));
  const music = /** @type {HTMLInputElement} */ (element('musicVolume'));
  const effects = /** @type {HTMLInputElement} */ (element('effectsVolume'));
  const mute = /** @type {HTMLInputElement} */ (element('muteVolume'));
  // The desktop's access keys mean nothing on the page's labels.
  const label = (/** @type {{context: string, source: string}} */ text) => translate(text).replace('&', '');
  element('volumeTitle').textContent = label(PageText.Volume);
  element('musicVolumeLabel').textContent = label(PageText.MusicVolume);
  element('effectsVolumeLabel').textContent = label(PageText.EffectsVolume);
  element('muteVolumeLabel').textContent = label(PageText.Mute);
  for (const slider of [music, effects]) {
    slider.min = '0';
    slider.max = String(Volume.Max);
    slider.step = String(Volume.Step / 2);
  }
  music.value = String(volumes.music);
  effects.value = String(volumes.effects);
  mute.checked = volumes.muted;
  const set = () => ({ music: Number(music.value), effects: Number(effects.value), muted: mute.checked });
  const changed = () => preview(set());
  for (const input of [music, effects, mute]) input.addEventListener('input', changed);
  effects.addEventListener('change', sample);
  const closed = showModal(dialog);
  music.focus();
  const result = await closed;
  for (const input of [music, effects, mute]) input.removeEventListener('input', changed);
  effects.removeEventListener('change', sample);
  if (result === 'ok') return set();
  preview(volumes);
  return null;
}

/** Whether one of the page's dialogs is open. */
export function dialogOpen() {
  return document.querySelector('dialog[open]') !== null;
}
