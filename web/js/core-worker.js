// One worker of the pool (core-pool.js): a module instance of its own, single-threaded, that
// answers one request at a time. Runs as a browser's module worker and as a node worker.

import { loadCore } from "./core.js";

const inBrowserWorker = typeof WorkerGlobalScope !== "undefined" &&
    globalThis instanceof WorkerGlobalScope;

async function messagePort() {
    if (inBrowserWorker) {
        return {
            listen: (handle) => globalThis.addEventListener("message", (e) => handle(e.data)),
            post: (message, transfer) => globalThis.postMessage(message, transfer),
        };
    }
    const { parentPort } = await import("node:worker_threads");
    return {
        listen: (handle) => parentPort.on("message", handle),
        post: (message, transfer) => parentPort.postMessage(message, transfer),
    };
}

// The requests a worker takes, by name, and the buffers of each answer that move to the page
// instead of being copied.
const requests = {
    diagramBand: (core, { request, first, count }) => core.diagramBand(request, first, count),
    timeSeries: (core, { request }) => core.timeSeries(request),
    cascade: (core, { depth }) => core.cascade(depth),
    periodOnsets: (core) => core.periodOnsets(),
    diagramParts: (core) => ({
        palette: core.diagramPalette(),
        periodPalette: core.periodPalette(),
        header: core.diagramTableHeader(),
        error: "",
    }),
};

function buffersOf(result) {
    const buffers = [];
    for (const value of [result.pixels, result.periodPixels, result.csv, result.picture?.pixels,
                         result.palette, result.periodPalette, result.exponents]) {
        if (value?.buffer) {
            buffers.push(value.buffer);
        }
    }
    return buffers;
}

const port = await messagePort();
let core;
try {
    core = await loadCore();
} catch (error) {
    // The pool hears why, instead of waiting for a ready that never comes.
    port.post({ failed: `its core could not be loaded (${error?.message ?? error})` });
    throw error;
}
port.listen(({ id, kind, args }) => {
    let result;
    try {
        result = requests[kind](core, args);
    } catch (error) {
        // Only a fault of the page's own (an unknown request) gets here: the core answers
        // every input with a result.
        result = { error: String(error), errorBox: String(error) };
    }
    port.post({ id, result }, buffersOf(result));
});
port.post({ ready: true });
