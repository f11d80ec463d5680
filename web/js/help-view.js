// Help: the same text the desktop's F1 shows, read from the one help file and laid out here.
// The file is the program's own: headings, paragraphs, lists, a quote and tables, with bold and
// code inside lines. Everything becomes text nodes, so nothing in it can become markup.

// The help file is the desktop's own (docs/help.md), beside the page as help.md.
export async function showHelp(panel) {
    try {
        const response = await fetch('help.md');
        if (response.ok) {
            panel.replaceChildren(...helpElements(await response.text()));
            return;
        }
    } catch {
        // offline before the file was ever fetched: said below
    }
    panel.textContent = 'The help text could not be read.';
}

export function helpElements(markdown) {
    const elements = [];
    let list = null;
    let table = null;
    let paragraph = [];
    const flush = () => {
        if (paragraph.length > 0) {
            elements.push(block('p', paragraph.join(' ')));
            paragraph = [];
        }
        list = null;
        table = null;
    };
    for (const line of markdown.split('\n')) {
        const heading = /^(#{1,4}) (.*)$/.exec(line);
        const item = /^- (.*)$/.exec(line);
        if (heading) {
            flush();
            elements.push(block(`h${heading[1].length + 1}`, heading[2]));
        } else if (item) {
            paragraph.length > 0 && flush();
            if (list === null) {
                list = document.createElement('ul');
                elements.push(list);
            }
            list.append(block('li', item[1]));
        } else if (/^\|/.test(line)) {
            paragraph.length > 0 && flush();
            table = tableRow(table, line, elements);
        } else if (/^> /.test(line)) {
            flush();
            elements.push(block('blockquote', line.slice(2)));
        } else if (line.trim() === '') {
            flush();
        } else if (list !== null && /^ {2}/.test(line)) {
            const last = list.lastElementChild;
            last.append(' ', ...inline(line.trim()));
        } else {
            paragraph.push(line.trim());
        }
    }
    flush();
    return elements;
}

function tableRow(table, line, elements) {
    const cells = line.replace(/^\||\|$/g, '').split('|').map((text) => text.trim());
    if (cells.every((text) => /^:?-+:?$/.test(text))) {
        return table;
    }
    if (table === null) {
        table = document.createElement('table');
        elements.push(table);
        const head = document.createElement('tr');
        head.append(...cells.map((text) => block('th', text)));
        table.append(head);
        return table;
    }
    const row = document.createElement('tr');
    row.append(...cells.map((text) => block('td', text)));
    table.append(row);
    return table;
}

function block(kind, text) {
    const element = document.createElement(kind);
    element.append(...inline(text));
    return element;
}

// **bold** and `code` inside a line.
function inline(text) {
    const nodes = [];
    const pattern = /\*\*(.+?)\*\*|`([^`]+)`/g;
    let at = 0;
    for (const match of text.matchAll(pattern)) {
        nodes.push(document.createTextNode(text.slice(at, match.index)));
        const element = document.createElement(match[1] !== undefined ? 'strong' : 'code');
        element.append(...(match[1] !== undefined ? inline(match[1]) : [match[2]]));
        nodes.push(element);
        at = match.index + match[0].length;
    }
    nodes.push(document.createTextNode(text.slice(at)));
    return nodes;
}
