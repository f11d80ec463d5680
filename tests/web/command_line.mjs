// The desktop's command line, the reference the page's outputs are compared with: its files
// for the same settings, and its messages.

import { spawnSync } from "node:child_process";
import { existsSync, mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { fileURLToPath } from "node:url";

const root = fileURLToPath(new URL("../../", import.meta.url));
// The program of the normal build, or the one named by COBWEB_PROGRAM.
export const program = process.env.COBWEB_PROGRAM ?? join(root, "build/release/src/cobweb");
export const programMissing = existsSync(program) ? false : `no program at ${program}`;
export const webFolder = join(root, "build/web");

// Runs the program with `args`, where "{name}" stands for a file in a fresh folder; gives the
// exit status, standard output and error, and the bytes of each named file that was written.
export function runProgram(args, fileNames = []) {
    const folder = mkdtempSync(join(tmpdir(), "cobweb-web-"));
    try {
        const filled = args.map((a) => a.replace(/\{([\w.]+)\}/g, (_, name) => join(folder, name)));
        const run = spawnSync(program, filled, {
            env: { ...process.env, LC_ALL: "C", QT_QPA_PLATFORM: "offscreen" },
            maxBuffer: 1 << 28,
        });
        const files = {};
        for (const name of fileNames) {
            const path = join(folder, name);
            files[name] = existsSync(path) ? readFileSync(path) : null;
        }
        return {
            status: run.status,
            stdout: run.stdout.toString("utf8"),
            stderr: run.stderr.toString("utf8"),
            files,
        };
    } finally {
        rmSync(folder, { recursive: true, force: true });
    }
}
