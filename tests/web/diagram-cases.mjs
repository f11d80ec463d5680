// The orbit diagram's ways through its rates, the cascade's rows, Cancel and Copy Link. After
// every move the canvas holds the command line's picture for the link the page then shows, so
// the new range is one the command line draws; the ranges' own rounding is tested with the core.
import {canvasPixels, commandLine, openPage, pngPixels, settled} from './harness.mjs';

const small = '#view=orbit-diagram&rates=2.6:3&steps=200&size=200x100';

function ratesOf(hash) {
    const rates = new URLSearchParams(hash.slice(1)).get('rates') ?? '';
    return rates.split(':').map(Number);
}

function near(actual, expected) { return Math.abs(actual - expected) < 1e-9; }

// The link's diagram, drawn by the command line, against the canvas.
async function showsTheCommandLine(page, failures, what) {
    const hash = await page.evaluate(() => location.hash);
    const params = new URLSearchParams(hash.slice(1));
    params.delete('view');
    const args = [...params.entries()].flatMap(([name, value]) => [`--${name}`, value]);
    const expected = commandLine(failures.cli, args, {'--orbit-diagram': 'o.png'});
    if (failures.check(expected.status === 0, `${what}: the command line draws ${hash}`)) {
        failures.samePixels(
            await canvasPixels(page, 'orbit-diagram'), pngPixels(expected.files['--orbit-diagram']),
            `${what}: the canvas is the command line's picture of ${hash}`);
    }
    return hash;
}

// A point of the diagram's canvas in the page's coordinates: column, and a fraction of the height.
async function canvasPoint(page, column, heightFraction = 0.5) {
    return page.$eval('#orbit-diagram', (canvas, column, heightFraction) => {
        const box = canvas.getBoundingClientRect();
        return {
            x: box.left + (column + 0.5) * box.width / canvas.width,
            y: box.top + heightFraction * box.height,
        };
    }, column, heightFraction);
}

async function dragWheelAndClick({browser, origin, failures}) {
    const page = await openPage(browser, origin, small);
    // A drag over columns 50 .. 149 shows their rates: 2.7 .. 2.9.
    const from = await canvasPoint(page, 50);
    const to = await canvasPoint(page, 149);
    await page.mouse.move(from.x - 0.4, from.y);
    await page.mouse.down();
    await page.mouse.move(to.x, to.y, {steps: 5});
    await page.mouse.up();
    await settled(page);
    const dragged = await showsTheCommandLine(page, failures, 'a drag');
    const [low, high] = ratesOf(dragged);
    failures.check(near(low, 2.7) && near(high, 2.9), `a drag over 50 .. 149 shows ${dragged}`);

    // A notch of the wheel away from the user zooms in to 0.8 of the range around the pointer.
    const centre = await canvasPoint(page, 100);
    await page.mouse.move(centre.x, centre.y);
    await page.mouse.wheel({deltaY: -100});
    await settled(page);
    const wheeled = await showsTheCommandLine(page, failures, 'the wheel');
    const [wheelLow, wheelHigh] = ratesOf(wheeled);
    failures.check(
        near(wheelHigh - wheelLow, 0.16) && wheelLow > 2.7 && wheelHigh < 2.9,
        `the wheel turns 2.7:2.9 into ${wheeled}`);

    // Backspace returns through both steps.
    await page.focus('#orbit-diagram');
    await page.keyboard.press('Backspace');
    await settled(page);
    failures.equal(await page.evaluate(() => location.hash), dragged, 'Backspace after the wheel');

    // A click sets the rate bar to the column's rate, as near as the bar goes.
    const column = 37;
    const point = await canvasPoint(page, column);
    await page.mouse.click(point.x, point.y);
    const rate = low + (high - low) * (column + 0.5) / 200;
    failures.equal(
        await page.$eval('#sb_x', (bar) => Number(bar.value)), Math.round(rate * 200),
        `a click on column ${column} (w ${rate}) sets the rate bar`);
    await page.close();
}

// Two fingers moving apart zoom in by the ratio of their spreads, around their middle.
async function pinch({browser, origin, failures}) {
    const page = await openPage(
        browser, origin, small,
        {width: 390, height: 844, deviceScaleFactor: 2, isMobile: true, hasTouch: true});
    const left = await canvasPoint(page, 80);
    const right = await canvasPoint(page, 120);
    const wideLeft = await canvasPoint(page, 60);
    const wideRight = await canvasPoint(page, 140);
    const session = await page.createCDPSession();
    const touch = (type, points) => session.send('Input.dispatchTouchEvent', {
        type,
        touchPoints: points.map(({x, y}, id) => ({x, y, id})),
    });
    await touch('touchStart', [left, right]);
    await touch('touchMove', [wideLeft, wideRight]);
    await touch('touchEnd', []);
    await settled(page);
    const pinched = await showsTheCommandLine(page, failures, 'a pinch');
    const [low, high] = ratesOf(pinched);
    failures.check(
        near((high - low) / 0.4, 0.5) || Math.abs((high - low) / 0.4 - 0.5) < 0.02,
        `spreading the fingers to twice their distance halves 2.6:3: ${pinched}`);
    await session.detach();
    await page.close();
}

// A row of the cascade's table zooms the diagram onto its rate and neighbours: w_2 = sqrt(6)
// with three times the distance to w_3 each way.
async function cascadeRowZooms({browser, origin, failures}) {
    const page = await openPage(browser, origin, '#view=cascade&depth=4');
    await page.click('#cascade-table tbody tr:nth-child(2)');
    await settled(page);
    const hash = await showsTheCommandLine(page, failures, 'the cascade\'s row w_2');
    const [low, high] = ratesOf(hash);
    const w2 = Math.sqrt(6);
    const reach = 3 * (2.5440903595519226 - w2);
    failures.check(near(low, w2 - reach) && near(high, w2 + reach), `the row w_2 zooms to ${hash}`);
    failures.check(
        await page.$eval('#orbit-diagram', (canvas) => !canvas.closest('[hidden]')),
        'the diagram is shown');
    // Enter on a focused row does the same.
    await page.click('#tab-cascade');
    await settled(page);
    await page.focus('#cascade-table tbody tr:nth-child(1)');
    await page.keyboard.press('Enter');
    await settled(page);
    // w_1 = 2 reaches three times sqrt(6) - 2 each way, to the whole map's end at 3.
    const first = ratesOf(await page.evaluate(() => location.hash));
    failures.check(
        near(first[0], 2 - 3 * (w2 - 2)) && first[1] === 3,
        `Enter on the row w_1 zooms to ${first.join(':')}`);
    await page.close();
}

// A long diagram shows its progress; Esc stops it, and the picture and link before it stay.
async function cancelKeepsThePicture({browser, origin, failures}) {
    const page = await openPage(browser, origin, small);
    const before = await canvasPixels(page, 'orbit-diagram');
    const link = await page.evaluate(() => location.hash);
    await page.evaluate(() => {
        const form = document.getElementById('orbit-form');
        form.elements.steps.value = '1000000';
        form.elements.size.value = '1600x400';
        form.requestSubmit();
    });
    await page.waitForFunction(() => document.body.dataset.busy === '1', {timeout: 5000});
    await page.waitForFunction(
        () => document.getElementById('orbit-progress').value > 0, {timeout: 30_000});
    const shown = await page.$eval('#orbit-progress', (bar) => !bar.hidden);
    failures.check(shown, 'the progress shows while the diagram is computed');
    await page.focus('#orbit-diagram');
    await page.keyboard.press('Escape');
    await settled(page);
    failures.samePixels(
        await canvasPixels(page, 'orbit-diagram'), before, 'after Esc: the picture before');
    failures.equal(await page.evaluate(() => location.hash), link, 'after Esc: the link before');
    failures.check(
        await page.$eval('#orbit-progress', (bar) => bar.hidden), 'after Esc: no progress');
    // The next diagram is computed by fresh workers, as if nothing had been cancelled.
    await page.evaluate(() => {
        const form = document.getElementById('orbit-form');
        form.elements.steps.value = '300';
        form.elements.size.value = '200x100';
        form.requestSubmit();
    });
    await settled(page);
    await showsTheCommandLine(page, failures, 'a diagram after the cancelled one');
    await page.close();
}

// Each view's work is its own, as each desktop window's is: a time series asked for while a
// diagram is computed leaves the diagram to finish, and both show the command line's pictures.
async function viewsComputeSideBySide({browser, origin, failures}) {
    const page = await openPage(browser, origin, small);
    await page.evaluate(() => {
        const form = document.getElementById('orbit-form');
        form.elements.steps.value = '100000';
        form.elements.size.value = '400x100';
        form.requestSubmit();
    });
    await page.waitForFunction(() => document.body.dataset.busy === '1', {timeout: 5000});
    await page.click('#tab-time-series');
    await page.evaluate(() => document.getElementById('series-form').requestSubmit());
    await settled(page);
    const diagram = commandLine(failures.cli, ['--rates', '2.6:3', '--steps', '100000', '--size',
                                               '400x100'], {'--orbit-diagram': 'o.png'});
    if (failures.check(diagram.status === 0, 'the command line draws the diagram')) {
        failures.samePixels(
            await canvasPixels(page, 'orbit-diagram'), pngPixels(diagram.files['--orbit-diagram']),
            'the diagram asked for before the time series is drawn all the same');
    }
    await page.close();
}

// Colour by Period changes only the drawn pixels of repeating columns, each to its period's
// colour from the legend; switched off, the picture is the command line's again.
async function colourByPeriod({browser, origin, failures}) {
    const page = await openPage(browser, origin, small);
    const grey = await canvasPixels(page, 'orbit-diagram');
    await page.click('#colour-by-period');
    const coloured = await canvasPixels(page, 'orbit-diagram');
    const legend = await page.$$eval(
        '#orbit-legend li',
        (items) => items.map(
            (item) =>
                [item.textContent.trim(),
                 getComputedStyle(item.querySelector('.swatch')).backgroundColor,
    ]));
    failures.equal(
        legend.map(([text]) => text).join(' '), '1 2 4 8 16 3 6 other', 'the legend\'s periods');
    const colours = new Set(legend.map(([, css]) => css.match(/\d+/g).slice(0, 3).join(',')));
    let changed = 0;
    let foreign = null;
    for (let i = 0; i < grey.pixels.length; i += 4) {
        const before = grey.pixels.slice(i, i + 3).join(',');
        const after = coloured.pixels.slice(i, i + 3).join(',');
        if (before !== after) {
            changed += 1;
            if (!colours.has(after) && foreign === null) {
                foreign = `pixel ${i / 4}: ${after}`;
            }
        }
    }
    failures.check(changed > 0, `some columns repeat and take a colour (${changed} pixels)`);
    failures.check(foreign === null, `every changed pixel has a legend's colour (${foreign})`);
    await page.click('#colour-by-period');
    failures.check(
        await page.$eval('#orbit-legend', (legend) => legend.hidden), 'switched off: no legend');
    await showsTheCommandLine(page, failures, 'switched off');
    await page.close();
}

// Copy Link puts the address of what is shown on the clipboard.
async function copyLink({browser, origin, failures}) {
    const context = browser.defaultBrowserContext();
    await context.overridePermissions(
        origin, ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
    const page = await openPage(browser, origin, '#rate=2.9&start=0.5&iterate=4');
    // The clipboard only takes text from the page that has the focus.
    await page.bringToFront();
    await page.click('#copy-link');
    await page.waitForFunction(() => document.getElementById('notice').textContent !== '');
    const copied = await page.evaluate(() => navigator.clipboard.readText());
    failures.equal(copied, await page.evaluate(() => location.href), 'the copied link');
    failures.check(
        copied.startsWith(`${origin}/index.html#rate=2.9`) && copied.endsWith('&iterate=4'),
        `the copied link names what is shown: ${copied}`);
    await context.clearPermissionOverrides();
    await page.close();
}

export const diagramGroups = [
    ['the diagram\'s drag, wheel and click', dragWheelAndClick],
    ['the diagram\'s pinch on touch', pinch],
    ['a cascade row zooms the diagram', cascadeRowZooms],
    ['progress, and Esc keeps the picture', cancelKeepsThePicture],
    ['a time series leaves the diagram in progress alone', viewsComputeSideBySide],
    ['Colour by Period', colourByPeriod],
    ['Copy Link', copyLink],
].map(([name, run]) => [name, (context) => run({
                                  ...context,
                                  failures: Object.assign(context.failures, {cli: context.cli})
                              })]);
