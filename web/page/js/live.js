// The live feed of the page's world server (docs/server.md): a WebSocket at /live of the page's
// own origin that tells of every run any server behind it takes. It is open only while a world
// table is on show. A feed that closes is opened again after a wait that doubles up to a
// minute, and the wait is short again only after a connection held a while, so that a server
// that is down or turns clients away is never flooded with attempts.
const FirstWaitMs = 1000;
const LongestWaitMs = 60000;
const HeldMs = 10000;

/**
 * Follows the feed until the function it returns is called.
 * @param {(run: {table: string, day?: string}) => void} onRun
 * @returns {() => void} closes the feed for good
 */
export function followLive(onRun) {
  /** @type {WebSocket | null} */
  let socket = null;
  /** @type {ReturnType<typeof setTimeout> | undefined} */
  let again;
  let wait = FirstWaitMs;
  let openedAt = 0;
  let stopped = false;
  const open = () => {
    const url = new URL('/live', location.href);
    url.protocol = url.protocol === 'https:' ? 'wss:' : 'ws:';
    try {
      socket = new WebSocket(url);
    } catch {
      return;
    }
    socket.addEventListener('open', () => { openedAt = Date.now(); });
    socket.addEventListener('message', (event) => {
      let said;
      try {
        said = JSON.parse(String(event.data));
      } catch {
        return;
      }
      if (typeof said?.run?.table === 'string') onRun(said.run);
    });
    socket.addEventListener('close', () => {
      socket = null;
      if (stopped) return;
      if (openedAt && Date.now() - openedAt >= HeldMs) wait = FirstWaitMs;
      openedAt = 0;
      again = setTimeout(open, wait);
      wait = Math.min(wait * 2, LongestWaitMs);
    });
  };
  open();
  return () => {
    stopped = true;
    clearTimeout(again);
    socket?.close();
  };
}
