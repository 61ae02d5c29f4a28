// The window plan on the page: the sizes and colours that style.css reads as custom
// properties, the canvases' sizes, and the panel's labels and displays at their places.
import { Colours, Layout, PanelDisplays, PanelLabels } from './constants.js';

/** Lays the window out as the desktop's; runs once, before the game's first frame. */
export function layOutWindow() {
  const root = document.documentElement.style;
  const px = (/** @type {number} */ value) => `${value}px`;
  // The panel's places grow with it beside a board larger than the game's size (view.js).
  const scaled = (/** @type {number} */ value) => `calc(${value}px * var(--panel-scale, 1))`;
  root.setProperty('--green', Colours.Window);
  root.setProperty('--panel-text', Colours.PanelText);
  root.setProperty('--panel', px(Layout.PanelWidth));
  root.setProperty('--frame-side', px(Layout.FrameSide));
  root.setProperty('--display-width', px(Layout.DisplayWidth));
  root.setProperty('--display-height', px(Layout.DisplayHeight));
  root.setProperty('--next-width', px(Layout.NextWidth));
  root.setProperty('--next-height', px(Layout.NextHeight));
  root.setProperty('--gauge-width', px(Layout.GaugeWidth));
  root.setProperty('--gauge-bar', Colours.GaugeBar);
  root.setProperty('--gauge-well', Colours.GaugeWell);
  root.setProperty('--gauge-frame', Colours.GaugeFrame);

  const board = /** @type {HTMLCanvasElement} */ (document.getElementById('board'));
  board.width = board.height = Layout.FrameSide;
  const next = /** @type {HTMLCanvasElement} */ (document.getElementById('imgNext'));
  next.width = Layout.NextWidth;
  next.height = Layout.NextHeight;
  next.style.top = scaled(Layout.NextTop);

  // Labels and displays in the order of their places, top to bottom, as a reader meets them.
  /** @type {{top: number, element: HTMLElement}[]} */
  const placed = [];
  PanelLabels.forEach((label, i) => {
    const element = document.createElement('span');
    element.className = 'label';
    element.id = label.name;
    element.textContent = label.caption;
    placed.push({ top: label.top, element });
    const display = PanelDisplays[i];
    if (!display) return;
    const box = document.createElement('div');
    box.className = 'display';
    box.id = display.name;
    box.textContent = display.first;
    box.setAttribute('aria-labelledby', label.name);
    placed.push({ top: display.top, element: box });
  });
  placed.sort((a, b) => a.top - b.top);
  for (const { top, element } of placed) {
    element.style.top = scaled(top);
    next.before(element);
  }
}
