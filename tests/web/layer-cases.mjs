// The layers beside and over the page's orbit diagram: the exponent strip under it and the
// period-doubling marks over it. Each is checked against the command line's tables, read here
// on their own: the strip's curve against each column's exponent in the --table file, the
// marks against the cascade's rates in `--cascade --table`. The diagram's canvas keeps the
// command line's picture throughout.
import {canvasPixels, commandLine, openPage, pngPixels, settled} from './harness.mjs';

const curveBlue = [0, 70, 160];
const clippedOrange = [230, 100, 0];
const zeroGrey = [160, 160, 160];
const white = [255, 255, 255];

function diagramArgs(hash) {
    const params = new URLSearchParams(hash.slice(1));
    params.delete('view');
    return [...params.entries()].flatMap(([name, value]) => [`--${name}`, value]);
}

// The command line's picture and table for the link; the canvas checked against the picture.
async function commandLineDiagram(page, failures, what) {
    const hash = await page.evaluate(() => location.hash);
    const run = commandLine(
        failures.cli, diagramArgs(hash), {'--orbit-diagram': 'o.png', '--table': 't.csv'});
    failures.samePixels(
        await canvasPixels(page, 'orbit-diagram'), pngPixels(run.files['--orbit-diagram']),
        `${what}: the diagram's canvas is the command line's picture`);
    const [header, ...rows] = run.files['--table'].toString().trim().split('\n');
    const lyapunov = header.split(',').indexOf('lyapunov');
    return rows.map((row) => row.split(',')[lyapunov]);
}

function pixelAt(picture, x, y) {
    const i = (y * picture.width + x) * 4;
    return [...picture.pixels.subarray(i, i + 3)];
}

const same = (a, b) => a.every((value, i) => value === b[i]);

// The rows an exponent printed with six decimals may stand in: 1 at the top to -3 at the
// bottom, truncated towards the top, at either end of the printed value's rounding.
function rowsFor(text, height) {
    const row = (value) => {
        const clamped = Math.min(1, Math.max(-3, value));
        return Math.trunc(((1 - clamped) / 4) * (height - 1));
    };
    const value = Number(text);
    return [row(value + 5e-7), row(value - 5e-7)];
}

async function stripFollowsTheTable(page, failures, what) {
    const exponents = await commandLineDiagram(page, failures, what);
    const strip = await canvasPixels(page, 'orbit-strip');
    failures.equal(strip.width, exponents.length, `${what}: one strip column per diagram column`);
    let curve = 0;
    let clipped = 0;
    let empty = 0;
    exponents.forEach((text, column) => {
        if (text === '') {
            // No exponent: the curve breaks, the column holds the white and the zero line only.
            empty += 1;
            for (let y = 0; y < strip.height; ++y) {
                const colour = pixelAt(strip, column, y);
                if (!same(colour, white) && !same(colour, zeroGrey)) {
                    failures.check(false, `${what}: column ${column} has no exponent, yet ` +
                                              `(${column}, ${y}) is ${colour}`);
                    return;
                }
            }
            return;
        }
        const value = Number(text);
        const [first, last] = rowsFor(text, strip.height);
        const candidates = [...new Set([first, last])].map((y) => pixelAt(strip, column, y));
        if (value > 1 + 5e-7 || value < -3 - 5e-7) {
            clipped += 1;
            const top = value > 1 ? 0 : strip.height - 3;
            const mark = [0, 1, 2].map((offset) => pixelAt(strip, column, top + offset));
            failures.check(mark.every((colour) => same(colour, clippedOrange)),
                           `${what}: column ${column}'s exponent ${text} is clipped at its edge`);
        } else if (Math.abs(value - 1) > 5e-7 && Math.abs(value + 3) > 5e-7) {
            curve += 1;
            failures.check(candidates.some((colour) => same(colour, curveBlue)),
                           `${what}: column ${column}'s exponent ${text} stands in row ${first}`);
        }
    });
    return {curve, clipped, empty};
}

async function exponentStrip({browser, origin, failures}) {
    // From x0 = 1.9 the orbits of the larger rates run off: the curve breaks there.
    const page = await openPage(
        browser, origin, '#view=orbit-diagram&rates=0:3&start=1.9&steps=300&size=300x60');
    const diverging = await stripFollowsTheTable(page, failures, 'x0 = 1.9');
    failures.check(diverging.empty > 0 && diverging.curve > 0,
                   `x0 = 1.9 has columns with and without exponents (${JSON.stringify(diverging)})`);
    // From x0 = 0 the orbit stays on the repelling 0: ln(1 + w), above the strip from w = e - 1.
    await page.evaluate(() => {
        location.hash = '#view=orbit-diagram&rates=0:3&start=0&steps=300&size=300x60';
    });
    await page.waitForFunction(() => document.getElementById('orbit-strip').width === 300 &&
                                   location.hash.includes('start=0&'));
    await settled(page);
    const unstable = await stripFollowsTheTable(page, failures, 'x0 = 0');
    failures.check(unstable.clipped > 0 && unstable.curve > 0,
                   `x0 = 0 has clipped columns and others (${JSON.stringify(unstable)})`);
    failures.equal(page.problems.join('; '), '', 'no errors on the page');
    await page.close();
}

// The cascade's rates where a period begins, from the command line's table.
function periodOnsets(cli) {
    const run = commandLine(cli, ['--cascade'], {'--table': 'c.csv'});
    const [header, ...rows] = run.files['--table'].toString().trim().split('\n');
    const names = header.split(',');
    return rows.map((row) => Object.fromEntries(row.split(',').map((v, i) => [names[i], v])))
        .filter(({kind}) => ['doubling', 'window_onset', 'window_doubling'].includes(kind))
        .map(({w, period}) => ({w: Number(w), period: Number(period)}));
}

// The column whose stretch of rates holds w, the last for the range's end.
function columnOf(w, low, high, columns) {
    return Math.min(columns - 1, Math.floor(((w - low) / (high - low)) * columns));
}

async function marksAt(page, drawnBefore) {
    await page.waitForFunction(
        (before) => Number(document.getElementById('orbit-marks').dataset.drawn ?? 0) > before,
        {timeout: 60_000}, drawnBefore);
    return page.$eval('#orbit-marks', (canvas) => ({
        hidden: canvas.hidden,
        marks: canvas.dataset.marks,
        labels: canvas.dataset.labels,
    }));
}

const drawnCount = (page) =>
    page.$eval('#orbit-marks', (canvas) => Number(canvas.dataset.drawn ?? 0));

async function doublingMarks({browser, origin, failures}) {
    const [low, high, columns, rows] = [1.9, 3, 400, 100];
    const page = await openPage(browser, origin,
                                `#view=orbit-diagram&rates=${low}:${high}&steps=200&size=${
                                    columns}x${rows}`);
    failures.check(await page.$eval('#orbit-marks', (canvas) => canvas.hidden),
                   'the marks are off at first, as on the desktop');
    const expected = periodOnsets(failures.cli)
        .filter(({w}) => w >= low && w <= high)
        .map(({w, period}) => ({column: columnOf(w, low, high, columns), period}))
        .sort((a, b) => a.column - b.column);
    failures.check(expected.length > 6, `the cascade has marks in ${low}:${high}`);

    // Ctrl+B on the diagram, the desktop's key.
    const before = await drawnCount(page);
    await page.focus('#orbit-diagram');
    await page.keyboard.down('Control');
    await page.keyboard.press('b');
    await page.keyboard.up('Control');
    const shown = await marksAt(page, before);
    failures.check(!shown.hidden, 'Ctrl+B shows the marks');
    failures.equal(shown.marks, expected.map(({column, period}) => `${column}:${period}`).join(' '),
                   'a mark in the column of each rate where a period begins');

    // Each line dashed from the top in the desktop's brown; the columns beside it left clear.
    const overlay = await canvasPixels(page, 'orbit-marks');
    failures.check(overlay.width === columns && overlay.height === rows,
                   `the marks' layer is the diagram's size (${overlay.width}x${overlay.height})`);
    const alpha = (x, y) => overlay.pixels[(y * columns + x) * 4 + 3];
    for (const {column} of expected.slice(0, 3)) {
        const dash = [0, 1, 2, 3, 4, 5].map((y) => alpha(column, y) === 255 ? '#' : '.').join('');
        failures.equal(dash, '####..', `the line in column ${column} is dashed from the top`);
        failures.equal(pixelAt(overlay, column, 0).join(','), '90,70,50',
                       `the line in column ${column} is the desktop's brown`);
    }
    // A label stands right of its own line, with no other line within three columns of it.
    const lines = expected.map(({column}) => column);
    const labels = shown.labels.split(' ').filter((text) => text !== '');
    failures.check(labels.length > 0 && labels.length < expected.length,
                   `some labels stand, the crowded ones not (${labels.length} of ${lines.length})`);
    for (const label of labels) {
        const [left, right] = label.split('-').map(Number);
        const own = left - 2;
        failures.check(lines.includes(own) &&
                           !lines.some((line) => line !== own && line >= own - 3 &&
                                                     line <= right + 3),
                       `the label at ${label} stands by its own line alone`);
    }
    await showsItsPicture(page, failures, 'with the marks');

    await page.click('#period-doublings');
    const off = await marksAt(page, await drawnCount(page) - 1);
    failures.check(off.hidden && off.marks === '', 'the switch hides the marks again');
    failures.equal(page.problems.join('; '), '', 'no errors on the page');
    await page.close();
}

async function showsItsPicture(page, failures, what) {
    await commandLineDiagram(page, failures, what);
}

export const layerGroups = [
    ['the diagram\'s exponent strip', exponentStrip],
    ['the diagram\'s period-doubling marks', doublingMarks],
].map(([name, run]) => [name, (context) => run({
                                  ...context,
                                  failures: Object.assign(context.failures, {cli: context.cli})
                              })]);
