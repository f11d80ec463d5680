// Pointer gestures over a picture, told in the picture's own canvas pixels: a drag chooses a
// band of columns, a click one column, the wheel (in notches) and a two-finger pinch (by the
// ratio of the fingers' spread) scale around a point.
// A drag shows its band in an element laid over the canvas; the picture itself stays the
// core's.
const dragThreshold = 4;

export class PictureGestures {
    constructor(canvas, {columnsChosen, scaled, clicked}) {
        this.canvas = canvas;
        this.handlers = {columnsChosen, scaled, clicked};
        this.pointers = new Map();
        this.band = document.createElement('div');
        this.band.className = 'drag-band';
        this.band.hidden = true;
        canvas.parentElement.append(this.band);
        canvas.addEventListener('pointerdown', (event) => this.down(event));
        canvas.addEventListener('pointermove', (event) => this.move(event));
        canvas.addEventListener('pointerup', (event) => this.up(event));
        canvas.addEventListener('pointercancel', (event) => this.forget(event));
        canvas.addEventListener('wheel', (event) => this.wheel(event), {passive: false});
    }

    // The canvas column under a pointer, from 0 at the left.
    column(event) {
        const box = this.canvas.getBoundingClientRect();
        const fraction = (event.clientX - box.left) / box.width;
        return Math.min(
            this.canvas.width - 1, Math.max(0, Math.floor(fraction * this.canvas.width)));
    }

    fraction(clientX) {
        const box = this.canvas.getBoundingClientRect();
        return Math.min(1, Math.max(0, (clientX - box.left) / box.width));
    }

    down(event) {
        this.canvas.setPointerCapture(event.pointerId);
        this.pointers.set(event.pointerId, {startX: event.clientX, x: event.clientX});
        if (this.pointers.size === 2) {
            this.pinchStart = this.spread();
        }
    }

    move(event) {
        const pointer = this.pointers.get(event.pointerId);
        if (!pointer) {
            return;
        }
        pointer.x = event.clientX;
        if (this.pointers.size === 1 && Math.abs(pointer.x - pointer.startX) > dragThreshold) {
            this.showBand(pointer.startX, pointer.x);
        }
    }

    up(event) {
        const pointer = this.pointers.get(event.pointerId);
        if (!pointer) {
            return;
        }
        if (this.pointers.size === 2) {
            const factor = this.pinchStart / Math.max(1, this.spread());
            const centre = [...this.pointers.values()].reduce((sum, p) => sum + p.x, 0) / 2;
            this.pointers.clear();
            this.band.hidden = true;
            this.handlers.scaled(0, factor, this.fraction(centre));
            return;
        }
        this.pointers.delete(event.pointerId);
        this.band.hidden = true;
        const from = this.column({clientX: pointer.startX});
        const to = this.column(event);
        if (Math.abs(event.clientX - pointer.startX) <= dragThreshold) {
            this.handlers.clicked(to);
        } else {
            this.handlers.columnsChosen(Math.min(from, to), Math.max(from, to) + 1);
        }
    }

    forget(event) {
        this.pointers.delete(event.pointerId);
        this.band.hidden = true;
    }

    spread() {
        const [a, b] = [...this.pointers.values()];
        return Math.abs(a.x - b.x);
    }

    wheel(event) {
        event.preventDefault();
        if (event.deltaY !== 0) {
            // Turned away from the user (deltaY below 0) zooms in, as on the desktop.
            this.handlers.scaled(event.deltaY < 0 ? 1 : -1, 1, this.fraction(event.clientX));
        }
    }

    showBand(fromX, toX) {
        const box = this.canvas.getBoundingClientRect();
        const frame = this.canvas.parentElement.getBoundingClientRect();
        this.band.hidden = false;
        this.band.style.left = `${Math.min(fromX, toX) - frame.left}px`;
        this.band.style.width = `${Math.abs(toX - fromX)}px`;
        this.band.style.top = `${box.top - frame.top}px`;
        this.band.style.height = `${box.height}px`;
    }
}
