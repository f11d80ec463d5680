// Files the page hands to the user: the bytes come from the core exactly as the command line
// writes them; the page only names the file and offers it.

export function offerFile(name, bytes, type) {
    const blob = new Blob([bytes], {type});
    const url = URL.createObjectURL(blob);
    const link = document.createElement('a');
    link.href = url;
    link.download = name;
    link.hidden = true;
    document.body.append(link);
    link.click();
    link.remove();
    // Some browsers read the address only after the click has returned.
    setTimeout(() => URL.revokeObjectURL(url), 60_000);
}

// A canvas as PNG: the browser encodes it, so the bytes are its own, but the pixels are the
// core's, exactly those the command line writes.
export function offerCanvas(canvas, name) {
    canvas.toBlob((blob) => offerFile(name, blob, 'image/png'), 'image/png');
}
