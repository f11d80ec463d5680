// The views as tabs: one panel shown at a time, the tab list moved through with the arrow keys,
// Home and End, as assistive tools expect of a tab list.
export class Tabs {
    constructor(onChosen) {
        this.onChosen = onChosen;
        this.tabs = [...document.querySelectorAll('[role="tab"]')];
        for (const tab of this.tabs) {
            tab.addEventListener('click', () => this.choose(this.viewOf(tab), true));
            tab.addEventListener('keydown', (event) => this.key(event, tab));
        }
    }

    viewOf(tab) { return tab.id.replace(/^tab-/, ''); }

    current() {
        return this.viewOf(this.tabs.find((tab) => tab.getAttribute('aria-selected') === 'true'));
    }

    // Shows `view`'s panel; `byUser` tells the page to write the link anew.
    choose(view, byUser = false) {
        for (const tab of this.tabs) {
            const chosen = this.viewOf(tab) === view;
            tab.setAttribute('aria-selected', String(chosen));
            tab.tabIndex = chosen ? 0 : -1;
            document.getElementById(tab.getAttribute('aria-controls')).hidden = !chosen;
        }
        if (byUser) {
            this.onChosen(view);
        }
    }

    key(event, tab) {
        const at = this.tabs.indexOf(tab);
        const to =
            {ArrowLeft: at - 1, ArrowRight: at + 1, Home: 0, End: this.tabs.length - 1}[event.key];
        if (to === undefined) {
            return;
        }
        event.preventDefault();
        const next = this.tabs[(to + this.tabs.length) % this.tabs.length];
        next.focus();
        this.choose(this.viewOf(next), true);
    }
}
