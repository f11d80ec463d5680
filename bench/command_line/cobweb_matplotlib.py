#!/usr/bin/python3
"""The command line's worst case written as a short Python/matplotlib script, for comparison.

usage: cobweb_matplotlib.py PICTURE HISTORY

Draws what `cobweb --rate 2.9 --start 0.5` draws -- black background, green axes with a tick
per unit, the grey diagonal, the red curve and the white 1,500-step cobweb -- into a 440 x 440
PNG, and writes the same history lines. The map is evaluated with numpy's 80-bit long double
(x87 extended on x86-64 Linux) and rounded to double after each step, as the program does, so
the orbit and its lines are the same.
"""

import sys
from decimal import ROUND_HALF_UP, Decimal

import matplotlib
import numpy as np

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402

RATE = 580 / 200
START = 50 / 100
MAX_STEPS = 1500


def curve(w):
    x = np.arange(401) / 100
    return x * ((1 + w) - x * w)


def fixed_text(value):
    """The history's number form for this orbit's values: rounded half away from zero to 6
    significant digits or 6 decimals, whichever is coarser, shown with 6 decimals."""
    exact = Decimal(value)
    if exact == 0:
        return "0.000000"
    integer_digits = exact.adjusted() + 1
    places = min(6, integer_digits + 6) - integer_digits
    rounded = exact.quantize(Decimal(1).scaleb(-places), rounding=ROUND_HALF_UP)
    return f"{rounded:.6f}".replace("-0.000000", "0.000000")


def orbit(w, x0):
    """The cobweb's points and history lines, stopping at an exact repetition or 1500 steps."""
    w_ext = np.longdouble(w)
    a = np.longdouble(1) + w_ext
    x, seen = x0, {(x0, 0.0)}
    points, lines = [(x0, 0.0)], ["History"]
    repeated = False
    for n in range(1, MAX_STEPS + 1):
        x_ext = np.longdouble(x)
        y = float((a - x_ext * w_ext) * x_ext)
        lines.append(f"{n} x: {fixed_text(x)} y: {fixed_text(y)}")
        repeated = repeated or (x, y) in seen
        seen.add((x, y))
        points += [(x, y), (y, y)]
        x = y
        if repeated:
            break
    if repeated:
        lines.append("Wiederholung")
    if n == MAX_STEPS:
        lines.append("Abruch, Ende des Arrays")
    return points, lines


def draw(path, samples, points):
    units = int(samples.max()) + 1
    per_pixel = units / 400
    figure = plt.figure(figsize=(4.4, 4.4), dpi=100, facecolor="black")
    axes = figure.add_axes([0, 0, 1, 1], facecolor="black")
    axes.set_axis_off()
    # Pixel (20, 420) is the origin; x: 100 pixels per unit, y: 400 pixels for `units`.
    axes.set_xlim(-0.2, 4.2)
    axes.set_ylim(-20 * per_pixel, units + 20 * per_pixel)
    line = {"linewidth": 0.72, "antialiased": False}
    green = (0, 128 / 255, 0)
    axes.plot([-0.1, 4.1], [0, 0], color=green, **line)
    axes.plot([0, 0], [-10 * per_pixel, units + 10 * per_pixel], color=green, **line)
    for i in range(1, 5):
        axes.plot([i, i], [-5 * per_pixel, 5 * per_pixel], color=green, **line)
    for i in range(1, units + 1):
        axes.plot([-0.05, 0.05], [i, i], color=green, **line)
    axes.plot([0, 4], [0, 4], color=(0.5, 0.5, 0.5), **line)
    axes.plot(np.arange(401) / 100, samples, color="red", **line)
    xs, ys = zip(*points)
    axes.plot(xs, ys, color="white", **line)
    figure.savefig(path, dpi=100, facecolor="black")


def main():
    picture, history = sys.argv[1], sys.argv[2]
    points, lines = orbit(RATE, START)
    draw(picture, curve(RATE), points)
    with open(history, "w", encoding="utf-8") as out:
        out.write("".join(line + "\n" for line in lines))


if __name__ == "__main__":
    main()
