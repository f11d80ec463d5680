// The page's one door to the core: the views call what this file exports and nothing else of
// the core's. Every number, text, pixel, message and file byte the page shows comes from the
// core's WebAssembly module through its wrapper (./core.js, see core-api.md); the page knows no
// rule of the map. Long work goes to the wrapper's pool of workers when the folder has one.
import {loadCore as loadModule} from './core.js';

let module = null;
let pools = null;

export async function loadCore() {
    module ??= await loadModule();
    pools ??= await startPools();
    return module;
}

// A pool of workers for each kind of long work, or null where the folder has none: the work
// then runs on this core. Each kind has its own, as each desktop window has its own work: a
// time series asked for while a diagram is computed cancels only the time series before it.
async function startPools() {
    try {
        const {CorePool} = await import('./core-pool.js');
        const cores = Math.max(1, Math.min(8, navigator.hardwareConcurrency || 1));
        return {
            orbitDiagram: new CorePool({workers: cores}),
            timeSeries: new CorePool({workers: 1}),
            cascade: new CorePool({workers: 1}),
        };
    } catch {
        return null;
    }
}

export function core() {
    if (module === null) {
        throw new Error('the core is not loaded yet');
    }
    return module;
}

// The command line's reading of a view's options ([['rates', '2.6:3'], ...]):
// {error: '', settings} or {error: its message}.
export function readSettings(view, options) { return core().readSettings(view, options); }

// The link's whole fragment, read by the core: {error, view, settings}.
export function readLink(fragment) { return core().readFragment(fragment); }

// An error's message as the desktop's error box shows it.
export function errorBoxText(message) { return core().errorBoxText(message); }

// What the last complete result of each long computation was computed from. A view shows
// every complete result it gets (a new computation cancels the one before it), so this is
// what its downloads hold and are named by.
const shownRequests = {};

// A long computation: {result: a promise, cancel()}. The result is what the core gives,
// {cancelled: true} after cancel().
function job(kind, request, onProgress) {
    const work = startJob(kind, request, onProgress);
    const result = work.result.then((result) => {
        if (!result.cancelled && !result.error) {
            shownRequests[kind] = request;
        }
        return result;
    });
    return {...work, result};
}

function startJob(kind, request, onProgress) {
    if (pools !== null) {
        return pools[kind][kind](request, {onProgress});
    }
    let cancelled = false;
    const result = new Promise((resolve) => setTimeout(resolve, 0)).then(() => {
        if (cancelled) {
            return {cancelled: true};
        }
        return kind === 'orbitDiagram' ? diagramHere(request) : core()[kind](request);
    });
    return {result, cancel: () => (cancelled = true)};
}

// The diagram's table comes as the bytes of its file; the view also reads it row by row.
export function orbitDiagram(request, onProgress) {
    const work = job('orbitDiagram', request, onProgress);
    return {...work, result: work.result.then(withTableRows)};
}

function withTableRows(result) {
    if (result.cancelled || result.error) {
        return result;
    }
    const [header, ...rows] =
        new TextDecoder().decode(result.csv).split('\n').filter((line) => line !== '');
    return {...result, header, rows};
}
export const timeSeries = (request) => job('timeSeries', request);

// The steps a drag from column x0 to x1, or `notches` turns of the wheel at column x, go to
// over a time series' picture `shown` (a timeSeries result): {first, last}, or null.
export const draggedSteps = (shown, x0, x1) => core().draggedSeriesSteps(shown, x0, x1);
export const wheeledSteps = (shown, x, notches) => core().wheeledSeriesSteps(shown, x, notches);

// Reading steps of a time series' picture `shown` (a timeSeries result), by the desktop
// window's rules: the step under canvas pixel (x, y) or null; the keyboard cursor after a key
// that moves it `by` steps (from null, the first key puts it on the first step shown); and the
// line that marks a step, {column, top, bottom} or null where the picture does not show it.
export function seriesStepAt(shown, x, y) {
    const step = core().seriesStepAt(shown, x, y);
    return step < 0 ? null : step;
}
export const movedSeriesCursor = (shown, cursor, by) =>
    core().movedSeriesCursor(shown, cursor ?? -1, by);
export const seriesStepMark = (shown, step) => core().seriesStepMark(shown, step);

// The time series' text line, in the desktop window's words: what is shown, the step's values
// (or, with no step, how to read them) and the series' facts, one line each.
export function seriesLine(shown, step) {
    const lines = [`${shown.settingsText}.`];
    lines.push(step === null || step > shown.lastStep ? core().seriesPointingText()
                                                      : core().seriesStepText(shown, step));
    if (shown.factsText !== '') {
        lines.push(shown.factsText);
    }
    return lines.join('\n');
}

// Where each period begins (the cascade's rates, for the diagram's doubling marks), computed
// once and off this thread where there is a pool: {onsets, error, errorBox}.
let onsets = null;
export function periodOnsets() {
    onsets ??= pools !== null ? pools.orbitDiagram.periodOnsets()
                             : new Promise((resolve) => setTimeout(resolve, 0))
                                   .then(() => core().periodOnsets());
    return onsets;
}
export const cascade = (depth) => job('cascade', depth);

// The whole diagram as one band on this core, in the pool's shape: bands side by side are the
// command line's picture, its header and rows its table.
function diagramHere(request) {
    const band = core().diagramBand(request, 0, request.columns);
    if (band.error) {
        return {error: band.error, errorBox: band.errorBox};
    }
    const header = core().diagramTableHeader();
    const table = (header.endsWith('\n') ? header : header + '\n') + band.rows.join('');
    return {
        error: '',
        picture: shownThrough(band, band.pixels, core().diagramPalette()),
        periodPicture: shownThrough(band, band.periodPixels, core().periodPalette()),
        csv: new TextEncoder().encode(table),
        exponents: band.exponents,
    };
}

function shownThrough(band, numbers, palette) {
    const pixels = new Uint8ClampedArray(band.count * band.height * 4);
    numbers.forEach(
        (entry, index) => pixels.set(palette.subarray(entry * 4, entry * 4 + 4), index * 4));
    return {width: band.count, height: band.height, pixels};
}

// The file name the desktop suggests for `kind`, built by the core: Form1's picture and history
// from the bars' positions, the other views' files from what their shown result was computed
// from.
export function fileName(kind, ratePosition, startPosition) {
    if (kind === 'picture' || kind === 'history') {
        return core().fileName(kind, ratePosition, startPosition);
    }
    const computation = {
        diagram: 'orbitDiagram',
        'diagram-table': 'orbitDiagram',
        series: 'timeSeries',
        'series-table': 'timeSeries',
        cascade: 'cascade',
    }[kind];
    return core().fileName(kind, shownRequests[computation]);
}
