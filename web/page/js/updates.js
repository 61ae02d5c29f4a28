// The service worker, registered the moment the page starts, so that even a start on a slow
// connection leaves the site kept for the next one. A new version of the site is never forced
// on a game in play, in this tab or another: the page says that it is ready and takes it at the
// next start, or at once if the player asks between games. A tab holds a shared lock while a
// game is under way in it; a version is taken only by a tab that can have the lock alone, since
// taking it serves every tab of the site from the new version's files at once.
import { PageNotice } from './constants.js';
import { showNotice } from './notice.js';
import { say } from './texts.js';

let taking = false;
/** @type {Promise<ServiceWorkerRegistration | null>} */
let registered = Promise.resolve(null);

/** The player's wait for a new version that is asked for between games, at most. */
const TakeWaitMs = 5000;

/** Held, shared, by every tab with a game under way. */
const GameLock = 'vostral-game-under-way';
/** @type {(() => void) | null} lets this tab's hold on the lock go */
let releaseGame = null;

/**
 * Tells the other tabs whether a game is under way in this one.
 * @param {boolean} playing
 */
export function gameUnderWay(playing) {
  if (!navigator.locks) return;
  if (playing && !releaseGame) {
    // Released before it was granted, the lock is let go the moment it is.
    const ended = new Promise((release) => { releaseGame = () => release(undefined); });
    navigator.locks.request(GameLock, { mode: 'shared' }, () => ended).catch(() => {});
  } else if (!playing && releaseGame) {
    releaseGame();
    releaseGame = null;
  }
}

/**
 * Runs taken unless a game is under way in another tab (this tab's own game is the caller's
 * to know); refused otherwise.
 * @param {() => void} taken
 * @param {() => void} refused
 */
function unlessOtherTabsPlay(taken, refused) {
  if (!navigator.locks) {
    taken();
    return;
  }
  navigator.locks.request(GameLock, { mode: 'exclusive', ifAvailable: true }, (lock) => {
    if (lock) taken();
    else refused();
  }).catch(taken);
}

/** @param {ServiceWorker} worker the new version, installed and waiting */
function take(worker) {
  taking = true;
  worker.postMessage('take');
}

/**
 * Takes the new version now, between games. The old worker may still be answering this page's
 * requests, which holds the new one back: the page then reloads anyway, and the new version is
 * taken at that start.
 * @param {ServiceWorker} worker
 */
function takeNow(worker) {
  take(worker);
  setTimeout(() => location.reload(), TakeWaitMs);
}

/**
 * Registers the service worker; a version that was already waiting is taken now, before the
 * game has started. Without a service worker the site still plays; it is only not kept.
 * @param {() => boolean} betweenGames whether no game is running
 */
export function installWorker(betweenGames) {
  if (!('serviceWorker' in navigator)) return;
  navigator.serviceWorker.addEventListener('controllerchange', () => {
    // The first visit's worker takes the page over too; only a version asked for reloads it.
    if (taking) location.reload();
  });
  registered = navigator.serviceWorker.register('sw.js', { updateViaCache: 'none' }).catch(() => null);
  registered.then((registration) => {
    if (!registration) return;
    const { waiting } = registration;
    if (waiting && navigator.serviceWorker.controller) {
      unlessOtherTabsPlay(() => take(waiting), () => announceUpdate(waiting, betweenGames));
      return;
    }
    registration.addEventListener('updatefound', () => {
      const worker = registration.installing;
      worker?.addEventListener('statechange', () => {
        if (worker.state === 'installed' && navigator.serviceWorker.controller) announceUpdate(worker, betweenGames);
      });
    });
  });
}

/**
 * Says that a new version is ready, with a button to take it now between games.
 * @param {ServiceWorker} worker
 * @param {() => boolean} betweenGames
 */
export function announceUpdate(worker, betweenGames) {
  const button = {
    label: say(PageNotice.UpdateNow),
    action: () => {
      if (!betweenGames()) showNotice(say(PageNotice.UpdateAfterGame), button, 'update');
      else {
        unlessOtherTabsPlay(() => takeNow(worker),
          () => showNotice(say(PageNotice.UpdateAfterOtherTabsGame), button, 'update'));
      }
    },
  };
  showNotice(say(PageNotice.UpdateReady), button, 'update');
}

/**
 * The larger pictures the page draws from, kept by the worker as soon as it serves the page (on
 * a first visit they came before it did).
 * @param {string[]} files
 */
export function keepPictures(files) {
  if (!('serviceWorker' in navigator)) return;
  navigator.serviceWorker.ready.then((registration) => registration.active?.postMessage({ keep: files }));
}

/**
 * Once the game runs: the files that it needs only later (the help, the tune, the effects)
 * are kept in the background, unless the connection is marked as saving data; then each is
 * kept when first used.
 */
export function keepTheRest() {
  if (!('serviceWorker' in navigator)) return;
  // A first visit's worker waits for the game to start before it keeps the start's files.
  registered.then((registration) => registration?.installing?.postMessage('started'));
  const connection = /** @type {any} */ (navigator).connection;
  if (connection?.saveData) return;
  navigator.serviceWorker.ready.then((registration) => registration.active?.postMessage('keep-the-rest'));
}
