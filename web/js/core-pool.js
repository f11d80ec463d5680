// A pool of Web Workers for the long computations, each worker with its own single-threaded
// module (core-worker.js). The orbit diagram is split into bands of columns that the workers
// take one at a time; each column is computed on its own, so the picture and the table are
// the same whatever the number of workers, and no memory is shared between them (no
// SharedArrayBuffer: the page works on any static host). Works in a browser and in node.

const inNode = typeof process === "object" && process.versions?.node !== undefined &&
    typeof window === "undefined" && typeof WorkerGlobalScope === "undefined";

const defaultWorkerUrl = new URL("./core-worker.js", import.meta.url);

// A worker behind one small interface: post a request, hear every answer, hear that it failed
// (it could not load, threw, or ended by itself), end it.
async function startWorker(url) {
    if (inNode) {
        const { Worker } = await import("node:worker_threads");
        const worker = new Worker(url);
        return {
            listen: (handle) => worker.on("message", handle),
            onFailure: (handle) => {
                worker.on("error", (error) => handle(error?.message || String(error)));
                worker.on("exit", (code) => handle(`it ended with exit code ${code}`));
            },
            post: (message) => worker.postMessage(message),
            end: () => worker.terminate(),
        };
    }
    const worker = new Worker(url, { type: "module" });
    return {
        listen: (handle) => worker.addEventListener("message", (e) => handle(e.data)),
        onFailure: (handle) => {
            // A script that cannot be fetched or compiled gives a plain event, without a message.
            worker.addEventListener("error", (event) => {
                event.preventDefault?.();
                handle(event.message || "it could not be loaded");
            });
            worker.addEventListener("messageerror", () => handle("an answer could not be read"));
        },
        post: (message) => worker.postMessage(message),
        end: () => worker.terminate(),
    };
}

// What a job answers when its worker failed: an error as the core's results carry one, so
// that the page shows it and is no longer busy.
export function workerFailure(reason) {
    const error = `A worker of the page failed: ${reason}`;
    return Object.freeze({ error, errorBox: /[.!?]$/.test(error) ? error : `${error}.`,
                           workerFailed: true });
}

function defaultWorkerCount() {
    const cores = globalThis.navigator?.hardwareConcurrency ?? 4;
    return Math.max(1, Math.min(cores, 8));
}

// One worker, its requests answered in the order asked. A worker that fails before it is
// ready makes start() reject (with the failure as the error's `result`); one that fails later
// answers every waiting and later request with the failure. Either way `onFailed` tells the
// pool, which then starts a new worker for the next job.
class PoolWorker {
    static async start(url, onFailed) {
        const pool = new PoolWorker(await startWorker(url), onFailed);
        await pool.ready;
        return pool;
    }

    constructor(worker, onFailed) {
        this.worker = worker;
        this.onFailed = onFailed;
        this.nextId = 1;
        this.waiting = new Map();
        this.failure = null;
        this.ready = new Promise((resolve, reject) => {
            this.refuseStart = reject;
            worker.listen((message) => {
                if (message.ready) {
                    resolve();
                    return;
                }
                if (message.failed !== undefined) {
                    this.fail(message.failed);
                    return;
                }
                const answer = this.waiting.get(message.id);
                this.waiting.delete(message.id);
                answer?.(message.result);
            });
        });
        worker.onFailure((reason) => this.fail(reason));
    }

    fail(reason) {
        if (this.ended) {
            return;  // ended by the pool: its answers are { cancelled: true } already
        }
        this.ended = true;
        this.failure = workerFailure(reason);
        this.refuseStart(Object.assign(new Error(this.failure.error), { result: this.failure }));
        this.worker.end();
        this.answerAll(this.failure);
        this.onFailed?.();
    }

    // An ended worker answers nothing: a job cancelled while its workers were starting gets
    // its answer at once instead of waiting for ever.
    ask(kind, args) {
        if (this.failure !== null) {
            return Promise.resolve(this.failure);
        }
        if (this.ended) {
            return Promise.resolve({ cancelled: true });
        }
        const id = this.nextId++;
        return new Promise((resolve) => {
            this.waiting.set(id, resolve);
            this.worker.post({ id, kind, args });
        });
    }

    end() {
        if (this.ended) {
            return;
        }
        this.ended = true;
        this.worker.end();
        this.answerAll({ cancelled: true });
    }

    answerAll(answer) {
        for (const respond of this.waiting.values()) {
            respond(answer);
        }
        this.waiting.clear();
    }
}

// The answer of a job whose workers could not start: the failure they reported.
function failedStart(error) {
    return error?.result ?? workerFailure(String(error?.message ?? error));
}

const cancelled = Object.freeze({ cancelled: true });

export class CorePool {
    // `workers`: how many at most (default: the processor's cores, up to 8). `bandWidth`:
    // columns per band of the orbit diagram (default: small enough that every worker gets
    // several bands, which evens out columns that settle fast and chaotic ones).
    // `workerUrl`: the worker's script (default: core-worker.js beside this file).
    constructor({ workers = defaultWorkerCount(), bandWidth, workerUrl = defaultWorkerUrl } = {}) {
        this.size = workers;
        this.workerUrl = workerUrl;
        this.bandWidth = bandWidth;
        this.workers = [];
        this.generation = 0;
    }

    async take(count) {
        while (this.workers.length < Math.min(count, this.size)) {
            this.workers.push(this.startOne());
        }
        return Promise.all(this.workers.slice(0, Math.min(count, this.size)));
    }

    // A worker that fails, starting or later, leaves the pool; the next job starts another.
    startOne() {
        const started = PoolWorker.start(this.workerUrl, () => this.forget(started));
        started.catch(() => this.forget(started));
        return started;
    }

    forget(started) {
        this.workers = this.workers.filter((worker) => worker !== started);
    }

    // Cancel: every worker is ended at once, and new ones start with the next job. Whatever
    // was shown before stays, as the job's result is { cancelled: true }.
    cancelAll() {
        this.generation++;
        const ending = this.workers;
        this.workers = [];
        for (const started of ending) {
            started.then((worker) => worker.end(), () => {});
        }
    }

    terminate() {
        this.cancelAll();
    }

    // The orbit diagram of `request` (the core's orbit-diagram settings: rateLow, rateHigh,
    // start, steps, columns, height). onProgress(done, total) after each band, counted in
    // column steps. The result: { picture: {width, height, pixels}, periodPicture, csv:
    // Uint8Array, exponents: Float64Array (each column's, NaN where none), error, errorBox }
    // or { cancelled: true }.
    orbitDiagram(request, { onProgress } = {}) {
        const generation = ++this.generation;
        const result = this.runDiagram(request, generation, onProgress).catch(
            (error) => (generation === this.generation ? failedStart(error) : cancelled));
        return { result, cancel: () => this.cancelAll() };
    }

    timeSeries(request) {
        return this.single("timeSeries", { request });
    }

    cascade(depth) {
        return this.single("cascade", { depth });
    }

    // Where each period begins, for the diagram's doubling marks: on a worker of its own, so
    // that it neither waits for nor cancels the job in progress; a worker that fails answers
    // with the failure, as every job does. → { onsets, error, errorBox }
    async periodOnsets() {
        let worker;
        try {
            worker = await PoolWorker.start(this.workerUrl);
        } catch (error) {
            return error.result ?? workerFailure(String(error));
        }
        try {
            return await worker.ask("periodOnsets", {});
        } finally {
            worker.end();
        }
    }

    single(kind, args) {
        const generation = ++this.generation;
        const result = this.take(1).then(async ([worker]) => {
            const answer = await worker.ask(kind, args);
            return generation === this.generation && !answer.cancelled ? answer : cancelled;
        }, (error) => (generation === this.generation ? failedStart(error) : cancelled));
        return { result, cancel: () => this.cancelAll() };
    }

    async runDiagram(request, generation, onProgress) {
        const bands = diagramBands(request.columns, this.bandWidth ?? bandWidthFor(request, this.size));
        const workers = await this.take(bands.length);
        const parts = await workers[0].ask("diagramParts", {});
        if (parts.cancelled || generation !== this.generation) {
            return cancelled;
        }
        if (parts.workerFailed) {
            return parts;
        }
        const indices = new Uint8Array(request.columns * request.height);
        const periodIndices = new Uint8Array(request.columns * request.height);
        const exponents = new Float64Array(request.columns);
        const rows = new Array(bands.length);
        const total = request.columns * request.steps;
        let done = 0;
        let failure = null;
        let next = 0;
        const work = async (worker) => {
            while (next < bands.length && failure === null) {
                const band = next++;
                const { first, count } = bands[band];
                const answer = await worker.ask("diagramBand", { request, first, count });
                if (answer.cancelled || generation !== this.generation) {
                    throw cancelled;
                }
                if (answer.error) {
                    failure = answer;
                    return;
                }
                placeBand(indices, request.columns, answer, answer.pixels);
                placeBand(periodIndices, request.columns, answer, answer.periodPixels);
                exponents.set(answer.exponents, first);
                rows[band] = answer.rows.join("");
                done += count * request.steps;
                onProgress?.(done, total);
            }
        };
        try {
            await Promise.all(workers.map(work));
        } catch (stop) {
            if (stop === cancelled) {
                return cancelled;
            }
            throw stop;
        }
        if (failure !== null) {
            return { error: failure.error, errorBox: failure.errorBox };
        }
        return {
            picture: paletteRgba(indices, request.columns, request.height, parts.palette),
            periodPicture:
                paletteRgba(periodIndices, request.columns, request.height, parts.periodPalette),
            csv: new TextEncoder().encode(parts.header + rows.join("")),
            exponents,
            error: "",
            errorBox: "",
        };
    }
}

// Consecutive bands of at most `width` columns covering 0 .. columns - 1.
export function diagramBands(columns, width) {
    const bands = [];
    for (let first = 0; first < columns; first += width) {
        bands.push({ first, count: Math.min(width, columns - first) });
    }
    return bands;
}

function bandWidthFor(request, workers) {
    // Four bands a worker at least, and no band so wide that its values and pixels outgrow
    // some megabytes.
    return Math.max(1, Math.min(64, Math.ceil(request.columns / (4 * workers))));
}

function placeBand(indices, width, band, pixels) {
    for (let row = 0; row < band.height; ++row) {
        indices.set(pixels.subarray(row * band.count, (row + 1) * band.count),
                    row * width + band.first);
    }
}

// The palette numbers shown in RGBA: each pixel's four bytes copied as one 32-bit word.
function paletteRgba(indices, width, height, palette) {
    const pixels = new Uint8ClampedArray(width * height * 4);
    const words = new Uint32Array(pixels.buffer);
    const colours = new Uint32Array(palette.buffer, palette.byteOffset, 256);
    for (let i = 0; i < indices.length; ++i) {
        words[i] = colours[indices[i]];
    }
    return { width, height, pixels };
}
