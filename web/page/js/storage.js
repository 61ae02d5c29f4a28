// The records and settings in the browser's storage, as the text of the store file that the
// desktop game writes. The module reads and writes that file in its own file system; the page
// copies it from the browser's storage before the game starts and back whenever the game
// writes it.
import { Files } from './constants.js';
import { StoreFile } from './engine.js';

export const StorageKey = 'Vostral.reg';
/** Where a stored text that the game could not read is kept, so that nothing is lost. */
export const DamagedKey = 'Vostral.reg.damaged';

/** @returns {string | null} */
function readStorage(/** @type {string} */ key) {
  try {
    return localStorage.getItem(key);
  } catch {
    return null;
  }
}

/**
 * Puts the stored text into the module's file system, where the game reads it: when the page
 * starts, and before every write, so that the module merges with what another tab of the page
 * kept meanwhile.
 * @param {import('./constants.js').VostralModule} module
 */
export function restoreStore(module) {
  module.FS.mkdirTree(Files.StoreFolder);
  const text = readStorage(StorageKey);
  if (text !== null) module.FS.writeFile(StoreFile, text);
}

/**
 * Whether the storage refused a value for want of room.
 * @param {unknown} error what setItem threw
 */
export function isFull(error) {
  return error instanceof DOMException &&
    (error.name === 'QuotaExceededError' || error.name === 'NS_ERROR_DOM_QUOTA_REACHED');
}

/** Where the page tries whether a value would fit at all. */
const RoomKey = 'Vostral.room';

/**
 * Whether the storage would take a value of text's length under a key of its own: a value that
 * it refused although it would is refused for some other reason, and making room would not
 * help.
 * @param {string} text
 */
export function hasRoomFor(text) {
  try {
    localStorage.setItem(RoomKey, text);
    localStorage.removeItem(RoomKey);
    return true;
  } catch {
    return false;
  }
}

/**
 * Copies the store file to the browser's storage. The records are never given up for a replay:
 * while the storage is full, makeRoom takes a kept replay out of it and the records are tried
 * again.
 * @param {import('./constants.js').VostralModule} module
 * @param {() => boolean} makeRoom false when no replay is left to take out
 * @returns {string} "" or what went wrong
 */
export function keepStore(module, makeRoom) {
  try {
    const text = module.FS.readFile(StoreFile, { encoding: 'utf8' });
    for (;;) {
      try {
        localStorage.setItem(StorageKey, text);
        return '';
      } catch (error) {
        if (!isFull(error) || hasRoomFor(StorageKey + text) || !makeRoom()) throw error;
      }
    }
  } catch (error) {
    return String(error);
  }
}

/**
 * Moves a stored text that could not be read out of the way, so that the game starts afresh
 * without losing it.
 */
export function setAsideDamaged() {
  try {
    const text = localStorage.getItem(StorageKey);
    if (text !== null) localStorage.setItem(DamagedKey, text);
    localStorage.removeItem(StorageKey);
  } catch {
    // Nothing more can be done without storage.
  }
}
