// The page's speed as a browser sees it: build/web served on 127.0.0.1 by the repository's own
// server (scripts/lib/serve_web.py, with the page's Content-Security-Policy header), loaded in
// Debian's headless Chromium through the tests' puppeteer-core (cd tests/web && npm ci). Every
// figure is read inside the page, on the browser's clock, so the driver's round trips are not
// in it:
//   page-ready-first-visit   navigation start until the page's mark 'cobweb-ready' (core loaded,
//                            the start state drawn), a fresh profile: nothing cached, no worker
//   page-ready-painted       the same until the frame after it has been painted
//   page-ready-reload        the same page loaded again in that profile (the service worker and
//                            the browser's caches may answer)
//   cobweb-click-1500-steps  #rate=2.9&start=0.5, b_graph, then the click on b_zeichne: from the
//                            click event until the frame after the 1502 history lines are there
//   orbit-diagram-N-workers  800x500 on 2.6:3, 1500 steps, Draw clicked again once its workers
//                            run: from the click until the frame after picture and marks are
//                            drawn; N is the browser's hardwareConcurrency, which the page's pool
//                            follows, set by Chromium's own emulation
// Each run opens a fresh browser profile. A benchmark, not a test: nothing is asserted on time.
//
// usage: node bench/web/page_bench.mjs [--runs N] [--only NAME] [web folder]
// Prints the median and the spread of N runs (default 9) of each.
import {spawn} from 'node:child_process';
import {existsSync} from 'node:fs';
import {createServer} from 'node:net';
import {dirname, join, resolve} from 'node:path';
import {fileURLToPath} from 'node:url';

import {launch} from '../../tests/web/browser.mjs';

const repository = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const options = process.argv.slice(2);
const valueOf = (name) => (options.includes(name) ? options[options.indexOf(name) + 1] : null);
const runs = Number(valueOf('--runs') ?? 9);
const only = valueOf('--only');
const folder = resolve(
    options.filter((arg, i) => !arg.startsWith('--') && !options[i - 1]?.startsWith('--'))[0] ??
    join(repository, 'build/web'));
if (!existsSync(join(folder, 'core/cobweb-core.wasm'))) {
    console.log(`${folder} holds no core module: run bash scripts/web first`);
    process.exit(1);
}

// A port no one listens on now; the server takes it a moment later.
function freePort() {
    return new Promise((resolvePort, reject) => {
        const probe = createServer();
        probe.on('error', reject);
        probe.listen(0, '127.0.0.1', () => {
            const {port} = probe.address();
            probe.close(() => resolvePort(port));
        });
    });
}

// The repository's server, as a user runs it with scripts/web --serve; ready once it says so.
async function startServer() {
    const port = await freePort();
    const server = spawn(
        'python3', [join(repository, 'scripts/lib/serve_web.py'), folder, port],
        {stdio: ['ignore', 'pipe', 'ignore']});
    await new Promise((ready, failed) => {
        server.stdout.on('data', (text) => text.toString().includes('Serving') && ready());
        server.on('exit', (code) => failed(new Error(`the server ended with ${code}`)));
    });
    return {server, origin: `http://127.0.0.1:${port}`};
}

// Runs in the page before its own scripts: once body's data-ready is "1", the time of the first
// frame painted after it. A rendering step's animation frame callbacks run before its paint, a
// message posted from one is handled after it.
function watchReady() {
    window.afterNextPaint = () => new Promise((painted) => requestAnimationFrame(() => {
                                                  const channel = new MessageChannel();
                                                  channel.port1.onmessage = () =>
                                                      painted(performance.now());
                                                  channel.port2.postMessage(null);
                                              }));
    // What each measured click waits for before the frame: its work all there.
    window.clickDone = {
        b_zeichne: async () => {
            const lines = document.getElementById('m_hist').value.split('\n').length;
            if (lines < 1502) {
                throw new Error(`the history holds ${lines} lines`);
            }
        },
        'bench-draw': () => {
            const marks = document.getElementById('orbit-marks');
            const before = marks.dataset.drawn;
            return new Promise((drawn) => {
                new MutationObserver((_, observer) => {
                    if (marks.dataset.drawn !== before) {
                        observer.disconnect();
                        drawn();
                    }
                }).observe(marks, {attributes: true, attributeFilter: ['data-drawn']});
            });
        },
    };
    window.readyPainted = new Promise((resolved) => {
        const observer = new MutationObserver(() => {
            if (document.body?.dataset.ready === '1') {
                observer.disconnect();
                resolved(window.afterNextPaint());
            }
        });
        observer.observe(
            document, {attributes: true, subtree: true, attributeFilter: ['data-ready']});
    });
}

async function freshPage(browser, {workers} = {}) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.setViewport({width: 1280, height: 900, deviceScaleFactor: 1});
    if (workers !== undefined) {
        const session = await page.createCDPSession();
        await session.send(
            'Emulation.setHardwareConcurrencyOverride', {hardwareConcurrency: workers});
    }
    await page.evaluateOnNewDocument(watchReady);
    page.on('pageerror', (error) => console.log(`  page error: ${error.message}`));
    return {page, close: () => context.close()};
}

async function settled(page) {
    await page.waitForFunction(
        () => document.body.dataset.ready === '1' && document.body.dataset.busy === '0',
        {timeout: 60_000});
}

// Milliseconds from the navigation's start (the page's time origin) to the ready mark and to
// the frame painted after it.
async function readyTimes(page) {
    return page.evaluate(async () => {
        const painted = await window.readyPainted;
        const [mark] = performance.getEntriesByName('cobweb-ready', 'mark');
        return {ready: mark.startTime, painted};
    });
}

async function pageReady(browser, origin) {
    const {page, close} = await freshPage(browser);
    try {
        await page.goto(`${origin}/index.html`);
        await settled(page);
        const first = await readyTimes(page);
        await page.reload();
        await settled(page);
        const again = await readyTimes(page);
        return {
            'page-ready-first-visit': first.ready,
            'page-ready-painted': first.painted,
            'page-ready-reload': again.ready
        };
    } finally {
        await close();
    }
}

// The page's answer to a real click on `button`: listeners on the window run after the
// button's own, so the one below sees what the click's handler left, waits for what
// clickDone says is the click's whole work, and then for the frame that shows it.
async function clickUntilPainted(page, button) {
    const measured = page.evaluate(
        (button) => new Promise((measuredTime, failed) => {
            window.addEventListener('click', function listener(event) {
                if (event.target.id !== button) {
                    return;
                }
                window.removeEventListener('click', listener);
                // The done check starts at once: the diagram's marks may change before a
                // promise's turn comes.
                window.clickDone[button]()
                    .then(() => window.afterNextPaint())
                    .then((painted) => measuredTime(painted - event.timeStamp), failed);
            });
        }),
        button);
    await page.click(`#${button}`);
    return measured;
}

async function cobwebClick(browser, origin) {
    const {page, close} = await freshPage(browser);
    try {
        await page.goto(`${origin}/index.html#rate=2.9&start=0.5`);
        await settled(page);
        await page.click('#b_graph');
        const time = await clickUntilPainted(page, 'b_zeichne');
        return {'cobweb-click-1500-steps': time};
    } finally {
        await close();
    }
}

// Draw again on the diagram the link drew: its workers are running by then, as they are for
// every diagram after a page's first.
function orbitDiagram(workers) {
    return async (browser, origin) => {
        const {page, close} = await freshPage(browser, {workers});
        try {
            await page.goto(`${
                origin}/index.html#view=orbit-diagram&rates=2.6:3&start=0.5&steps=1500&size=800x500`);
            await settled(page);
            const counted = await page.evaluate(() => navigator.hardwareConcurrency);
            if (counted !== workers) {
                throw new Error(`the page sees ${counted} processors, not ${workers}`);
            }
            const draw = await page.$('#orbit-form button[type=submit]');
            await draw.evaluate((button) => (button.id = 'bench-draw'));
            const time = await clickUntilPainted(page, 'bench-draw');
            return {[`orbit-diagram-${workers}-worker${workers > 1 ? 's' : ''}`]: time};
        } finally {
            await close();
        }
    };
}

const median = (sorted) => sorted[Math.floor(sorted.length / 2)];

const measurements = [
    ['page-ready', pageReady],
    ['cobweb-click', cobwebClick],
    ['orbit-diagram-1', orbitDiagram(1)],
    ['orbit-diagram-4', orbitDiagram(4)],
];

const {server, origin} = await startServer();
const {browser, close} = await launch();
try {
    console.log(`${(await browser.version())}, ${origin}, ${runs} runs each`);
    for (const [name, measure] of measurements) {
        if (only !== null && !name.includes(only)) {
            continue;
        }
        const figures = {};
        for (let run = 0; run < runs; ++run) {
            for (const [figure, time] of Object.entries(await measure(browser, origin))) {
                (figures[figure] ??= []).push(time);
            }
        }
        for (const [figure, times] of Object.entries(figures)) {
            times.sort((a, b) => a - b);
            console.log(`${figure.padEnd(26)} median ${median(times).toFixed(1).padStart(7)} ms  (${
                times[0].toFixed(1)} – ${times.at(-1).toFixed(1)}, ${times.length} runs)`);
        }
    }
} finally {
    await close();
    server.kill();
}
