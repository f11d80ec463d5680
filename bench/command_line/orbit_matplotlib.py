#!/usr/bin/python3
"""The command line's orbit diagram written as a short numpy/matplotlib script, for comparison.

usage: orbit_matplotlib.py PICTURE TABLE [--rates A:B] [--start X0] [--steps N] [--size WxH]

Does the job of `cobweb --orbit-diagram PICTURE --table TABLE` with the same settings and
defaults (rates 0:3, start 0.5, 1500 steps, 800 x 500): one column per rate at the centre of
its share of A .. B, each orbit iterated with plain double arithmetic x + w*x*(1 - x) for all
columns at once, stopped at the first value equal to an earlier one (a cycle), a negative value
(diverges) or N steps (none). The picture shows each column's cycle, or else the last half of
its orbit, as points over x = 0 .. 4/3; the table has the program's header and columns. Its
numbers are not the program's: the program rounds the map once from a wider intermediate.
"""

import argparse

import matplotlib
import numpy as np

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402

HEADER = "w,kind,period,repeat_step,x_min,x_max,lyapunov,rounding_period\n"
ROUNDING_NOISE_UNITS = 1024
X_HIGH = 4 / 3


def settings():
    parser = argparse.ArgumentParser()
    parser.add_argument("picture")
    parser.add_argument("table")
    parser.add_argument("--rates", default="0:3")
    parser.add_argument("--start", type=float, default=0.5)
    parser.add_argument("--steps", type=int, default=1500)
    parser.add_argument("--size", default="800x500")
    args = parser.parse_args()
    args.rate_low, args.rate_high = (float(r) for r in args.rates.split(":"))
    args.width, args.height = (int(n) for n in args.size.split("x"))
    return args


def orbits(rates, start, steps):
    """Every column's orbit, steps 0 .. N, one column per rate."""
    values = np.empty((steps + 1, rates.size))
    values[0] = start
    with np.errstate(over="ignore", invalid="ignore"):
        for step in range(1, steps + 1):
            x = values[step - 1]
            values[step] = x + rates * x * (1 - x)
    return values


def first_repeat(column):
    """(m, j): the first step whose value equals that of an earlier step j, or None."""
    _, first, inverse = np.unique(column, return_index=True, return_inverse=True)
    repeats = np.nonzero(first[inverse] < np.arange(column.size))[0]
    if repeats.size == 0:
        return None
    m = int(repeats[0])
    return m, int(first[inverse[m]])


def rounding_period(cycle):
    bits = cycle.view(np.int64)  # non-negative doubles: their order is their bits' order
    p = cycle.size
    for q in range(1, p + 1):
        if p % q == 0 and np.all(np.abs(bits - np.roll(bits, -q)) <= ROUNDING_NOISE_UNITS):
            return q
    return p


def shortest(value):
    text = repr(float(value))
    return text[:-2] if text.endswith(".0") else text


def column(w, values, steps):
    """The shown values and the table row of one column."""
    negative = np.nonzero(values < 0)[0]
    diverges = int(negative[0]) if negative.size else steps + 1
    repeat = first_repeat(values[:diverges])
    if repeat is None and diverges <= steps:
        return np.empty(0), f"{shortest(w)},diverges,0,{diverges},,,,0\n"
    if repeat is None:
        kind, period, repeat_step, q = "none", 0, 0, 0
        shown = values[steps - steps // 2 + 1:]
    else:
        repeat_step, first = repeat
        shown = values[first:repeat_step]
        kind, period, q = "cycle", repeat_step - first, rounding_period(shown)
    with np.errstate(divide="ignore"):
        lyapunov = np.mean(np.log(np.abs(1 + w - 2 * w * shown)))
    return shown, (f"{shortest(w)},{kind},{period},{repeat_step},{shortest(shown.min())},"
                   f"{shortest(shown.max())},{lyapunov:.6f},{q}\n")


def draw(path, rates, shown, width, height, rate_low, rate_high):
    figure = plt.figure(figsize=(width / 100, height / 100), dpi=100, facecolor="white")
    axes = figure.add_axes([0, 0, 1, 1])
    axes.set_axis_off()
    axes.set_xlim(rate_low, rate_high)
    axes.set_ylim(0, X_HIGH)
    xs = np.concatenate([np.full(s.size, w) for w, s in zip(rates, shown)])
    ys = np.concatenate(shown)
    axes.plot(xs, ys, ",", color="black")
    figure.savefig(path, dpi=100, facecolor="white")


def main():
    args = settings()
    share = (args.rate_high - args.rate_low) / args.width
    rates = args.rate_low + share * (np.arange(args.width) + 0.5)
    values = orbits(rates, args.start, args.steps)
    shown, rows = [], [HEADER]
    for c, w in enumerate(rates):
        points, row = column(w, values[:, c], args.steps)
        shown.append(points)
        rows.append(row)
    draw(args.picture, rates, shown, args.width, args.height, args.rate_low, args.rate_high)
    with open(args.table, "w", encoding="utf-8") as out:
        out.write("".join(rows))


if __name__ == "__main__":
    main()
