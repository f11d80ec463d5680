// The time series: its settings as the command line's options and the core's picture (the
// orbit, the second start's distance strip and the histogram, as the command line draws them)
// in the canvas time-series, exactly the requested size. Zooming in n is the desktop window's:
// drag across steps to show only those, the wheel zooms around the pointer's step, Backspace
// goes back one zoom, Home shows all steps. The steps a gesture goes to are the core's rule;
// the page only remembers the zooms, as the desktop window does.
// The text line below names the step under the pointer or the keyboard cursor (Left, Right,
// with Shift ten steps) with the desktop window's own words and numbers; a line over the
// picture, on its own canvas so that the picture's pixels stay the command line's, marks it.
import {
    draggedSteps,
    fileName,
    movedSeriesCursor,
    seriesLine,
    seriesStepAt,
    seriesStepMark,
    timeSeries,
    wheeledSteps,
} from './core-access.js';
import {offerCanvas, offerFile} from './downloads.js';
import {busyWhile, showError} from './page-status.js';
import {PictureGestures} from './picture-gestures.js';
import {fitCanvas, showPicture} from './picture.js';
import {fillForm, formOptions, readSettings} from './settings-form.js';

export class SeriesView {
    constructor({onDrawn}) {
        this.onDrawn = onDrawn;
        this.form = document.getElementById('series-form');
        this.canvas = document.getElementById('time-series');
        this.mark = document.getElementById('series-mark');
        this.textLine = document.getElementById('series-text');
        // The step under the pointer, and the keyboard's; the line follows the pointer until a
        // key moves the cursor.
        this.pointed = null;
        this.cursor = null;
        // Where the pointer rests, in canvas pixels: a new picture names the step under it.
        this.pointer = null;
        this.result = null;
        this.shownOptions = [];
        this.settings = null;
        // The zooms made, the current one last; null stands for all steps.
        this.zooms = [null];
        // The steps last asked for: turns of the wheel while a zoom is drawn add up.
        this.pending = null;
        this.form.addEventListener('submit', (event) => {
            event.preventDefault();
            this.draw(formOptions(this.form));
        });
        document.getElementById('series-png').addEventListener('click', () => {
            if (this.result)
                offerCanvas(this.canvas, fileName('series'));
        });
        document.getElementById('series-csv').addEventListener('click', () => {
            if (this.result)
                offerFile(fileName('series-table'), this.result.csv, 'text/csv;charset=utf-8');
        });
        this.canvas.addEventListener('keydown', (event) => this.key(event));
        this.canvas.addEventListener('pointermove', (event) => this.pointAt(event));
        this.canvas.addEventListener('pointerleave', () => this.pointAt(null));
        new PictureGestures(this.canvas, {
            columnsChosen: (left, right) => this.dragged(left, right - 1),
            scaled: (notches, factor, fraction) => this.wheeled(notches, fraction),
            clicked: () => {},
        });
    }

    options() { return this.shownOptions; }

    // Draws `options` over all its steps (the link names the whole series, as the command line
    // draws it); a bad one shows the core's message and leaves the picture as it was.
    async draw(options) {
        const settings = readSettings('time-series', options);
        if (settings === null) {
            return false;
        }
        if (!(await this.show(settings, null))) {
            return false;
        }
        this.settings = settings;
        this.zooms = [null];
        this.cursor = null;  // it was a step of the old series
        this.showLine();
        this.shownOptions = options;
        fillForm(this.form, options);
        this.onDrawn();
        return true;
    }

    // The picture of `settings` over `zoom`; false when it failed or a later one took over.
    async show(settings, zoom) {
        this.pending = zoom;
        const result = await busyWhile(() => timeSeries({...settings, zoom}).result);
        if (result.cancelled) {
            return false;
        }
        this.pending = null;
        if (result.error) {
            showError(result.errorBox || result.error);
            return false;
        }
        this.result = result;
        showPicture(this.canvas, result.picture);
        // The steps shown, for scripts and tests ("20:60"); the link names the whole series.
        this.canvas.dataset.steps = `${result.steps.first}:${result.steps.last}`;
        if (this.pointer !== null) {
            this.pointed = seriesStepAt(result, this.pointer.x, this.pointer.y);
        }
        if (this.cursor !== null) {
            this.cursor = movedSeriesCursor(result, this.cursor, 0);
        }
        this.showLine();
        return true;
    }

    // The shown picture as the zoom rules see it, with the steps last asked for.
    shownView() {
        return this.pending === null ? this.result : {...this.result, steps: this.pendingSteps()};
    }

    pendingSteps() {
        return this.pending ?? {first: 0, last: this.result.lastStep};
    }

    dragged(x0, x1) {
        if (this.result !== null) {
            this.zoomTo(draggedSteps(this.shownView(), x0, x1));
        }
    }

    wheeled(notches, fraction) {
        if (this.result === null || notches === 0) {
            return;  // a pinch: the desktop's time series has none
        }
        const x = Math.min(this.canvas.width - 1, Math.floor(fraction * this.canvas.width));
        const steps = wheeledSteps(this.shownView(), x, notches);
        if (steps !== null) {
            this.zoomTo(steps);
        }
    }

    // A new zoom (null: all steps), remembered for Backspace once it is drawn; nothing when it
    // is the one shown.
    async zoomTo(steps) {
        const current = this.zooms[this.zooms.length - 1];
        if (this.settings === null || sameSteps(steps, current)) {
            return;
        }
        if (await this.show(this.settings, steps)) {
            this.zooms.push(steps);
        }
    }

    async zoomBack() {
        if (this.settings === null || this.zooms.length < 2) {
            return;
        }
        const previous = this.zooms[this.zooms.length - 2];
        if (await this.show(this.settings, previous)) {
            this.zooms.pop();
        }
    }

    // The canvas pixel under a pointer event, or null for none.
    pixelOf(event) {
        if (event === null) {
            return null;
        }
        const box = this.canvas.getBoundingClientRect();
        return {
            x: Math.floor(((event.clientX - box.left) / box.width) * this.canvas.width),
            y: Math.floor(((event.clientY - box.top) / box.height) * this.canvas.height),
        };
    }

    pointAt(event) {
        this.pointer = this.pixelOf(event);
        if (this.result === null) {
            return;
        }
        this.pointed =
            this.pointer === null ? null : seriesStepAt(this.result, this.pointer.x, this.pointer.y);
        if (this.pointed !== null) {
            this.cursor = null;
        }
        this.showLine();
    }

    moveCursor(by) {
        if (this.result === null) {
            return;
        }
        this.cursor = movedSeriesCursor(this.result, this.cursor, by);
        this.pointed = null;
        this.showLine();
    }

    // The text line and the mark for the step read now. The step stands in data-step for
    // scripts and tests ("" for none).
    showLine() {
        if (this.result === null) {
            return;
        }
        const step = this.pointed ?? this.cursor;
        this.textLine.textContent = seriesLine(this.result, step);
        this.textLine.dataset.step = step === null ? '' : String(step);
        this.showMark(step === null ? null : seriesStepMark(this.result, step));
    }

    showMark(mark) {
        if (this.mark.width !== this.canvas.width || this.mark.height !== this.canvas.height) {
            this.mark.width = this.canvas.width;
            this.mark.height = this.canvas.height;
        }
        fitCanvas(this.mark);
        const context = this.mark.getContext('2d');
        context.clearRect(0, 0, this.mark.width, this.mark.height);
        if (mark !== null) {
            // The desktop's mark: a black dotted line across the series and the distance strip.
            context.fillStyle = '#000';
            for (let row = mark.top; row <= mark.bottom; row += 2) {
                context.fillRect(mark.column, row, 1, 1);
            }
        }
    }

    key(event) {
        const actions = {
            Backspace: () => this.zoomBack(),
            Home: () => this.zoomTo(null),
            ArrowLeft: () => this.moveCursor(event.shiftKey ? -10 : -1),
            ArrowRight: () => this.moveCursor(event.shiftKey ? 10 : 1),
        };
        const action = actions[event.key];
        if (action && !event.ctrlKey && !event.altKey && !event.metaKey) {
            event.preventDefault();
            action();
        }
    }
}

function sameSteps(a, b) {
    return a === b || (a !== null && b !== null && a.first === b.first && a.last === b.last);
}
