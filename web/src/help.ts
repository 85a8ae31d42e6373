// The help, from the HTML the core writes for both faces. It is copied
// element by element through a list of the few plain elements it uses, so no
// script, handler or style in it could ever come to life in the page.
const Allowed = new Set(['H2', 'H3', 'P', 'PRE', 'TT', 'CODE', 'B', 'I', 'BR', 'TABLE', 'THEAD', 'TBODY', 'TR', 'TH',
    'TD', 'UL', 'OL', 'LI', 'SUB', 'SUP']);
const AllowedAttributes = new Set(['colspan', 'rowspan']);

function copyChildren(from: Node, to: Node): void {
    for (const child of from.childNodes) {
        if (child.nodeType === Node.TEXT_NODE) {
            to.appendChild(document.createTextNode(child.textContent ?? ''));
        } else if (child instanceof Element) {
            if (!Allowed.has(child.tagName)) {
                copyChildren(child, to);
                continue;
            }
            const copy = document.createElement(child.tagName.toLowerCase());
            for (const attribute of child.attributes)
                if (AllowedAttributes.has(attribute.name)) copy.setAttribute(attribute.name, attribute.value);
            copyChildren(child, copy);
            to.appendChild(copy);
        }
    }
}

export function renderHelp(html: string, into: HTMLElement): void {
    const parsed = new DOMParser().parseFromString(html, 'text/html');
    into.replaceChildren();
    copyChildren(parsed.body, into);
}
