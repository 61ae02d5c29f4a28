// The page reads the site's pictures itself, without the browser's image decoder: its pixels
// are the browser's own reading of the same files, and any kind of BMP it does not read is left
// to the browser.
import assert from 'node:assert/strict';
import { createHash } from 'node:crypto';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { describe, it } from 'node:test';
import { readBmp } from '../../web/page/js/bmp.js';
import { openGame, useTestSite, webBuild } from './support.mjs';

const session = useTestSite('vostral-bmp-');

/** @param {string} file */
const siteFile = (file) => {
  const bytes = readFileSync(join(webBuild, 'test-site', file));
  return bytes.buffer.slice(bytes.byteOffset, bytes.byteOffset + bytes.length);
};

/** @param {Uint8ClampedArray} pixels */
const digest = (pixels) => createHash('sha256').update(pixels).digest('hex');

/**
 * A copy of a BMP file with header fields changed: [offset, bytes, value] each.
 * @param {ArrayBuffer} bytes
 * @param {[number, number, number][]} fields
 */
function altered(bytes, fields) {
  const copy = bytes.slice(0);
  const data = new DataView(copy);
  for (const [at, size, value] of fields) {
    if (size === 2) data.setUint16(at, value, true);
    else data.setInt32(at, value, true);
  }
  return copy;
}

describe('the site\'s pictures', () => {
  for (const file of ['Shogi.bmp', 'Board.bmp']) {
    it(`${file} reads as the browser reads it`, async () => {
      const read = readBmp(siteFile(file));
      assert.ok(read, `${file} is read by the page itself`);
      const { page } = await openGame(session.chromium.browser, `${session.server.url}?test`);
      const browser = await page.evaluate(async (name) => {
        const bitmap = await createImageBitmap(await (await fetch(name)).blob(),
          { colorSpaceConversion: 'none', premultiplyAlpha: 'none' });
        const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
        const context = /** @type {OffscreenCanvasRenderingContext2D} */ (canvas.getContext('2d'));
        context.drawImage(bitmap, 0, 0);
        const pixels = context.getImageData(0, 0, bitmap.width, bitmap.height).data;
        const hash = await crypto.subtle.digest('SHA-256', pixels);
        return {
          width: bitmap.width, height: bitmap.height,
          hash: [...new Uint8Array(hash)].map((b) => b.toString(16).padStart(2, '0')).join(''),
        };
      }, file);
      await page.close();
      assert.deepEqual({ width: read.width, height: read.height, hash: digest(read.pixels) }, browser);
    });
  }

  it('read from the top down are the same pixels as read from the bottom up', () => {
    const bytes = siteFile('Board.bmp'); // 35 pixels wide: each row is padded to 108 bytes
    const data = new DataView(bytes);
    const offset = data.getUint32(10, true);
    const width = data.getInt32(18, true);
    const height = data.getInt32(22, true);
    const stride = Math.ceil((width * 3) / 4) * 4;
    const flipped = altered(bytes, [[22, 4, -height]]);
    const rows = new Uint8Array(flipped);
    const source = new Uint8Array(bytes);
    for (let y = 0; y < height; ++y) {
      rows.set(source.subarray(offset + y * stride, offset + (y + 1) * stride), offset + (height - 1 - y) * stride);
    }
    const up = /** @type {NonNullable<ReturnType<typeof readBmp>>} */ (readBmp(bytes));
    const down = /** @type {NonNullable<ReturnType<typeof readBmp>>} */ (readBmp(flipped));
    assert.equal(digest(down.pixels), digest(up.pixels));
    // The top left pixel is the file's last row's first, as blue, green, red.
    const last = offset + (height - 1) * stride;
    assert.deepEqual([...up.pixels.subarray(0, 4)], [source[last + 2], source[last + 1], source[last], 255]);
  });
});

describe('a BMP file the page does not read', () => {
  const bytes = siteFile('Board.bmp');
  /** [what, file] */
  const Cases = [
    ['8 bits a pixel, with a palette', altered(bytes, [[28, 2, 8]])],
    ['32 bits a pixel', altered(bytes, [[28, 2, 32]])],
    ['compressed (RLE8)', altered(bytes, [[30, 4, 1]])],
    ['an older, shorter header', altered(bytes, [[14, 4, 12]])],
    ['no width', altered(bytes, [[18, 4, 0]])],
    ['no height', altered(bytes, [[22, 4, 0]])],
    ['not a BMP file', altered(bytes, [[0, 2, 0x4947]])],
    ['cut short', bytes.slice(0, bytes.byteLength - 1)],
    ['only the headers', bytes.slice(0, 54)],
    ['empty', new ArrayBuffer(0)],
  ];
  for (const [what, file] of Cases) {
    it(`is left to the browser: ${what}`, () => {
      assert.equal(readBmp(/** @type {ArrayBuffer} */ (file)), null);
    });
  }
});
