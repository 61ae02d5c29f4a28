// The service worker: it keeps the site, so the game loads and plays with the network gone
// after one visit. scripts/web puts in front of this the files the game needs to start
// (StartFiles), the ones it needs only later (LaterFiles: the help, the tune, the effects, the
// move-mark pieces), the pictures drawn larger for phones (ScaledFiles: kept only once a page
// has asked for them, so that no screen fetches the sizes it does not show) and the name of
// their cache (Version, made from their contents).
//
// A version's cache is always filled from the network, never from the browser's HTTP cache
// alone: a server that sends no cache headers lets the browser take weeks-old files as fresh,
// and a new version's cache would hold the old files. A new version waits until the page takes it (at
// its next start, or between games when the player asks).
/* global Version, StartFiles, LaterFiles, ScaledFiles */
const Cache = `vostral-${Version}`;
const Known = new Set([...StartFiles, ...LaterFiles, ...ScaledFiles].map((file) => new URL(file, self.location.href).href));

/**
 * Fetches file from the network and keeps it. A first visit's page has just loaded the start's
 * files, so the server is only asked whether they are still the same (a few hundred bytes for
 * each when they are); a new version's files are fetched whole, past the HTTP cache.
 * @param {Cache} cache
 * @param {string} file
 * @param {RequestCache} mode
 */
async function keep(cache, file, mode = 'reload') {
  const response = await fetch(new Request(file, { cache: mode }));
  if (!response.ok) throw new Error(`${file}: HTTP ${response.status}`);
  await cache.put(file, response.clone());
  return response;
}

// On a first visit the page is loading the same files: the worker waits until the game has
// started (or half a minute) so as not to halve a slow connection for it. A new version, made
// while an old one serves the page, is fetched at once.
const FirstVisitWaitMs = 30000;
/** @type {() => void} */
let pageStarted = () => {};
const started = new Promise((resolve) => {
  pageStarted = () => resolve(undefined);
  setTimeout(pageStarted, FirstVisitWaitMs);
});

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const names = await caches.keys();
    const firstVisit = !names.some((name) => name.startsWith('vostral-') && name !== Cache);
    if (firstVisit) await started;
    const cache = await caches.open(Cache);
    await Promise.all(StartFiles.map((file) => keep(cache, file, firstVisit ? 'no-cache' : 'reload')));
  })());
});

self.addEventListener('message', (event) => {
  if (event.data === 'started') pageStarted();
  if (event.data === 'take') self.skipWaiting();
  // Not held with waitUntil: a new version waiting to be taken would wait for it too. If the
  // worker is stopped half-way, the rest is kept when first used.
  // The larger pictures a page took before this worker served it (a first visit): kept now, so
  // that the page finds them with the network gone. Only the site's own larger pictures.
  if (Array.isArray(event.data?.keep)) {
    const asked = event.data.keep.map((/** @type {unknown} */ file) => new URL(String(file), self.location.href).href);
    const scaled = new Set(ScaledFiles.map((file) => new URL(file, self.location.href).href));
    caches.open(Cache).then(async (cache) => {
      for (const file of asked.filter((/** @type {string} */ href) => scaled.has(href))) {
        if (!(await cache.match(file))) await keep(cache, file).catch(() => {});
      }
    });
  }
  if (event.data === 'keep-the-rest') {
    caches.open(Cache).then(async (cache) => {
      for (const file of LaterFiles) {
        if (!(await cache.match(file))) await keep(cache, file).catch(() => {});
      }
    });
  }
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name.startsWith('vostral-') && name !== Cache)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

/**
 * The part of a whole response that a media element asked for with a Range header.
 * @param {Response} whole
 * @param {Request} request
 */
async function answer(whole, request) {
  const range = /^bytes=(\d+)-(\d*)$/.exec(request.headers.get('Range') ?? '');
  if (!range || whole.status !== 200) return whole;
  const bytes = await whole.arrayBuffer();
  const first = Number(range[1]);
  const last = Math.min(range[2] ? Number(range[2]) : bytes.byteLength - 1, bytes.byteLength - 1);
  if (first > last) {
    return new Response(null, { status: 416, headers: { 'Content-Range': `bytes */${bytes.byteLength}` } });
  }
  return new Response(bytes.slice(first, last + 1), {
    status: 206,
    headers: {
      'Content-Type': whole.headers.get('Content-Type') ?? 'application/octet-stream',
      'Content-Range': `bytes ${first}-${last}/${bytes.byteLength}`,
      'Content-Length': String(last - first + 1),
    },
  });
}

// The kept copy first; a file of the site not kept yet is fetched whole, kept and answered;
// anything else comes from the network.
self.addEventListener('fetch', (event) => {
  const { request } = event;
  if (request.method !== 'GET') return;
  const url = new URL(request.url);
  url.search = '';
  event.respondWith((async () => {
    const cache = await caches.open(Cache);
    const kept = await cache.match(url.href);
    if (kept) return answer(kept, request);
    if (!Known.has(url.href)) return fetch(request);
    try {
      return answer(await keep(cache, url.href), request);
    } catch {
      return fetch(request);
    }
  })());
});
