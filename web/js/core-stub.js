// Stand-in for the core's binding until the WebAssembly module is built: the same shapes and
// the same kinds of answer, but made-up pictures and texts. Only the page's layout, state and
// keys can be checked against it; everything the core decides comes from the real module.
const plotSize = 440;

function blankPicture(width, height, shade) {
    const pixels = new Uint8ClampedArray(width * height * 4);
    for (let i = 0; i < pixels.length; i += 4) {
        pixels[i] = shade;
        pixels[i + 1] = shade;
        pixels[i + 2] = shade;
        pixels[i + 3] = 255;
    }
    return {width, height, pixels};
}

function positionText(position, perUnit, decimals) {
    return (position / perUnit).toFixed(decimals);
}

function readBar(name, text, perUnit, max, decimals) {
    if (!/^[0-9]*\.?[0-9]+$/.test(text)) {
        return {message: `--${name} ${text} is not a number`};
    }
    const value = Number(text);
    const position = Math.round(value * perUnit);
    if (position > max) {
        return {
            message: `--${name} ${text} is out of range: ${positionText(0, perUnit, decimals)} to ${
                positionText(max, perUnit, decimals)}`,
        };
    }
    if (Math.abs(position - value * perUnit) > 1e-9) {
        const below = Math.floor(value * perUnit);
        return {
            message: `--${name} ${text} is between ${positionText(below, perUnit, decimals)} and ${
                positionText(below + 1, perUnit, decimals)}`,
        };
    }
    return {position};
}

function readFragment(fragment) {
    const result = {};
    let view = 'plot';
    const seen = new Set();
    for (const part of fragment.split('&').filter((p) => p !== '')) {
        const [name, text = ''] = part.split('=').map(decodeURIComponent);
        if (seen.has(name))
            return {error: `--${name} is given more than once`};
        seen.add(name);
        if (name === 'view') {
            view = text;
        } else if (name === 'rate') {
            const read = readBar('rate', text, 200, 600, 3);
            if (read.message)
                return {error: read.message};
            result.ratePosition = read.position;
        } else if (name === 'start' && view === 'plot') {
            const read = readBar('start', text, 100, 200, 2);
            if (read.message)
                return {error: read.message};
            result.startPosition = read.position;
        } else if (['iterate', 'steps', 'depth'].includes(name)) {
            if (!/^[0-9]+$/.test(text))
                return {error: `--${name} ${text} is not a whole number`};
            result[name] = Number(text);
        } else if (name === 'size') {
            const match = /^([0-9]+)x([0-9]+)$/.exec(text);
            if (!match)
                return {error: `--size ${text} is not WxH`};
            result.width = Number(match[1]);
            result.height = Number(match[2]);
        } else if (['rates', 'offset', 'start'].includes(name)) {
            result[name] = text;
        } else {
            return {error: `unknown option --${name}`};
        }
    }
    if (view === 'orbit-diagram') {
        result.width ??= 800;
        result.height ??= 400;
    }
    if (view === 'time-series') {
        result.width ??= 800;
        result.height ??= 400;
    }
    return {error: '', view, settings: result};
}

class StubPlot {
    constructor() {
        this.shown = blankPicture(plotSize, plotSize, 212);
        this.lines = ['History'];
        this.stepped = 0;
    }
    graph(ratePosition) {
        this.shown = blankPicture(plotSize, plotSize, ratePosition % 256);
        return {caption: (1 + ratePosition / 800).toFixed(3), error: ''};
    }
    cobweb(ratePosition, startPosition) {
        this.lines = [`stub cobweb ${ratePosition} ${startPosition}`];
        return {error: ''};
    }
    startSteps(ratePosition, startPosition) {
        this.lines = [`stub steps ${ratePosition} ${startPosition}`];
        this.stepped = 0;
        return {error: ''};
    }
    step() {
        this.stepped += 1;
        this.lines.push(`stub step ${this.stepped}`);
        return {error: '', done: this.stepped >= 5};
    }
    picture() { return this.shown; }
    historyLines() { return this.lines; }
    historyFile() {
        return new TextEncoder().encode(this.lines.map((line) => line + '\n').join(''));
    }
    dispose() {}
}

export async function loadCore() {
    return {
        readFragment,
        rateLabel: (position) => 'w: ' + positionText(position, 200, 3),
        startLabel: (position) => 'x: ' + positionText(position, 100, 3),
        newPlot: () => new StubPlot(),
        async diagramBand(request, first, count) {
            const height = Number((request.size ?? '800x400').split('x')[1]);
            const band = blankPicture(count, height, 0);
            return {
                error: '',
                rgba: band.pixels,
                rows: Array.from({length: count}, (_, i) => `${first + i},stub`)
            };
        },
        diagramCsv: (rows) => new TextEncoder().encode(rows.join('\n') + '\n'),
        async timeSeries(request) {
            const [width, height] = (request.size ?? '800x400').split('x').map(Number);
            return {
                error: '',
                picture: blankPicture(width, height, 0),
                csv: new TextEncoder().encode('n,x\n'),
                texts: {}
            };
        },
        async cascade(depth) {
            return {
                error: '',
                rows: Array.from({length: depth ?? 12}, (_, k) => ['stub', String(k)]),
                csv: new TextEncoder().encode('kind,k\n')
            };
        },
        helpText: () => '# cobweb help\n\nStub help.\n',
    };
}
