// The time series: its settings as the command line's options and the core's picture (the
// orbit, the second start's distance strip and the histogram, as the command line draws them)
// in the canvas time-series, exactly the requested size.
import {fileName, timeSeries} from './core-access.js';
import {offerCanvas, offerFile} from './downloads.js';
import {busyWhile, showError} from './page-status.js';
import {showPicture} from './picture.js';
import {fillForm, formOptions, readSettings} from './settings-form.js';

export class SeriesView {
    constructor({onDrawn}) {
        this.onDrawn = onDrawn;
        this.form = document.getElementById('series-form');
        this.canvas = document.getElementById('time-series');
        this.result = null;
        this.shownOptions = [];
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
    }

    options() { return this.shownOptions; }

    async draw(options) {
        const settings = readSettings('time-series', options);
        if (settings === null) {
            return false;
        }
        const result = await busyWhile(() => timeSeries(settings).result);
        if (result.error) {
            showError(result.errorBox || result.error);
            return false;
        }
        this.result = result;
        this.shownOptions = options;
        fillForm(this.form, options);
        showPicture(this.canvas, this.result.picture);
        this.onDrawn();
        return true;
    }
}
