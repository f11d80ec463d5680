"""Runs cobweb in a private X server and drives it from outside, as a user would.

Shared by the end-to-end test, the screenshot script and the start-up benchmark. It needs
Xvfb and xdotool, and x11_window_tool (built with the tests) for close requests and pixels.
"""

import os
import re
import select
import subprocess
import sys
import tempfile
import time
import zlib
from dataclasses import dataclass

# Generous: a sanitizer build on a busy two-core machine starts and draws slowly.
DEFAULT_TIMEOUT = 60.0
POLL_INTERVAL = 0.05
NOT_INSTALLED = '{} is not installed; "scripts/install-deps test" installs what the tests need'


class Failure(Exception):
    """The program did not do what a user would see it do."""


def wait_until(predicate, what, timeout=DEFAULT_TIMEOUT):
    """Polls predicate until it returns a true value, which is returned; fails after timeout."""
    deadline = time.monotonic() + timeout
    while True:
        value = predicate()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure(f"gave up after {timeout:.0f} s waiting until {what}")
        time.sleep(POLL_INTERVAL)


class XServer:
    """A private Xvfb on a display number it picks itself, for the life of a with-block."""

    def __init__(self, width=1280, height=1024):
        self.size = f"{width}x{height}x24"
        self.process = None
        self.display = None
        self.runtime_dir = None
        self.log = None

    def __enter__(self):
        # Qt wants a private runtime directory; the user's may not exist under CI.
        self.runtime_dir = tempfile.TemporaryDirectory(prefix="cobweb-e2e-")
        # A file, not a pipe, for the server's messages: a full pipe would stop the server.
        self.log = tempfile.TemporaryFile()
        read_end, write_end = os.pipe()
        try:
            self.process = subprocess.Popen(
                ["Xvfb", "-displayfd", str(write_end), "-screen", "0", self.size,
                 "-nolisten", "tcp", "-noreset"],
                pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=self.log)
        except FileNotFoundError:
            os.close(read_end)
            raise Failure(NOT_INSTALLED.format("Xvfb")) from None
        finally:
            os.close(write_end)
        try:
            self.display = ":" + self._read_display_number(read_end)
        except Failure:
            self.__exit__(None, None, None)
            raise
        finally:
            os.close(read_end)
        return self

    def _read_display_number(self, read_end):
        text = b""
        deadline = time.monotonic() + DEFAULT_TIMEOUT
        while not text.endswith(b"\n"):
            remaining = deadline - time.monotonic()
            ready, _, _ = select.select([read_end], [], [], max(remaining, 0))
            chunk = os.read(read_end, 64) if ready else b""
            if not chunk:
                self.log.seek(0)
                messages = self.log.read().decode(errors="replace").strip()
                raise Failure(f"Xvfb gave no display number: {messages or 'no answer'}")
            text += chunk
        return text.decode().strip()

    def __exit__(self, *exc):
        if self.process and self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        if self.log:
            self.log.close()
        if self.runtime_dir:
            self.runtime_dir.cleanup()

    def environment(self):
        """The environment for a client of this server: the real X platform, no offscreen."""
        env = dict(os.environ)
        env["DISPLAY"] = self.display
        env["QT_QPA_PLATFORM"] = "xcb"
        env["XDG_RUNTIME_DIR"] = self.runtime_dir.name
        env.pop("WAYLAND_DISPLAY", None)
        env.pop("XAUTHORITY", None)
        return env


@dataclass
class Image:
    width: int
    height: int
    rgb: bytes

    def pixel(self, x, y):
        """0xRRGGBB of the pixel at (x, y)."""
        at = (y * self.width + x) * 3
        r, g, b = self.rgb[at:at + 3]
        return (r << 16) | (g << 8) | b

    def crop(self, x, y, width, height):
        rows = [self.rgb[((y + row) * self.width + x) * 3:((y + row) * self.width + x + width) * 3]
                for row in range(height)]
        return Image(width, height, b"".join(rows))

    def with_colour(self, spots, colour):
        """A copy with the pixels at spots set to colour (0xRRGGBB)."""
        rgb = bytearray(self.rgb)
        for x, y in spots:
            at = (y * self.width + x) * 3
            rgb[at:at + 3] = colour.to_bytes(3, "big")
        return Image(self.width, self.height, bytes(rgb))

    def colours(self):
        return {self.pixel(x, y) for y in range(self.height) for x in range(self.width)}

    def save_png(self, path):
        raw = b"".join(b"\0" + self.rgb[row * self.width * 3:(row + 1) * self.width * 3]
                       for row in range(self.height))

        def chunk(kind, data):
            body = kind + data
            return len(data).to_bytes(4, "big") + body + zlib.crc32(body).to_bytes(4, "big")

        header = self.width.to_bytes(4, "big") + self.height.to_bytes(4, "big") + bytes(
            [8, 2, 0, 0, 0])
        with open(path, "wb") as out:
            out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
                      chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def parse_ppm(data):
    match = re.match(rb"P6\s+(\d+)\s+(\d+)\s+255\s", data)
    if not match:
        raise Failure("x11_window_tool wrote no PPM image")
    width, height = int(match.group(1)), int(match.group(2))
    return Image(width, height, data[match.end():match.end() + width * height * 3])


class Desktop:
    """xdotool and x11_window_tool pointed at one X server."""

    def __init__(self, server, window_tool):
        self.env = server.environment()
        self.window_tool = window_tool
        self.root = None

    def run(self, *args, check=True):
        args = [str(arg) for arg in args]
        try:
            result = subprocess.run(args, env=self.env, capture_output=True,
                                    timeout=DEFAULT_TIMEOUT)
        except subprocess.TimeoutExpired:
            raise Failure(f"{' '.join(args)} did not finish within {DEFAULT_TIMEOUT:.0f} s") \
                from None
        except FileNotFoundError:
            raise Failure(NOT_INSTALLED.format(args[0])) from None
        if check and result.returncode != 0:
            raise Failure(f"{' '.join(args)} failed with {result.returncode}: "
                          f"{result.stderr.decode(errors='replace').strip()}")
        return result

    def xdotool(self, *args, check=True):
        return self.run("xdotool", *args, check=check).stdout.decode().strip()

    def root_window(self):
        output = self.run("xwininfo", "-root").stdout.decode()
        match = re.search(r"Window id: (0x[0-9a-fA-F]+)", output)
        if not match:
            raise Failure(f"xwininfo -root printed no window id:\n{output}")
        return int(match.group(1), 16)

    def visible_windows(self, pid):
        """Ids of the mapped top-level windows that process pid owns (by _NET_WM_PID)."""
        output = self.xdotool("search", "--onlyvisible", "--pid", pid, "--name", ".*", check=False)
        # This xdotool also lists the root window, which belongs to nobody.
        root = self.root or self.root_window()
        self.root = root
        return [int(line) for line in output.split() if int(line) != root]

    def window_name(self, window):
        return self.xdotool("getwindowname", window)

    def geometry(self, window):
        """(x, y, width, height) of a window, position relative to the root."""
        output = self.xdotool("getwindowgeometry", "--shell", window)
        values = dict(line.split("=", 1) for line in output.splitlines() if "=" in line)
        return tuple(int(values[key]) for key in ("X", "Y", "WIDTH", "HEIGHT"))

    def grab(self, window, x, y, width, height):
        result = self.run(self.window_tool, "grab", window, x, y, width, height)
        return parse_ppm(result.stdout)

    def focus(self, window):
        """Gives window the keyboard focus, as a window manager would on a click."""
        self.xdotool("windowfocus", window)
        wait_until(lambda: self.xdotool("getwindowfocus", "-f", check=False) == str(window),
                   f"window {window} has the keyboard focus", timeout=10)

    def click(self, window, x, y):
        self.xdotool("mousemove", "--window", window, x, y, "click", "1")

    def park_pointer(self, window, x, y):
        """Moves the pointer to a spot where it highlights nothing."""
        self.xdotool("mousemove", "--window", window, x, y)

    def key(self, *keys):
        self.xdotool("key", "--delay", "20", *keys)

    def request_close(self, window):
        self.run(self.window_tool, "close", window)


class Program:
    """The cobweb executable running on the private X server."""

    def __init__(self, executable, server, extra_env=None):
        env = server.environment()
        env.update(extra_env or {})
        # A file, not a pipe: a chatty sanitizer report must never block the program.
        self.log = tempfile.TemporaryFile()
        self.process = subprocess.Popen([executable], env=env, stdout=self.log,
                                        stderr=subprocess.STDOUT)

    @property
    def pid(self):
        return self.process.pid

    def running(self):
        return self.process.poll() is None

    def wait_exit(self, timeout=DEFAULT_TIMEOUT):
        try:
            self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            raise Failure(f"cobweb did not end within {timeout:.0f} s") from None
        return self.process.returncode

    def stop(self):
        if self.running():
            self.process.kill()
        self.wait_exit()

    def text_output(self):
        self.log.seek(0)
        return self.log.read().decode(errors="replace")

    def expect_clean_exit(self, after):
        """Waits until the program ends; fails unless it ended with status 0."""
        status = self.wait_exit()
        if status != 0:
            raise Failure(f"cobweb exited with code {status} after {after}:\n"
                          f"{self.text_output()}")


def main_window(desktop, program):
    """The program's visible window titled Form1, once it appears; fails if the program ends
    before."""

    def search():
        if not program.running():
            raise Failure(f"cobweb ended early with exit code {program.process.returncode}:\n"
                          f"{program.text_output()}")
        return next((window for window in desktop.visible_windows(program.pid)
                     if desktop.window_name(window) == "Form1"), None)

    return wait_until(search, "a visible window titled 'Form1' appears")


def run_test(usage, check):
    """An end-to-end test's main: calls check(COBWEB_EXECUTABLE, X11_WINDOW_TOOL) with the two
    arguments it was given and returns the exit status, 1 with the reason when it failed."""
    if len(sys.argv) != 3:
        print(usage, file=sys.stderr)
        return 2
    try:
        check(*sys.argv[1:])
    except Failure as failure:
        print(f"[e2e] FAILED: {failure}", file=sys.stderr, flush=True)
        return 1
    print("[e2e] passed", flush=True)
    return 0
