// The site's pictures are uncompressed BMP files of 24 bits a pixel, as the game's artwork tool
// writes them: read here directly into RGBA, at once, without the browser's image decoder and
// a canvas to read the pixels back from, which the first frame would wait for. Any other kind
// of BMP (a palette, compression, an alpha channel) is left to the browser: readBmp returns null.

const FileHeaderBytes = 14;
const InfoHeaderBytes = 40;
const Uncompressed = 0;
const BitsPerPixel = 24;
const Opaque = 0xff000000;

/**
 * @param {ArrayBuffer} bytes
 * @returns {{pixels: Uint8ClampedArray, width: number, height: number} | null}
 */
export function readBmp(bytes) {
  if (bytes.byteLength < FileHeaderBytes + InfoHeaderBytes) return null;
  const data = new DataView(bytes);
  if (data.getUint16(0) !== 0x424d) return null; // "BM"
  const offset = data.getUint32(10, true);
  const headerBytes = data.getUint32(14, true);
  if (headerBytes < InfoHeaderBytes) return null;
  const width = data.getInt32(18, true);
  const storedHeight = data.getInt32(22, true);
  const bits = data.getUint16(28, true);
  const compression = data.getUint32(30, true);
  if (width <= 0 || storedHeight === 0 || bits !== BitsPerPixel || compression !== Uncompressed) return null;
  const height = Math.abs(storedHeight);
  const bottomUp = storedHeight > 0;
  const step = BitsPerPixel / 8;
  const stride = Math.ceil((width * step) / 4) * 4;
  if (offset + stride * height > bytes.byteLength) return null;
  const source = new Uint8Array(bytes);
  const pixels = new Uint8ClampedArray(width * height * 4);
  // A pixel at a time as one word, red in its lowest byte as RGBA lies in memory (every browser
  // this page runs in is little-endian), opaque.
  const words = new Uint32Array(pixels.buffer);
  for (let y = 0; y < height; ++y) {
    let from = offset + (bottomUp ? height - 1 - y : y) * stride;
    let to = y * width;
    for (let x = 0; x < width; ++x, from += step, ++to) {
      words[to] = (Opaque | (source[from] << 16) | (source[from + 1] << 8) | source[from + 2]) >>> 0;
    }
  }
  return { pixels, width, height };
}
