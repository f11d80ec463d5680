// The time series' zoom in n on the page: a drag, the wheel, Backspace and Home, each ending
// with the canvas equal to the picture the core's module draws in node for the steps the
// desktop window's rules give (worked out here from the column rule, not asked of the page),
// and with the whole series again the command line's picture. Then a worker that cannot load:
// the page shows an error and is no longer busy.
import {join} from 'node:path';
import {pathToFileURL} from 'node:url';

import {canvasPixels, commandLine, openPage, pngPixels, settled} from './harness.mjs';

const link = '#view=time-series&rate=2.9&start=0.5&offset=1e-12&steps=100&size=800x500';

// Step n of first .. last is drawn at left + floor((2 (n - first) + 1) width / (2 count)).
function columnOf(area, steps, n) {
    const count = steps.last - steps.first + 1;
    return area.left + Math.floor(((2 * (n - steps.first) + 1) * area.width) / (2 * count));
}

async function pagePoint(page, column) {
    return page.$eval('#time-series', (canvas, column) => {
        const box = canvas.getBoundingClientRect();
        return {
            x: box.left + ((column + 0.5) * box.width) / canvas.width,
            y: box.top + box.height / 3,
        };
    }, column);
}

// `root`: the page's folder, whose own module draws the zoomed pictures the command line cannot.
async function zoomAndBack({browser, origin, failures, cli, root}) {
    const {loadCore} = await import(pathToFileURL(join(root, 'js/core.js')).href);
    const core = await loadCore();
    const request = core.readFragment(link).settings;
    const whole = core.timeSeries(request);
    const area = whole.seriesArea;
    const expectSteps = async (page, steps, what) => {
        await settled(page);
        failures.equal(await page.$eval('#time-series', (c) => c.dataset.steps),
                       `${steps.first}:${steps.last}`, `${what}: the steps shown`);
        failures.samePixels(await canvasPixels(page, 'time-series'),
                            core.timeSeries({...request, zoom: steps}).picture,
                            `${what}: the canvas is the core's picture of ${steps.first} .. ${steps.last}`);
        failures.equal(await page.evaluate(() => location.hash), link, `${what}: the link`);
    };

    const page = await openPage(browser, origin, link);
    const all = {first: 0, last: 100};
    const drawn = commandLine(cli, ['--rate', '2.9', '--start', '0.5', '--offset', '1e-12',
                                    '--steps', '100', '--size', '800x500'],
                              {'--time-series': 't.png'});
    failures.samePixels(await canvasPixels(page, 'time-series'),
                        pngPixels(drawn.files['--time-series']),
                        'before a zoom: the command line\'s picture');

    // A drag from step 20's column to step 60's shows 20 .. 60, from either side.
    const from = await pagePoint(page, columnOf(area, all, 20));
    const to = await pagePoint(page, columnOf(area, all, 60));
    await page.mouse.move(to.x, to.y);
    await page.mouse.down();
    await page.mouse.move(from.x, from.y, {steps: 5});
    await page.mouse.up();
    const dragged = {first: 20, last: 60};
    await expectSteps(page, dragged, 'a drag from 60 back to 20');

    // One notch in at step 40: 4/5 of 41 steps is 33, step 40 keeps its share 20/41: 24 .. 56.
    const at = await pagePoint(page, columnOf(area, dragged, 40));
    await page.mouse.move(at.x, at.y);
    await page.mouse.wheel({deltaY: -100});
    await expectSteps(page, {first: 24, last: 56}, 'a notch of the wheel in');

    await page.focus('#time-series');
    await page.keyboard.press('Backspace');
    await expectSteps(page, dragged, 'Backspace');
    await page.keyboard.press('Home');
    await expectSteps(page, all, 'Home');
    failures.samePixels(await canvasPixels(page, 'time-series'),
                        pngPixels(drawn.files['--time-series']),
                        'Home: the command line\'s picture again');
    await page.keyboard.press('Backspace');
    await expectSteps(page, dragged, 'Backspace after Home');
    await page.close();
}

// The pool's worker script answers 404: the job ends with the pool's error in the dialog. A
// context of its own, so that no service worker of an earlier visit serves the script.
async function workerThatCannotLoad({browser, origin, failures}) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.setRequestInterception(true);
    page.on('request', (request) => {
        if (request.url().endsWith('/js/core-worker.js')) {
            request.respond({status: 404, body: ''});
        } else {
            request.continue();
        }
    });
    await page.goto(`${origin}/index.html${link}`);
    await page.waitForFunction(() => document.body.dataset.ready === '1' ||
                                   document.getElementById('error-dialog').open,
                               {timeout: 60_000});
    await page.waitForFunction(() => document.body.dataset.busy !== '1', {timeout: 60_000});
    const state = await page.evaluate(() => ({
        busy: document.body.dataset.busy,
        open: document.getElementById('error-dialog').open,
        text: document.getElementById('error-text').textContent,
    }));
    failures.check(state.busy !== '1', 'a worker that cannot load: the page is not busy');
    failures.check(state.open && state.text.startsWith('A worker of the page failed'),
                   `a worker that cannot load: the dialog says so (${state.text})`);
    await context.close();
}

export const seriesGroups = [
    ['series zoom: drag, wheel, Backspace and Home', zoomAndBack],
    ['series worker that cannot load', workerThatCannotLoad],
];
