// The window's picture: the frame and the next pair that the module composes, shown on the
// canvases as they are (at the pictures' scale: two or three canvas pixels to a pixel of the game
// on a phone's screen, so that nothing is stretched); the credits drawn over the frame (standing still for a player who asks
// for less motion); the displays, the gauge and the board's size, which follows the page's like
// the desktop window's. A screen reader hears the score and the level when they change, never
// the clock.
import { BoardNotes, Caption, Change, Colours, Credits, Layout, PanelDisplays, PanelLabels } from './constants.js';
import { wrapLines } from './wrap.js';

const { FrameSide, NextWidth, NextHeight } = Layout;
/** The score, level and time displays' change bits, in the order of PanelDisplays. */
const DisplayChanges = [Change.Score, Change.Level, Change.Time];
const Font = '"MS PGothic", "ＭＳ Ｐゴシック", "IPAPGothic", "IPAGothic", sans-serif';

export class View {
  /**
   * @param {import('./constants.js').VostralModule} module
   * @param {import('./engine.js').Engine} engine
   */
  constructor(module, engine) {
    this.module = module;
    this.engine = engine;
    this.board = /** @type {HTMLCanvasElement} */ (document.getElementById('board'));
    this.next = /** @type {HTMLCanvasElement} */ (document.getElementById('imgNext'));
    this.boardContext = /** @type {CanvasRenderingContext2D} */ (this.board.getContext('2d'));
    this.nextContext = /** @type {CanvasRenderingContext2D} */ (this.next.getContext('2d'));
    /** @type {ArrayBuffer | null} */
    this.heap = null;
    /** Canvas pixels to a pixel of the game: the scale of the pictures the module composes from. */
    this.scale = 1;
    this.frameImage = new ImageData(FrameSide, FrameSide);
    this.nextImage = new ImageData(NextWidth, NextHeight);
    /** The next pair on its canvas, to put it again only when it has changed. */
    this.nextShown = new Uint32Array(NextWidth * NextHeight);
    /** @type {Uint32Array} the next pair in the module's memory, as 32-bit words */
    this.nextWords = new Uint32Array(0);
    this.nextBlank = true;
    this.viewMemory();
    this.displays = PanelDisplays.map(
      ({ name }) => /** @type {HTMLElement} */ (document.getElementById(name)));
    this.gaugeBar = /** @type {HTMLElement} */ (document.querySelector('#ggJama .gauge-bar'));
    this.gauge = /** @type {HTMLElement} */ (document.getElementById('ggJama'));
    this.client = /** @type {HTMLElement} */ (document.getElementById('client'));
    this.touch = /** @type {HTMLElement} */ (document.getElementById('touch'));
    this.panel = /** @type {HTMLElement} */ (document.getElementById('panel'));
    /** A phone held upright: the board as wide as the screen, the panel and the pads under it. */
    this.upright = window.matchMedia('(orientation: portrait)');
    this.announcer = /** @type {HTMLElement} */ (document.getElementById('announce'));
    // The score's and the level's labels: the clock is never read out.
    this.labels = PanelLabels.slice(0, 2).map(
      ({ name }) => /** @type {HTMLElement} */ (document.getElementById(name)));
    /** The displays' first values are the page's start, not news. */
    this.mirrored = false;
    this.stillCredits = window.matchMedia('(prefers-reduced-motion: reduce)');
    /** The text written over the board last, as the board's description. */
    this.captionShown = '';
    /** @type {number} the board's side in CSS pixels, as the page's size makes it */
    this.boardSide = FrameSide;
    /** Called when the board's size has changed. */
    this.onResize = () => {};
    const observer = new ResizeObserver(() => this.resize());
    observer.observe(this.client);
    // On a phone held upright the band of the panel under the board takes its height from its
    // type, which may come after the first layout.
    observer.observe(this.panel);
    this.resize();
  }

  /**
   * The canvases at the scale of the pictures the module has just taken: its frames are composed
   * at it from now on.
   * @param {number} scale
   */
  useScale(scale) {
    this.scale = scale;
    this.smoothen();
    this.board.width = this.board.height = FrameSide * scale;
    this.next.width = NextWidth * scale;
    this.next.height = NextHeight * scale;
    this.nextShown = new Uint32Array(this.next.width * this.next.height);
    this.nextBlank = true;
    this.heap = null;
    this.viewMemory();
  }

  /**
   * Views on the module's memory, made again only when the memory has grown (a large records
   * file read, never during play) or the pictures' scale has changed.
   */
  viewMemory() {
    const heap = /** @type {ArrayBuffer} */ (this.module.HEAPU8.buffer);
    if (heap === this.heap) return;
    this.heap = heap;
    const { board, next } = this;
    this.frameImage = new ImageData(new Uint8ClampedArray(heap, this.engine.framePointer, board.width * board.height * 4),
      board.width, board.height);
    this.nextImage = new ImageData(new Uint8ClampedArray(heap, this.engine.nextPointer, next.width * next.height * 4),
      next.width, next.height);
    this.nextWords = new Uint32Array(heap, this.engine.nextPointer, next.width * next.height);
  }

  /**
   * Whether the next pair differs from the one on its canvas; it is taken as shown if it does.
   * A canvas put again costs the browser a frame through its whole pipeline, and the next pair
   * changes only when a pair lands.
   */
  nextChanged() {
    const now = this.nextWords;
    const shown = this.nextShown;
    let changed = this.nextBlank;
    for (let i = 0; i < now.length; ++i) {
      if (now[i] !== shown[i]) {
        changed = true;
        shown[i] = now[i];
      }
    }
    this.nextBlank = false;
    return changed;
  }

  /** Shows the frame and the next pair that the module has just composed. */
  frame() {
    this.viewMemory();
    this.boardContext.putImageData(this.frameImage, 0, 0);
    if (this.engine.showEnding) this.drawEnding();
    this.drawNotes();
    this.drawCaption();
    if (this.nextChanged()) this.nextContext.putImageData(this.nextImage, 0, 0);
  }

  /**
   * The credit lines over the frame: navy, bold, centred, headings half as large again. They roll
   * up the frame; with less motion asked for, all of them stand on it at once, in smaller type,
   * for as long as the roll lasts.
   */
  drawEnding() {
    const context = this.boardContext;
    const still = this.stillCredits.matches;
    const spacing = Credits.stillSpacing;
    const h = still ? Math.trunc(FrameSide / ((Credits.lines + 1) * spacing))
      : Math.trunc(FrameSide / Credits.linesPerFrame);
    context.save();
    context.setTransform(this.scale, 0, 0, this.scale, 0, 0);
    context.fillStyle = Colours.Ending;
    context.textBaseline = 'top';
    for (let i = 0; i < Credits.lines; ++i) {
      const y = still ? Math.trunc(h * (spacing / 2 + i * spacing)) : this.engine.endingLineTop(i, h);
      if (y <= -h || y >= FrameSide) continue;
      let text = this.engine.endingLine(i);
      const heading = text.length > 1 && text.startsWith(Credits.headingMark);
      if (heading) text = text.slice(Credits.headingMark.length);
      const size = heading ? Math.trunc(h * Credits.headingScale) : h;
      context.font = `bold ${size}px ${Font}`;
      const x = Math.trunc(FrameSide / 2) - Math.trunc(context.measureText(text).width / 2);
      context.fillText(text, x, y);
    }
    context.restore();
  }

  /**
   * The notes over the frame, as the window draws them: the pause veiling the board with its word
   * and key, the stage's goal on a band at the top, the chain's count; each band, then its lines
   * centred, set smaller where they would not fit inside the margins.
   */
  drawNotes() {
    const notes = this.engine.boardNotes();
    if (notes.length === 0) return;
    const context = this.boardContext;
    context.save();
    context.setTransform(this.scale, 0, 0, this.scale, 0, 0);
    context.textBaseline = 'top';
    const room = FrameSide - 2 * BoardNotes.margin;
    /** @param {string} text @param {{top: number, pixels: number, bold: boolean}} line */
    const drawLine = (text, line) => {
      if (!text || line.pixels <= 0) return;
      const weight = line.bold ? 'bold ' : '';
      context.font = `${weight}${line.pixels}px ${Font}`;
      const measured = context.measureText(text).width;
      let pixels = line.pixels;
      if (measured > room) {
        pixels = Math.max(1, Math.trunc(line.pixels * room / measured));
        context.font = `${weight}${pixels}px ${Font}`;
      }
      const x = Math.trunc(FrameSide / 2) - Math.trunc(context.measureText(text).width / 2);
      context.fillText(text, x, line.top + Math.trunc((line.pixels - pixels) / 2));
    };
    for (const note of notes) {
      const style = BoardNotes.styles[note.kind];
      if (!style) continue;
      const { band } = style;
      context.globalAlpha = style.bandAlpha / 255;
      context.fillStyle = style.bandColour;
      context.fillRect(band.left, band.top, band.width, band.height);
      context.globalAlpha = 1;
      context.fillStyle = style.textColour;
      drawLine(note.title, style.title);
      drawLine(note.hint, style.hint);
    }
    context.restore();
  }

  /**
   * The lesson's instruction in a band along the top, or the title board's prompt across the
   * middle: white on a dark band the pieces show through, wrapped to the board's width between
   * words, or between characters where there are none, as Japanese wraps (wrap.js).
   */
  drawCaption() {
    const touch = document.documentElement.classList.contains('touch-screen');
    const place = this.engine.captionPlace(touch);
    const text = place === 0 ? '' : this.engine.caption(touch);
    // What the canvas says is the board's description too, for a screen reader.
    if (text !== this.captionShown) {
      this.captionShown = text;
      if (text) this.board.setAttribute('aria-description', text);
      else this.board.removeAttribute('aria-description');
    }
    if (place === 0) return;
    const prompt = place === 2;
    const context = this.boardContext;
    context.save();
    context.setTransform(this.scale, 0, 0, this.scale, 0, 0);
    const pixels = prompt ? Caption.PromptPixels : Caption.LessonPixels;
    const lineHeight = prompt ? Caption.PromptLineHeight : Caption.LessonLineHeight;
    context.font = `${prompt ? 'bold ' : ''}${pixels}px ${Font}`;
    const room = FrameSide - 2 * Caption.Margin;
    // The prompt is a line and its offer a line; the instruction wraps.
    /** @type {string[]} */
    const lines = prompt ? text.split('\n') : wrapLines(text, room, (line) => context.measureText(line).width);
    // The prompt's offer of the lesson, its second line, is in the lesson's smaller type.
    const top = prompt ? Caption.PromptTop : 0;
    const height = prompt ? lineHeight + (lines.length - 1) * Caption.LessonLineHeight
      : lines.length * lineHeight;
    context.fillStyle = Caption.Band;
    context.fillRect(0, top, FrameSide, height + 2 * Caption.Margin);
    context.fillStyle = Caption.Text;
    context.textBaseline = 'top';
    context.textAlign = 'center';
    let y = top + Caption.Margin;
    lines.forEach((shown, i) => {
      if (prompt && i === 1) context.font = `${Caption.LessonPixels}px ${Font}`;
      context.fillText(shown, Math.trunc(FrameSide / 2), y);
      y += prompt && i > 0 ? Caption.LessonLineHeight : lineHeight;
    });
    context.restore();
  }

  /**
   * Brings the displays and the gauge up to date; only what changed is read and touched.
   * @param {number} changes the bits of Engine.changes
   */
  mirror(changes) {
    // The news is made only when the score or the level changed: a tick that moves only the
    // clock makes no garbage.
    let news = '';
    for (let i = 0; i < DisplayChanges.length; ++i) {
      if (!(changes & DisplayChanges[i])) continue;
      const text = this.engine.display(i);
      this.displays[i].textContent = text;
      if (i < this.labels.length && this.mirrored) news += `${news ? ' ' : ''}${this.labels[i].textContent}${text}`;
    }
    if (news) this.announcer.textContent = news;
    this.mirrored = true;
    if (changes & Change.Gauge) {
      const gauge = this.engine.gauge;
      this.gaugeBar.style.height = `${gauge}%`;
      this.gauge.setAttribute('aria-valuenow', String(gauge));
    }
  }

  /**
   * 標準サイズ: the page as it was laid out at the start, whatever has scrolled or moved it
   * since (the page itself, a menu that did not fit); the board follows.
   */
  layOutAsAtStart() {
    for (const box of [document.documentElement, document.body, this.client]) {
      box.scrollLeft = 0;
      box.scrollTop = 0;
    }
    window.scrollTo(0, 0);
    this.resize();
  }

  /**
   * The board is the largest square left of the panel, which grows with it, as in the desktop
   * window. On a phone held upright the board is as wide as the screen with the panel under it,
   * and the touch pads take whatever height is left, so that no green band stays empty.
   */
  resize() {
    const root = document.documentElement;
    let side;
    if (root.classList.contains('touch-screen') && this.upright.matches && !this.touch.hidden) {
      root.style.setProperty('--panel-scale', '1');
      root.style.removeProperty('--panel');
      // The pads' own height first, then the room the board and the panel leave them.
      this.touch.style.minHeight = '';
      const pads = this.touch.getBoundingClientRect().height;
      const rest = this.client.getBoundingClientRect().height + pads;
      const strip = this.panel.getBoundingClientRect().height;
      side = Math.max(0, Math.min(this.client.clientWidth, rest - pads - strip));
      this.touch.style.minHeight = `${Math.max(pads, rest - side - strip)}px`;
    } else {
      this.touch.style.minHeight = '';
      const fit = this.engine.fitPanel(this.client.clientWidth, this.client.clientHeight);
      side = fit.side;
      root.style.setProperty('--panel', `${fit.panel}px`);
      root.style.setProperty('--panel-scale', String(fit.scale));
    }
    this.board.style.width = `${side}px`;
    this.board.style.height = `${side}px`;
    const changed = side !== this.boardSide;
    this.boardSide = side;
    this.smoothen();
    if (changed) this.onResize();
  }

  /**
   * A frame of the larger pictures, or one shown smaller than it is, is scaled smoothly by the
   * browser; the game's own pictures shown larger keep their hard pixels, as on the desktop.
   */
  smoothen() {
    const devicePixels = this.boardSide * (window.devicePixelRatio || 1);
    const smooth = this.scale > 1 || devicePixels < this.board.width;
    this.board.classList.toggle('smooth', smooth);
    this.next.classList.toggle('smooth', this.scale > 1);
  }
}
