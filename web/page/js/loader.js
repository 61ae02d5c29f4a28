// The files the game needs before its first frame, fetched side by side on any connection,
// however slow: after a second the page says what is still loading and how much of it has
// come; a fetch that fails is tried again a few times; a file that still cannot be had is
// named, with a button to try again, and the start waits for it instead of giving up.
import { hideNotice, showNotice } from './notice.js';
import { readBmp } from './bmp.js';
import { PageNotice } from './constants.js';
import { say } from './texts.js';

const ProgressAfterMs = 1000;
const RetryDelaysMs = [500, 1500, 4000];

/** @param {number} ms */
const pause = (ms) => new Promise((done) => { setTimeout(done, ms); });

/** @param {number} bytes */
function kilobytes(bytes) {
  return Math.round(bytes / 1024);
}

/**
 * The answer to the request that the page's head made for file before the scripts ran, once.
 * @param {string} file
 * @returns {Promise<Response> | undefined}
 */
function takeEarly(file) {
  const early = /** @type {Record<string, Promise<Response>> | undefined} */ (/** @type {any} */ (globalThis).vostralEarly);
  const answer = early?.[file];
  if (early) delete early[file];
  return answer;
}

export class Loader {
  constructor() {
    /** @type {Map<string, {received: number, total: number}>} the files still loading */
    this.loading = new Map();
    this.shown = false;
    this.timer = setTimeout(() => {
      this.shown = true;
      this.showProgress();
    }, ProgressAfterMs);
  }

  /** Ends the progress line: the game has started. */
  done() {
    clearTimeout(this.timer);
    this.shown = false;
    hideNotice('loading');
  }

  showProgress() {
    if (!this.shown || this.loading.size === 0) return;
    const parts = [...this.loading].map(([file, { received, total }]) =>
      (total > 0 ? say(PageNotice.LoadingPart, file, kilobytes(received), kilobytes(total))
        : say(PageNotice.LoadingPartSoFar, file, kilobytes(received))));
    showNotice(say(PageNotice.Loading, parts.reduce((list, part) => say(PageNotice.LoadingPartsJoined, list, part))),
      null, 'loading');
  }

  /**
   * Fetches file and hands the response to use, whose result it returns; a failure of either
   * (the network, the server, a body cut short) is tried again. The response's body counts
   * the bytes as they come, for the progress line.
   * @template T
   * @param {string} file
   * @param {(response: Response) => Promise<T>} use
   * @returns {Promise<T>}
   */
  load(file, use) {
    return this.retrying(file, async (tries) => {
      const response = await ((tries === 0 && takeEarly(file)) || fetch(file));
      if (!response.ok) throw new Error(`HTTP ${response.status}`);
      return use(this.counted(file, response));
    });
  }

  /**
   * Fetches file once and hands the response to use, for a file the page can do without (a
   * picture drawn larger for a phone's screen): its result, or null when the file cannot be had
   * or used, which the caller answers with the file it cannot do without.
   * @template T
   * @param {string} file
   * @param {(response: Response) => Promise<T>} use
   * @returns {Promise<T | null>}
   */
  async loadIfThere(file, use) {
    this.loading.set(file, { received: 0, total: 0 });
    try {
      const response = await (takeEarly(file) || fetch(file));
      return response.ok ? await use(this.counted(file, response)) : null;
    } catch {
      return null;
    } finally {
      this.loading.delete(file);
      this.showProgress();
    }
  }

  /**
   * Runs attempt until it succeeds: a few times by itself, then each time the player asks.
   * @template T
   * @param {string} file what the attempt loads, for the progress line and the failure's
   * @param {(tries: number) => Promise<T>} attempt given how many attempts came before
   * @returns {Promise<T>}
   */
  async retrying(file, attempt) {
    for (let tries = 0; ; ) {
      let failure = '';
      for (let again = 0; again <= RetryDelaysMs.length; ++again, ++tries) {
        try {
          this.loading.set(file, { received: 0, total: 0 });
          const result = await attempt(tries);
          this.loading.delete(file);
          this.showProgress();
          return result;
        } catch (error) {
          failure = error instanceof Error ? error.message : String(error);
          if (again < RetryDelaysMs.length) await pause(RetryDelaysMs[again]);
        }
      }
      await this.askRetry(file, failure);
    }
  }

  /**
   * Says which file could not be had and waits for the player to ask for another try.
   * @param {string} file
   * @param {string} failure
   */
  askRetry(file, failure) {
    this.loading.delete(file);
    document.body.dataset.loadFailed = file;
    return new Promise((retry) => {
      showNotice(say(PageNotice.LoadFailed, file, failure), {
        label: say(PageNotice.Retry),
        action: () => {
          delete document.body.dataset.loadFailed;
          this.shown = true;
          showNotice(say(PageNotice.LoadingAgain, file), null, 'loading');
          retry(undefined);
        },
      }, 'failed');
    });
  }

  /**
   * The response again, with a body that counts what has come.
   * @param {string} file
   * @param {Response} response
   */
  counted(file, response) {
    const total = Number(response.headers.get('Content-Length') ?? 0);
    const progress = { received: 0, total };
    this.loading.set(file, progress);
    if (!response.body) return response;
    const loader = this;
    const counter = new TransformStream({
      transform(chunk, controller) {
        progress.received += chunk.byteLength;
        loader.showProgress();
        controller.enqueue(chunk);
      },
    });
    return new Response(response.body.pipeThrough(counter),
      { status: response.status, statusText: response.statusText, headers: response.headers });
  }
}

/**
 * The picture's pixels as RGBA, decoded from the response.
 * @param {Response} response
 * @returns {Promise<{pixels: Uint8ClampedArray, width: number, height: number}>}
 */
export async function decodePicture(response) {
  const bytes = await response.arrayBuffer();
  const read = readBmp(bytes);
  if (read) return read;
  const bitmap = await createImageBitmap(new Blob([bytes]),
    { colorSpaceConversion: 'none', premultiplyAlpha: 'none' });
  const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
  const context = /** @type {OffscreenCanvasRenderingContext2D} */ (canvas.getContext('2d'));
  context.drawImage(bitmap, 0, 0);
  const image = context.getImageData(0, 0, bitmap.width, bitmap.height);
  bitmap.close();
  return { pixels: image.data, width: image.width, height: image.height };
}

/**
 * The module compiled while its bytes come; a server that does not call it application/wasm
 * gets it compiled from the whole file.
 * @param {Response} response
 */
export async function compileModule(response) {
  if ((response.headers.get('Content-Type') ?? '').startsWith('application/wasm')) {
    return WebAssembly.compileStreaming(response);
  }
  return WebAssembly.compile(await response.arrayBuffer());
}
