// The page's own behaviour: what it shows at the start, links good and bad, keys, screens.
import {readFileSync} from 'node:fs';
import {join} from 'node:path';

import {canvasPixels, openPage, settled} from './harness.mjs';

async function texts(page, ids) {
    return page.evaluate(
        (ids) => Object.fromEntries(
            ids.map((id) => [id, document.getElementById(id)?.textContent ?? null])),
        ids);
}

async function startState({browser, origin, failures}) {
    const page = await openPage(browser, origin, '');
    const shown = await page.evaluate(() => {
        const byId = (id) => document.getElementById(id);
        return {
            lang: document.documentElement.lang,
            l_w: byId('l_w').textContent,
            l_startx: byId('l_startx').textContent,
            b_graph: byId('b_graph').textContent,
            b_zeichne: byId('b_zeichne').textContent,
            m_hist: byId('m_hist').value,
            b_end: byId('b_end'),
            pbSize: `${byId('pb').width}x${byId('pb').height}`,
            sb_x: [
                byId('sb_x').type, byId('sb_x').min, byId('sb_x').max, byId('sb_x').step,
                byId('sb_x').value
            ].join(' '),
            sb_startx: [
                byId('sb_startx').type, byId('sb_startx').min, byId('sb_startx').max,
                byId('sb_startx').step, byId('sb_startx').value
            ].join(' '),
            names: ['pb', 'm_hist', 'b_graph', 'b_zeichne', 'sb_x', 'sb_startx']
                       .map((id) => byId(id).getAttribute('aria-label'))
                       .join('|'),
            policy:
                document.querySelector('meta[http-equiv="Content-Security-Policy"]')?.content ?? '',
            hash: location.hash,
        };
    });
    const expected = {
        lang: 'en',
        l_w: 'w: 1.000',
        l_startx: 'x: 1.000',
        b_graph: 'b_graph',
        b_zeichne: 'b_zeichne',
        m_hist: 'History',
        b_end: null,
        pbSize: '440x440',
        sb_x: 'range 0 600 1 200',
        sb_startx: 'range 0 200 1 100',
        names: 'Plot|History|Draw graph|Draw cobweb|Growth rate w|Start value x0',
        hash: '',
    };
    for (const [key, value] of Object.entries(expected)) {
        failures.equal(shown[key], value, key);
    }
    const scripts = /script-src ([^;]*)/.exec(shown.policy)?.[1] ?? '';
    failures.equal(
        scripts, '\'self\' \'wasm-unsafe-eval\'', 'script-src of the Content-Security-Policy');
    failures.check(
        !/unsafe-inline|unsafe-eval'/.test(shown.policy.replace('\'wasm-unsafe-eval\'', '')),
        `nothing else unsafe in ${shown.policy}`);
    failures.equal(page.problems.join('\n'), '', 'errors and foreign requests while loading');
    await page.close();
}

// A bad link leaves the page as it was: the picture, the history and the address.
const badLinks = [
    ['a rate between two bar positions', '#rate=2.9013'],
    ['a rate beyond the bar', '#rate=3.5'],
    ['a start that is no number', '#rate=2.9&start=x'],
    ['an option given twice', '#rate=2.9&rate=2.8'],
    ['a view the page does not have', '#view=nowhere'],
];

async function badLinksLeaveThePage({browser, origin, failures}) {
    const page = await openPage(browser, origin, '#rate=2.9&start=0.5');
    const before = {
        pixels: await canvasPixels(page, 'pb'),
        history: await page.$eval('#m_hist', (m) => m.value),
        hash: await page.evaluate(() => location.hash)
    };
    for (const [why, fragment] of badLinks) {
        await page.evaluate((fragment) => (location.hash = fragment), fragment);
        await page
            .waitForFunction(() => document.getElementById('error-dialog').open, {timeout: 5000})
            .catch(() => {});
        const open = await page.$eval('#error-dialog', (dialog) => dialog.open);
        failures.check(open, `${why}: the error dialog opens`);
        await page.keyboard.press('Escape');
        await settled(page);
        failures.samePixels(await canvasPixels(page, 'pb'), before.pixels, `${why}: the picture`);
        failures.equal(
            await page.$eval('#m_hist', (m) => m.value), before.history, `${why}: the history`);
        failures.equal(
            await page.evaluate(() => location.hash), before.hash, `${why}: the address`);
    }
    await page.close();
}

async function keys({browser, origin, failures}) {
    const page = await openPage(browser, origin, '');
    const pressed = [
        ['Right moves the rate bar one step', 'sb_x', ['ArrowRight'], 'l_w', 'w: 1.005'],
        ['Page Down moves it a page', 'sb_x', ['PageDown'], 'l_w', 'w: 1.105'],
        ['End takes it to 3', 'sb_x', ['End'], 'l_w', 'w: 3.000'],
        ['Home takes the start bar to 0', 'sb_startx', ['Home'], 'l_startx', 'x: 0.000'],
        ['Left at 0 stays at 0', 'sb_startx', ['ArrowLeft'], 'l_startx', 'x: 0.000'],
    ];
    for (const [why, control, keysPressed, label, text] of pressed) {
        await page.focus(`#${control}`);
        for (const key of keysPressed) {
            await page.keyboard.press(key);
        }
        failures.equal((await texts(page, [label]))[label], text, why);
    }
    // The desktop's tab order through Form1's controls.
    await page.focus('#sb_x');
    const order = [];
    for (let i = 0; i < 4; i += 1) {
        await page.keyboard.press('Tab');
        order.push(await page.evaluate(() => document.activeElement.id));
    }
    failures.equal(order.join(' '), 'b_graph sb_startx b_zeichne m_hist', 'Tab order after sb_x');
    await page.focus('#b_graph');
    await page.keyboard.press('Enter');
    await settled(page);
    failures.check(
        (await texts(page, ['b_graph'])).b_graph !== 'b_graph',
        'Enter on b_graph draws the graph and sets its caption');
    await page.keyboard.press('F1');
    failures.check(
        await page.$eval('#panel-help', (panel) => !panel.hidden && panel.textContent.length > 0),
        'F1 shows the help');
    await page.focus('#tab-help');
    await page.keyboard.press('ArrowLeft');
    failures.equal(
        await page.evaluate(() => location.hash.split('&')[0]), '#view=cascade',
        'Left in the tab list goes to the previous view, and the link says so');
    await page.close();
}

async function linkRoundTrip({browser, origin, failures}) {
    const page = await openPage(browser, origin, '');
    await page.focus('#sb_x');
    await page.keyboard.press('End');
    for (let i = 0; i < 3; i += 1)
        await page.keyboard.press('ArrowLeft');
    await page.click('#b_graph');
    await page.focus('#sb_startx');
    await page.keyboard.press('Home');
    for (let i = 0; i < 7; i += 1)
        await page.keyboard.press('ArrowRight');
    await page.click('#b_zeichne');
    await settled(page);
    const hash = await page.evaluate(() => location.hash);
    failures.equal(hash, '#rate=2.985&start=0.070', 'the link after moving the bars and drawing');
    const again = await openPage(browser, origin, hash);
    failures.samePixels(
        await canvasPixels(again, 'pb'), await canvasPixels(page, 'pb'), 'the link\'s picture');
    failures.equal(
        await again.$eval('#m_hist', (m) => m.value), await page.$eval('#m_hist', (m) => m.value),
        'the link\'s history');
    failures.equal(
        await again.evaluate(() => location.hash), hash, 'the link reads back to itself');
    await page.close();
    await again.close();
}

// On a phone the plot takes the width, crisp where whole device pixels fit, with the history
// below and touch-sized controls; on a desktop the desktop's arrangement.
const screens = [
    [
        'a phone', {width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true},
        'below'
    ],
    [
        'a small phone at ratio 2',
        {width: 360, height: 740, deviceScaleFactor: 2, isMobile: true, hasTouch: true}, 'below'
    ],
    ['a desktop', {width: 1280, height: 800, deviceScaleFactor: 1}, 'beside'],
    ['a desktop at ratio 2', {width: 1440, height: 900, deviceScaleFactor: 2}, 'beside'],
];

async function screensFit({browser, origin, failures}) {
    for (const [name, viewport, history] of screens) {
        const page = await openPage(browser, origin, '#rate=2.9&start=0.5', viewport);
        const box = await page.evaluate(() => {
            const rect = (id) => document.getElementById(id).getBoundingClientRect();
            const controls =
                ['sb_x', 'sb_startx', 'b_graph', 'b_zeichne'].map((id) => rect(id).height);
            return {
                pb: rect('pb').toJSON(),
                m_hist: rect('m_hist').toJSON(),
                controls,
                scrollWidth: document.documentElement.scrollWidth
            };
        });
        failures.check(
            box.scrollWidth <= viewport.width,
            `${name}: nothing wider than the screen (${box.scrollWidth} px)`);
        if (history === 'below') {
            failures.check(
                box.pb.width >= 0.9 * (viewport.width - 16),
                `${name}: the plot takes the width (${box.pb.width} px)`);
            failures.check(box.m_hist.top >= box.pb.bottom, `${name}: the history below the plot`);
            failures.check(
                box.controls.every((height) => height >= 44),
                `${name}: touch-sized bars and buttons (${box.controls})`);
        } else {
            failures.equal(box.pb.width, 440, `${name}: the plot's CSS width`);
            failures.equal(
                box.pb.width * viewport.deviceScaleFactor % 440, 0,
                `${name}: whole device pixels per canvas pixel`);
            failures.check(
                box.m_hist.left >= box.pb.right && box.m_hist.top === box.pb.top,
                `${name}: the history beside the plot`);
        }
        await page.close();
    }
}

// The views' canvases hold exactly the size asked for; the diagram's Home and Backspace move
// through its ranges as links.
async function viewsAsLinks({browser, origin, failures}) {
    const sizes = [
        ['#view=orbit-diagram&rates=2.6:3&size=300x150', 'orbit-diagram', '300x150'],
        ['#view=time-series&rate=2.9&start=0.5&size=320x200', 'time-series', '320x200'],
    ];
    for (const [link, id, size] of sizes) {
        const page = await openPage(browser, origin, link);
        failures.equal(
            await page.$eval(`#${id}`, (canvas) => `${canvas.width}x${canvas.height}`), size,
            `${link}: canvas pixels`);
        failures.equal(
            await page.evaluate(() => location.hash), link,
            `${link}: the link reads back to itself`);
        failures.check(
            await page.$eval(`#${id}`, (canvas) => !canvas.closest('[hidden]')),
            `${link}: its view is shown`);
        await page.close();
    }
    const page = await openPage(browser, origin, '#view=orbit-diagram&rates=2.6:3&size=200x100');
    await page.focus('#orbit-diagram');
    const steps = [
        ['Home shows the whole map', 'Home', '#view=orbit-diagram&rates=0:3&size=200x100'],
        ['Backspace goes back', 'Backspace', '#view=orbit-diagram&rates=2.6:3&size=200x100'],
        [
            'Backspace at the first range stays', 'Backspace',
            '#view=orbit-diagram&rates=2.6:3&size=200x100'
        ],
    ];
    for (const [why, key, link] of steps) {
        await page.keyboard.press(key);
        await settled(page);
        failures.equal(await page.evaluate(() => location.hash), link, why);
    }
    await page.keyboard.press('n');
    failures.equal(
        await page.evaluate(() => document.activeElement.name), 'steps', 'N goes to the steps');
    await page.close();
}

// After the first visit the page works without a network, and its manifest names an icon
// that is there, so that it can be installed.
async function offlineAndInstallable({browser, origin, failures}) {
    const page = await openPage(browser, origin, '#rate=2.9&start=0.5');
    const worker = await page.evaluate(
        () => Promise.race([
            navigator.serviceWorker.ready.then(() => true),
            new Promise((resolve) => setTimeout(() => resolve(false), 10_000))
        ]),
    );
    if (!failures.check(worker, 'a service worker is ready')) {
        await page.close();
        return;
    }
    const manifest = await page.evaluate(async () => {
        const link = document.querySelector('link[rel="manifest"]');
        const manifest = await (await fetch(link.href)).json();
        const icons = await Promise.all(
            manifest.icons.map(async (icon) => (await fetch(new URL(icon.src, link.href))).ok));
        return {name: manifest.name, display: manifest.display, icons};
    });
    failures.equal(manifest.name, 'cobweb', 'the manifest\'s name');
    failures.equal(manifest.display, 'standalone', 'the manifest\'s display');
    failures.check(
        manifest.icons.length > 0 && manifest.icons.every(Boolean),
        `every icon of the manifest is there (${manifest.icons})`);
    const online = await canvasPixels(page, 'pb');
    await page.setOfflineMode(true);
    await page.reload();
    await settled(page);
    failures.samePixels(await canvasPixels(page, 'pb'), online, 'the picture offline');
    await page.setOfflineMode(false);
    await page.close();
}

// Help shows the desktop's own help file: every heading of docs/help.md, in order.
async function helpFromTheOneSource({browser, origin, failures, repository}) {
    const markdown = readFileSync(join(repository, 'docs/help.md'), 'utf8');
    const expected = markdown.split('\n')
                         .filter((line) => /^#{1,4} /.test(line))
                         .map((line) => line.replace(/^#+ /, '').replace(/\*\*|`/g, ''));
    const page = await openPage(browser, origin, '#view=help');
    const shown = await page.$$eval(
        '#panel-help :is(h2, h3, h4, h5)',
        (headings) => headings.map((heading) => heading.textContent));
    failures.equal(shown.join(' | '), expected.join(' | '), 'the help\'s headings');
    failures.equal(await page.evaluate(() => location.hash), '#view=help', 'the help\'s link');
    await page.close();
}

export const pageGroups = [
    ['start state as the desktop\'s', startState],
    ['bad links leave the page as it was', badLinksLeaveThePage],
    ['keys', keys],
    ['link round trip', linkRoundTrip],
    ['screens', screensFit],
    ['views as links', viewsAsLinks],
    ['offline and installable', offlineAndInstallable],
    ['help from the one source', helpFromTheOneSource],
];
