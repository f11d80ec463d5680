// Comparisons that name the first difference: the pixel and its colours, the byte and its line.

import assert from "node:assert/strict";

export function assertSamePixels(actual, expected, what) {
    assert.equal(actual.width, expected.width, `${what}: width`);
    assert.equal(actual.height, expected.height, `${what}: height`);
    const a = Buffer.from(actual.pixels.buffer, actual.pixels.byteOffset, actual.pixels.length);
    const b = Buffer.from(expected.pixels.buffer, expected.pixels.byteOffset, expected.pixels.length);
    if (a.equals(b)) {
        return;
    }
    let i = 0;
    while (a[i] === b[i]) {
        ++i;
    }
    const pixel = Math.floor(i / 4);
    const rgba = (bytes) => [...bytes.subarray(pixel * 4, pixel * 4 + 4)].join(",");
    assert.fail(`${what}: pixel (${pixel % actual.width}, ${Math.floor(pixel / actual.width)}) ` +
                `is ${rgba(a)}, the command line's ${rgba(b)}`);
}

export function assertSameBytes(actual, expected, what) {
    const a = Buffer.from(actual);
    if (a.equals(expected)) {
        return;
    }
    let i = 0;
    while (i < a.length && a[i] === expected[i]) {
        ++i;
    }
    const line = a.subarray(0, i).toString("latin1").split("\n").length;
    assert.fail(`${what}: first difference at byte ${i} (line ${line}) of ${a.length}, ` +
                `the command line's ${expected.length}`);
}
