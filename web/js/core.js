// The core for the page: loads the WebAssembly module and gives its functions the shapes of
// web/core-api.md. The one file the page imports for the core; it works in a window, in a
// worker and in node (the tests and benchmarks).

import createCobwebCore from '../core/cobweb-core.mjs';

const inNode = typeof process === 'object' && process.versions?.node !== undefined &&
    typeof window === 'undefined';

// The module's loader, as this emscripten writes it for node, looks for CommonJS's
// `require` and `__dirname`, which an ES module lacks; node gets both, and the module's
// bytes read from beside this file.
async function nodeOptions() {
    const {createRequire} = await import('node:module');
    const {fileURLToPath} = await import('node:url');
    const {readFile} = await import('node:fs/promises');
    const wasmUrl = new URL('../core/cobweb-core.wasm', import.meta.url);
    globalThis.require ??= createRequire(import.meta.url);
    globalThis.__dirname ??= fileURLToPath(new URL('../core/', import.meta.url));
    return {wasmBinary: await readFile(wasmUrl)};
}

// A fresh module instance, with its own memory: each worker of the pool loads one.
export async function loadCore() {
    const module = await createCobwebCore(inNode ? await nodeOptions() : {});
    return wrap(module);
}

function wrap(module) {
    return {
        limits: () => module.limits(),
        rateLabel: (position) => module.rateLabel(position),
        startLabel: (position) => module.startLabel(position),
        errorBoxText: (message) => module.errorBoxText(message),
        newPlot: () => newPlot(module),
        readSettings: (viewName, pairs) => module.readSettings(viewName, pairs),
        readFragment: (fragment) => readFragment(module, fragment),
        diagramBand: (request, first, count) => module.diagramBand(
            request.rateLow, request.rateHigh, request.start, request.steps, request.columns,
            request.height, first, count),
        diagramPalette: () => module.diagramPalette(),
        periodPalette: () => module.periodPalette(),
        periodLegend: () => module.periodLegend(),
        diagramTableHeader: () => module.diagramTableHeader(),
        timeSeries: (request) => module.timeSeries(
            request.rate, request.start, request.steps, request.offset, request.width,
            request.height, request.zoom?.first ?? -1, request.zoom?.last ?? -1),
        draggedSeriesSteps: (shown, x0, x1) => module.draggedSeriesSteps(
            ...areaOf(shown), shown.steps.first, shown.steps.last, x0, x1),
        wheeledSeriesSteps: (shown, x, notches) => module.wheeledSeriesSteps(
            ...areaOf(shown), shown.steps.first, shown.steps.last, shown.lastStep, x, notches),
        seriesStepAt: (shown, x, y) => module.seriesStepAt(shown, x, y),
        movedSeriesCursor: (shown, cursor, by) => module.movedSeriesCursor(shown, cursor, by),
        seriesStepMark: (shown, step) => module.seriesStepMark(shown, step),
        seriesStepText: (shown, step) => module.seriesStepText(
            step, shown.values[step], shown.offsetValues.length > 0,
            shown.offsetValues[step] ?? 0, shown.distances[step] ?? 0),
        seriesPointingText: () => module.seriesPointingText(),
        cascade: (depth) => module.cascade(depth),
        zoomedRates: (request, left, right) => module.zoomedRates(
            request.rateLow, request.rateHigh, request.columns, request.height, left, right),
        scaledRates: (request, notches, factor, fraction) => module.scaledRates(
            request.rateLow, request.rateHigh, request.columns, request.height, notches, factor,
            fraction),
        columnRatePosition: (request, column) =>
            module.columnRatePosition(request.rateLow, request.rateHigh, request.columns, column),
        exponentStrip: (exponents, height) => module.exponentStrip(exponents, height),
        periodOnsets: () => module.periodOnsets(),
        doublingMarks: (request, onsets) =>
            module.doublingMarks(request.rateLow, request.rateHigh, request.columns, onsets),
        doublingLabels: (marks, widths, columns) =>
            module.doublingLabels(marks, widths, columns),
        diagramLayerStyle: () => module.diagramLayerStyle(),
        fileName: (kind, ...subject) => fileName(module, kind, ...subject),
    };
}

// The pixels a time series' steps are drawn over, as the module's functions take them.
function areaOf({seriesArea: {left, top, width, height}}) {
    return [left, top, width, height];
}

// One Form1: the desktop's handlers, in the desktop's order, on one state.
function newPlot(module) {
    const session = new module.PlotSession();
    return {
        setRate: (position) => session.setRate(position),
        setStart: (position) => session.setStart(position),
        graph: (ratePosition, iterations = 0) => session.graph(ratePosition, iterations ?? 0),
        cobweb: (startPosition) => session.cobweb(startPosition),
        startSteps: (startPosition) => session.startSteps(startPosition),
        step: () => session.step(),
        picture: () => session.picture(),
        historyLines: () => session.historyLines(),
        historyFile: () => session.historyFile(),
        description: () => session.description(),
        dispose: () => session.delete(),
    };
}

// The name the desktop's save dialog suggests for a file of `kind`, from what it holds:
// picture and history from the bars' positions, the diagram's and the time series' picture
// and table from their requests, the cascade's table from its depth.
function fileName(module, kind, ...subject) {
    const [first, second] = subject;
    switch (kind) {
    case 'picture': return module.plotFileName(first, second, 'png');
    case 'history': return module.plotFileName(first, second, 'txt');
    case 'diagram': return diagramName(module, first, 'png');
    case 'diagram-table': return diagramName(module, first, 'csv');
    case 'series': return seriesName(module, first, 'png');
    case 'series-table': return seriesName(module, first, 'csv');
    case 'cascade': return module.cascadeFileName(first);
    default: throw new Error(`no file of kind ${kind}`);
    }
}

function diagramName(module, request, extension) {
    return module.diagramFileName(request.rateLow, request.rateHigh, request.start, extension);
}

function seriesName(module, request, extension) {
    return module.seriesFileName(
        request.rate, request.start, request.steps, request.offset, extension);
}

// "view=orbit-diagram&rates=2.6:3" (a leading "#" allowed): the view named by "view"
// ("plot" without one) and the other entries as the command line's options, read by the
// core. The entries are split and percent-decoded as a URL's query is.
function readFragment(module, fragment) {
    const entries = [...new URLSearchParams(fragment.replace(/^#/, '')).entries()];
    const viewEntries = entries.filter(([name]) => name === 'view');
    const options = entries.filter(([name]) => name !== 'view');
    const viewName = viewEntries.length > 0 ? viewEntries[0][1] : 'plot';
    return module.readSettings(viewName, options);
}
