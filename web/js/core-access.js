// The page's one door to the core: the views call what this file exports and nothing else of
// the core's. Every number, text, pixel, message and file byte the page shows comes from the
// core's WebAssembly module through its wrapper (./core.js, see core-api.md); the page knows no
// rule of the map. Long work goes to the wrapper's pool of workers, band by band.
import {loadCore as loadModule} from './core-stub.js';
import {writeFragment} from './state.js';

let module = null;

export async function loadCore() {
    module ??= await loadModule();
    return module;
}

export function core() {
    if (module === null) {
        throw new Error('the core is not loaded yet');
    }
    return module;
}

// The command line's reading of a view's options ([["rates", "2.6:3"], ...]):
// {error: "", settings} or {error: its message}.
export function readSettings(view, options) {
    const fragment = writeFragment(view, options).replace(/^#/, '');
    return core().readFragment(fragment);
}

// The link's whole fragment, read by the core: {error, view, settings}.
export function readLink(fragment) { return core().readFragment(fragment.replace(/^#/, '')); }

const bandColumns = 64;

// The orbit diagram of `request` (the command line's option values by name), computed in
// bands of columns and put together in column order, so that the picture and the table are
// the same whatever the number of workers. `onProgress(fraction)` after each band; when
// `signal` aborts, the work stops and nothing is returned.
export async function orbitDiagram(request, size, onProgress, signal) {
    const {width, height} = size;
    const pixels = new Uint8ClampedArray(width * height * 4);
    const rows = new Array(width);
    const bands = [];
    for (let first = 0; first < width; first += bandColumns) {
        bands.push([first, Math.min(bandColumns, width - first)]);
    }
    let done = 0;
    await Promise.all(
        bands.map(async ([first, count]) => {
            const band = await core().diagramBand(request, first, count, signal);
            if (signal?.aborted) {
                return;
            }
            if (band.error) {
                throw new Error(band.error);
            }
            placeBand(pixels, width, band.rgba, first, count, height);
            band.rows.forEach((row, index) => (rows[first + index] = row));
            done += count;
            onProgress?.(done / width);
        }),
    );
    if (signal?.aborted) {
        return null;
    }
    return {picture: {width, height, pixels}, rows, csv: core().diagramCsv(rows)};
}

// A band's pixels are `count` columns wide, rows top to bottom.
function placeBand(pixels, width, rgba, first, count, height) {
    for (let y = 0; y < height; y += 1) {
        pixels.set(rgba.subarray(y * count * 4, (y + 1) * count * 4), (y * width + first) * 4);
    }
}

// An arithmetic error's message as the desktop's error box shows it.
export function errorBoxText(message) { return core().errorBoxText?.(message) ?? message; }

// The file name the desktop suggests for `kind`, where the core says it; a plain one otherwise.
export function fileName(kind, ratePosition, startPosition) {
    const named = core().fileName?.(kind, ratePosition, startPosition);
    return named || {
        picture: 'cobweb.png',
        history: 'cobweb.txt',
        diagram: 'orbit-diagram.png',
        'diagram-table': 'orbit-diagram.csv',
        series: 'time-series.png',
        'series-table': 'time-series.csv',
        cascade: 'cascade.csv'
    }[kind];
}
