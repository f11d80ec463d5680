#!/usr/bin/env python3
"""cobweb on small and on scaled X screens: the whole window must open on the screen.

usage: small_screen_test.py COBWEB_EXECUTABLE X11_WINDOW_TOOL
"""

import sys

from xsession import Desktop, Failure, Program, XServer, wait_until

# (width, height, scale factor): screens whose designed window would reach past the edge.
SCREENS = [(640, 480, "1"), (800, 600, "1"), (1920, 1080, "2")]


def opened_window(desktop, program):
    def search():
        if not program.running():
            raise Failure(f"cobweb ended early:\n{program.text_output()}")
        windows = [w for w in desktop.visible_windows(program.pid)
                   if desktop.window_name(w) == "Form1"]
        return windows[0] if windows else None

    return wait_until(search, "cobweb's window appears")


def check_screen(executable, window_tool, width, height, scale):
    with XServer(width, height) as server:
        desktop = Desktop(server, window_tool)
        program = Program(executable, server, {"QT_SCALE_FACTOR": scale})
        try:
            window = opened_window(desktop, program)
            left, top, window_width, window_height = desktop.geometry(window)
            print(f"[e2e] {width} x {height} at {scale}: window at ({left}, {top}), "
                  f"{window_width} x {window_height}", flush=True)
            if left < 0 or top < 0 or left + window_width > width or \
                    top + window_height > height:
                raise Failure(f"the window reaches past the {width} x {height} screen")
            desktop.request_close(window)
            status = program.wait_exit()
            if status != 0:
                raise Failure(f"cobweb ended with {status}:\n{program.text_output()}")
        finally:
            if program.running():
                program.stop()


def main():
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    executable, window_tool = sys.argv[1:]
    try:
        for width, height, scale in SCREENS:
            check_screen(executable, window_tool, width, height, scale)
    except Failure as failure:
        print(f"[e2e] FAILED: {failure}", file=sys.stderr, flush=True)
        return 1
    print("[e2e] passed", flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
