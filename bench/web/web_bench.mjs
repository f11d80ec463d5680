// Benchmarks of the page's core under node: the page ready (module loaded, first picture), a
// 1500-step cobweb click until its pixels and history are there, and the orbit diagram of 800
// columns, 1500 steps on 2.6:3 in one worker and in four. Needs build/web (bash scripts/web).
//
// usage: node bench/web/web_bench.mjs [--repetitions N] [--only NAME]
// Prints the median and the spread of N runs (default 5) of each.

import { performance } from "node:perf_hooks";
import { fileURLToPath } from "node:url";

const root = fileURLToPath(new URL("../../", import.meta.url));
const web = `${root}build/web/js`;

const options = process.argv.slice(2);
const repetitions = Number(options[options.indexOf("--repetitions") + 1] || 5);
const only = options.includes("--only") ? options[options.indexOf("--only") + 1] : null;

async function timed(run) {
    const start = performance.now();
    await run();
    return performance.now() - start;
}

async function measure(name, run) {
    if (only !== null && only !== name) {
        return;
    }
    const times = [];
    for (let i = 0; i < repetitions; ++i) {
        times.push(await timed(run));
    }
    times.sort((a, b) => a - b);
    const median = times[Math.floor(times.length / 2)];
    console.log(`${name.padEnd(28)} median ${median.toFixed(1).padStart(8)} ms  ` +
                `(${times[0].toFixed(1)} – ${times.at(-1).toFixed(1)}, ${times.length} runs)`);
}

const { loadCore } = await import(`${web}/core.js`);
const { CorePool } = await import(`${web}/core-pool.js`);

// What the page does before it is ready: a module instance, a fresh window's state, the rate
// bar's handler, b_graph at the start position, the picture to show.
await measure("page-ready", async () => {
    const core = await loadCore();
    const plot = core.newPlot();
    plot.setRate(0);
    plot.graph(0);
    plot.picture();
    plot.historyLines();
    plot.dispose();
});

const core = await loadCore();
// b_zeichne at a chaotic rate: 1500 steps, 1502 lines, then what the page shows.
await measure("cobweb-click-1500-steps", async () => {
    const plot = core.newPlot();
    plot.setRate(580);
    plot.graph(580);
    plot.cobweb(50);
    plot.picture();
    plot.historyLines();
    plot.dispose();
});

const request = core.readFragment("view=orbit-diagram&rates=2.6:3&start=0.5&steps=1500&size=800x500")
    .settings;
for (const workers of [1, 4]) {
    const pool = new CorePool({ workers });
    await pool.orbitDiagram({ ...request, columns: 8 }).result;  // the workers started
    await measure(`orbit-diagram-${workers}-worker${workers > 1 ? "s" : ""}`, async () => {
        const result = await pool.orbitDiagram(request).result;
        if (result.error) {
            throw new Error(result.error);
        }
    });
    pool.terminate();
}
