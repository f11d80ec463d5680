// The orbit diagram: its settings as the command line's options, the core's picture in the
// canvas orbit-diagram (exactly the requested size), its legend and text line, and the ways
// through its rates: drag or pinch to zoom into columns, the wheel, Backspace back, Home the
// whole map, Left/Right move the column the text line describes, click or Enter sets the rate
// bar to a column's rate, N goes to the steps. The rows always span the command line's x range,
// so that every view the page shows is one a link can name.
import {core, fileName, orbitDiagram} from './core-access.js';
import {offerCanvas, offerFile} from './downloads.js';
import {showDoublingMarks, showExponentStrip, stripDescription} from './diagram-layers.js';
import {busyWhile, notice, showError} from './page-status.js';
import {PictureGestures} from './picture-gestures.js';
import {showPicture} from './picture.js';
import {fillForm, formOptions, readSettings} from './settings-form.js';

export class OrbitView {
    constructor({onDrawn, setRatePosition}) {
        this.onDrawn = onDrawn;
        this.setRatePosition = setRatePosition;
        this.form = document.getElementById('orbit-form');
        this.canvas = document.getElementById('orbit-diagram');
        this.progress = document.getElementById('orbit-progress');
        this.cancelButton = this.form.querySelector('.cancel');
        this.result = null;
        this.shownOptions = [];
        this.back = [];
        this.column = 0;
        this.job = null;
        this.form.addEventListener('submit', (event) => {
            event.preventDefault();
            this.draw(formOptions(this.form), true);
        });
        this.cancelButton.addEventListener('click', () => this.cancel());
        this.canvas.addEventListener('keydown', (event) => this.key(event));
        document.getElementById('orbit-png').addEventListener('click', () => this.savePicture());
        document.getElementById('orbit-csv').addEventListener('click', () => this.saveTable());
        this.byPeriod = document.getElementById('colour-by-period');
        this.byPeriod.addEventListener('change', () => this.showColours());
        this.strip = document.getElementById('orbit-strip');
        this.marks = document.getElementById('orbit-marks');
        this.doublings = document.getElementById('period-doublings');
        this.doublings.addEventListener('change', () => this.showMarks());
        new PictureGestures(this.canvas, {
            columnsChosen: (left, right) => this.zoomToColumns(left, right),
            scaled: (notches, factor, fraction) => this.zoomBy(notches, factor, fraction),
            clicked: (column) => this.chooseColumn(column),
        });
    }

    options() { return this.shownOptions; }

    // Draws `options`; a bad one shows the core's message and leaves the diagram as it was.
    async draw(options, remember) {
        const settings = readSettings('orbit-diagram', options);
        if (settings === null) {
            return false;
        }
        this.cancel();
        const work = orbitDiagram(settings, (done, total) => (this.progress.value = done / total));
        this.job = work;
        this.cancelButton.disabled = false;
        this.progress.hidden = false;
        this.progress.value = 0;
        const result = await busyWhile(() => work.result);
        if (this.job === work) {
            this.job = null;
            this.cancelButton.disabled = true;
            this.progress.hidden = true;
        }
        if (result.cancelled) {
            return false;
        }
        if (result.error) {
            showError(result.errorBox || result.error);
            return false;
        }
        if (remember && this.result !== null) {
            this.back.push(this.shownOptions);
        }
        this.result = result;
        this.shownSettings = settings;
        this.shownOptions = options;
        fillForm(this.form, options);
        this.showColours();
        showExponentStrip(this.strip, result.exponents);
        this.strip.setAttribute('aria-label', stripDescription());
        await this.showMarks();
        this.moveColumn(Math.floor(result.picture.width / 2) - this.column);
        this.onDrawn();
        return true;
    }

    // Esc or Cancel: the computation stops, the picture before it stays.
    cancel() { this.job?.cancel(); }

    withRates(rates) {
        return [['rates', rates], ...this.shownOptions.filter(([name]) => name !== 'rates')];
    }

    // Zooming asks the core for the rates of the chosen columns, or of the scaled range, in
    // the command line's text, so that the new range is a link like any other. It works on
    // the picture shown, whatever is being computed meanwhile.
    zoomToColumns(left, right) {
        if (this.result !== null) {
            this.zoomTo(core().zoomedRates(this.shownSettings, left, right));
        }
    }

    zoomBy(notches, factor, fraction) {
        if (this.result !== null) {
            this.zoomTo(core().scaledRates(this.shownSettings, notches, factor, fraction));
        }
    }

    zoomTo({rates, notice: refusal}) {
        notice(refusal);
        if (rates) {
            this.draw(this.withRates(rates), true);
        }
    }

    zoomBack() {
        const previous = this.back.pop();
        if (previous === undefined) {
            notice('Zoom Back: this is the first range');
            return;
        }
        this.draw(previous, false);
    }

    wholeMap() { this.draw(this.withRates('0:3'), true); }

    chooseColumn(column) {
        if (this.result === null) {
            return;
        }
        this.moveColumn(column - this.column);
        const position = core().columnRatePosition(this.shownSettings, this.column);
        if (position >= 0) {
            this.setRatePosition(position);
        }
    }

    moveColumn(by) {
        if (this.result === null) {
            return;
        }
        const last = this.result.picture.width - 1;
        this.column = Math.min(last, Math.max(0, this.column + by));
        document.getElementById('orbit-text').textContent = columnLine(this.result, this.column);
    }

    key(event) {
        const actions = {
            Backspace: () => this.zoomBack(),
            Home: () => this.wholeMap(),
            ArrowLeft: () => this.moveColumn(event.shiftKey ? -10 : -1),
            ArrowRight: () => this.moveColumn(event.shiftKey ? 10 : 1),
            Enter: () => this.chooseColumn(this.column),
            Escape: () => this.cancel(),
            n: () => this.form.elements.steps.focus(),
            N: () => this.form.elements.steps.focus(),
        };
        const action = actions[event.key];
        if (action && !event.ctrlKey && !event.altKey && !event.metaKey) {
            event.preventDefault();
            action();
        } else if (event.ctrlKey && !event.altKey && !event.metaKey &&
                   event.key.toLowerCase() === 'b') {
            // Ctrl+B, the desktop's key for Period Doublings.
            event.preventDefault();
            this.doublings.checked = !this.doublings.checked;
            this.showMarks();
        }
    }

    // The doubling marks over the picture shown, when the switch is on. data-drawn counts
    // the drawings, so that a test can wait for the one it caused.
    async showMarks() {
        if (this.result === null) {
            return;
        }
        await showDoublingMarks(this.marks, this.shownSettings, this.doublings.checked);
        this.marks.dataset.drawn = String(Number(this.marks.dataset.drawn ?? 0) + 1);
    }

    // Grey as the command line draws it, or by period with the legend, as the desktop's
    // Colour by Period shows it.
    showColours() {
        if (this.result === null) {
            return;
        }
        const byPeriod = this.byPeriod.checked;
        showPicture(this.canvas, byPeriod ? this.result.periodPicture : this.result.picture);
        const legend = document.getElementById('orbit-legend');
        legend.hidden = !byPeriod;
        legend.replaceChildren(
            ...core().periodLegend().map(({text, color}) => {
                const item = document.createElement('li');
                const swatch = document.createElement('span');
                swatch.className = 'swatch';
                swatch.style.backgroundColor = color;
                item.append(swatch, text);
                return item;
            }),
        );
    }

    savePicture() {
        if (this.result) {
            offerCanvas(this.canvas, fileName('diagram'));
        }
    }

    saveTable() {
        if (this.result) {
            offerFile(fileName('diagram-table'), this.result.csv, 'text/csv;charset=utf-8');
        }
    }
}

// The text line of a column: its table row's fields by the header's names, "w 2.9175, kind
// cycle, period 4, ...", the empty ones left out; the values are the table's own text.
function columnLine({header, rows}, column) {
    const names = header.split(',');
    return rows[column]
        .split(',')
        .map((value, index) => (value === '' ? '' : `${names[index]} ${value}`))
        .filter((field) => field !== '')
        .join(', ');
}
