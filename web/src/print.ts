// The printout of the result field, laid out as the desktop prints it: a
// heading with the date and time, page numbers (the print style sheet's page
// margins), every line whole, set smaller when its block is wider than the
// page and wrapped behind "» " when even the smallest type is too wide, and
// no block of lines split across pages when it fits on one. The typeset view
// prints its formulas the same way: each block whole, set smaller when wider
// than the page.

const BodyPoints = 11;
// Smaller print is hard to read: lines still too wide then wrap.
const SmallestPoints = 8;
// A4 less the 15 mm margins of the print style sheet, in CSS pixels.
const ContentWidth = ((210 - 2 * 15) / 25.4) * 96;
const ContinuationMark = '» ';
const FontFamily = '"Liberation Serif", "Times New Roman", serif';

const printout = document.getElementById('printout') as HTMLDivElement;
let measureContext: CanvasRenderingContext2D | null = null;

function width(text: string, points: number): number {
    measureContext ??= document.createElement('canvas').getContext('2d')!;
    measureContext.font = `${points}pt ${FontFamily}`;
    return measureContext.measureText(text).width;
}

// Where a row may end before position `i`: after a space (not before the
// comma of a matrix row, which belongs to the entry before it), after a
// multiplication sign, or before a binary plus or minus, so numbers stay whole.
function canBreakBefore(text: string, i: number): boolean {
    const before = text[i - 1];
    const at = text[i];
    if (before === ' ') return at !== ' ' && at !== ',';
    if (before === '*') return true;
    return (at === '+' || at === '-') && (/\d/.test(before) || before === ')');
}

// Cuts a line into rows: the first no wider than the page, the rest no wider
// than the page less the continuation's indent.
function wrap(line: string, points: number, indent: number): string[] {
    const rows: string[] = [];
    let start = 0;
    while (start < line.length) {
        const limit = rows.length === 0 ? ContentWidth : ContentWidth - indent;
        let fits = start + 1;
        while (fits < line.length && width(line.slice(start, fits + 1), points) <= limit) ++fits;
        let end = fits;
        if (end < line.length) {
            while (end > start + 1 && !canBreakBefore(line, end)) --end;
            if (end === start + 1 && !canBreakBefore(line, end)) end = fits;
        }
        rows.push(line.slice(start, end));
        start = end;
    }
    return rows;
}

function blockElement(lines: string[]): HTMLElement {
    const widest = Math.max(...lines.map((line) => width(line, BodyPoints)));
    const points = widest <= ContentWidth ? BodyPoints
        : Math.floor(Math.max(SmallestPoints, (BodyPoints * ContentWidth) / widest) * 4) / 4;
    const block = document.createElement('div');
    block.className = 'print-block';
    block.style.fontSize = `${points}pt`;
    const indent = width(ContinuationMark + 'M', points);
    for (const line of lines) {
        const rows = width(line, points) <= ContentWidth ? [line] : wrap(line, points, indent);
        rows.forEach((text, i) => {
            const row = document.createElement('div');
            row.className = i === 0 ? 'print-line' : 'print-line continued';
            row.textContent = i === 0 ? text : ContinuationMark + text;
            block.append(row);
        });
    }
    return block;
}

function printHeading(printedAt: Date): HTMLElement {
    const heading = document.createElement('div');
    heading.className = 'print-heading';
    const title = document.createElement('span');
    title.className = 'print-title';
    title.textContent = 'Tavrix';
    const when = document.createElement('span');
    const two = (n: number) => String(n).padStart(2, '0');
    when.textContent = `${two(printedAt.getDate())}.${two(printedAt.getMonth() + 1)}.${printedAt.getFullYear()} ` +
        `${two(printedAt.getHours())}:${two(printedAt.getMinutes())}`;
    heading.append(title, when);
    return heading;
}

export function preparePrintout(lines: string[], printedAt = new Date()): void {
    const parts: HTMLElement[] = [printHeading(printedAt)];
    let block: string[] = [];
    const flush = () => {
        if (block.length > 0) parts.push(blockElement(block));
        block = [];
    };
    for (const line of lines) {
        if (line !== '') {
            block.push(line);
            continue;
        }
        flush();
        const gap = document.createElement('div');
        gap.className = 'print-gap';
        parts.push(gap);
    }
    flush();
    printout.replaceChildren(...parts);
}

// Type below this is unreadable even with a magnifier: a block still wider is cut at the margin.
const SmallestFormulaPoints = 5;

// The typeset view as it is shown (every block built), each formula set
// smaller when it is wider than the page.
export function prepareTypesetPrintout(region: HTMLElement, printedAt = new Date()): void {
    const shownPixels = parseFloat(getComputedStyle(region).fontSize);
    const parts: Node[] = [printHeading(printedAt)];
    for (const shown of region.children) {
        const copy = shown.cloneNode(true) as HTMLElement;
        const math = shown.querySelector('math');
        if (math !== null) {
            // Its width in print type of BodyPoints, from its width on the screen.
            const printed = (math.firstElementChild!.getBoundingClientRect().width * (BodyPoints * 96) / 72) / shownPixels;
            if (printed > ContentWidth) {
                const points = Math.max(SmallestFormulaPoints, (BodyPoints * ContentWidth) / printed);
                copy.style.fontSize = `${Math.floor(points * 4) / 4}pt`;
            }
        }
        parts.push(copy);
    }
    printout.replaceChildren(...parts);
}
