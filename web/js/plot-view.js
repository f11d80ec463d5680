// Form1's content: the rate bar sb_x with l_w, b_graph, the start bar sb_startx with l_startx,
// b_zeichne, the plot pb and the history m_hist. How a click travels, as in the desktop window:
//   control -> its handler below (sb_xChange, b_graphClick, ...)
//   -> a command of the core's plot session (graph, cobweb, step) on the one plot state
//   -> pb shows the session's picture, m_hist its lines, an error goes to the error dialog.
// The stepped cobweb (F10, F5) is in stepping.js; the link's state is what was last drawn.
import {core, errorBoxText, fileName} from './core-access.js';
import {offerCanvas, offerFile} from './downloads.js';
import {showError} from './page-status.js';
import {showPicture} from './picture.js';

export class PlotView {
    constructor(onDrawn) {
        this.onDrawn = onDrawn;
        this.session = core().newPlot();
        this.element = (id) => document.getElementById(id);
        this.sb_x = this.element('sb_x');
        this.sb_startx = this.element('sb_startx');
        this.b_graph = this.element('b_graph');
        this.b_zeichne = this.element('b_zeichne');
        this.m_hist = this.element('m_hist');
        this.pb = this.element('pb');
        this.iterate = this.element('iterate');
        // What the link says: the rate of the graph shown, the start of the cobweb shown.
        this.drawn = {rate: null, start: null, iterate: null};
        this.runEnders = [];
        this.connect();
        // As if both bars had just been moved to their first positions.
        this.sb_xChange();
        this.sb_startxChange();
        this.show();
    }

    connect() {
        barKeys(this.sb_x, () => core().limits?.().rate.pageStep ?? 20);
        barKeys(this.sb_startx, () => core().limits?.().start.pageStep ?? 10);
        this.sb_x.addEventListener('input', () => this.sb_xChange());
        this.sb_startx.addEventListener('input', () => this.sb_startxChange());
        this.b_graph.addEventListener('click', () => this.b_graphClick());
        this.b_zeichne.addEventListener('click', () => this.b_zeichneClick());
        this.iterate.addEventListener('change', () => this.iterateChosen());
        this.element('save-picture').addEventListener('click', () => this.savePicture());
        this.element('save-history').addEventListener('click', () => this.saveHistory());
    }

    // A stepped run ends where it stands when a bar moves or a button draws.
    onRunEnd(end) { this.runEnders.push(end); }

    endRun() {
        for (const end of this.runEnders) {
            end();
        }
    }

    sb_xChange() {
        this.endRun();
        this.element('l_w').textContent = this.session.setRate(Number(this.sb_x.value));
    }

    sb_startxChange() {
        this.endRun();
        this.element('l_startx').textContent = this.session.setStart(Number(this.sb_startx.value));
    }

    b_graphClick() {
        this.endRun();
        const position = Number(this.sb_x.value);
        const iterate = this.iterateChoice();
        this.guarded(() => {
            const result = this.session.graph(position, iterate ?? 0);
            const caption = result.caption;
            if (caption) {
                this.b_graph.textContent = caption;
                this.b_graph.setAttribute('aria-description', `Maximum of the curve: ${caption}`);
            }
            this.drawn = {rate: this.rateOption(position), start: null, iterate};
            return result;
        });
    }

    b_zeichneClick() {
        this.endRun();
        const position = Number(this.sb_startx.value);
        this.guarded(() => {
            const result = this.session.cobweb(position);
            this.drawn.start = this.startOption(position);
            return result;
        });
    }

    // Choosing an iterate curve while a graph is shown draws the graph again with it.
    iterateChosen() {
        if (this.drawn.rate !== null) {
            this.b_graphClick();
        }
    }

    iterateChoice() { return this.iterate.value === '' ? null : Number(this.iterate.value); }

    // Runs a command of the session; whatever it drew is shown, also when it stopped with an
    // error, and then the error as the desktop's error box says it.
    guarded(command) {
        let message = '';
        try {
            const result = command();
            message = result.error ? result.errorBox || errorBoxText(result.error) : '';
        } catch (thrown) {
            message = thrown instanceof Error ? thrown.message : String(thrown);
        }
        this.show();
        if (message) {
            showError(message);
        }
        this.onDrawn();
    }

    show() {
        showPicture(this.pb, this.session.picture());
        this.m_hist.value = this.session.historyLines().join('\n');
        this.m_hist.scrollTop = this.m_hist.scrollHeight;
        // A screen reader reads a hidden element that describes another one all the same.
        this.element('pb-description').textContent = this.session.description();
    }

    // The link's values: the labels' texts without their "w: " and "x: ".
    rateOption(position) { return core().rateLabel(position).replace(/^w: /, ''); }

    startOption(position) { return core().startLabel(position).replace(/^x: /, ''); }

    // The command line's options for what is shown.
    options() {
        const options = [];
        if (this.drawn.rate !== null) {
            options.push(['rate', this.drawn.rate]);
            if (this.drawn.start !== null) {
                options.push(['start', this.drawn.start]);
            }
            if (this.drawn.iterate !== null) {
                options.push(['iterate', String(this.drawn.iterate)]);
            }
        }
        return options;
    }

    // Draws what the command line draws for `settings` (read by the core from a link): the
    // rate bar and b_graph, then the start bar and b_zeichne. Without settings (the link of
    // Form1 as it stands) nothing changes.
    apply(settings) {
        if (Object.keys(settings).length === 0) {
            return;
        }
        this.endRun();
        this.iterate.value = settings.iterations == null ? '' : String(settings.iterations);
        if (settings.ratePosition != null) {
            this.sb_x.value = String(settings.ratePosition);
            this.sb_xChange();
            this.b_graphClick();
        }
        if (settings.startPosition != null) {
            this.sb_startx.value = String(settings.startPosition);
            this.sb_startxChange();
            this.b_zeichneClick();
        }
    }

    savePicture() { offerCanvas(this.pb, fileName('picture', ...this.positions())); }

    saveHistory() {
        offerFile(
            fileName('history', ...this.positions()), this.session.historyFile(),
            'text/plain;charset=utf-8');
    }

    positions() { return [Number(this.sb_x.value), Number(this.sb_startx.value)]; }
}

// The bars' keys as the desktop's: Left and Up one position down, Right and Down one up,
// Page Up and Page Down a page (the bar's page step) down and up, Home and End to the ends.
function barKeys(bar, pageStep) {
    bar.addEventListener('keydown', (event) => {
        if (event.ctrlKey || event.altKey || event.metaKey) {
            return;
        }
        const position = Number(bar.value);
        const to = {
            ArrowLeft: position - 1,
            ArrowUp: position - 1,
            ArrowRight: position + 1,
            ArrowDown: position + 1,
            PageUp: position - pageStep(),
            PageDown: position + pageStep(),
            Home: 0,
            End: Number(bar.max),
        }[event.key];
        if (to === undefined) {
            return;
        }
        event.preventDefault();
        const clamped = String(Math.min(Number(bar.max), Math.max(0, to)));
        if (clamped !== bar.value) {
            bar.value = clamped;
            bar.dispatchEvent(new Event('input', {bubbles: true}));
        }
    });
}
