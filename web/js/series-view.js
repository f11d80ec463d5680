// The time series: its settings as the command line's options and the core's picture (the
// orbit, the second start's distance strip and the histogram, as the command line draws them)
// in the canvas time-series, exactly the requested size. Zooming in n is the desktop window's:
// drag across steps to show only those, the wheel zooms around the pointer's step, Backspace
// goes back one zoom, Home shows all steps. The steps a gesture goes to are the core's rule;
// the page only remembers the zooms, as the desktop window does.
import {draggedSteps, fileName, timeSeries, wheeledSteps} from './core-access.js';
import {offerCanvas, offerFile} from './downloads.js';
import {busyWhile, showError} from './page-status.js';
import {PictureGestures} from './picture-gestures.js';
import {showPicture} from './picture.js';
import {fillForm, formOptions, readSettings} from './settings-form.js';

export class SeriesView {
    constructor({onDrawn}) {
        this.onDrawn = onDrawn;
        this.form = document.getElementById('series-form');
        this.canvas = document.getElementById('time-series');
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

    key(event) {
        const actions = {
            Backspace: () => this.zoomBack(),
            Home: () => this.zoomTo(null),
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
