// A picture is the core's raster {width, height, pixels (RGBA)}: a canvas gets exactly its
// size in canvas pixels and its pixels 1:1. Only CSS scales the canvas, and by a whole number of
// device pixels per canvas pixel whenever at least one fits, so that no pixel is smeared.

export function showPicture(canvas, picture) {
    if (canvas.width !== picture.width || canvas.height !== picture.height) {
        canvas.width = picture.width;
        canvas.height = picture.height;
    }
    const context = canvas.getContext('2d', {alpha: false});
    const pixels = new Uint8ClampedArray(
        picture.pixels.buffer, picture.pixels.byteOffset, picture.pixels.length);
    context.putImageData(new ImageData(pixels, picture.width, picture.height), 0, 0);
    fitCanvas(canvas);
}

// The CSS width for `canvasWidth` canvas pixels in `room` CSS pixels: the largest whole number
// of device pixels per canvas pixel that fits, as long as that fills nine tenths of the room;
// otherwise the room itself, each pixel then nearest-neighbour scaled (still sharp, a few one
// device pixel wider than the rest), since on a phone the picture should take the width.
// Examples: 440 canvas pixels in 440 CSS pixels at ratio 2 take 440 px (2 device pixels each);
// in 390 CSS pixels at ratio 3 two device pixels each would fill only 293 px, so 390 px.
export function fittedWidth(canvasWidth, room, devicePixelRatio) {
    const whole = Math.floor((room * devicePixelRatio) / canvasWidth);
    const wholeWidth = (whole * canvasWidth) / devicePixelRatio;
    return whole >= 1 && wholeWidth >= 0.9 * room ? wholeWidth : room;
}

export function fitCanvas(canvas) {
    const room = roomFor(canvas);
    const ratio = window.devicePixelRatio || 1;
    const width = fittedWidth(canvas.width, Math.min(room, canvas.width), ratio);
    canvas.style.width = `${width}px`;
    canvas.style.height = `${(width * canvas.height) / canvas.width}px`;
}

// A canvas never grows beyond its own pixels (at ratio 1, one CSS pixel each); it shrinks to
// the width its container gives it.
function roomFor(canvas) {
    const container = canvas.parentElement;
    const style = getComputedStyle(container);
    const padding = parseFloat(style.paddingLeft) + parseFloat(style.paddingRight);
    const available = container.clientWidth - padding;
    return available > 0 ? available : canvas.width;
}

export function fitAllCanvases() {
    for (const canvas of document.querySelectorAll('canvas')) {
        fitCanvas(canvas);
    }
}
