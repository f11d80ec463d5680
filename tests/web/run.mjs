// The page in headless Chromium, group by group. Usage: node run.mjs [web folder] [cobweb]
// (defaults build/web and build/release/src/cobweb from the repository's root). The groups that
// compare with the command line need the core's module in the folder; the page's own groups
// (start state, links, keys, screens) run on any build of the folder.
import { existsSync } from "node:fs";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { launch } from "./browser.mjs";
import { Failures } from "./harness.mjs";
import { serve } from "./server.mjs";
import { pageGroups } from "./page-cases.mjs";
import { coreGroups } from "./core-cases.mjs";

const repository = resolve(dirname(fileURLToPath(import.meta.url)), "../..");
const root = resolve(process.argv[2] ?? join(repository, "build/web"));
const cli = resolve(process.argv[3] ?? join(repository, "build/release/src/cobweb"));
const withCore = existsSync(join(root, "core/cobweb-core.wasm"));

const { server, origin } = await serve(root);
const { browser, close } = await launch();
const failures = new Failures();
const groups = [...pageGroups, ...(withCore ? coreGroups : [])];
try {
    for (const [name, run] of groups) {
        failures.group = name;
        console.log(name);
        try {
            await run({ browser, origin, cli, failures });
        } catch (error) {
            failures.check(false, `stopped: ${error.stack ?? error}`);
        }
    }
} finally {
    await close();
    server.close();
}
if (!withCore) {
    console.log(`${root} holds no core module: only the page's own groups ran`);
}
if (failures.list.length > 0) {
    console.log(`\n${failures.list.length} check(s) failed:\n${failures.list.join("\n")}`);
    process.exit(1);
}
console.log("The page's browser tests passed.");
