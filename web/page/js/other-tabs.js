// The page open in more than one tab: every tab keeps its records and replays in the same
// storage. Each write of the records merges with the kept text first (the module does it,
// reading the text again through storeRead); what another tab keeps reaches this one by the
// storage event and is taken at once: a replay into the module's folder, the records merged
// into the game's as soon as no box holds the game (a run being ranked keeps the table it was
// placed in).
import { ReplayKeyPrefix } from './replay-store.js';
import { StorageKey } from './storage.js';
import { takeKeptRecords } from './engine.js';

/**
 * @param {{module: import('./constants.js').VostralModule, engine: import('./engine.js').Engine,
 *   replays: import('./replay-store.js').ReplayStore, kept: (failure: string) => void}} page
 *   kept: the records were taken ("") or could not be (what went wrong)
 * @returns {() => void} takes records that another tab kept while a box held the game; the page
 *   calls it after every command
 */
export function followOtherTabs({ module, engine, replays, kept }) {
  let recordsChanged = false;
  const takeRecords = () => {
    if (!recordsChanged || engine.busy) return;
    recordsChanged = false;
    kept(takeKeptRecords(module));
  };
  window.addEventListener('storage', (event) => {
    if (event.storageArea !== localStorage || event.key === null) return;
    if (event.key.startsWith(ReplayKeyPrefix)) {
      replays.take(event.key, event.newValue);
    } else if (event.key === StorageKey && event.newValue !== null) {
      recordsChanged = true;
      takeRecords();
    }
  });
  return takeRecords;
}
