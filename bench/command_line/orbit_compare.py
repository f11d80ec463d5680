#!/usr/bin/env python3
"""The orbit diagram on the command line against a numpy/matplotlib script doing the same job.

usage: bench/command_line/orbit_compare.py [BUILD_DIR [RUNS]]   (default build/release, 10 runs)

Two settings, each 800 columns x 1,500 steps into an 800 x 500 picture and the CSV table:
rates 0:3 (the defaults: most columns end in a cycle early) and rates 2.6:3 (the worst case:
nearly every column runs all its steps). The program and orbit_matplotlib.py run alternately,
in turns that swap which goes first, each as a fresh process with LC_ALL=C and no display,
measured as compare.py measures: wall time, processor time (user + system, all threads) and
peak resident memory from wait4. Prints medians, min and max, the ratios of the medians, and
how many table rows agree in their kind (the script iterates in plain double arithmetic, the
program rounds each step once from a wider intermediate, so the orbits part where they are
sensitive).
"""

import os
import sys
import tempfile

from compare import PYTHON, ROOT, ensure_matplotlib, environment, measure_alternately, report

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPT = os.path.join(HERE, "orbit_matplotlib.py")
SETTINGS = {
    "rates 0:3 (defaults)": ["--rates", "0:3"],
    "rates 2.6:3 (worst case)": ["--rates", "2.6:3"],
}


def kinds(path):
    with open(path, encoding="utf-8") as table:
        return [line.split(",")[1] for line in table.read().splitlines()[1:]]


def compare(executable, settings, runs, env, folder):
    out = {name: (os.path.join(folder, name + ".png"), os.path.join(folder, name + ".csv"))
           for name in ("cobweb", "python")}
    commands = {
        "cobweb": [executable, "--orbit-diagram", out["cobweb"][0], "--table", out["cobweb"][1],
                   *settings],
        "python": [PYTHON, SCRIPT, *out["python"], *settings],
    }
    report(measure_alternately(commands, runs, env))
    ours, theirs = kinds(out["cobweb"][1]), kinds(out["python"][1])
    agree = sum(a == b for a, b in zip(ours, theirs))
    print(f"rows with the same kind: {agree} of {len(ours)}")


def main():
    build_dir = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else
                                os.path.join(ROOT, "build", "release"))
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 10
    executable = os.path.join(build_dir, "src", "cobweb")
    ensure_matplotlib()
    env = environment()
    with tempfile.TemporaryDirectory() as folder:
        for title, settings in SETTINGS.items():
            print(f"{title}: 800 columns x 1500 steps, 800 x 500 picture and table, "
                  f"{runs} runs each, alternating")
            compare(executable, settings, runs, env, folder)


if __name__ == "__main__":
    main()
