#!/usr/bin/env python3
"""cobweb on small and on scaled X screens: the whole window must open on the screen, also
under a window manager that puts a title bar and borders around it.

usage: small_screen_test.py COBWEB_EXECUTABLE X11_WINDOW_TOOL
"""

import re
import subprocess
import sys
import time

from xsession import (NOT_INSTALLED, Desktop, Failure, Program, XServer, main_window, run_test,
                      wait_until)

# (width, height, scale factor): screens whose designed window would reach past the edge.
SCREENS = [(640, 480, "1"), (800, 600, "1"), (1920, 1080, "2")]
# The same under a window manager, whose frame the program learns only after it appeared.
FRAMED_SCREENS = [(640, 480, "1"), (1920, 1080, "2")]


def framed_rect(desktop, window):
    """(left, top, right, bottom) of the window with its frame, in screen pixels."""
    info = desktop.run("xwininfo", "-id", window).stdout.decode()
    fields = {key: int(re.search(rf"{key}:\s+(-?\d+)", info).group(1))
              for key in ("Absolute upper-left X", "Absolute upper-left Y", "Width", "Height")}
    left, top = fields["Absolute upper-left X"], fields["Absolute upper-left Y"]
    right, bottom = left + fields["Width"], top + fields["Height"]
    extents = desktop.run("xprop", "-id", window, "_NET_FRAME_EXTENTS").stdout.decode()
    found = re.search(r"=\s*(\d+),\s*(\d+),\s*(\d+),\s*(\d+)", extents)
    if found:
        frame_left, frame_right, frame_top, frame_bottom = (int(n) for n in found.groups())
        left, top = left - frame_left, top - frame_top
        right, bottom = right + frame_right, bottom + frame_bottom
    return left, top, right, bottom


def start_window_manager(server):
    try:
        manager = subprocess.Popen(["openbox", "--sm-disable"], env=server.environment(),
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    except FileNotFoundError:
        raise Failure(NOT_INSTALLED.format("openbox")) from None
    # The manager must own the screen before the window appears, or it frames nothing.
    time.sleep(1)
    return manager


def check_screen(executable, window_tool, width, height, scale, framed):
    with XServer(width, height) as server:
        manager = start_window_manager(server) if framed else None
        desktop = Desktop(server, window_tool)
        program = Program(executable, server, {"QT_SCALE_FACTOR": scale})
        try:
            window = main_window(desktop, program)

            def settled_rect():
                # A window manager frames and places the window in steps after it appeared.
                first = framed_rect(desktop, window)
                time.sleep(0.5)
                return first if framed_rect(desktop, window) == first else None

            left, top, right, bottom = wait_until(settled_rect, "the window stops moving")
            print(f"[e2e] {width} x {height} at {scale}{' with a frame' if framed else ''}: "
                  f"window from ({left}, {top}) to ({right}, {bottom})", flush=True)
            if left < 0 or top < 0 or right > width or bottom > height:
                raise Failure(f"the window reaches past the {width} x {height} screen")
            desktop.request_close(window)
            program.expect_clean_exit("the close request")
        finally:
            if program.running():
                program.stop()
            if manager:
                manager.terminate()
                manager.wait(10)


def check_screens(executable, window_tool):
    for width, height, scale in SCREENS:
        check_screen(executable, window_tool, width, height, scale, framed=False)
    for width, height, scale in FRAMED_SCREENS:
        check_screen(executable, window_tool, width, height, scale, framed=True)


if __name__ == "__main__":
    sys.exit(run_test(__doc__, check_screens))
