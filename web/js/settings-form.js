// A view's settings form: its inputs are the command line's options by name, read by the
// core's settings reader. An empty input is an option not given (the core's default).
import {readSettings as readByCore} from './core-access.js';
import {showError} from './page-status.js';

export function formOptions(form) {
    const options = [];
    for (const input of form.querySelectorAll('input[name]')) {
        const value = input.value.trim();
        if (value !== '') {
            options.push([input.name, value]);
        }
    }
    return options;
}

export function fillForm(form, options) {
    for (const input of form.querySelectorAll('input[name]')) {
        const given = options.find(([name]) => name === input.name);
        input.value = given ? given[1] : '';
    }
}

// The core's reading of the options, or null after its message was shown.
export function readSettings(view, options) {
    const read = readByCore(view, options);
    if (read.error) {
        showError(read.error);
        return null;
    }
    return read.settings;
}
