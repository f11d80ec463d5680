// The page's state is a link: the URL fragment holds the view and the command line's options
// for it, in the command line's own names and value texts, so that a link shows what the
// command line would draw. This file only splits and joins the fragment, to fill the views'
// forms; what the values mean, and whether they are good, is the core's settings reader's to
// say, and it reads every link before the page splits it.

export const views = ['plot', 'orbit-diagram', 'time-series', 'cascade', 'help'];

// "#view=orbit-diagram&rates=2.6:3" -> {view: "orbit-diagram", options: [["rates", "2.6:3"]]}.
// The plot is the view when none is named. A part that is no name=value pair, or a view the
// page does not have, is a message instead.
export function splitFragment(fragment) {
    const text = fragment.startsWith('#') ? fragment.slice(1) : fragment;
    const options = [];
    let view = 'plot';
    for (const part of text.split('&')) {
        if (part === '') {
            continue;
        }
        const equals = part.indexOf('=');
        if (equals <= 0) {
            return {message: `${decodePart(part)} needs a value: name=value`};
        }
        const name = decodePart(part.slice(0, equals));
        const value = decodePart(part.slice(equals + 1));
        if (name === null || value === null) {
            return {message: `${part} is not a readable name=value pair`};
        }
        if (name === 'view') {
            if (!views.includes(value)) {
                return {message: `view=${value} is none of ${views.join(', ')}`};
            }
            view = value;
        } else {
            options.push([name, value]);
        }
    }
    return {view, options};
}

// The inverse: {view, options} -> "#rate=2.9&start=0.5", the view left out for the plot.
export function writeFragment(view, options) {
    const parts = view === 'plot' ? [] : [`view=${view}`];
    for (const [name, value] of options) {
        parts.push(`${name}=${encodeValue(value)}`);
    }
    return parts.length === 0 ? '' : '#' + parts.join('&');
}

function decodePart(text) {
    try {
        return decodeURIComponent(text);
    } catch {
        return null;
    }
}

// Values stay readable in a link: ":" as well as digits, ".", "-" and letters stay as they are.
function encodeValue(value) { return encodeURIComponent(value).replace(/%3A/gi, ':'); }
