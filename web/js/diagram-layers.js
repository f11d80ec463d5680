// What stands beside and over the orbit diagram, as on the desktop: the exponent strip under
// the picture (each column's Lyapunov exponent, the dashed zero line, orange where it lies
// beyond the strip) and the period-doubling marks, a dashed line at each rate where a period
// begins with the period written beside it where it has room. Both on canvases of their own:
// the diagram's canvas keeps exactly the command line's pixels. Where the lines, the strip's
// pixels and the labels' places go is the core's rule; this file only puts them on canvases.
import {core, periodOnsets} from './core-access.js';
import {fitCanvas, showPicture} from './picture.js';

const labelFont = '12px sans-serif';
const labelHeight = 15;

export function showExponentStrip(canvas, exponents) {
    // The strip's rows are the desktop's strip's curve area at its usual height.
    showPicture(canvas, core().exponentStrip(exponents, core().diagramLayerStyle().stripRows));
}

// The marks for the diagram `settings` shows, on the overlay `canvas` (the diagram's size),
// or none when `shown` is off. Resolves once drawn; the marks then stand in canvas.dataset:
// "column:period ..." in data-marks, and the labelled ones' "left-right" in data-labels.
export async function showDoublingMarks(canvas, settings, shown) {
    // The cascade first: the canvas then changes at once, so a switch turned twice quickly
    // draws the marks once.
    const found = shown ? await periodOnsets() : null;
    canvas.width = settings.columns;
    canvas.height = settings.height;
    fitCanvas(canvas);
    const context = canvas.getContext('2d');
    context.clearRect(0, 0, canvas.width, canvas.height);
    canvas.dataset.marks = '';
    canvas.dataset.labels = '';
    canvas.hidden = !shown;
    if (!shown || found.error) {
        return;  // the marks are an aid: without the cascade the picture stands alone
    }
    const marks = core().doublingMarks(settings, found.onsets);
    const style = core().diagramLayerStyle();
    context.fillStyle = style.markColour;
    for (const {column} of marks) {
        for (let row = 0; row < canvas.height; row += style.markDash + style.markGap) {
            context.fillRect(column, row, 1, Math.min(style.markDash, canvas.height - row));
        }
    }
    context.font = labelFont;
    const widths = marks.map(({text}) => Math.ceil(context.measureText(text).width) + 2);
    const labels = core().doublingLabels(marks, widths, canvas.width);
    context.textAlign = 'center';
    context.textBaseline = 'middle';
    for (const {mark, left, right} of labels) {
        const width = right - left + 1;
        context.fillStyle = 'rgba(255, 255, 255, 0.863)';
        context.fillRect(left, 1, width, labelHeight);
        context.fillStyle = '#000';
        context.fillText(marks[mark].text, left + width / 2, 1 + labelHeight / 2);
    }
    canvas.dataset.marks = marks.map(({column, period}) => `${column}:${period}`).join(' ');
    canvas.dataset.labels = labels.map(({left, right}) => `${left}-${right}`).join(' ');
}

// The strip's scale in words, from the core's bounds.
export function stripDescription() {
    const {stripLow, stripHigh} = core().diagramLayerStyle();
    return `Lyapunov exponent λ of each column, ${stripHigh} at the top to ${stripLow} at the ` +
        'bottom; the dashed line is 0, orange at an edge lies beyond the strip';
}
