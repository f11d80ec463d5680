// The cobweb drawn step by step: Step (F10) draws the next step of a run from the start bar's
// x0, exactly as b_zeichne would draw it, and Play (F5) draws them at ten a second until F5
// again pauses it. A run that reaches its end leaves exactly b_zeichne's lines and pixels: the
// core's session runs the same steps. Moving a bar, b_graph or b_zeichne ends a run where it
// stands. With reduced motion asked for, Play draws the rest of the run at once.
import {errorBoxText} from './core-access.js';
import {showError} from './page-status.js';

const stepsPerSecond = 10;

export class SteppedCobweb {
    constructor(plot) {
        this.plot = plot;
        this.running = false;
        this.timer = null;
        this.stepButton = document.getElementById('step');
        this.playButton = document.getElementById('play');
        this.stepButton.addEventListener('click', () => this.step());
        this.playButton.addEventListener('click', () => this.togglePlay());
        plot.onRunEnd(() => this.endRun());
    }

    // F10: the next step of the run, or the first of a new one. True when the run is over.
    step() {
        const position = Number(this.plot.sb_startx.value);
        let result;
        try {
            if (!this.running) {
                const started = this.plot.session.startSteps(position);
                if (started.error) {
                    showError(started.errorBox || errorBoxText(started.error));
                    return true;
                }
                this.running = true;
            }
            result = this.plot.session.step();
        } catch (thrown) {
            result = {error: thrown instanceof Error ? thrown.message : String(thrown), done: true};
        }
        this.running = !result.done;
        if (result.done) {
            this.pause();
            this.plot.drawn.start = this.plot.startOption(position);
        }
        this.plot.show();
        if (result.error) {
            showError(result.errorBox || errorBoxText(result.error));
        }
        this.plot.onDrawn();
        return result.done;
    }

    // F5: plays from the next step on, or pauses a run that plays.
    togglePlay() {
        if (this.timer !== null) {
            this.pause();
            return;
        }
        if (matchMedia('(prefers-reduced-motion: reduce)').matches) {
            while (!this.step()) {
                // each step is drawn into the session's picture; the page shows the last
            }
            return;
        }
        this.playButton.setAttribute('aria-pressed', 'true');
        this.timer = setInterval(() => this.step(), 1000 / stepsPerSecond);
        this.step();
    }

    pause() {
        if (this.timer !== null) {
            clearInterval(this.timer);
            this.timer = null;
        }
        this.playButton.setAttribute('aria-pressed', 'false');
    }

    // Leaves the run where it stands.
    endRun() {
        this.pause();
        this.running = false;
    }
}
