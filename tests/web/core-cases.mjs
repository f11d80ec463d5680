// The page against the command line: for the same settings the canvas holds the command
// line's picture pixels, m_hist its history lines, and the downloads are its files' bytes.
import {mkdtempSync, readdirSync, readFileSync, rmSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';

import {canvasPixels, commandLine, openPage, pngPixels, settled} from './harness.mjs';

function historyText(bytes) { return bytes.toString('utf8').replace(/\n$/, ''); }

// Bar positions: each row a kind of cobweb end, or an edge of a bar.
const barCases = [
    {why: 'the array\'s end after 1500 steps', rate: '2.9', start: '0.5'},
    {why: 'a fixed point reached at once', rate: '2', start: '1'},
    {why: 'both bars at zero', rate: '0', start: '0'},
    {why: 'an orbit that diverges into an arithmetic error', rate: '3', start: '2'},
    {why: 'a slow approach from near zero', rate: '1.5', start: '0.01'},
    {why: 'a two-cycle with its iterate curve f^2', rate: '2.4', start: '0.3', iterate: '2'},
    {why: 'chaos with f^8', rate: '2.995', start: '1.37', iterate: '8'},
    {why: 'the graph alone', rate: '2.32'},
];

function linkOf({rate, start, iterate}) {
    return '#' +
        [['rate', rate], ['start', start], ['iterate', iterate]]
            .filter(([, v]) => v !== undefined)
            .map(([k, v]) => `${k}=${v}`)
            .join('&');
}

function cliOf({rate, start, iterate}) {
    return [['--rate', rate], ['--start', start], ['--iterate', iterate]]
        .filter(([, v]) => v !== undefined)
        .flat();
}

async function closeErrorDialog(page) {
    const open = await page.$eval('#error-dialog', (dialog) => dialog.open);
    const text = await page.$eval('#error-text', (element) => element.textContent);
    if (open) {
        await page.keyboard.press('Escape');
    }
    return open ? text : '';
}

// The page's picture and history equal the command line's; an arithmetic error shows the
// command line's message in the dialog.
async function expectCommandLine(page, failures, row, what) {
    const expected = commandLine(
        failures.cli, cliOf(row),
        {'--picture': 'p.png', ...(row.start ? {'--history': 'h.txt'} : {})});
    failures.samePixels(
        await canvasPixels(page, 'pb'), pngPixels(expected.files['--picture']), `${what}: pixels`);
    if (row.start) {
        failures.equal(
            await page.$eval('#m_hist', (m) => m.value), historyText(expected.files['--history']),
            `${what}: history`);
    }
    const message = await closeErrorDialog(page);
    failures.check(
        expected.status === 0 ? message === '' : message.startsWith(expected.stderr.trim()),
        `${what}: the error box says ${JSON.stringify(message)}; the command line said ${
            JSON.stringify(expected.stderr.trim())}`);
    return expected;
}

async function barPositions({browser, origin, failures}) {
    for (const row of barCases) {
        const page = await openPage(browser, origin, linkOf(row));
        await expectCommandLine(page, failures, row, row.why);
        await page.close();
    }
}

// F10 steps one at a time; F5 with reduced motion draws the rest of the run at once. Both
// end with b_zeichne's pixels and lines.
async function steppedRun({browser, origin, failures}) {
    for (const row of [barCases[0], barCases[3], barCases[5]]) {
        const page =
            await openPage(browser, origin, linkOf({rate: row.rate, iterate: row.iterate}));
        await page.emulateMediaFeatures([{name: 'prefers-reduced-motion', value: 'reduce'}]);
        await page.$eval('#sb_startx', (bar, position) => {
            bar.value = position;
            bar.dispatchEvent(new Event('input'));
        }, String(Math.round(Number(row.start) * 100)));
        const expected =
            commandLine(failures.cli, cliOf(row), {'--picture': 'p.png', '--history': 'h.txt'});
        const lines = historyText(expected.files['--history']).split('\n');
        for (let step = 1; step <= 3; step += 1) {
            await page.keyboard.press('F10');
            const shown = await page.$eval('#m_hist', (m) => m.value);
            failures.equal(
                shown, lines.slice(0, Math.min(step + 1, lines.length)).join('\n'),
                `${row.why}: history after F10 ${step} times`);
        }
        await closeErrorDialog(page);
        await page.keyboard.press('F5');
        await settled(page);
        await expectCommandLine(page, failures, row, `${row.why}, stepped to its end`);
        await page.close();
    }
}

// Chromium names the file before its bytes are written, so the download's own end is awaited.
export async function downloaded(page, click) {
    const folder = mkdtempSync(join(tmpdir(), 'cobweb-download-'));
    const session = await page.createCDPSession();
    await session.send(
        'Browser.setDownloadBehavior',
        {behavior: 'allow', downloadPath: folder, eventsEnabled: true});
    const finished = new Promise((resolve) => {
        session.on('Browser.downloadProgress', (event) => {
            if (event.state !== 'inProgress') {
                resolve(event.state);
            }
        });
        setTimeout(() => resolve('timed out'), 10_000);
    });
    await page.click(click);
    const state = await finished;
    const name = readdirSync(folder).find((file) => !file.endsWith('.crdownload'));
    const bytes =
        state === 'completed' && name ? readFileSync(join(folder, name)) : Buffer.alloc(0);
    rmSync(folder, {recursive: true, force: true});
    await session.detach();
    return {name, bytes};
}

// Each view's downloads: the picture's pixels and the text files' bytes are the command line's.
const viewCases = [
    {
        why: 'an orbit diagram\'s band',
        link: '#view=orbit-diagram&rates=2.6:3&start=0.5&steps=300&size=200x120',
        cli: [
            '--orbit-diagram', '--rates', '2.6:3', '--start', '0.5', '--steps', '300', '--size',
            '200x120', '--table'
        ],
        canvas: 'orbit-diagram',
        picture: '#orbit-png',
        table: '#orbit-csv',
    },
    {
        why: 'the whole orbit diagram by default',
        link: '#view=orbit-diagram',
        cli: ['--orbit-diagram', '--table'],
        canvas: 'orbit-diagram',
        picture: '#orbit-png',
        table: '#orbit-csv',
    },
    {
        why: 'a time series with a second start',
        link: '#view=time-series&rate=2.9&start=0.5&offset=1e-12&steps=100',
        cli: [
            '--time-series', '--rate', '2.9', '--start', '0.5', '--offset', '1e-12', '--steps',
            '100', '--table'
        ],
        canvas: 'time-series',
        picture: '#series-png',
        table: '#series-csv',
    },
    {
        why: 'the cascade\'s table',
        link: '#view=cascade&depth=6',
        cli: ['--cascade', '--depth', '6', '--table'],
        table: '#cascade-csv'
    },
];

async function viewsAndDownloads({browser, origin, failures}) {
    for (const row of viewCases) {
        const page = await openPage(browser, origin, row.link);
        const [pictureOption, ...rest] = row.cli;
        const outputs =
            row.canvas ? {[pictureOption]: 'p.png', '--table': 't.csv'} : {'--table': 't.csv'};
        const options = row.canvas ? rest.filter((option) => option !== '--table') :
                                     row.cli.filter((option) => option !== '--table');
        const expected = commandLine(failures.cli, options, outputs);
        if (row.canvas) {
            const cliPixels = pngPixels(expected.files[pictureOption]);
            failures.samePixels(
                await canvasPixels(page, row.canvas), cliPixels, `${row.why}: canvas pixels`);
            const png = await downloaded(page, row.picture);
            failures.samePixels(
                pngPixels(png.bytes), cliPixels, `${row.why}: the saved picture's pixels`);
        }
        const table = await downloaded(page, row.table);
        failures.sameBytes(table.bytes, expected.files['--table'], `${row.why}: the saved table`);
        await page.close();
    }
    const page = await openPage(browser, origin, linkOf(barCases[0]));
    const expected =
        commandLine(failures.cli, cliOf(barCases[0]), {'--picture': 'p.png', '--history': 'h.txt'});
    failures.sameBytes(
        (await downloaded(page, '#save-history')).bytes, expected.files['--history'],
        'the saved history');
    failures.samePixels(
        pngPixels((await downloaded(page, '#save-picture')).bytes),
        pngPixels(expected.files['--picture']), 'the saved picture\'s pixels');
    await page.close();
}

// A bad link shows the command line's own message for the same options.
const badLinks = [
    ['#rate=2.9013', ['--rate', '2.9013']],
    ['#rate=3.5', ['--rate', '3.5']],
    ['#rate=2,9', ['--rate', '2,9']],
    ['#rate=2.9&iterate=9', ['--rate', '2.9', '--iterate', '9']],
    ['#start=0.5', ['--start', '0.5']],
    ['#view=orbit-diagram&rate=2.9', ['--orbit-diagram', 'o.png', '--rate', '2.9']],
    ['#view=orbit-diagram&size=10x10', ['--orbit-diagram', 'o.png', '--size', '10x10']],
    ['#view=orbit-diagram&rates=3:2', ['--orbit-diagram', 'o.png', '--rates', '3:2']],
    ['#view=time-series&rate=2.9', ['--time-series', 't.png', '--rate', '2.9']],
    ['#view=cascade&depth=99', ['--cascade', '--depth', '99']],
];

async function badLinksMessages({browser, origin, failures}) {
    const page = await openPage(browser, origin, '');
    for (const [link, options] of badLinks) {
        // The plot's options need a file to write, or the command line has nothing to do.
        const plotOutputs = options[0].startsWith('--rate') || options[0] === '--start' ?
            {'--picture': 'p.png'} :
            {};
        const expected = commandLine(failures.cli, options, plotOutputs);
        failures.equal(expected.status, 2, `${link}: the command line refuses it`);
        await page.evaluate((link) => (location.hash = link), link);
        await page
            .waitForFunction(() => document.getElementById('error-dialog').open, {timeout: 5000})
            .catch(() => {});
        failures.equal(
            await closeErrorDialog(page), expected.stderr.trim(), `${link}: the message`);
        await settled(page);
    }
    await page.close();
}

// A seeded walk through Form1: bars set, b_graph, an iterate curve, b_zeichne or a stepped
// run, in random order; after each round the page shows what the command line draws for the
// bars' positions. The seed is printed, and COBWEB_PAGE_SEED repeats a walk.
function random(seed) {
    let state = seed >>> 0;
    return (below) => {
        state = (Math.imul(state, 1664525) + 1013904223) >>> 0;
        return state % below;
    };
}

async function seededWalk({browser, origin, failures}) {
    const seed = Number(process.env.COBWEB_PAGE_SEED ?? Date.now() % 1_000_000);
    console.log(`  seed ${seed}`);
    const next = random(seed);
    const page = await openPage(browser, origin, '');
    await page.emulateMediaFeatures([{name: 'prefers-reduced-motion', value: 'reduce'}]);
    const setBar = (id, position) => page.$eval(`#${id}`, (bar, position) => {
        bar.value = position;
        bar.dispatchEvent(new Event('input'));
    }, String(position));
    for (let round = 0; round < 12; round += 1) {
        const ratePosition = next(601);
        const startPosition = next(201);
        const iterate = [undefined, undefined, '2', '3', '5', '8'][next(6)];
        await page.select('#iterate', iterate ?? '');
        await setBar('sb_x', next(601));
        await setBar('sb_x', ratePosition);
        await page.click('#b_graph');
        await setBar('sb_startx', startPosition);
        if (next(2) === 0) {
            await page.click('#b_zeichne');
        } else {
            for (let steps = next(4); steps > 0; steps -= 1)
                await page.keyboard.press('F10');
            await closeErrorDialog(page);
            await page.keyboard.press('F5');
        }
        await settled(page);
        const row = {
            rate: (ratePosition / 200).toFixed(3),
            start: (startPosition / 100).toFixed(2),
            iterate
        };
        await expectCommandLine(
            page, failures, row, `seed ${seed} round ${round} (${cliOf(row).join(' ')})`);
    }
    await page.close();
}

export const coreGroups = [
    ['bar positions against the command line', barPositions],
    ['stepped runs end as b_zeichne', steppedRun],
    ['views and downloads against the command line', viewsAndDownloads],
    ['bad links show the command line\'s messages', badLinksMessages],
    ['a seeded walk through Form1', seededWalk],
].map(([name, run]) => [name, (context) => run({
                                  ...context,
                                  failures: Object.assign(context.failures, {cli: context.cli})
                              })]);
