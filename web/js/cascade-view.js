// The cascade table: the core's rows for a depth; choosing a row (click or Enter) zooms the
// orbit diagram onto the rates around it, as the core says.
import {cascade, fileName} from './core-access.js';
import {offerFile} from './downloads.js';
import {busyWhile, showError} from './page-status.js';
import {fillForm, formOptions, readSettings} from './settings-form.js';

export class CascadeView {
    constructor({onDrawn, zoomDiagram}) {
        this.onDrawn = onDrawn;
        this.zoomDiagram = zoomDiagram;
        this.form = document.getElementById('cascade-form');
        this.table = document.getElementById('cascade-table');
        this.result = null;
        this.shownOptions = [];
        this.form.addEventListener('submit', (event) => {
            event.preventDefault();
            this.draw(formOptions(this.form));
        });
        document.getElementById('cascade-csv').addEventListener('click', () => {
            if (this.result)
                offerFile(fileName('cascade'), this.result.csv, 'text/csv;charset=utf-8');
        });
    }

    options() { return this.shownOptions; }

    async draw(options) {
        const settings = readSettings('cascade', options);
        if (settings === null) {
            return false;
        }
        const result = await busyWhile(() => cascade(settings.depth).result);
        if (result.error) {
            showError(result.errorBox || result.error);
            return false;
        }
        this.result = result;
        this.shownOptions = options;
        fillForm(this.form, options);
        this.showRows(this.result);
        this.onDrawn();
        return true;
    }

    // The table's rows as the core writes them to its file, the first naming the columns; each
    // row zooms the diagram onto the rates the core gives for it.
    showRows({csv, zooms}) {
        const [header, ...rows] =
            new TextDecoder().decode(csv).split('\n').filter((line) => line !== '');
        const head = document.createElement('tr');
        head.append(...header.split(',').map((text) => cell('th', text)));
        this.table.tHead.replaceChildren(head);
        this.table.tBodies[0].replaceChildren(
            ...rows.map((row, index) => this.rowElement(row.split(','), zooms?.[index])));
    }

    rowElement(cells, rates) {
        const element = document.createElement('tr');
        element.append(...cells.map((text) => cell('td', text)));
        if (rates) {
            element.tabIndex = 0;
            element.title = `Show the orbit diagram over ${rates}`;
            const zoom = () => this.zoomDiagram(rates);
            element.addEventListener('click', zoom);
            element.addEventListener('keydown', (event) => {
                if (event.key === 'Enter')
                    zoom();
            });
        }
        return element;
    }
}

function cell(kind, text) {
    const element = document.createElement(kind);
    element.textContent = text;
    return element;
}
