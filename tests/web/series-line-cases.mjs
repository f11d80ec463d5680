// The time series' text line on the page: the step under the pointer and the keyboard cursor's
// step (Left, Right, Shift ten) are named with the numbers of the command line's --table row of
// that step, read back as the same doubles; the cursor is marked over the picture on its own
// canvas, and the picture stays the command line's. Over no step the line says how to read one.
import {join} from 'node:path';
import {pathToFileURL} from 'node:url';

import {canvasPixels, commandLine, openPage, pngPixels, settled} from './harness.mjs';

const options = ['--rate', '2.9', '--start', '0.5', '--offset', '1e-12', '--steps', '100',
                 '--size', '800x500'];
const link = '#view=time-series&rate=2.9&start=0.5&offset=1e-12&steps=100&size=800x500';

// Step n of first .. last is drawn at left + floor((2 (n - first) + 1) width / (2 count)).
function columnOf(area, steps, n) {
    const count = steps.last - steps.first + 1;
    return area.left + Math.floor(((2 * (n - steps.first) + 1) * area.width) / (2 * count));
}

// The client point of canvas pixel (column, row), in the middle of the pixel.
async function pagePoint(page, column, row) {
    return page.$eval('#time-series', (canvas, column, row) => {
        const box = canvas.getBoundingClientRect();
        return {
            x: box.left + ((column + 0.5) * box.width) / canvas.width,
            y: box.top + ((row + 0.5) * box.height) / canvas.height,
        };
    }, column, row);
}

async function lineState(page) {
    return page.evaluate(() => {
        const line = document.getElementById('series-text');
        return {text: line.textContent, step: line.dataset.step, live: line.ariaLive ??
                line.getAttribute('aria-live')};
    });
}

// The numbers of a step's text, "n = 3: x_n = a, x'_n = b, |x_n - x'_n| = c", as doubles.
function stepNumbers(text) {
    const found = /^n = (\d+): x_n = ([^,]+)(?:, x'_n = ([^,]+), \|x_n - x'_n\| = (.+))?$/
                      .exec(text);
    return found === null ? null : found.slice(1).map((field) => (field === undefined ? undefined
                                                                                      : Number(field)));
}

function checkStep(failures, state, rows, step, what) {
    failures.equal(state.step, String(step), `${what}: the step read`);
    const lines = state.text.split('\n');
    failures.equal(lines[0], 'w = 2.9 (r = 3.9) and x0 = 0.5.', `${what}: what is shown`);
    failures.check(lines[2]?.startsWith('Lyapunov exponent ') &&
                       lines[2].endsWith(' over the steps n = 0 to 100, whatever the zoom.'),
                   `${what}: the Lyapunov exponent's line (${lines[2]})`);
    const numbers = stepNumbers(lines[1] ?? '');
    const row = rows[step].split(',').map(Number);
    failures.check(numbers !== null && numbers.length === 4 &&
                       numbers.every((number, index) => Object.is(number, row[index])),
                   `${what}: "${lines[1]}" names the table's row "${rows[step]}"`);
}

async function markColumns(page) {
    const mark = await canvasPixels(page, 'series-mark');
    const columns = new Set();
    for (let at = 3; at < mark.pixels.length; at += 4) {
        if (mark.pixels[at] !== 0) {
            columns.add((at >> 2) % mark.width);
        }
    }
    return [...columns];
}

async function pointerAndCursor({browser, origin, failures, cli, root}) {
    const {loadCore} = await import(pathToFileURL(join(root, 'js/core.js')).href);
    const core = await loadCore();
    const whole = core.timeSeries(core.readFragment(link).settings);
    const area = whole.seriesArea;
    const all = {first: 0, last: 100};
    const run = commandLine(cli, options, {'--time-series': 't.png', '--table': 't.csv'});
    const rows = run.files['--table'].toString().split('\n').slice(1);

    const page = await openPage(browser, origin, link);
    let state = await lineState(page);
    failures.equal(state.live, 'polite', 'the text line is read out politely');
    failures.check(state.text.split('\n')[1]?.startsWith('Point at a step (or press Left or Right)'),
                   `before any step: how to read one (${state.text})`);

    // The pointer over step 37's column, in the series' rows and in the distance strip's.
    for (const [row, where] of [[area.top + 5, 'the series'],
                                [whole.distanceStrip.top + 2, 'the distance strip']]) {
        const point = await pagePoint(page, columnOf(area, all, 37), row);
        await page.mouse.move(point.x, point.y);
        checkStep(failures, await lineState(page), rows, 37, `the pointer over ${where}`);
    }
    failures.equal((await markColumns(page)).join(), String(columnOf(area, all, 37)),
                   'the pointer\'s step is marked in its column');
    failures.samePixels(await canvasPixels(page, 'time-series'),
                        pngPixels(run.files['--time-series']),
                        'with the mark: the picture is still the command line\'s');

    // Over the histogram there is no step.
    const beside = await pagePoint(page, area.left + area.width + 40, area.top + 5);
    await page.mouse.move(beside.x, beside.y);
    state = await lineState(page);
    failures.equal(state.step, '', 'over the histogram: no step');
    failures.equal((await markColumns(page)).length, 0, 'over the histogram: no mark');

    // The keyboard: the first key takes the first step shown, Shift moves ten, the ends hold.
    await page.mouse.move(1, 1);
    await page.focus('#time-series');
    const keys = [['ArrowRight', 0], ['ArrowRight', 1], ['ArrowRight', 2],
                  ['Shift+ArrowRight', 12], ['ArrowLeft', 11], ['Shift+ArrowLeft', 1],
                  ['Shift+ArrowLeft', 0]];
    for (const [key, step] of keys) {
        if (key.startsWith('Shift+')) {
            await page.keyboard.down('Shift');
            await page.keyboard.press(key.slice(6));
            await page.keyboard.up('Shift');
        } else {
            await page.keyboard.press(key);
        }
        checkStep(failures, await lineState(page), rows, step, `${key} to step ${step}`);
    }
    failures.equal((await markColumns(page)).join(), String(columnOf(area, all, 0)),
                   'the cursor is marked in its column');

    // Zoomed to 20 .. 60 by a drag, which pointed at steps and so left the cursor: the first
    // key takes the first step shown.
    const from = await pagePoint(page, columnOf(area, all, 20), area.top + 5);
    const to = await pagePoint(page, columnOf(area, all, 60), area.top + 5);
    await page.mouse.move(from.x, from.y);
    await page.mouse.down();
    await page.mouse.move(to.x, to.y, {steps: 5});
    await page.mouse.up();
    await page.mouse.move(1, 1);
    await settled(page);
    await page.focus('#time-series');
    for (const step of [20, 21]) {
        await page.keyboard.press('ArrowRight');
        checkStep(failures, await lineState(page), rows, step, `Right after the zoom to 20 .. 60`);
    }
    await page.close();
}

// Without a second start the line names x_n alone, as the table's row has it.
async function oneOrbit({browser, origin, failures, cli}) {
    const run = commandLine(cli, ['--rate', '3', '--start', '0.25', '--steps', '50'],
                            {'--time-series': 't.png', '--table': 't.csv'});
    const rows = run.files['--table'].toString().split('\n').slice(1);
    const page = await openPage(browser, origin, '#view=time-series&rate=3&start=0.25&steps=50');
    await page.focus('#time-series');
    for (let press = 0; press < 8; ++press) {
        await page.keyboard.press('ArrowRight');
    }
    const state = await lineState(page);
    const line = state.text.split('\n')[1];
    const numbers = stepNumbers(line ?? '');
    failures.check(numbers !== null && numbers[0] === 7 && numbers[2] === undefined &&
                       Object.is(numbers[1], Number(rows[7].split(',')[1])),
                   `one orbit: "${line}" names x_n of the table's row "${rows[7]}" alone`);
    await page.close();
}

export const seriesLineGroups = [
    ['series line: pointer and cursor name the table\'s steps', pointerAndCursor],
    ['series line: one orbit', oneOrbit],
];
