// Reads the command line's PNG files into RGBA bytes, to compare with the page's pixels:
// 8-bit RGB, RGBA or palette images without interlacing, as the program writes them.

import { inflateSync } from "node:zlib";

function paeth(a, b, c) {
    const p = a + b - c;
    const pa = Math.abs(p - a);
    const pb = Math.abs(p - b);
    const pc = Math.abs(p - c);
    return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

function unfilter(data, width, height, bytesPerPixel) {
    const stride = width * bytesPerPixel;
    const out = new Uint8Array(stride * height);
    for (let y = 0; y < height; ++y) {
        const filter = data[y * (stride + 1)];
        const line = data.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
        for (let x = 0; x < stride; ++x) {
            const left = x >= bytesPerPixel ? out[y * stride + x - bytesPerPixel] : 0;
            const up = y > 0 ? out[(y - 1) * stride + x] : 0;
            const upLeft = y > 0 && x >= bytesPerPixel ? out[(y - 1) * stride + x - bytesPerPixel] : 0;
            const predictor = [0, left, up, (left + up) >> 1, paeth(left, up, upLeft)][filter];
            out[y * stride + x] = (line[x] + predictor) & 0xff;
        }
    }
    return out;
}

export function decodePng(bytes) {
    let offset = 8;
    let width = 0;
    let height = 0;
    let colourType = 0;
    let palette = null;
    const data = [];
    while (offset < bytes.length) {
        const length = bytes.readUInt32BE(offset);
        const type = bytes.toString("latin1", offset + 4, offset + 8);
        const body = bytes.subarray(offset + 8, offset + 8 + length);
        if (type === "IHDR") {
            width = body.readUInt32BE(0);
            height = body.readUInt32BE(4);
            if (body[8] !== 8 || body[12] !== 0) {
                throw new Error("only 8-bit images without interlacing are read here");
            }
            colourType = body[9];
        } else if (type === "PLTE") {
            palette = body;
        } else if (type === "IDAT") {
            data.push(body);
        }
        offset += 12 + length;
    }
    const bytesPerPixel = { 2: 3, 3: 1, 6: 4 }[colourType];
    const raw = unfilter(inflateSync(Buffer.concat(data)), width, height, bytesPerPixel);
    const pixels = new Uint8ClampedArray(width * height * 4);
    for (let i = 0; i < width * height; ++i) {
        if (colourType === 3) {
            pixels.set(palette.subarray(raw[i] * 3, raw[i] * 3 + 3), i * 4);
            pixels[i * 4 + 3] = 255;
        } else {
            pixels.set(raw.subarray(i * bytesPerPixel, i * bytesPerPixel + 3), i * 4);
            pixels[i * 4 + 3] = bytesPerPixel === 4 ? raw[i * 4 + 3] : 255;
        }
    }
    return { width, height, pixels };
}
