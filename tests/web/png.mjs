// The pixels of a PNG as RGBA, for comparing the command line's pictures with the canvas: only
// what the command line and the browser write (8-bit RGB or RGBA, not interlaced).
import {inflateSync} from 'node:zlib';

export function decodePng(bytes) {
    const data = Buffer.from(bytes);
    let at = 8;
    let width = 0;
    let height = 0;
    let channels = 0;
    const compressed = [];
    while (at < data.length) {
        const length = data.readUInt32BE(at);
        const type = data.toString('latin1', at + 4, at + 8);
        const body = data.subarray(at + 8, at + 8 + length);
        if (type === 'IHDR') {
            width = body.readUInt32BE(0);
            height = body.readUInt32BE(4);
            const [depth, colour, , , interlace] = body.subarray(8, 13);
            channels = {2: 3, 6: 4}[colour];
            if (depth !== 8 || channels === undefined || interlace !== 0) {
                throw new Error(`PNG kind not read here: depth ${depth}, colour type ${colour}`);
            }
        } else if (type === 'IDAT') {
            compressed.push(body);
        }
        at += 12 + length;
    }
    const raw = inflateSync(Buffer.concat(compressed));
    const stride = width * channels;
    const rows = Buffer.alloc(stride * height);
    for (let y = 0; y < height; y += 1) {
        unfilter(raw, rows, y, stride, channels);
    }
    const pixels = new Uint8Array(width * height * 4);
    for (let i = 0; i < width * height; i += 1) {
        for (let c = 0; c < 4; c += 1) {
            pixels[i * 4 + c] = c < channels ? rows[i * channels + c] : 255;
        }
    }
    return {width, height, pixels};
}

function unfilter(raw, rows, y, stride, bpp) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    const out = y * stride;
    for (let x = 0; x < stride; x += 1) {
        const left = x >= bpp ? rows[out + x - bpp] : 0;
        const up = y > 0 ? rows[out - stride + x] : 0;
        const upLeft = x >= bpp && y > 0 ? rows[out - stride + x - bpp] : 0;
        const predicted = [0, left, up, (left + up) >> 1, paeth(left, up, upLeft)][filter];
        rows[out + x] = (line[x] + predicted) & 0xff;
    }
}

function paeth(a, b, c) {
    const p = a + b - c;
    const pa = Math.abs(p - a);
    const pb = Math.abs(p - b);
    const pc = Math.abs(p - c);
    return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}
