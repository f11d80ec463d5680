// The page in headless Chromium, group by group. Usage:
//   node run.mjs [--page-only] [web folder] [cobweb]
// (defaults build/web and build/release/src/cobweb from the repository's root). The groups that
// compare with the command line need the core's module in the folder, and a folder without it
// fails; --page-only runs just the page's own groups (start state, links, keys, screens), which
// hold for any build of the folder.
import {existsSync} from 'node:fs';
import {dirname, join, resolve} from 'node:path';
import {fileURLToPath} from 'node:url';

import {launch} from './browser.mjs';
import {coreGroups} from './core-cases.mjs';
import {diagramGroups} from './diagram-cases.mjs';
import {Failures} from './harness.mjs';
import {layerGroups} from './layer-cases.mjs';
import {namingGroups} from './naming-cases.mjs';
import {pageGroups} from './page-cases.mjs';
import {seriesGroups} from './series-cases.mjs';
import {seriesLineGroups} from './series-line-cases.mjs';
import {serve} from './server.mjs';

const repository = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const pageOnly = process.argv.includes('--page-only');
// COBWEB_PAGE_GROUPS=word runs only the groups whose names hold the word, while working on them.
const only = process.env.COBWEB_PAGE_GROUPS ?? '';
const [folder, program] = process.argv.slice(2).filter((arg) => arg !== '--page-only');
const root = resolve(folder ?? join(repository, 'build/web'));
const cli = resolve(program ?? join(repository, 'build/release/src/cobweb'));
const withCore = !pageOnly;
if (withCore && !existsSync(join(root, 'core/cobweb-core.wasm'))) {
    console.log(`${root} holds no core module (core/cobweb-core.wasm): run bash scripts/web first`);
    process.exit(1);
}
if (withCore && !existsSync(cli)) {
    console.log(`no command line at ${cli}: build it first`);
    process.exit(1);
}

const {server, origin} = await serve(root);
const {browser, close} = await launch();
const failures = new Failures();
const groups = [...pageGroups, ...(withCore ? [...coreGroups, ...diagramGroups, ...seriesGroups, ...seriesLineGroups, ...layerGroups, ...namingGroups] : [])];
try {
    for (const [name, run] of groups.filter(([name]) => name.includes(only))) {
        failures.group = name;
        console.log(name);
        try {
            await run({browser, origin, cli, failures, repository, root});
        } catch (error) {
            failures.check(false, `stopped: ${error.stack ?? error}`);
        }
    }
} finally {
    await close();
    server.close();
}
if (failures.list.length > 0) {
    console.log(`\n${failures.list.length} check(s) failed:\n${failures.list.join('\n')}`);
    process.exit(1);
}
console.log('The page\'s browser tests passed.');
