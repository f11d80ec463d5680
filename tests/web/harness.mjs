// What every browser test needs: the page served from its folder, a fresh tab at a link, the
// canvas pixels, the command line's files for the same settings, and checks that name what
// differs.
import {execFileSync} from 'node:child_process';
import {existsSync, mkdtempSync, readFileSync, rmSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';

import {decodePng} from './png.mjs';

export class Failures {
    constructor() {
        this.list = [];
        this.group = '';
    }
    check(ok, what) {
        if (!ok) {
            this.list.push(`${this.group}: ${what}`);
            console.log(`  FAIL ${what}`);
        }
        return ok;
    }
    equal(actual, expected, what) {
        return this.check(
            actual === expected,
            `${what}: got ${JSON.stringify(actual)}, expected ${JSON.stringify(expected)}`);
    }
    // Pixels are compared exactly; the first differing one is named.
    samePixels(actual, expected, what) {
        if (!this.check(
                actual.width === expected.width && actual.height === expected.height,
                `${what}: size ${actual.width}x${actual.height}, expected ${expected.width}x${
                    expected.height}`)) {
            return false;
        }
        for (let i = 0; i < expected.pixels.length; i += 1) {
            if (actual.pixels[i] !== expected.pixels[i]) {
                const pixel = Math.floor(i / 4);
                return this.check(
                    false,
                    `${what}: pixel (${pixel % expected.width}, ${
                        Math.floor(pixel / expected.width)}) channel ${i % 4} is ${
                        actual.pixels[i]}, expected ${expected.pixels[i]}`);
            }
        }
        return true;
    }
    sameBytes(actual, expected, what) {
        return this.check(
            Buffer.compare(Buffer.from(actual), Buffer.from(expected)) === 0,
            `${what}: ${actual.length} bytes differ from the expected ${expected.length}`);
    }
}

// A new tab. Chromium now and then answers the request for one with "Session with given id
// not found" while it is still tidying up a tab just closed, and a moment later gives the tab:
// asked again a few times before the test is given up.
async function newPage(browser) {
    for (let attempt = 1;; ++attempt) {
        try {
            return await browser.newPage();
        } catch (error) {
            if (attempt === 3 || !/Session with given id not found/.test(String(error))) {
                throw error;
            }
            await new Promise((resolve) => setTimeout(resolve, 200));
        }
    }
}

export async function openPage(browser, origin, fragment, viewport = {
    width: 1280,
    height: 900,
    deviceScaleFactor: 1
}) {
    const page = await newPage(browser);
    await page.setViewport(viewport);
    const problems = [];
    page.on('pageerror', (error) => problems.push(error.message));
    page.on('console', (message) => message.type() === 'error' && problems.push(message.text()));
    page.on('request', (request) => {
        if (!request.url().startsWith(origin) && !request.url().startsWith('blob:') &&
            !request.url().startsWith('data:')) {
            problems.push(`request beyond the page's own files: ${request.url()}`);
        }
    });
    await page.goto(`${origin}/index.html${fragment}`);
    await settled(page);
    page.problems = problems;
    return page;
}

// Ready, and no computation running.
export async function settled(page) {
    await page.waitForFunction(
        () => document.body.dataset.ready === '1' && document.body.dataset.busy === '0',
        {timeout: 60_000});
}

export async function canvasPixels(page, id) {
    const picture = await page.$eval(`#${id}`, (canvas) => {
        const image = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height);
        return {width: canvas.width, height: canvas.height, pixels: Array.from(image.data)};
    });
    return {...picture, pixels: Uint8Array.from(picture.pixels)};
}

// The command line run in a fresh folder with "." as the decimal point: its exit status, its
// standard error and the files it wrote, by the names given in `outputs` ({"--picture": "p.png"}).
export function commandLine(cli, options, outputs = {}) {
    const folder = mkdtempSync(join(tmpdir(), 'cobweb-cli-'));
    const args = [...options];
    for (const [option, name] of Object.entries(outputs)) {
        args.push(option, join(folder, name));
    }
    let status = 0;
    let stderr = '';
    try {
        execFileSync(cli, args, {
            env: {...process.env, LC_ALL: 'C', QT_QPA_PLATFORM: 'offscreen'},
            stdio: ['ignore', 'ignore', 'pipe']
        });
    } catch (error) {
        status = error.status;
        stderr = error.stderr.toString();
    }
    const files = {};
    for (const [option, name] of Object.entries(outputs)) {
        const path = join(folder, name);
        files[option] = existsSync(path) ? readFileSync(path) : null;
    }
    rmSync(folder, {recursive: true, force: true});
    return {status, stderr, files};
}

export function pngPixels(bytes) { return decodePng(bytes); }
