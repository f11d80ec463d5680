// What the page tells scripts, tests and the user besides its pictures: body's data-busy while
// a computation runs, data-ready once the first state is drawn, a short notice line, and the
// error dialog that shows the core's messages as the desktop's error box does.

let running = 0;

// Runs `work` (async) with data-busy "1" for as long as any such work runs.
export async function busyWhile(work) {
    running += 1;
    document.body.dataset.busy = '1';
    try {
        return await work();
    } finally {
        running -= 1;
        if (running === 0) {
            document.body.dataset.busy = '0';
        }
    }
}

// The mark lets a benchmark read, on the browser's own clock, when the first state was drawn.
export function markReady() {
    performance.mark('cobweb-ready');
    document.body.dataset.ready = '1';
}

export function notice(text) { document.getElementById('notice').textContent = text; }

// The dialog returns the focus to where it was when it closes.
export function showError(message) {
    const dialog = document.getElementById('error-dialog');
    document.getElementById('error-text').textContent = message;
    const before = document.activeElement;
    dialog.addEventListener('close', () => before?.focus?.(), {once: true});
    if (!dialog.open) {
        dialog.showModal();
    }
}
