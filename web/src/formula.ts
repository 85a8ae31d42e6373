// A formula item's layout (the JSON of the core's one typeset pass, version 1;
// see the README) built as MathML elements. Every notation decision (brackets,
// the minus sign, subscripts, a whole number over 1) was made in the core: this
// only maps each node to its element, and reads no value's text.

export type LayoutNode =
    | { type: 'row'; items: LayoutNode[] }
    | { type: 'num' | 'text'; text: string }
    | { type: 'id'; text: string; arrow?: boolean } // a vector, with an arrow over its name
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
    text: string; // the line as the result field writes it
    result?: boolean; // an answer of the run, framed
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

// Words as the layout has them: MathML drops the spaces at either end of a
// token («уравнение: » before the equation), a no-break space it keeps.
function words(text: string): Element {
    let start = 0;
    let end = text.length;
    while (start < end && text[start] === ' ') ++start;
    while (end > start && text[end - 1] === ' ') --end;
    return leaf('mtext', '\u00a0'.repeat(start) + text.slice(start, end) + '\u00a0'.repeat(text.length - end));
}

function isLatin(letter: string): boolean {
    const code = letter.charCodeAt(0);
    return (code >= 0x41 && code <= 0x5a) || (code >= 0x61 && code <= 0x7a);
}

// Latin letters italic, one <mi> each (a vector AB as two letters, as MathML
// sets a single letter); any other name (Δ, λ) upright.
function identifier(text: string): Element {
    const letters = [...text];
    if (letters.length > 1 && letters.every(isLatin)) return m('mrow', ...letters.map((l) => leaf('mi', l)));
    const element = leaf('mi', text);
    if (!(letters.length === 1 && isLatin(text))) element.setAttribute('mathvariant', 'normal');
    return element;
}

// A vector: its name under an arrow, as long as the name for a name of points
// (AB), the accent's own for one letter (a).
function vector(text: string): Element {
    const arrow = leaf('mo', '→');
    arrow.setAttribute('stretchy', String([...text].length > 1));
    const over = m('mover', identifier(text), arrow);
    over.setAttribute('accent', 'true');
    return over;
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
        node.notes.forEach((note, r) => {
            // Each note as tall as its row: the row's entries beside it, invisible and of no width.
            const td = m('mtd', note ? build(note) : m('mrow'));
            for (const cell of node.cells[r]) {
                const strut = m('mpadded', m('mphantom', build(cell)));
                strut.setAttribute('width', '0');
                td.append(strut);
            }
            notes.append(m('mtr', td));
        });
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
        return node.arrow ? vector(node.text) : identifier(node.text);
    case 'text':
        return words(node.text);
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
    // A line of its own, its fractions at full size.
    const math = m('math', build(layout.root));
    math.setAttribute('display', 'block');
    return math;
}
