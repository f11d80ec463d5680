// Benchmarks of the page's core under node: the page ready (module loaded, first picture), a
// 1500-step cobweb click until its pixels and history are there, and the orbit diagram of 800
// columns, 1500 steps on 2.6:3: its columns alone in one module, and the whole job (picture
// and table) in one worker and in four. Needs build/web (bash scripts/web).
//
// usage: node bench/web/web_bench.mjs [--repetitions N] [--only NAME]
// Prints the median and the spread of N runs (default 5) of each, and the median processor time.

import { performance } from "node:perf_hooks";
import { fileURLToPath } from "node:url";

const root = fileURLToPath(new URL("../../", import.meta.url));
const web = `${root}build/web/js`;

const options = process.argv.slice(2);
const repetitions = Number(options[options.indexOf("--repetitions") + 1] || 5);
const only = options.includes("--only") ? options[options.indexOf("--only") + 1] : null;

// Wall time, and the processor time of the whole process (every worker's thread and V8's
// compiler threads included), which the machine's other load disturbs less.
async function timed(run) {
    const cpu = process.cpuUsage();
    const start = performance.now();
    await run();
    const used = process.cpuUsage(cpu);
    return { wall: performance.now() - start, cpu: (used.user + used.system) / 1000 };
}

const median = (values) => values.sort((a, b) => a - b)[Math.floor(values.length / 2)];

async function measure(name, run) {
    if (only !== null && only !== name) {
        return;
    }
    const runs = [];
    for (let i = 0; i < repetitions; ++i) {
        runs.push(await timed(run));
    }
    const walls = runs.map((r) => r.wall).sort((a, b) => a - b);
    const cpu = median(runs.map((r) => r.cpu));
    console.log(`${name.padEnd(28)} median ${median(walls).toFixed(1).padStart(8)} ms  ` +
                `(${walls[0].toFixed(1)} – ${walls.at(-1).toFixed(1)}, ${runs.length} runs)  ` +
                `processor ${cpu.toFixed(1)} ms`);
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
// The diagram's columns alone, one band of all 800 in this thread's module: what the native
// BM_DiagramOneThread computes, without the pool's messages, the picture's colours and the table.
await measure("orbit-diagram-columns", async () => {
    const band = core.diagramBand(request, 0, request.columns);
    if (band.error) {
        throw new Error(band.error);
    }
});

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
