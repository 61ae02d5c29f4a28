// The kept replays in the browser's storage. The module keeps them in a folder of its file
// system by the desktop's rules (a replay for every table row and the last ten games, a row's
// gone when the row leaves its table); the page copies that folder from the browser's storage
// before the game starts, and back, file for file, whenever the module says it changed.
import { Files, Watch } from './constants.js';
import { hasRoomFor, isFull } from './storage.js';
import { dropReplayForRoom } from './engine.js';

/** Each kept replay is the storage's value of this prefix and its file name. */
export const ReplayKeyPrefix = 'Vostral.replay.';
/** A kept replay's name as the module makes them: letters, digits, "-" and ".", not hidden. */
const ReplayName = /^[A-Za-z0-9][A-Za-z0-9.-]*\.vsrp$/;

/** @param {Uint8Array} bytes */
export function toBase64(bytes) {
  let text = '';
  for (let i = 0; i < bytes.length; i += 0x8000) {
    text += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
  }
  return btoa(text);
}

/** @param {string} text @returns {Uint8Array} (throws on a character outside base64) */
export function fromBase64(text) {
  const binary = atob(text);
  const bytes = new Uint8Array(binary.length);
  for (let i = 0; i < binary.length; ++i) bytes[i] = binary.charCodeAt(i);
  return bytes;
}

/** The longest base64 text of a replay. */
const largestText = Math.ceil(Watch.maxFileBytes / 3) * 4;

/** The storage's keys of kept replays. */
function storedNames() {
  /** @type {string[]} */
  const names = [];
  try {
    for (let i = 0; i < localStorage.length; ++i) {
      const key = localStorage.key(i);
      if (key?.startsWith(ReplayKeyPrefix)) names.push(key.slice(ReplayKeyPrefix.length));
    }
  } catch {
    // Without storage nothing is kept.
  }
  return names;
}

/**
 * The kept replays as the module and the storage hold them: what the page last wrote, so that a
 * change writes only the files that changed.
 */
export class ReplayStore {
  /** @param {import('./constants.js').VostralModule} module */
  constructor(module) {
    this.module = module;
    /** @type {Map<string, string>} file name → base64 of its bytes, as stored */
    this.stored = new Map();
  }

  /**
   * Puts the stored replays into the module's folder. A value that is not a kept replay's (an
   * odd name, not base64, larger than a replay) is left in the storage and not put there.
   */
  restore() {
    this.module.FS.mkdirTree(Files.Replays);
    for (const name of storedNames()) {
      if (!ReplayName.test(name)) continue;
      try {
        const text = localStorage.getItem(ReplayKeyPrefix + name);
        if (text === null || text.length > largestText) continue;
        this.module.FS.writeFile(`${Files.Replays}/${name}`, fromBase64(text));
        this.stored.set(name, text);
      } catch {
        // Not a replay the page wrote: the module never sees it.
      }
    }
  }

  /**
   * Another tab of the page kept a replay (text) or removed one (null): the module's folder
   * takes the change, so that this tab lists it and never writes over it or removes it again.
   * @param {string} key the storage's key
   * @param {string | null} text
   */
  take(key, text) {
    const name = key.slice(ReplayKeyPrefix.length);
    if (!ReplayName.test(name)) return;
    const file = `${Files.Replays}/${name}`;
    try {
      if (text === null) {
        this.stored.delete(name);
        this.module.FS.unlink(file);
      } else if (text.length <= largestText) {
        this.module.FS.writeFile(file, fromBase64(text));
        this.stored.set(name, text);
      }
    } catch {
      // Gone already, or not a replay the page wrote: the module never sees it.
    }
  }

  /**
   * The storage is full: the kept replay that goes first (the oldest last game; with rowsToo
   * then a row's) leaves the module's folder and the storage.
   * @param {boolean} rowsToo
   * @returns {string} its file name, or "" when none is left
   */
  dropForRoom(rowsToo) {
    const name = dropReplayForRoom(this.module, rowsToo);
    if (name && this.stored.delete(name)) localStorage.removeItem(ReplayKeyPrefix + name);
    return name;
  }

  /**
   * Copies the module's folder to the storage: new and changed files written, those gone
   * removed. A replay that does not fit takes the room of the oldest last games; a last game
   * older than all of them, or a row's replay when no last game is left, is not kept.
   * @returns {string} "" or what went wrong (the storage is full or refused)
   */
  keep() {
    let failure = '';
    try {
      const names = this.module.FS.readdir(Files.Replays).filter((name) => ReplayName.test(name));
      // Removed first, so that a full storage has the room of the replays that went.
      for (const name of [...this.stored.keys()]) {
        if (names.includes(name)) continue;
        localStorage.removeItem(ReplayKeyPrefix + name);
        this.stored.delete(name);
      }
      for (const name of names) {
        // A replay that went to make room for another is not written.
        if (!this.module.FS.readdir(Files.Replays).includes(name)) continue;
        const text = toBase64(this.module.FS.readFile(`${Files.Replays}/${name}`));
        if (this.stored.get(name) === text) continue;
        failure = this.store(name, text) || failure;
      }
    } catch (error) {
      failure = String(error);
    }
    return failure;
  }

  /**
   * @param {string} name
   * @param {string} text
   * @returns {string} "" or why it is not kept
   */
  store(name, text) {
    for (;;) {
      try {
        localStorage.setItem(ReplayKeyPrefix + name, text);
        this.stored.set(name, text);
        return '';
      } catch (error) {
        if (!isFull(error)) throw error;
        // A storage that refuses replays with room to spare keeps the others as they are.
        if (hasRoomFor(ReplayKeyPrefix + name + text)) return String(error);
        const dropped = this.dropForRoom(false);
        if (!dropped || dropped === name) return String(error);
      }
    }
  }
}
