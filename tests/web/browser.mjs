// Debian's Chromium, headless, through puppeteer-core: no browser of its own is downloaded.
// CHROMIUM names another binary; the sandbox is left on unless the tests run as root.
import {execFileSync} from 'node:child_process';
import {mkdtemp, rm} from 'node:fs/promises';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import puppeteer from 'puppeteer-core';

function chromiumPath() {
    if (process.env.CHROMIUM) {
        return process.env.CHROMIUM;
    }
    for (const name of ['chromium', 'chromium-browser']) {
        try {
            return execFileSync('sh', ['-c', `command -v ${name}`]).toString().trim();
        } catch {
            // try the next name
        }
    }
    throw new Error('no chromium on PATH; set CHROMIUM to its path');
}

export async function launch() {
    const profile = await mkdtemp(join(tmpdir(), 'cobweb-page-test-'));
    const args = [
        '--headless',
        '--disable-gpu',
        '--no-first-run',
        '--disable-background-networking',
        '--disable-component-update',
        '--disable-sync',
        `--user-data-dir=${profile}`,
    ];
    if (process.getuid?.() === 0) {
        args.push('--no-sandbox');
    }
    // The flags above are the whole headless set-up: puppeteer adds none of its own for it.
    const browser = await puppeteer.launch({executablePath: chromiumPath(), headless: false, args});
    return {
        browser,
        async close() {
            await browser.close();
            await rm(profile, {recursive: true, force: true});
        },
    };
}
