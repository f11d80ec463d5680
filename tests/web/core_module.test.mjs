// The page's module under node against the desktop's command line: for a table of settings
// the same pixels, the same history and table bytes, the same messages.

import assert from "node:assert/strict";
import { test } from "node:test";

import { assertSameBytes, assertSamePixels } from "./compare.mjs";
import { programMissing, runProgram, webFolder } from "./command_line.mjs";
import { decodePng } from "./png.mjs";

const { loadCore } = await import(`${webFolder}/js/core.js`);
const core = await loadCore();

const rateText = (position) => (position / 200).toFixed(3);
const startText = (position) => (position / 100).toFixed(2);

// The desktop's sequence: rate bar, b_graph, start bar, b_zeichne.
function pagePlot(rate, start, iterations) {
    const plot = core.newPlot();
    plot.setRate(rate);
    const graph = plot.graph(rate, iterations ?? 0);
    let error = graph.error;
    if (start !== null && !error) {
        plot.setStart(start);
        error = plot.cobweb(start).error;
    }
    const result = { caption: graph.caption, error, picture: plot.picture(),
                     history: plot.historyFile() };
    plot.dispose();
    return result;
}

test("graph and cobweb for bar positions: the command line's picture and history", {
    skip: programMissing,
}, () => {
    const cases = [
        { why: "a chaotic rate, 1500 steps to the array's end", rate: 580, start: 50 },
        { why: "a fixed point reached and repeated", rate: 200, start: 30 },
        { why: "a 2-cycle with the iterate curve f^2", rate: 480, start: 30, iterations: 2 },
        { why: "the lowest positions", rate: 0, start: 0 },
        { why: "the highest positions: the orbit diverges, an arithmetic error", rate: 600, start: 200 },
        { why: "from x0 = 1, repeated at step 2", rate: 350, start: 100 },
        { why: "the graph alone, with f^8", rate: 590, start: null, iterations: 8 },
    ];
    for (const c of cases) {
        const args = ["--rate", rateText(c.rate), "--picture", "{p.png}", "--history", "{h.txt}"];
        if (c.start !== null) {
            args.push("--start", startText(c.start));
        }
        if (c.iterations) {
            args.push("--iterate", String(c.iterations));
        }
        const cli = runProgram(args, ["p.png", "h.txt"]);
        const page = pagePlot(c.rate, c.start, c.iterations);
        assertSamePixels(page.picture, decodePng(cli.files["p.png"]), c.why);
        assertSameBytes(page.history, cli.files["h.txt"], `${c.why}: history`);
        assert.equal(page.error, cli.status === 1 ? cli.stderr.trim() : "", `${c.why}: error`);
    }
});

test("a stepped run to its end leaves b_zeichne's pixels and lines", () => {
    for (const [rate, start] of [[580, 50], [200, 30], [600, 200]]) {
        const clicked = core.newPlot();
        const stepped = core.newPlot();
        for (const plot of [clicked, stepped]) {
            plot.setRate(rate);
            plot.graph(rate, 0);
        }
        const whole = clicked.cobweb(start);
        assert.equal(stepped.startSteps(start).error, "");
        let step;
        let steps = 0;
        do {
            step = stepped.step();
            ++steps;
        } while (!step.done && steps <= 2000);
        assert.equal(step.error, whole.error, `rate ${rate}: the error`);
        assertSamePixels(stepped.picture(), clicked.picture(), `rate ${rate}: stepped picture`);
        assert.deepEqual(stepped.historyLines(), clicked.historyLines());
        assert.deepEqual(stepped.step(), { done: true, error: "", errorBox: "" },
                         "a step after the end does nothing");
        clicked.dispose();
        stepped.dispose();
    }
});

test("a cobweb before any graph is the desktop's division by zero, for the error box", () => {
    const plot = core.newPlot();
    const result = plot.cobweb(50);
    assert.equal(result.error, "Division durch Null");
    assert.equal(result.errorBox, "Division durch Null.");
    assert.deepEqual(plot.historyLines(), ["History"]);
    plot.dispose();
});

test("labels and limits come from the core", () => {
    assert.equal(core.rateLabel(580), "w: 2.900");
    assert.equal(core.rateLabel(200), "w: 1.000");
    assert.equal(core.startLabel(57), "x: 0.570");
    const limits = core.limits();
    assert.equal(limits.rate.maxPosition, 600);
    assert.equal(limits.start.maxPosition, 200);
    assert.equal(limits.plotSize, 440);
    assert.equal(limits.cascade.max, 14);
});

// Each fragment against the command line given the same options (and a file to write, which
// the command line wants first): the page's reader refuses with its first message, word for
// word.
test("a bad link gives the command line's own message", { skip: programMissing }, () => {
    const cases = [
        { fragment: "rate=2.9013", args: ["--rate", "2.9013", "--picture", "{p.png}"] },
        { fragment: "rate=2.9&start=3", args: ["--rate", "2.9", "--start", "3", "--picture", "{p.png}"] },
        { fragment: "start=0.5", args: ["--start", "0.5", "--picture", "{p.png}"] },
        { fragment: "rate=2.9&iterate=9", args: ["--rate", "2.9", "--iterate", "9", "--picture", "{p.png}"] },
        { fragment: "view=orbit-diagram&rates=3:2",
          args: ["--orbit-diagram", "{o.png}", "--rates", "3:2"] },
        { fragment: "view=orbit-diagram&rate=2.9",
          args: ["--orbit-diagram", "{o.png}", "--rate", "2.9"] },
        { fragment: "view=time-series&rate=2.9&start=0.5&steps=0",
          args: ["--time-series", "{t.png}", "--rate", "2.9", "--start", "0.5", "--steps", "0"] },
        { fragment: "view=cascade&depth=15", args: ["--cascade", "--depth", "15"] },
        { fragment: "rate=1&colour=red", args: ["--rate", "1", "--colour", "red", "--picture", "{p.png}"] },
    ];
    for (const c of cases) {
        const read = core.readFragment(`#${c.fragment}`);
        const cli = runProgram(c.args);
        assert.equal(cli.status, 2, `${c.fragment}: the command line refuses it`);
        assert.equal(read.settings, null, c.fragment);
        assert.equal(read.error, cli.stderr.split("\n")[0], c.fragment);
    }
    assert.equal(core.readFragment("view=orbit").error, "Unknown view 'orbit'.");
});

test("a link's settings: the header's examples", () => {
    assert.deepEqual(core.readFragment("#rate=2.9&start=0.5").settings,
                     { ratePosition: 580, startPosition: 50, iterations: null });
    assert.deepEqual(core.readFragment("rate=2.9&iterate=4").settings,
                     { ratePosition: 580, startPosition: null, iterations: 4 });
    assert.deepEqual(
        core.readFragment("view=orbit-diagram&rates=2.6:3&start=0.5&steps=1500&size=800x500").settings,
        { rateLow: 2.6, rateHigh: 3, start: 0.5, steps: 1500, columns: 800, height: 500 });
    const series = core.readFragment("view=time-series&rate=2.9&start=0.5&offset=1e-12&steps=100");
    assert.equal(series.settings.offset, 1e-12);
    assert.equal(series.settings.ratePosition, 580);
    assert.deepEqual(core.readFragment("view=cascade&depth=12").settings, { depth: 12 });
});

test("the time series: the command line's picture and table", { skip: programMissing }, () => {
    const cases = [
        { fragment: "rate=2.9&start=0.5&offset=1e-12&steps=100", size: [800, 500] },
        { fragment: "rate=1&start=0.5&steps=2", size: [200, 120] },
        { fragment: "rate=3&start=2&steps=50", size: [320, 200] },
    ];
    for (const c of cases) {
        const read = core.readFragment(`view=time-series&${c.fragment}&size=${c.size.join("x")}`);
        assert.equal(read.error, "");
        const page = core.timeSeries(read.settings);
        const args = ["--time-series", "{t.png}", "--table", "{t.csv}", "--size", c.size.join("x")];
        for (const [name, value] of new URLSearchParams(c.fragment)) {
            args.push(`--${name}`, value);
        }
        const cli = runProgram(args, ["t.png", "t.csv"]);
        assert.equal(page.error, "");
        assertSamePixels(page.picture, decodePng(cli.files["t.png"]), `${c.fragment}: picture`);
        assertSameBytes(page.csv, cli.files["t.csv"], `${c.fragment}: table`);
    }
});

test("the cascade: the command line's table and text", { skip: programMissing }, () => {
    for (const depth of [1, 6]) {
        const page = core.cascade(depth);
        const table = runProgram(["--cascade", "--depth", String(depth), "--table", "{c.csv}"],
                                 ["c.csv"]);
        const text = runProgram(["--cascade", "--depth", String(depth)]);
        assertSameBytes(page.csv, table.files["c.csv"], `depth ${depth}: table`);
        assert.equal(page.text, text.stdout, `depth ${depth}: text`);
        assert.equal(page.rows.join(""), table.files["c.csv"].toString().split("\n").slice(1).join("\n"));
    }
});

// The diagram's layers by the desktop window's rules: marks in the columns that hold the
// cascade's rates, labels only where no other line is near, the band's exact exponents.
test("the doubling marks and labels stand where the desktop's do", () => {
    const { onsets, error } = core.periodOnsets();
    assert.equal(error, "");
    assert.deepEqual(onsets.slice(0, 2), [{ w: 2, period: 2 }, { w: Math.sqrt(6), period: 4 }]);
    const whole = { rateLow: 0, rateHigh: 3, columns: 800 };
    const marks = core.doublingMarks(whole, onsets);
    assert.deepEqual(marks[0], { column: 533, period: 2, text: "2" });
    const lines = [{ column: 100, period: 2 }, { column: 140, period: 4 }, { column: 142, period: 8 }];
    assert.deepEqual(core.doublingLabels(lines, [10, 10, 10], 800), [{ mark: 0, left: 102, right: 111 }]);
    assert.deepEqual(core.doublingLabels(lines, [10, 10, 10], 110), [], "no room inside the picture");
});

test("a band's exponents are its table's, exact, NaN where the table has none", () => {
    const request = { rateLow: 0, rateHigh: 3, start: 1.9, steps: 300, columns: 30, height: 10 };
    const band = core.diagramBand(request, 0, 30);
    const table = band.rows.map((row) => row.split(",")[6]);
    table.forEach((text, column) => {
        const exponent = band.exponents[column];
        if (text === "") {
            assert.ok(Number.isNaN(exponent), `column ${column} has no exponent`);
        } else {
            assert.equal(exponent.toFixed(6), Number(text).toFixed(6), `column ${column}`);
        }
    });
    const strip = core.exponentStrip(band.exponents, 5);
    assert.equal(strip.width, 30);
    assert.equal(strip.pixels.length, 30 * 5 * 4);
});
