// The worked solution's items as the module's JSON has them (see the README's
// description of tavrix-cli --format json).
import type { FigureItem } from './figure';
import type { FormulaItem, FormulaLayout, LayoutNode } from './formula';

// An entry, a factor or a value: the digits of a number with neither a sign
// nor a power ("3", "0,25"); else [minus, digits, denominator, power]
// ([1, "3"], [0, "3", "5"], [1, "1,5", null, -3]); a formula (a characteristic
// matrix's 6-λ, a root's -1 - i√13) as its layout.
export type Cell = string | [0 | 1, string, (string | null)?, (number | null)?] | LayoutNode;

export interface RowNote {
    kind: 'add-row' | 'add-to-row' | 'multiply';
    row?: number;
    factor: LayoutNode; // the factor as a number of the layout: −3, 1/2
    layout: LayoutNode; // the whole note as the core typesets it: «+ стр.1·(−3)»
}

export interface LineItem {
    type: 'line';
    kind: 'heading' | 'verdict' | 'message' | 'text' | 'blank' | 'rule';
    text: string;
}

export interface BlockItem {
    type: 'block';
    heading: string;
    headingLayout?: FormulaLayout; // the heading as the core typesets it: M₂₃:, X =, A − λE =
    exchange?: [number, number];
    rows: number;
    columns: number;
    bar: number; // the first column of the right part, 0 for none
    numbers: 'fractions' | 'decimals';
    determinant: boolean;
    result: boolean;
    chain: number;
    cells: Cell[][];
    notes?: (RowNote | null)[];
    marked?: [number, number][]; // the wrong entries of a student's step, row and column from 1
}

export interface ExpansionItem {
    type: 'expansion';
    name: string;
    negated: boolean;
    symbol: LayoutNode; // the name as the core typesets it: Δ, x₁, c₁₁
    // `bracketed`: the factors of the term, from 0, that the core sets in brackets.
    terms: { sign: '+' | '-'; factors: Cell[]; bracketed?: number[] }[];
    value: Cell;
}

export interface AnswerItem {
    type: 'answer';
    name: string;
    value: string;
    // The value is an equation, after "NAME:" rather than "NAME =".
    equation?: boolean;
    layout: FormulaLayout; // the answer as the core typesets it: x₁ = 2 − 3x₃
}

// A run's heading: the command's caption, the task as typed, and the task in
// parts to typeset (its rows of numbers as matrices, every other line as text;
// an empty text parts two).
export interface RunHeading {
    command: string;
    task: string;
    parts: ({ rows: Cell[][] } | { text: string })[];
}

export type Item = LineItem | BlockItem | ExpansionItem | AnswerItem | FormulaItem | FigureItem;

// An item of a run's outline: a block without its cells, notes and marks, an
// expansion or a formula line as its type alone; every other item whole.
export type OutlineItem = LineItem | Omit<BlockItem, 'cells' | 'notes' | 'marked'> | { type: 'expansion' } |
    { type: 'formula'; result?: boolean } | AnswerItem | FigureItem;

// A long run's items as «Формулы» reads them: the outline of every item, by
// which it sets aside each one's room, and the items themselves, from `from`
// to `to` - 1, fetched as they come near the view.
export interface LazyItems {
    outline: OutlineItem[];
    items(from: number, to: number): Item[];
}
