// The result field as typeset working: every matrix a MathML table in
// brackets, fractions stacked, row notes beside their rows, «~» between the
// equivalent matrices of one elimination, answers framed. Everything is built
// as elements with text nodes; nothing is read as markup.
import { figureElement } from './figure';
import { type FormulaItem, formulaMath, layoutElement, layoutTall } from './formula';
import type {
    AnswerItem, BlockItem, Cell, ExpansionItem, Item, LazyItems, LineItem, OutlineItem, RowNote, RunHeading,
} from './worked';

const MathNS = 'http://www.w3.org/1998/Math/MathML';
const Minus = '−';

// A run heavier than this (the JSON's weight: each entry, factor and number
// 1, a stacked fraction 10) shows its blocks and formulas as they come near
// the screen, fetched from the module then: the largest runs hold hundreds of
// thousands of entries, which no browser lays out as formulas, nor reads as
// objects, in the time the text takes. Up to it every item is built at once
// (ten unknowns by Gauss in fraction mode weigh 20 897: 31 blocks, 3410 entries).
export const EagerWeight = 25_000;
// The items fetched at a time for a run shown as it comes near the screen.
const FetchedItems = 16;
// How far outside the view a pending block is built, in CSS pixels.
const PendingMargin = 1200;

function m(name: string, ...children: (Node | string)[]): MathMLElement {
    const element = document.createElementNS(MathNS, name) as MathMLElement;
    element.append(...children);
    return element;
}

function op(text: string): MathMLElement {
    return m('mo', text);
}

// An entry, a factor or a value as the core recorded it (see Cell): a
// number in parts, its sign an operator before it, a fraction stacked, a
// power of ten after «·»; a formula as its layout. Nothing here reads a
// number's text: the core took each apart.
function value(cell: Cell): Element {
    if (typeof cell === 'string') return m('mn', cell);
    if (!Array.isArray(cell)) return layoutElement(cell);
    const [minus, digits, den, power] = cell;
    const parts: Element[] = [];
    if (minus === 1) {
        const sign = op(Minus);
        sign.setAttribute('form', 'prefix');
        parts.push(sign);
    }
    parts.push(typeof den === 'string' ? m('mfrac', m('mn', digits), m('mn', den)) : m('mn', digits));
    if (typeof power === 'number') {
        const exponent = power < 0 ? m('mrow', op(Minus), m('mn', String(-power))) : m('mn', String(power));
        parts.push(op('·'), m('msup', m('mn', '10'), exponent));
    }
    return parts.length === 1 ? parts[0] : m('mrow', ...parts);
}

// Whether an entry is taller than a line: a stacked fraction in it.
function isTall(cell: Cell): boolean {
    if (typeof cell === 'string') return false;
    return Array.isArray(cell) ? typeof cell[2] === 'string' : layoutTall(cell);
}

// A bracket close to what it encloses; stretched only around a fraction: a
// stretchy one takes the font's next larger size for a number, which stands
// well apart from it.
function bracket(text: string, stretchy = false): MathMLElement {
    const b = op(text);
    b.setAttribute('stretchy', String(stretchy));
    b.setAttribute('lspace', '0');
    b.setAttribute('rspace', '0');
    return b;
}

// A row's note as the core's typeset pass set it: «+ стр.1·(−3)».
function note(n: RowNote): Element {
    return layoutElement(n.layout);
}

// An invisible entry of no width: a fraction in brackets (as a note's factor
// is) for a row with a stacked fraction in either table, a digit for a row
// with no note, so that each note stays beside its row.
function strut(tall: boolean): MathMLElement {
    const fraction = () => m('mrow', bracket('(', true), m('mfrac', m('mn', '1'), m('mn', '1')), bracket(')', true));
    const padded = m('mpadded', m('mphantom', tall ? fraction() : m('mn', '0')));
    padded.setAttribute('width', '0');
    return padded;
}

// A table whose fractions are as large as in the text around it: a table's
// cells are otherwise set in the compact style, a fraction there in script size.
function table(className: string): MathMLElement {
    const element = m('mtable');
    element.setAttribute('class', className);
    element.setAttribute('displaystyle', 'true');
    return element;
}

function blockMath(block: BlockItem, joined: boolean): MathMLElement {
    const tall = block.cells.map((row, r) => {
        const n = block.notes?.[r];
        return row.some(isTall) || (n !== null && n !== undefined && layoutTall(n.layout));
    });
    const matrix = table('tv-matrix');
    // Every column to the right, as numbers stand in a column.
    matrix.setAttribute('columnalign', 'right');
    const marked = new Set((block.marked ?? []).map(([r, c]) => `${r},${c}`));
    block.cells.forEach((row, r) => {
        const tr = m('mtr');
        row.forEach((cell, c) => {
            const td = m('mtd', value(cell));
            const classes = c + 1 === block.bar ? ['tv-bar'] : [];
            // A wrong entry: in colour, and said in words to a screen reader.
            if (marked.has(`${r + 1},${c + 1}`)) {
                classes.push('tv-wrong');
                const said = m('mtext', ' (неверно)');
                said.setAttribute('class', 'tv-said');
                td.append(said);
            }
            if (classes.length > 0) td.setAttribute('class', classes.join(' '));
            tr.append(td);
        });
        if (tall[r]) tr.firstChild!.appendChild(strut(true));
        matrix.append(tr);
    });
    const fence = block.determinant ? '|' : undefined;
    const open = op(fence ?? '(');
    const close = op(fence ?? ')');
    for (const o of [open, close]) {
        o.setAttribute('stretchy', 'true');
        o.setAttribute('symmetric', 'true');
    }
    const row = m('mrow');
    // Equivalent matrices of one elimination behind «~»; equal determinants
    // behind «=», and «= −» after a row exchange, as the LaTeX sets them.
    if (joined && block.determinant) row.append(...(block.exchange ? [op('='), op('−')] : [op('=')]));
    else if (joined) row.append(op('~'));
    row.append(open, matrix, close);
    if (block.notes?.some((n) => n !== null)) {
        const notes = table('tv-notes');
        block.notes.forEach((n, r) => {
            const td = m('mtd', n === null ? m('mrow') : note(n));
            if (tall[r] || n === null) td.append(strut(tall[r]));
            notes.append(m('mtr', td));
        });
        row.append(m('mspace'), notes);
        (row.lastChild!.previousSibling as Element).setAttribute('width', '1em');
    }
    return m('math', row);
}

// A block's heading, or the rows it exchanged: «стр. 1 ↔ стр. 2».
function blockHeading(block: BlockItem): HTMLElement | null {
    if (block.heading === '' && !block.exchange) return null;
    const heading = document.createElement('p');
    heading.className = 'tv-block-heading';
    // An exchange of rows as the LaTeX and the window write it, not as the text's «<->».
    const exchange = block.exchange;
    const math = !exchange && block.headingLayout ? formulaMath(block.headingLayout) : null;
    if (math) {
        math.removeAttribute('display');
        heading.append(math);
        return heading;
    }
    heading.textContent = exchange ? `стр.\u00a0${exchange[0]} ↔ стр.\u00a0${exchange[1]}` : block.heading;
    return heading;
}

function fillBlock(holder: HTMLElement, block: BlockItem, joined: boolean): void {
    holder.classList.remove('tv-pending');
    holder.style.height = '';
    const heading = blockHeading(block);
    if (heading) holder.append(heading);
    holder.append(blockMath(block, joined));
}

// An expansion from its values: its symbol, the factors in brackets that the
// core chose, a fraction's brackets stretched.
function expansionMath(expansion: ExpansionItem): MathMLElement {
    const row = m('mrow', layoutElement(expansion.symbol), op('='));
    const sum = m('mrow');
    expansion.terms.forEach((term, t) => {
        if (t > 0) sum.append(op(term.sign === '-' ? Minus : '+'));
        const bracketed = new Set(term.bracketed ?? []);
        term.factors.forEach((f, i) => {
            if (i > 0) sum.append(op('·'));
            const tall = isTall(f);
            sum.append(bracketed.has(i) ? m('mrow', bracket('(', tall), value(f), bracket(')', tall)) : value(f));
        });
    });
    if (expansion.negated) row.append(op(Minus), bracket('(', true), sum, bracket(')', true));
    else row.append(sum);
    row.append(op('='), value(expansion.value));
    return m('math', row);
}

function fillExpansion(holder: HTMLElement, expansion: ExpansionItem): void {
    holder.classList.remove('tv-pending');
    holder.style.height = '';
    holder.append(expansionMath(expansion));
}

function answerElement(answer: AnswerItem): HTMLElement {
    const holder = document.createElement('div');
    holder.className = 'tv-answer';
    holder.append(formulaMath(answer.layout) ?? `${answer.name}${answer.equation ? ': ' : ' = '}${answer.value}`);
    return holder;
}

// A formula line as its layout, framed when it is an answer; its text where
// the layout is of a version this page does not know.
function fillFormula(holder: HTMLElement, item: FormulaItem): void {
    holder.classList.remove('tv-pending');
    holder.style.height = '';
    holder.append(formulaMath(item.layout) ?? item.text);
}

function lineElement(line: LineItem): HTMLElement {
    if (line.kind === 'blank' || line.text.trim() === '') {
        const gap = document.createElement('div');
        gap.className = 'tv-gap';
        return gap;
    }
    if (line.kind === 'rule' || /^[_ ]+$/.test(line.text)) return document.createElement('hr');
    const p = document.createElement('p');
    p.className = `tv-line tv-${line.kind}`;
    p.textContent = line.text;
    return p;
}

// The task of a run's heading: a matrix for its rows of numbers, in brackets.
function taskMatrix(rows: Cell[][]): HTMLElement {
    const matrix = table('tv-matrix');
    matrix.setAttribute('columnalign', 'right');
    for (const row of rows) matrix.append(m('mtr', ...row.map((cell) => m('mtd', value(cell)))));
    const [open, close] = [op('('), op(')')];
    for (const o of [open, close]) {
        o.setAttribute('stretchy', 'true');
        o.setAttribute('symmetric', 'true');
    }
    const holder = document.createElement('div');
    holder.className = 'tv-task';
    holder.append(m('math', m('mrow', open, matrix, close)));
    return holder;
}

// A run's heading, «Задание 2. Метод Гаусса», and its task below it as typed,
// so that the runs of the field read as so many exercises.
function runHeadingElements(heading: RunHeading, number: number): HTMLElement[] {
    const title = document.createElement('h3');
    // Each run after the first set off from the one before by a rule.
    title.className = number > 1 ? 'tv-run-heading tv-run-next' : 'tv-run-heading';
    title.textContent = `Задание ${number}. ${heading.command}`;
    const shown: HTMLElement[] = [title];
    for (const part of heading.parts) {
        if ('rows' in part) {
            shown.push(taskMatrix(part.rows));
        } else if (part.text === '') {
            const gap = document.createElement('div');
            gap.className = 'tv-gap tv-task';
            shown.push(gap);
        } else {
            const line = document.createElement('p');
            line.className = 'tv-task tv-task-line';
            line.textContent = part.text;
            shown.push(line);
        }
    }
    return shown;
}

// The items of a long run by their index, fetched FetchedItems at a time.
function fetcher(source: LazyItems): (index: number) => Item | undefined {
    const fetched = new Map<number, Item[]>();
    return (index) => {
        const first = index - (index % FetchedItems);
        let items = fetched.get(first);
        if (items === undefined) {
            items = source.items(first, first + FetchedItems);
            fetched.set(first, items);
        }
        return items[index - first];
    };
}

// Builds a placeholder's content from its item, once fetched.
function later<T extends Item>(fetch: () => Item | undefined, fill: (item: T) => void): (holder: HTMLElement) => void {
    return () => {
        const item = fetch();
        if (item !== undefined) fill(item as T);
    };
}

export class TypesetView {
    // The blocks not built yet, by their placeholder.
    private readonly pending = new Map<Element, (holder: HTMLElement) => void>();
    private readonly observer: IntersectionObserver;
    // The runs with a heading shown since the view was last emptied.
    private headings = 0;

    constructor(private readonly region: HTMLElement) {
        this.observer = new IntersectionObserver((seen) => {
            for (const entry of seen) if (entry.isIntersecting) this.build(entry.target as HTMLElement);
        }, { root: region, rootMargin: `${PendingMargin}px 0px` });
    }

    clear(): void {
        this.observer.disconnect();
        this.pending.clear();
        this.headings = 0;
        this.region.replaceChildren();
    }

    // Appends one run, its heading (if it has one) and its items, then shows
    // the newest from its left edge (`scroll` false: where the view stands, as
    // at the start, which then costs no layout before the page is first shown).
    append(heading: RunHeading | null, items: Item[] | LazyItems, scroll = true): void {
        const lazy = !Array.isArray(items);
        const shown: OutlineItem[] = lazy ? items.outline : items;
        const fetch = lazy ? fetcher(items) : null;
        const fragment = document.createDocumentFragment();
        const placed: HTMLElement[] = [];
        if (heading !== null) {
            const shown = runHeadingElements(heading, ++this.headings);
            placed.push(...shown);
            fragment.append(...shown);
        }
        let lastChain = 0;
        shown.forEach((item, index) => {
            const joined = item.type === 'block' && item.chain !== 0 && item.chain === lastChain;
            lastChain = item.type === 'block' ? item.chain : 0;
            const element = this.element(item, joined, fetch && (() => fetch(index)));
            placed.push(element);
            fragment.append(element);
        });
        this.region.append(fragment);
        if (lazy) {
            // What the view shows of the end is built at once, the rest as the view comes near it.
            // Measured once: a measure after each block built would lay the view out again each time.
            const heights = placed.map((element) => element.getBoundingClientRect().height);
            const view = this.region.clientHeight;
            let height = 0;
            for (let i = placed.length - 1; i >= 0 && height < view; --i) {
                height += heights[i];
                this.build(placed[i]);
                placed[i].classList.remove('tv-far');
            }
            for (const element of placed) if (this.pending.has(element)) this.observer.observe(element);
        }
        if (!scroll) return;
        this.region.scrollTop = this.region.scrollHeight;
        this.region.scrollLeft = 0;
    }

    // Builds every block still pending (for the printout).
    buildAll(): void {
        for (const holder of [...this.pending.keys()]) this.build(holder as HTMLElement);
    }

    private build(holder: HTMLElement): void {
        const pending = this.pending.get(holder);
        if (pending === undefined) return;
        this.pending.delete(holder);
        this.observer.unobserve(holder);
        // Laid out only while on the screen, as tall as estimated until first shown there.
        holder.style.containIntrinsicSize = `auto ${holder.style.height}`;
        holder.classList.add('tv-far');
        pending(holder);
    }

    // The element of an item; with `fetch` (a long run's outline item) a
    // placeholder for a block, an expansion or a formula line, built from the
    // item fetched as it comes near the view.
    private element(item: OutlineItem, joined: boolean, fetch: (() => Item | undefined) | null): HTMLElement {
        switch (item.type) {
        case 'line':
            return lineElement(item);
        case 'expansion': {
            const holder = document.createElement('div');
            holder.className = 'tv-expansion';
            if (fetch === null) {
                fillExpansion(holder, item as ExpansionItem);
                return holder;
            }
            // One line, as tall as one with a fraction in it.
            this.setPending(holder, '2em', later(fetch, (built: ExpansionItem) => fillExpansion(holder, built)));
            return holder;
        }
        case 'answer':
            return answerElement(item);
        case 'figure':
            return figureElement(item);
        case 'formula': {
            const holder = document.createElement('div');
            holder.className = item.result ? 'tv-answer' : 'tv-expansion';
            if (fetch === null) {
                fillFormula(holder, item as FormulaItem);
                return holder;
            }
            this.setPending(holder, '2em', later(fetch, (built: FormulaItem) => fillFormula(holder, built)));
            return holder;
        }
        case 'block': {
            // A matrix of no rows (no unknowns left) is its heading, or the empty line the text has.
            if (item.rows === 0) return lineElement({ type: 'line', kind: 'text', text: item.heading });
            const holder = document.createElement('div');
            holder.className = item.result ? 'tv-block tv-result' : 'tv-block';
            if (fetch === null) {
                fillBlock(holder, item as BlockItem, joined);
                return holder;
            }
            // As tall as the block will be, near enough that the scroll bar does not jump far.
            const rowEm = item.numbers === 'fractions' ? 2.6 : 1.5;
            const height = `${(item.heading === '' && !item.exchange ? 1 : 2.5) + item.rows * rowEm}em`;
            this.setPending(holder, height, later(fetch, (built: BlockItem) => fillBlock(holder, built, joined)));
            return holder;
        }
        }
    }

    private setPending(holder: HTMLElement, height: string, build: (holder: HTMLElement) => void): void {
        holder.classList.add('tv-pending');
        holder.style.height = height;
        this.pending.set(holder, build);
    }
}
