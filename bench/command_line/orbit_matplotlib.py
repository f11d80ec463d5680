#!/usr/bin/python3
"""The command line's orbit diagram written as a short numpy/matplotlib script, for comparison.

usage: orbit_matplotlib.py PICTURE TABLE [--rates A:B] [--start X0] [--steps N] [--size WxH]

Does the job of `cobweb --orbit-diagram PICTURE --table TABLE` with the same settings and
defaults (rates 0:3, start 0.5, 1500 steps, 800 x 500): one column per rate at the centre of
its share of A .. B, each orbit iterated with plain double arithmetic x + w*x*(1 - x) for all
columns at once, stopped at the first value equal to an earlier one (a cycle), a negative value
(diverges) or N steps (none). The picture shows each column's cycle, or else the last half of
its orbit, as points over x = 0 .. 4/3; the table has the program's header and columns, the
period within rounding found as the program finds it (Newton's method on the map's cycles, in
double here). Its numbers are not the program's: the program rounds the map once from a wider
intermediate.
"""

import argparse

import matplotlib
import numpy as np

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402

HEADER = "w,kind,period,repeat_step,x_min,x_max,lyapunov,rounding_period,attracting\n"
NEWTON_PASSES = 12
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


def cycle_pass(w, y, q):
    """q steps of the map from y: the end, the multiplier and the rounding errors' gain."""
    multiplier, gain = 1.0, 0.0
    for _ in range(q):
        slope = 1 + w - 2 * w * y
        y = y + w * y * (1 - y)
        multiplier, gain = multiplier * slope, gain * abs(slope) + 1
    return y, multiplier, gain


def attracting_cycle(w, cycle, q, unit):
    """Newton's method on f^q(y) = y from the cycle's first value; the cycle when it attracts
    and lies within the values' spread and what rounding can hold an orbit away from it."""
    y = float(cycle[0])
    low, high = cycle.min(), cycle.max()
    for _ in range(NEWTON_PASSES):
        end, multiplier, gain = cycle_pass(w, y, q)
        if not np.isfinite(end) or not np.isfinite(multiplier):
            return False
        if abs(end - y) <= 4 * unit * gain:  # double resolves the cycle to a few units only
            break
        if multiplier == 1:
            return False
        y -= (end - y) / (multiplier - 1)
        if not low - (high - low) - 0.0625 <= y <= high + (high - low) + 0.0625:
            return False
    else:
        return False
    if abs(multiplier) >= 1:
        return False
    bound = unit * gain / (1 - abs(multiplier))
    for i in range(q):
        branch = cycle[i::q]
        if not branch.min() - 2 * bound <= y <= branch.max() + 2 * bound:
            return False
        slope = 1 + w - 2 * w * y
        y, bound = y + w * y * (1 - y), abs(slope) * bound + unit
    return True


def rounding_period(w, cycle):
    """The smallest divisor q of the period whose cycle of the map the values shadow and which
    attracts; the period and False when there is none."""
    p = cycle.size
    unit = float(np.spacing(np.abs(cycle).max()))
    for q in range(1, p + 1):
        if p % q == 0 and attracting_cycle(w, cycle, q, unit):
            return q, True
    return p, False


def shortest(value):
    text = repr(float(value))
    return text[:-2] if text.endswith(".0") else text


def column(w, values, steps):
    """The shown values and the table row of one column."""
    negative = np.nonzero(values < 0)[0]
    diverges = int(negative[0]) if negative.size else steps + 1
    repeat = first_repeat(values[:diverges])
    if repeat is None and diverges <= steps:
        return np.empty(0), f"{shortest(w)},diverges,0,{diverges},,,,0,\n"
    if repeat is None:
        kind, period, repeat_step, q, attracting = "none", 0, 0, 0, ""
        shown = values[steps - steps // 2 + 1:]
    else:
        repeat_step, first = repeat
        shown = values[first:repeat_step]
        q, attracts = rounding_period(w, shown)
        kind, period, attracting = "cycle", repeat_step - first, "yes" if attracts else "no"
    with np.errstate(divide="ignore"):
        lyapunov = np.mean(np.log(np.abs(1 + w - 2 * w * shown)))
    return shown, (f"{shortest(w)},{kind},{period},{repeat_step},{shortest(shown.min())},"
                   f"{shortest(shown.max())},{lyapunov:.6f},{q},{attracting}\n")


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
