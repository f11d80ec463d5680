#!/usr/bin/env python3
"""The command line against a Python/matplotlib script doing the same, whole process each.

usage: bench/command_line/compare.py [BUILD_DIR [RUNS]]     (default build/release, 10 runs)

The worst case for both: w = 2.9 from x0 = 0.5, 1,500 steps, picture and history written.
The two run alternately, in turns that swap which goes first, each as a fresh process with
LC_ALL=C and no display. Per run: wall time from start to exit, processor time (user + system),
and peak resident memory (the child's own maximum resident set size from wait4). Wall time
includes waiting for the disk: the command line makes each file durable (fdatasync) before it
replaces the old one, the script does not. Prints medians, min and max, and the
ratios of the medians; it also checks that both wrote the same history.

Installs python3-matplotlib with apt-get when it is missing (the tests do not need it).
"""

import os
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
SCRIPT = os.path.join(HERE, "cobweb_matplotlib.py")
# Debian's interpreter, for which python3-matplotlib is installed (not whichever python3 the
# PATH finds first).
PYTHON = "/usr/bin/python3"


def ensure_matplotlib():
    if subprocess.run([PYTHON, "-c", "import matplotlib"],
                      stderr=subprocess.DEVNULL).returncode == 0:
        return
    sudo = [] if os.geteuid() == 0 else ["sudo"]
    print("Installing python3-matplotlib", flush=True)
    subprocess.run(sudo + ["apt-get", "update", "-q"], check=True)
    subprocess.run(sudo + ["apt-get", "install", "-y", "-q", "--no-install-recommends",
                    "python3-matplotlib"], check=True,
                   env=dict(os.environ, DEBIAN_FRONTEND="noninteractive"))


def environment():
    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    env["LC_ALL"] = "C"
    return env


def measure(command, env):
    """Runs one process; returns (wall seconds, processor seconds, peak KiB)."""
    started = time.perf_counter()
    process = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL)
    _, status, usage = os.wait4(process.pid, 0)
    seconds = time.perf_counter() - started
    process.returncode = os.waitstatus_to_exitcode(status)
    if process.returncode != 0:
        sys.exit(f"compare: {command[0]} exited with {process.returncode}")
    return seconds, usage.ru_utime + usage.ru_stime, usage.ru_maxrss


def summary(name, values, unit):
    print(f"  {name:<24} median {statistics.median(values):9.1f} {unit}   "
          f"min {min(values):9.1f}   max {max(values):9.1f}")


def measure_alternately(commands, runs, env):
    """Runs "cobweb" and "python" in turns that swap which goes first; per name, the wall times
    and processor times in ms and the peak memories in MiB."""
    figures = {name: {"wall": [], "cpu": [], "peak": []} for name in commands}
    for turn in range(runs):
        order = ["cobweb", "python"] if turn % 2 == 0 else ["python", "cobweb"]
        for name in order:
            seconds, cpu_seconds, peak = measure(commands[name], env)
            figures[name]["wall"].append(seconds * 1000)
            figures[name]["cpu"].append(cpu_seconds * 1000)
            figures[name]["peak"].append(peak / 1024)
    return figures


def report(figures):
    """Prints each command's medians, minima and maxima, and the ratios of the medians."""
    for name, figure in figures.items():
        print(name)
        summary("wall time", figure["wall"], "ms")
        summary("processor time", figure["cpu"], "ms")
        summary("peak memory (maxrss)", figure["peak"], "MiB")

    def ratio(kind, numerator, denominator):
        return (statistics.median(figures[numerator][kind]) /
                statistics.median(figures[denominator][kind]))

    print(f"the script takes {ratio('wall', 'python', 'cobweb'):.1f} x the command line's wall "
          f"time and {ratio('cpu', 'python', 'cobweb'):.1f} x its processor time; the "
          f"command line needs {ratio('peak', 'cobweb', 'python'):.2f} x the script's peak memory")


def main():
    build_dir = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else
                                os.path.join(ROOT, "build", "release"))
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 10
    executable = os.path.join(build_dir, "src", "cobweb")
    ensure_matplotlib()
    env = environment()
    with tempfile.TemporaryDirectory() as folder:
        out = {name: (os.path.join(folder, name + ".png"), os.path.join(folder, name + ".txt"))
               for name in ("cobweb", "python")}
        commands = {
            "cobweb": [executable, "--rate", "2.9", "--start", "0.5",
                       "--picture", out["cobweb"][0], "--history", out["cobweb"][1]],
            "python": [PYTHON, SCRIPT, *out["python"]],
        }
        figures = measure_alternately(commands, runs, env)
        histories = [open(out[name][1], "rb").read() for name in commands]
    print(f"w = 2.9 from x0 = 0.5, picture and history written, {runs} runs each, alternating")
    report(figures)
    print("same history lines:", "yes" if histories[0] == histories[1] else "NO")


if __name__ == "__main__":
    main()
