#!/usr/bin/env python3
"""cobweb's start-up time and peak memory, measured from outside in a private Xvfb.

usage: bench/app/startup.py [BUILD_DIR [RUNS]]     (default build/release, 10 runs)

Per run: the time from starting the executable until its window is mapped (reported by
x11_window_tool wait-map, which listens for the map event, so no polling is involved), the time
until the blank plot area is painted (polled every 10 ms, a few ms per look), peak resident memory (VmHWM) once
the window is idle, and the time from the close request to the exit. A last run draws the
longest cobweb (w = 2.9 from x0 = 0.5) and reports the peak memory after it.
"""

import os
import statistics
import subprocess
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "tests", "e2e"))

from real_window_test import (B_GRAPH, B_ZEICHNE, BACKGROUND_SPOT, PB, SB_STARTX,  # noqa: E402
                              SB_X, WHITE, centre)
from xsession import Desktop, Failure, Program, XServer, wait_until  # noqa: E402


def peak_memory_kib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    raise Failure("no VmHWM in /proc status")


def start_and_time(server, desktop, executable):
    """Starts the program; returns it, its window, and the seconds until the window mapped."""
    listener = subprocess.Popen([desktop.window_tool, "wait-map", "Form1", "60"],
                                env=desktop.env, stdout=subprocess.PIPE, text=True)
    if listener.stdout.readline().strip() != "ready":
        raise Failure("x11_window_tool wait-map did not start")
    started = time.perf_counter()
    program = Program(executable, server)
    window = listener.stdout.readline().strip()
    mapped = time.perf_counter() - started
    if listener.wait() != 0 or not window:
        program.stop()
        raise Failure(f"cobweb's window did not appear:\n{program.text_output()}")
    return program, int(window), started, mapped


def wait_painted(desktop, window):
    # One column through the plot area and the bare background below it keeps each look cheap.
    column, background_row = BACKGROUND_SPOT

    def painted():
        strip = desktop.grab(window, column, 0, 1, background_row + 1)
        background = strip.pixel(0, background_row)
        return background != 0 and strip.crop(0, 0, 1, PB[3]).colours() == {background}

    while not painted():
        time.sleep(0.01)


def close_and_time(desktop, program, window):
    asked = time.perf_counter()
    desktop.request_close(window)
    code = program.wait_exit()
    if code != 0:
        raise Failure(f"cobweb exited with {code}:\n{program.text_output()}")
    return time.perf_counter() - asked


def draw_longest_cobweb(desktop, window):
    desktop.focus(window)
    desktop.click(window, *centre(SB_X))
    desktop.key("End", *["Left"] * 20)  # 580: w = 2.9
    desktop.click(window, *centre(B_GRAPH))
    desktop.click(window, *centre(SB_STARTX))
    desktop.key("Home", *["Right"] * 50)  # 50: x0 = 0.5
    desktop.click(window, *centre(B_ZEICHNE))
    # The first stroke rises from the axis at column 70; the handler has ended once it shows.
    wait_until(lambda: desktop.grab(window, 70, 400, 1, 1).pixel(0, 0) == WHITE,
               "the cobweb from x0 = 0.5 is drawn")


def summary(name, values, unit, scale):
    values = [v * scale for v in values]
    print(f"{name:<34} median {statistics.median(values):8.1f} {unit}   "
          f"min {min(values):8.1f}   max {max(values):8.1f}")


def main():
    build_dir = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else
                                os.path.join(ROOT, "build", "release"))
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 10
    executable = os.path.join(build_dir, "src", "cobweb")
    tool = os.path.join(build_dir, "tests", "e2e", "x11_window_tool")
    mapped, painted, peaks, closing = [], [], [], []
    with XServer() as server:
        desktop = Desktop(server, tool)
        for _ in range(runs):
            program, window, started, seconds = start_and_time(server, desktop, executable)
            mapped.append(seconds)
            wait_painted(desktop, window)
            painted.append(time.perf_counter() - started)
            peaks.append(peak_memory_kib(program.pid))
            closing.append(close_and_time(desktop, program, window))
        program, window, _, _ = start_and_time(server, desktop, executable)
        draw_longest_cobweb(desktop, window)
        peak_after_cobweb = peak_memory_kib(program.pid)
        close_and_time(desktop, program, window)
    print(f"cobweb start-up under Xvfb, {runs} runs ({executable})")
    summary("start until window mapped", mapped, "ms", 1000)
    summary("start until plot area painted", painted, "ms", 1000)
    summary("peak memory (VmHWM) when idle", peaks, "MiB", 1 / 1024)
    summary("close request until exit", closing, "ms", 1000)
    print(f"{'peak memory after longest cobweb':<34} {peak_after_cobweb / 1024:8.1f} MiB")


if __name__ == "__main__":
    try:
        main()
    except Failure as failure:
        sys.exit(f"startup: {failure}")
