// The page: loads the core, builds the views, draws the state the link names and keeps the
// link equal to what is shown. The keys that work everywhere are here: F1 help, F10 step,
// F5 play, Esc cancel.
import {CascadeView} from './cascade-view.js';
import {core, loadCore, readLink} from './core-access.js';
import {showHelp} from './help-view.js';
import {OrbitView} from './orbit-view.js';
import {markReady, notice, showError} from './page-status.js';
import {fitAllCanvases} from './picture.js';
import {PlotView} from './plot-view.js';
import {SeriesView} from './series-view.js';
import {splitFragment, writeFragment} from './state.js';
import {SteppedCobweb} from './stepping.js';
import {Tabs} from './tabs.js';

class Page {
    constructor() {
        const onDrawn = () => this.writeLink();
        this.plot = new PlotView(onDrawn);
        this.stepped = new SteppedCobweb(this.plot);
        this.orbit = new OrbitView({
            onDrawn,
            setRatePosition: (position) => {
                this.plot.sb_x.value = String(position);
                this.plot.sb_xChange();
                notice(core().rateLabel(position));
            },
        });
        this.series = new SeriesView({onDrawn});
        this.cascade = new CascadeView({
            onDrawn,
            zoomDiagram: (rates) => {
                this.tabs.choose('orbit-diagram');
                this.orbit.draw(this.orbit.withRates(rates), true);
            },
        });
        this.views = {
            plot: this.plot,
            'orbit-diagram': this.orbit,
            'time-series': this.series,
            cascade: this.cascade
        };
        this.tabs = new Tabs((view) => this.viewChosen(view));
        showHelp(document.getElementById('panel-help'));
        document.getElementById('copy-link').addEventListener('click', () => this.copyLink());
        document.addEventListener('keydown', (event) => this.key(event));
        window.addEventListener('hashchange', () => this.showLink(location.hash));
        window.addEventListener('resize', fitAllCanvases);
    }

    // Draws what the link names; a bad link shows the core's message and changes nothing,
    // and the address then shows again what the page shows.
    async showLink(fragment) {
        const parts = splitFragment(fragment);
        const read = parts.message ? {error: parts.message} : this.readLink(fragment, parts);
        if (read.error) {
            showError(read.error);
            this.writeLink();
            return;
        }
        const view = read.view || 'plot';
        this.tabs.choose(view);
        if (view === 'plot') {
            this.plot.apply(read.settings);
        } else if (this.views[view]) {
            await this.views[view].draw(parts.options, true);
        }
        this.writeLink();
    }

    // Help takes no options, and the plot without options is Form1 as it is (the start state
    // on the first visit); every other link is the core's to read.
    readLink(fragment, parts) {
        if (parts.view === 'plot' && parts.options.length === 0) {
            return {error: '', view: 'plot', settings: {}};
        }
        if (parts.view !== 'help') {
            return readLink(fragment);
        }
        const [extra] = parts.options;
        return extra ? {error: `${extra[0]} does not go with view=help`} :
                       {error: '', view: 'help'};
    }

    viewChosen(view) {
        const shown = this.views[view];
        if (shown && shown !== this.plot && shown.options().length === 0) {
            // A view opens with the command line's defaults, as its link without options does.
            shown.draw([], true);
        }
        this.writeLink();
    }

    link() {
        const view = this.tabs.current();
        return writeFragment(view, this.views[view]?.options() ?? []);
    }

    writeLink() {
        history.replaceState(null, '', location.pathname + location.search + this.link());
    }

    async copyLink() {
        this.writeLink();
        try {
            await navigator.clipboard.writeText(location.href);
            notice('Link copied');
        } catch {
            notice(location.href);
        }
    }

    key(event) {
        if (document.getElementById('error-dialog').open) {
            return;
        }
        const actions = {
            F1: () => this.tabs.choose('help', true),
            F10: () => {
                this.tabs.choose('plot', true);
                this.stepped.step();
            },
            F5: () => {
                this.tabs.choose('plot', true);
                this.stepped.togglePlay();
            },
            Escape: () => {
                this.orbit.cancel();
                this.stepped.pause();
            },
        };
        const action = actions[event.key];
        if (action && !event.ctrlKey && !event.altKey && !event.metaKey) {
            event.preventDefault();
            action();
        }
    }
}

async function start() {
    try {
        await loadCore();
    } catch (thrown) {
        showError(
            `The core could not be loaded: ${thrown instanceof Error ? thrown.message : thrown}`);
        return;
    }
    const page = new Page();
    await page.showLink(location.hash);
    fitAllCanvases();
    markReady();
    if ('serviceWorker' in navigator) {
        navigator.serviceWorker.register('sw.js').catch(() => {});
    }
}

start();
