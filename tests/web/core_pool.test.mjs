// The worker pool under node's worker threads: the orbit diagram in bands on any number of
// workers is the command line's picture and table; cancelling keeps the pool usable.

import assert from "node:assert/strict";
import { test } from "node:test";

import { assertSameBytes, assertSamePixels } from "./compare.mjs";
import { programMissing, runProgram, webFolder } from "./command_line.mjs";
import { decodePng } from "./png.mjs";

const { loadCore } = await import(`${webFolder}/js/core.js`);
const { CorePool, diagramBands } = await import(`${webFolder}/js/core-pool.js`);
const core = await loadCore();

function diagramRequest(fragment) {
    const read = core.readFragment(`view=orbit-diagram&${fragment}`);
    assert.equal(read.error, "", fragment);
    return read.settings;
}

function commandLineDiagram(fragment) {
    const args = ["--orbit-diagram", "{o.png}", "--table", "{o.csv}"];
    for (const [name, value] of new URLSearchParams(fragment)) {
        args.push(`--${name}`, value);
    }
    const run = runProgram(args, ["o.png", "o.csv"]);
    assert.equal(run.status, 0, run.stderr);
    return { picture: decodePng(run.files["o.png"]), table: run.files["o.csv"] };
}

test("the diagram on 1, 3 and 4 workers, in bands of any width, is the command line's", {
    skip: programMissing,
}, async () => {
    const cases = [
        { why: "the cascade's part", fragment: "rates=2.6:3&steps=1500&size=160x100" },
        { why: "diverging columns at the top of the range", fragment:
          "rates=2.9:3&start=1.9&steps=200&size=37x40" },
        { why: "fixed points settling fast", fragment: "rates=0.1:2&steps=50&size=23x16" },
    ];
    for (const c of cases) {
        const expected = commandLineDiagram(c.fragment);
        const request = diagramRequest(c.fragment);
        for (const [workers, bandWidth] of [[1, undefined], [3, 7], [4, 1]]) {
            const pool = new CorePool({ workers, bandWidth });
            const result = await pool.orbitDiagram(request).result;
            pool.terminate();
            const what = `${c.why}, ${workers} workers, bands of ${bandWidth ?? "any"}`;
            assert.equal(result.error, "", what);
            assertSamePixels(result.picture, expected.picture, what);
            assertSameBytes(result.csv, expected.table, `${what}: table`);
        }
    }
});

test("progress counts the work done up to all of it", async () => {
    const request = diagramRequest("rates=2.6:3&steps=300&size=50x20");
    const pool = new CorePool({ workers: 2, bandWidth: 8 });
    const seen = [];
    await pool.orbitDiagram(request, { onProgress: (done, total) => seen.push([done, total]) })
        .result;
    pool.terminate();
    assert.equal(seen.length, 7, "one report a band");
    assert.ok(seen.every(([done], i) => i === 0 || done > seen[i - 1][0]), "growing");
    assert.deepEqual(seen.at(-1), [50 * 300, 50 * 300]);
});

test("cancel gives nothing, and the next job's result is whole", async () => {
    const pool = new CorePool({ workers: 2, bandWidth: 2 });
    const long = pool.orbitDiagram(diagramRequest("rates=2.6:3&steps=1000000&size=40x20"));
    setTimeout(() => long.cancel(), 100);
    assert.deepEqual(await long.result, { cancelled: true });
    const request = diagramRequest("rates=2.6:3&steps=300&size=30x20");
    const after = await pool.orbitDiagram(request).result;
    pool.terminate();
    const alone = core.diagramBand(request, 0, 30);
    assert.equal(after.error, "");
    assert.equal(after.csv.length > 0, true);
    assert.deepEqual(new TextDecoder().decode(after.csv),
                     core.diagramTableHeader() + alone.rows.join(""));
});

test("a request the core refuses gives its message, no picture", async () => {
    const pool = new CorePool({ workers: 2 });
    const refused = { rateLow: 1, rateHigh: 1, start: 0.5, steps: 10, columns: 10, height: 10 };
    const result = await pool.orbitDiagram(refused).result;
    pool.terminate();
    assert.notEqual(result.error, "");
    assert.equal(result.picture, undefined);
    assert.equal(result.errorBox, core.errorBoxText(result.error));
});

test("the time series and the cascade through the pool equal the core's own", async () => {
    const pool = new CorePool({ workers: 2 });
    const request = core.readFragment("view=time-series&rate=2.9&start=0.5&offset=1e-12&steps=500")
        .settings;
    const series = await pool.timeSeries(request).result;
    const cascade = await pool.cascade(5).result;
    pool.terminate();
    assertSameBytes(series.csv, Buffer.from(core.timeSeries(request).csv), "time series table");
    assertSameBytes(cascade.csv, Buffer.from(core.cascade(5).csv), "cascade table");
});

test("bands cover every column once, in order", () => {
    assert.deepEqual(diagramBands(10, 4), [{ first: 0, count: 4 }, { first: 4, count: 4 },
                                           { first: 8, count: 2 }]);
    assert.deepEqual(diagramBands(3, 8), [{ first: 0, count: 3 }]);
});

// Workers that fail: one whose script throws before it is ready, one that ends while it works.
// Every job still settles, with the pool's error, and the pool tries a new worker for the next.
test("a worker that fails to start or dies answers its jobs with an error", async () => {
    const { mkdtempSync, writeFileSync } = await import("node:fs");
    const { tmpdir } = await import("node:os");
    const { join } = await import("node:path");
    const { pathToFileURL } = await import("node:url");
    const folder = mkdtempSync(join(tmpdir(), "cobweb-pool-"));
    const script = (name, text) => {
        writeFileSync(join(folder, name), text);
        return pathToFileURL(join(folder, name));
    };
    const throwing = script("throws.mjs", 'throw new Error("no core here");\n');
    const dying = script("dies.mjs", [
        'import { parentPort } from "node:worker_threads";',
        "parentPort.on(\"message\", () => process.exit(3));",
        "parentPort.postMessage({ ready: true });",
    ].join("\n"));
    const request = diagramRequest("rates=2.6:3&steps=100&size=20x16");
    const cases = [
        { why: "a script that throws", url: throwing, reason: "no core here" },
        { why: "a worker that ends while working", url: dying, reason: "exit code 3" },
    ];
    for (const c of cases) {
        const pool = new CorePool({ workers: 2, bandWidth: 4, workerUrl: c.url });
        for (const [what, job] of [["time series", () => pool.timeSeries({})],
                                   ["diagram", () => pool.orbitDiagram(request)],
                                   ["time series again", () => pool.timeSeries({})]]) {
            const result = await job().result;
            assert.match(result.error, /^A worker of the page failed: /, `${c.why}: ${what}`);
            assert.ok(result.error.includes(c.reason), `${c.why}: ${what}: ${result.error}`);
            assert.ok(result.errorBox.endsWith("."), `${c.why}: ${what}: the box's text`);
        }
        pool.terminate();
    }
});
