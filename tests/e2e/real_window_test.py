#!/usr/bin/env python3
"""cobweb in a real X server, driven from outside with the mouse and the keyboard.

Draws a graph and checks its pixels, draws a cobweb, provokes a diverging run and dismisses
its error box, then closes the window through the window system and checks the exit code.
Opens the help with F1, closes it with Esc, and ends the program with the help open.
usage: real_window_test.py COBWEB_EXECUTABLE X11_WINDOW_TOOL
"""

import os
import sys

from xsession import (DEFAULT_TIMEOUT, Desktop, Failure, Program, XServer, main_window, run_test,
                      wait_until)

# Where the controls sit in the window's client area: (left, top, width, height).
PB = (0, 0, 440, 440)
SB_X = (0, 440, 369, 16)
L_W = (376, 440, 60, 16)
B_GRAPH = (440, 432, 93, 24)
SB_STARTX = (0, 464, 369, 16)
L_STARTX = (376, 464, 60, 16)
B_ZEICHNE = (533, 432, 92, 24)
M_HIST = (440, 0, 185, 433)
B_END = (440, 456, 185, 25)
CLIENT_WIDTH, CLIENT_HEIGHT = 625, 481
WINDOW_POSITION = (230, 118)
# Bare window background between the two scroll bars.
BACKGROUND_SPOT = (200, 460)
# A spot over the plot that no check reads, where the pointer highlights nothing.
PARKING_SPOT = (435, 5)

BLACK, GREEN, GREY, RED, WHITE = 0x000000, 0x008000, 0x808080, 0xFF0000, 0xFFFFFF
COLOUR_NAMES = {BLACK: "black", GREEN: "green", GREY: "grey", RED: "red", WHITE: "white"}

# After a graph with w = 1 (scale 2: the curve's row is 420 - 200 y, the diagonal's 420 - 2 dx).
GRAPH_W1 = [
    ((300, 100), BLACK, "background above the curve"),
    ((60, 420), GREEN, "horizontal axis"),
    ((400, 420), GREEN, "horizontal axis near its end"),
    ((20, 100), GREEN, "vertical axis"),
    ((320, 418), GREEN, "tick at x = 3"),
    ((70, 320), GREY, "diagonal at x = 0.5"),
    ((70, 270), RED, "curve at x = 0.5, y = 0.75"),
    ((120, 220), RED, "curve at its top, x = 1"),
]
# The cobweb from x0 = 0.5 with w = 1: up from the axis at column 70 to the curve's row 270,
# then across to the diagonal at column 95.
COBWEB_W1 = [
    ((70, 350), WHITE, "first vertical stroke of the cobweb from x0 = 0.5"),
    ((80, 270), WHITE, "first horizontal stroke of the cobweb"),
]
# After a graph with w = 3 (still scale 2).
GRAPH_W3 = [
    ((70, 350), BLACK, "background where the earlier cobweb was"),
    ((60, 420), GREEN, "horizontal axis"),
    ((70, 170), RED, "curve at x = 0.5, y = 1.25"),
]
# A diverging run from x0 = 2 with w = 3 draws, on the surface, only its first stroke: from
# (220, 420) straight down toward row 1220. Every later point lies far outside.
DIVERGING_STROKE = [(220, row) for row in range(420, 440)]


def colour_name(colour):
    return COLOUR_NAMES.get(colour, f"0x{colour:06X}")


def centre(control):
    left, top, width, height = control
    return left + width // 2, top + height // 2


def red_pixels(image):
    count = 0
    for at in range(0, len(image.rgb), 3):
        r, g, b = image.rgb[at:at + 3]
        count += r > 180 and g < 80 and b < 80
    return count


def application_title(executable):
    """The error boxes' caption: the file name cut at its first '.', lowercased after its
    first character."""
    name = os.path.basename(executable).split(".", 1)[0]
    return name[:1] + name[1:].lower()


class Session:
    def __init__(self, desktop, program):
        self.desktop = desktop
        self.program = program
        self.window = None
        self.last_shot = None

    def log(self, text):
        print(f"[e2e] {text}", flush=True)

    def alive(self):
        if not self.program.running():
            raise Failure(f"cobweb ended unexpectedly with exit code "
                          f"{self.program.process.returncode}:\n{self.program.text_output()}")
        return True

    def find_main_window(self):
        self.window = main_window(self.desktop, self.program)
        self.log(f"main window 0x{self.window:x}")

    def other_windows(self):
        return [w for w in self.desktop.visible_windows(self.program.pid) if w != self.window]

    def shot(self):
        self.last_shot = self.desktop.grab(self.window, 0, 0, CLIENT_WIDTH, CLIENT_HEIGHT)
        return self.last_shot

    def save_last_shot(self):
        """Keeps what the window showed when a check failed, to look at afterwards."""
        if self.last_shot:
            path = os.path.abspath("real_window_failure.png")
            self.last_shot.save_png(path)
            self.log(f"the window's last picture is in {path}")

    def region(self, control, image=None):
        return (image or self.shot()).crop(*control)

    def click(self, control):
        self.alive()
        self.desktop.click(self.window, *centre(control))
        self.desktop.park_pointer(self.window, *PARKING_SPOT)

    def wrong_pixels(self, expectations, image):
        return [f"{what} at {spot}: expected {colour_name(colour)}, found "
                f"{colour_name(image.pixel(*spot))}"
                for spot, colour, what in expectations if image.pixel(*spot) != colour]

    def expect_pixels(self, expectations, what):
        """Waits until every expected pixel shows; fails listing the ones that do not."""
        last = []

        def check():
            self.alive()
            last[:] = self.wrong_pixels(expectations, self.shot())
            return not last

        try:
            wait_until(check, what, timeout=DEFAULT_TIMEOUT / 2)
        except Failure as failure:
            raise Failure(f"{failure}:\n  " + "\n  ".join(last)) from None

    def expect_change(self, control, before, what):
        wait_until(lambda: self.alive() and self.region(control) != before, what,
                   timeout=DEFAULT_TIMEOUT / 2)

    def check_start_up(self):
        x, y, width, height = self.desktop.geometry(self.window)
        self.log(f"window at ({x}, {y}), {width} x {height}")
        if width < CLIENT_WIDTH or height < CLIENT_HEIGHT:
            raise Failure(f"window is {width} x {height}, smaller than its content "
                          f"{CLIENT_WIDTH} x {CLIENT_HEIGHT}")
        if (x, y) != WINDOW_POSITION:
            raise Failure(f"window opened at ({x}, {y}), expected {WINDOW_POSITION}")

        def blank_plot():
            image = self.shot()
            colours = image.crop(*PB).colours()
            return image if colours == {image.pixel(*BACKGROUND_SPOT)} else None

        return wait_until(blank_plot, "the plot area shows one colour, the window's background")

    def draw_graph_w1(self, start):
        self.click(B_GRAPH)
        self.expect_pixels(GRAPH_W1, "the graph for w = 1 is drawn")
        self.expect_change(B_GRAPH, self.region(B_GRAPH, start),
                           "b_graph's look changes (its caption, and the focus it took)")
        return self.region(B_GRAPH)

    def draw_cobweb_from_half(self, start):
        # Focus travels by Tab from b_graph to the start bar, whose arrow key steps by 1.
        self.desktop.key("Tab")
        self.desktop.key(*["Left"] * 50)
        self.expect_change(L_STARTX, self.region(L_STARTX, start),
                           "l_startx shows the new start value after Tab and 50 x Left")
        self.click(B_ZEICHNE)
        self.expect_pixels(COBWEB_W1, "the cobweb from x0 = 0.5 (w = 1) is drawn in white")
        self.expect_change(M_HIST, self.region(M_HIST, start), "m_hist shows the history")

    def set_bar_to_end(self, bar, label, what):
        before = self.region(label)
        self.click(bar)  # a click focuses the bar; where its thumb lands End decides
        self.desktop.key("End")
        self.expect_change(label, before, what)

    def draw_graph_w3(self, caption_w1):
        self.set_bar_to_end(SB_X, L_W, "l_w changes after a click on sb_x and End (w = 3)")
        self.click(B_GRAPH)
        self.expect_pixels(GRAPH_W3, "the graph for w = 3 replaces the old plot")
        self.expect_change(B_GRAPH, caption_w1, "b_graph's caption changes from w = 1's maximum")
        return self.region(PB)

    def run_diverging_cobweb(self):
        self.set_bar_to_end(SB_STARTX, L_STARTX,
                            "l_startx changes after a click on sb_startx and End (x0 = 2)")
        self.click(B_ZEICHNE)
        box = wait_until(lambda: self.alive() and self.other_windows(),
                         "an error box opens after the diverging cobweb")
        if len(box) != 1:
            raise Failure(f"expected one error box, found windows {box}")
        return box[0]

    def check_error_box(self, box, executable):
        title = self.desktop.window_name(box)
        expected = application_title(executable)
        self.log(f"error box 0x{box:x} titled {title!r}")
        if title != expected:
            raise Failure(f"error box is titled {title!r}, expected the application title "
                          f"{expected!r}")
        _, _, width, height = self.desktop.geometry(box)
        # The error (stop) icon is the only strongly red thing a message box shows.
        wait_until(lambda: red_pixels(self.desktop.grab(box, 0, 0, width, height)) >= 20,
                   "the error box shows the error icon (a red symbol)", timeout=10)

    def try_blocked_click(self, box):
        """While the box is open, a click on b_graph must do nothing (the box is modal)."""
        bx, by, bw, bh = self.desktop.geometry(box)
        wx, wy, _, _ = self.desktop.geometry(self.window)
        x, y = centre(B_GRAPH)
        if bx <= wx + x < bx + bw and by <= wy + y < by + bh:
            self.log("the error box covers b_graph; modality not checked by a click")
            return
        self.log("clicking b_graph while the error box is open")
        self.click(B_GRAPH)

    def dismiss(self, box):
        self.desktop.focus(box)
        self.desktop.key("Return")
        wait_until(lambda: self.alive() and box not in self.other_windows(),
                   "the error box closes on Return")
        self.alive()
        self.desktop.focus(self.window)

    def expect_plot(self, expected, what):
        """Waits until the plot area shows exactly the expected picture."""
        differences = []

        def same():
            self.alive()
            plot = self.region(PB)
            if plot.rgb == expected.rgb:
                return True
            differences[:] = [(x, y) for y in range(plot.height) for x in range(plot.width)
                              if plot.pixel(x, y) != expected.pixel(x, y)]
            return not differences

        try:
            wait_until(same, what, timeout=DEFAULT_TIMEOUT / 2)
        except Failure as failure:
            first = ", ".join(f"{spot}: {colour_name(self.last_shot.pixel(*spot))} instead of "
                              f"{colour_name(expected.pixel(*spot))}" for spot in differences[:5])
            raise Failure(f"{failure}: {len(differences)} pixels differ, first {first}") from None

    def close_by_window_system(self):
        self.desktop.request_close(self.window)
        self.program.expect_clean_exit("the close request")

    def run(self, executable):
        self.find_main_window()
        start = self.check_start_up()
        self.desktop.focus(self.window)
        caption_w1 = self.draw_graph_w1(start)
        self.log("graph drawn")
        self.draw_cobweb_from_half(start)
        self.log("cobweb drawn")
        plot_w3 = self.draw_graph_w3(caption_w1)
        box = self.run_diverging_cobweb()
        self.check_error_box(box, executable)
        self.try_blocked_click(box)
        self.dismiss(box)
        self.expect_plot(plot_w3.with_colour(DIVERGING_STROKE, WHITE),
                         "the plot shows the w = 3 graph and the diverging stroke, also where "
                         "the box covered it (and the click on b_graph while it was open did "
                         "nothing)")
        self.log("error box dismissed")
        self.click(B_GRAPH)
        self.expect_plot(plot_w3, "a graph after the error box redraws the plot")
        self.close_by_window_system()
        self.log("closed by the window system with exit code 0")


def end_by_button(session):
    session.find_main_window()
    start = session.check_start_up()
    # The rate bar comes first in the tab order and holds the focus when the window opens.
    session.desktop.focus(session.window)
    session.desktop.key("Right")
    session.expect_change(L_W, session.region(L_W, start),
                          "Right, sent to the window as it opened, moves sb_x (l_w changes)")
    # No parking afterwards: the window is gone.
    session.desktop.click(session.window, *centre(B_END))
    session.program.expect_clean_exit("b_end")
    session.log("b_end ended the program with exit code 0")


def help_window(session):
    """The program's visible help window, once it appears."""

    def search():
        session.alive()
        return next((window for window in session.other_windows()
                     if session.desktop.window_name(window) == "cobweb Help"), None)

    return wait_until(search, "a visible window titled 'cobweb Help' appears")


def help_and_close(session):
    session.find_main_window()
    session.check_start_up()
    session.desktop.focus(session.window)
    session.desktop.key("F1")
    shown = help_window(session)
    session.log(f"F1 opened the help 0x{shown:x}")
    session.desktop.focus(shown)
    session.desktop.key("Escape")
    wait_until(lambda: session.alive() and shown not in session.other_windows(),
               "Esc closes the help window")
    session.desktop.focus(session.window)
    session.desktop.key("F1")
    help_window(session)
    session.log("Esc closed it, F1 opened it again")
    # The help left open does not keep the program running once Form1 is closed.
    session.close_by_window_system()
    session.log("closing Form1 with the help open ended the program with exit code 0")


def run_program(server, executable, window_tool, scenario):
    program = Program(executable, server)
    session = Session(Desktop(server, window_tool), program)
    try:
        scenario(session)
    except Failure:
        session.save_last_shot()
        raise
    finally:
        if program.running():
            program.stop()
            print(f"[e2e] cobweb's output:\n{program.text_output()}", flush=True)


def check_real_window(executable, window_tool):
    with XServer() as server:
        print(f"[e2e] Xvfb on display {server.display}", flush=True)
        run_program(server, executable, window_tool, lambda session: session.run(executable))
        run_program(server, executable, window_tool, end_by_button)
        run_program(server, executable, window_tool, help_and_close)


if __name__ == "__main__":
    sys.exit(run_test(__doc__, check_real_window))
