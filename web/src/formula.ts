// A formula item's layout (the JSON of the core's one typeset pass, version 1;
// see the README) built as MathML elements. Every notation decision (brackets,
// the minus sign, subscripts, a whole number over 1) was made in the core: this
// only maps each node to its element, and reads no value's text.

export type LayoutNode =
    | { type: 'row'; items: LayoutNode[] }
    | { type: 'num' | 'id' | 'text'; text: string }
    | { type: 'op'; text: string; prefix?: boolean }
    | { type: 'frac'; num: LayoutNode; den: LayoutNode }
    | { type: 'sqrt'; body: LayoutNode }
    | { type: 'fence'; open: string; close: string; body: LayoutNode }
    | { type: 'scripts'; base: LayoutNode; sub: LayoutNode | null; sup: LayoutNode | null }
    | {
          type: 'table';
          open: string;
          close: string;
          rows: number;
          columns: number;
          bar: number; // the first column after the bar, 0 for none
          cells: LayoutNode[][];
          marked?: [number, number][]; // the wrong entries, row and column from 1
          notes?: (LayoutNode | null)[]; // one per row beside it, when the rows have notes
      };

export interface FormulaLayout {
    version: number;
    root: LayoutNode;
}

export interface FormulaItem {
    type: 'formula';
    layout: FormulaLayout;
}

// The layout version this file builds.
export const LayoutVersion = 1;

const MathNS = 'http://www.w3.org/1998/Math/MathML';

function m(name: string, ...children: Node[]): Element {
    const element = document.createElementNS(MathNS, name);
    element.append(...children);
    return element;
}

function leaf(name: string, text: string): Element {
    const element = document.createElementNS(MathNS, name);
    element.textContent = text;
    return element;
}

// An identifier of one Latin letter is italic, as MathML sets it; any other
// (Δ, λ, a name of several letters) upright.
function identifier(text: string): Element {
    const element = leaf('mi', text);
    const code = text.length === 1 ? text.charCodeAt(0) : 0;
    const latin = (code >= 0x41 && code <= 0x5a) || (code >= 0x61 && code <= 0x7a);
    if (!latin) element.setAttribute('mathvariant', 'normal');
    return element;
}

function fence(text: string, stretchy: boolean): Element {
    const element = leaf('mo', text);
    element.setAttribute('stretchy', String(stretchy));
    element.setAttribute('symmetric', 'true');
    element.setAttribute('lspace', '0');
    element.setAttribute('rspace', '0');
    return element;
}

// Whether a node is taller than a line of text, so that brackets round it stretch.
function tall(node: LayoutNode): boolean {
    switch (node.type) {
    case 'frac':
    case 'table':
        return true;
    case 'row':
        return node.items.some(tall);
    case 'fence':
    case 'sqrt':
        return tall(node.body);
    case 'scripts':
        return tall(node.base);
    default:
        return false;
    }
}

function table(node: Extract<LayoutNode, { type: 'table' }>): Element {
    const wrong = new Set((node.marked ?? []).map(([r, c]) => r * (node.columns + 1) + c));
    const grid = m('mtable');
    grid.setAttribute('class', 'tv-matrix');
    grid.setAttribute('columnalign', 'right');
    node.cells.forEach((row, r) => {
        const tr = m('mtr');
        row.forEach((cell, c) => {
            const td = m('mtd', build(cell));
            // Fractions as large as in the line around the matrix.
            td.setAttribute('displaystyle', 'true');
            const classes = c + 1 === node.bar ? ['tv-bar'] : [];
            if (wrong.has((r + 1) * (node.columns + 1) + c + 1)) {
                // In colour, and said in words to a screen reader.
                classes.push('tv-wrong');
                const said = leaf('mtext', ' (неверно)');
                said.setAttribute('class', 'tv-said');
                td.append(said);
            }
            if (classes.length > 0) td.setAttribute('class', classes.join(' '));
            tr.append(td);
        });
        grid.append(tr);
    });
    const math = m('mrow', fence(node.open, true), grid, fence(node.close, true));
    if (node.notes) {
        // The notes in a table of their own, a row beside each row.
        const notes = m('mtable');
        notes.setAttribute('class', 'tv-notes');
        notes.setAttribute('columnalign', 'left');
        for (const note of node.notes) notes.append(m('mtr', m('mtd', note ? build(note) : m('mrow'))));
        const gap = m('mspace');
        gap.setAttribute('width', '1em');
        math.append(gap, notes);
    }
    return math;
}

function build(node: LayoutNode): Element {
    switch (node.type) {
    case 'row':
        return m('mrow', ...node.items.map(build));
    case 'num':
        return leaf('mn', node.text);
    case 'id':
        return identifier(node.text);
    case 'text':
        return leaf('mtext', node.text);
    case 'op': {
        const op = leaf('mo', node.text);
        if (node.prefix) op.setAttribute('form', 'prefix');
        return op;
    }
    case 'frac':
        return m('mfrac', build(node.num), build(node.den));
    case 'sqrt':
        return m('msqrt', build(node.body));
    case 'fence': {
        const stretchy = tall(node.body);
        return m('mrow', fence(node.open, stretchy), build(node.body), fence(node.close, stretchy));
    }
    case 'scripts':
        if (node.sub && node.sup) return m('msubsup', build(node.base), build(node.sub), build(node.sup));
        if (node.sub) return m('msub', build(node.base), build(node.sub));
        if (node.sup) return m('msup', build(node.base), build(node.sup));
        return build(node.base);
    case 'table':
        return table(node);
    }
}

// The <math> element of a formula item, or null for a layout of another
// version than this file knows (the caller shows the item's text instead).
export function formulaMath(layout: FormulaLayout): Element | null {
    if (layout.version !== LayoutVersion) return null;
    return m('math', build(layout.root));
}
