// What the page says about its plot and how it names its downloads, as the desktop does.
// The plot's description is checked against its documented form ("Curve for w = 2.900 and
// cobweb from x0 = 0.50, stopped after 1500 steps"), built here from the bars' positions and
// from how the command line's history for the same settings ends; the download names against
// the names the desktop's save dialogs offer, written out.
import {downloaded} from './core-cases.mjs';
import {commandLine, openPage, settled} from './harness.mjs';

// A bar's position as its value with the bar's decimals, by integer arithmetic: the rate bar
// has 200 positions per unit and three decimals, the start bar 100 and two.
const rateText = (position) =>
    `${Math.floor(position / 200)}.${String((position % 200) * 5).padStart(3, '0')}`;
const startText = (position) =>
    `${Math.floor(position / 100)}.${String(position % 100).padStart(2, '0')}`;

// How the command line's cobweb for the bars' positions ends, read from its history: the
// numbered lines count the steps, "Wiederholung" closes a repetition, no file an error.
function cobwebEnd(cli, ratePosition, startPosition) {
    const run = commandLine(
        cli, ['--rate', rateText(ratePosition), '--start', startText(startPosition)],
        {'--history': 'h.txt'});
    if (run.status !== 0) {
        return 'cut short by an error';
    }
    const lines = run.files['--history'].toString('utf8').split('\n');
    const steps = lines.filter((line) => /^\d+ x: /.test(line)).length;
    return lines.includes('Wiederholung') ? `repetition at step ${steps}` :
                                            `stopped after ${steps} steps`;
}

// Each row: what the user does on Form1, and the description the desktop gives pb then.
// `graph` moves sb_x to the position and clicks b_graph (with the iterate curve chosen),
// `cobweb` moves sb_startx and clicks b_zeichne, `rate` only moves sb_x, `steps` presses F10.
const descriptionCases = [
    {why: 'nothing drawn yet', actions: [], expected: () => 'Nothing drawn yet'},
    {
        why: 'a cobweb before any curve draws nothing',
        actions: [['cobweb', 50]],
        expected: () => 'Nothing drawn yet',
    },
    {
        why: 'the curve alone',
        actions: [['graph', 464]],
        expected: () => `Curve for w = ${rateText(464)}`,
    },
    {
        why: 'the curve with its iterate',
        actions: [['graph', 480, '2']],
        expected: () => `Curve for w = ${rateText(480)} with its iterate f^2`,
    },
    ...[[580, 50], [400, 100], [0, 0], [300, 1], [600, 200]].map(
        ([rate, start]) => ({
            why: `one cobweb at ${rateText(rate)} from ${startText(start)}`,
            actions: [['graph', rate], ['cobweb', start]],
            expected: (cli) => `Curve for w = ${rateText(rate)} and cobweb from x0 = ${
                startText(start)}, ${cobwebEnd(cli, rate, start)}`,
        })),
    {
        why: 'cobwebs over each other at another rate',
        actions: [['graph', 580], ['cobweb', 50], ['rate', 579], ['cobweb', 0]],
        expected: () => `Curve for w = 2.900 and 2 cobwebs, the last for w = 2.895 from x0 = ` +
            `0.00, repetition at step 1`,
    },
    {
        why: 'a run stepped three times and left',
        actions: [['graph', 580], ['start', 50], ['steps', 3], ['rate', 580]],
        expected: () => 'Curve for w = 2.900 and cobweb from x0 = 0.50, drawn step by step to ' +
            'step 3',
    },
    {
        why: 'a run stepped to its end',
        actions: [['graph', 400], ['start', 100], ['steps', 2]],
        expected: (cli) =>
            `Curve for w = 2.000 and cobweb from x0 = 1.00, ${cobwebEnd(cli, 400, 100)}`,
    },
];

async function act(page, [what, value, iterate]) {
    const setBar = (id, position) => page.$eval(`#${id}`, (bar, position) => {
        bar.value = position;
        bar.dispatchEvent(new Event('input'));
    }, String(position));
    if (what === 'graph') {
        await page.select('#iterate', iterate ?? '');
        await setBar('sb_x', value);
        await page.click('#b_graph');
    } else if (what === 'rate') {
        await setBar('sb_x', value);
    } else if (what === 'start' || what === 'cobweb') {
        await setBar('sb_startx', value);
        if (what === 'cobweb') {
            await page.click('#b_zeichne');
        }
    } else {
        await page.focus('#b_zeichne');
        for (let step = 0; step < value; step += 1) {
            await page.keyboard.press('F10');
        }
    }
    // An arithmetic error's dialog is closed: the description is what is asked about.
    if (await page.$eval('#error-dialog', (dialog) => dialog.open)) {
        await page.keyboard.press('Escape');
    }
}

async function plotDescription({browser, origin, cli, failures}) {
    for (const row of descriptionCases) {
        const page = await openPage(browser, origin, '');
        for (const action of row.actions) {
            await act(page, action);
        }
        await settled(page);
        const expected = row.expected(cli);
        failures.equal(
            await page.$eval('#pb-description', (element) => element.textContent), expected,
            `${row.why}: the description's text`);
        // What a screen reader is given for pb: its name and this description.
        const pb = await page.$('#pb');
        const node = await page.accessibility.snapshot({root: pb, interestingOnly: false});
        failures.equal(node?.description, expected, `${row.why}: pb's accessible description`);
        await page.close();
    }
}

// Each row: a link, a download button and the name the desktop's save dialog offers for the
// same settings. Form1's names follow the bars as they stand, as the desktop's do.
const nameCases = [
    ['#rate=2.9&start=0.5', '#save-picture', 'cobweb-w2.900-x0.50.png'],
    ['#rate=2.9&start=0.5', '#save-history', 'cobweb-w2.900-x0.50.txt'],
    ['#rate=0&start=2', '#save-history', 'cobweb-w0.000-x2.00.txt'],
    [
        '#view=orbit-diagram&rates=2.6:3&start=0.5&steps=100&size=40x30', '#orbit-png',
        'orbit-diagram-w2.6-3-x0.50.png'
    ],
    [
        '#view=orbit-diagram&rates=2.8:2.85&start=1.37&steps=100&size=40x30', '#orbit-csv',
        'orbit-diagram-w2.8-2.85-x1.37.csv'
    ],
    [
        '#view=time-series&rate=2.9&start=0.5&offset=1e-12&steps=100', '#series-png',
        'time-series-w2.9-x0.5-n100-d1e-12.png'
    ],
    [
        '#view=time-series&rate=3&start=0.01&steps=1000', '#series-csv',
        'time-series-w3-x0.01-n1000.csv'
    ],
    ['#view=cascade&depth=6', '#cascade-csv', 'cascade-depth-6.csv'],
];

async function downloadNames({browser, origin, failures}) {
    for (const [link, button, expected] of nameCases) {
        const page = await openPage(browser, origin, link);
        failures.equal((await downloaded(page, button)).name, expected, `${link} ${button}`);
        await page.close();
    }
    // Moved bars rename Form1's files before anything is drawn; a new diagram renames its own.
    const page = await openPage(browser, origin, '#rate=2.9&start=0.5');
    await act(page, ['rate', 1]);
    await act(page, ['start', 199]);
    failures.equal(
        (await downloaded(page, '#save-picture')).name, 'cobweb-w0.005-x1.99.png',
        'the picture after the bars moved');
    for (const rates of ['2.6:3', '0.5:1.25']) {
        await page.evaluate(
            (rates) => (location.hash = `#view=orbit-diagram&rates=${rates}&size=40x30`), rates);
        await settled(page);
    }
    failures.equal(
        (await downloaded(page, '#orbit-csv')).name, 'orbit-diagram-w0.5-1.25-x0.50.csv',
        'the table of the diagram drawn last');
    await page.close();
}

export const namingGroups = [
    ['the plot\'s description as the desktop\'s', plotDescription],
    ['download names as the desktop\'s', downloadNames],
];
