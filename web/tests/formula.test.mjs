// The MathML that src/formula.ts builds from a formula item's layout (the
// core's JSON, as the core's tests pin it), element by element. Runs in node
// alone, on a document of plain objects: no browser is needed.
//   node tests/formula.test.mjs
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import ts from 'typescript';

const MathNS = 'http://www.w3.org/1998/Math/MathML';

// Just what formula.ts calls on the document and its elements.
class FakeElement {
    constructor(ns, name) {
        this.ns = ns;
        this.name = name;
        this.attributes = new Map();
        this.children = [];
        this.text = '';
    }
    append(...nodes) { this.children.push(...nodes); }
    setAttribute(name, value) { this.attributes.set(name, String(value)); }
    set textContent(text) { this.text = text; }
    // <name a="v">text or children</name>, attributes in the order set.
    toString() {
        const attributes = [...this.attributes].map(([k, v]) => ` ${k}="${v}"`).join('');
        return `<${this.name}${attributes}>${this.text}${this.children.join('')}</${this.name}>`;
    }
}

async function loadFormula() {
    const source = readFileSync(fileURLToPath(new URL('../src/formula.ts', import.meta.url)), 'utf8');
    const { outputText } = ts.transpileModule(source, {
        compilerOptions: { module: ts.ModuleKind.ESNext, target: ts.ScriptTarget.ES2022 },
    });
    globalThis.document = {
        createElementNS(ns, name) {
            assert.equal(ns, MathNS);
            return new FakeElement(ns, name);
        },
    };
    return import(`data:text/javascript;base64,${Buffer.from(outputText).toString('base64')}`);
}

const id = (text) => ({ type: 'id', text });
const num = (text) => ({ type: 'num', text });
const op = (text, prefix) => (prefix ? { type: 'op', text, prefix } : { type: 'op', text });
const sub = (base, s) => ({ type: 'scripts', base, sub: s, sup: null });

export const tests = {
    async 'x₁ = Δ₁/Δ = 24/12 = 2 as MathML'() {
        const { formulaMath } = await loadFormula();
        const root = {
            type: 'row', items: [
                sub(id('x'), num('1')), op('='),
                { type: 'frac', num: sub(id('Δ'), num('1')), den: id('Δ') }, op('='),
                { type: 'frac', num: num('24'), den: num('12') }, op('='), num('2'),
            ],
        };
        assert.equal(String(formulaMath({ version: 1, root })),
            '<math display="block"><mrow><msub><mi>x</mi><mn>1</mn></msub><mo>=</mo>' +
            '<mfrac><msub><mi mathvariant="normal">Δ</mi><mn>1</mn></msub><mi mathvariant="normal">Δ</mi></mfrac>' +
            '<mo>=</mo><mfrac><mn>24</mn><mn>12</mn></mfrac><mo>=</mo><mn>2</mn></mrow></math>');
    },
    async 'a complement: powers, prefix minus, brackets stretched only round fractions'() {
        const { formulaMath } = await loadFormula();
        const minusOne = { type: 'fence', open: '(', close: ')', body: { type: 'row', items: [op('−', true), num('1')] } };
        const half = { type: 'fence', open: '(', close: ')', body: { type: 'frac', num: num('1'), den: num('2') } };
        const root = { type: 'row', items: [{ type: 'scripts', base: minusOne, sub: null, sup: num('3') }, op('·'), half] };
        const fence = (text, stretchy) =>
            `<mo stretchy="${stretchy}" symmetric="true" lspace="0" rspace="0">${text}</mo>`;
        assert.equal(String(formulaMath({ version: 1, root })),
            `<math display="block"><mrow><msup><mrow>${fence('(', false)}<mrow><mo form="prefix">−</mo><mn>1</mn></mrow>` +
            `${fence(')', false)}</mrow><mn>3</mn></msup><mo>·</mo>` +
            `<mrow>${fence('(', true)}<mfrac><mn>1</mn><mn>2</mn></mfrac>${fence(')', true)}</mrow></mrow></math>`);
    },
    async 'a determinant: its bar, a marked entry said in words, entries at full size'() {
        const { formulaMath } = await loadFormula();
        const root = {
            type: 'table', open: '|', close: '|', rows: 1, columns: 2, bar: 2,
            cells: [[num('1'), { type: 'sqrt', body: num('5') }]], marked: [[1, 2]],
        };
        const math = formulaMath({ version: 1, root });
        const [open, grid, close] = math.children[0].children;
        assert.equal(open.text, '|');
        assert.equal(close.text, '|');
        const cells = grid.children[0].children;
        assert.equal(String(cells[0]), '<mtd displaystyle="true"><mn>1</mn></mtd>');
        assert.equal(String(cells[1]), '<mtd displaystyle="true" class="tv-bar tv-wrong"><msqrt><mn>5</mn></msqrt>' +
            '<mtext class="tv-said"> (неверно)</mtext></mtd>');
    },
    async 'notes beside the rows of a matrix, an empty row without one'() {
        const { formulaMath } = await loadFormula();
        const root = {
            type: 'table', open: '(', close: ')', rows: 2, columns: 1, bar: 0, cells: [[num('1')], [num('2')]],
            notes: [null, { type: 'row', items: [op('+'), num('3')] }],
        };
        const parts = formulaMath({ version: 1, root }).children[0].children;
        assert.equal(parts.length, 5);
        const strut = (n) => `<mpadded width="0"><mphantom><mn>${n}</mn></mphantom></mpadded>`;
        assert.equal(String(parts[4]), '<mtable class="tv-notes" columnalign="left">' +
            `<mtr><mtd><mrow></mrow>${strut(1)}</mtd></mtr>` +
            `<mtr><mtd><mrow><mo>+</mo><mn>3</mn></mrow>${strut(2)}</mtd></mtr></mtable>`);
    },
    async 'a name of Latin letters is italic letter by letter, any other upright'() {
        const { formulaMath } = await loadFormula();
        const row = { type: 'row', items: [id('AB'), id('λ'), id('x')] };
        assert.equal(String(formulaMath({ version: 1, root: row }).children[0]),
            '<mrow><mrow><mi>A</mi><mi>B</mi></mrow><mi mathvariant="normal">λ</mi><mi>x</mi></mrow>');
    },
    async 'a vector under an arrow: as long as a name of points, an accent over a letter'() {
        const { formulaMath } = await loadFormula();
        const row = { type: 'row', items: [{ type: 'id', text: 'AB', arrow: true }, { type: 'id', text: 'a', arrow: true }] };
        assert.equal(String(formulaMath({ version: 1, root: row }).children[0]),
            '<mrow><mover accent="true"><mrow><mi>A</mi><mi>B</mi></mrow><mo stretchy="true">→</mo></mover>' +
            '<mover accent="true"><mi>a</mi><mo stretchy="false">→</mo></mover></mrow>');
    },
    async 'words keep the spaces at their ends, which MathML would drop'() {
        const { formulaMath } = await loadFormula();
        const row = { type: 'row', items: [{ type: 'text', text: 'уравнение: ' }, id('x'), { type: 'text', text: ' и  y' }] };
        assert.equal(String(formulaMath({ version: 1, root: row }).children[0]),
            '<mrow><mtext>уравнение:\u00a0</mtext><mi>x</mi><mtext>\u00a0и  y</mtext></mrow>');
    },
    async 'a layout of another version is not built'() {
        const { formulaMath } = await loadFormula();
        assert.equal(formulaMath({ version: 2, root: num('1') }), null);
    },
};

// Run alone: node tests/formula.test.mjs
if (process.argv[1] === fileURLToPath(import.meta.url)) {
    let failed = 0;
    for (const [name, run] of Object.entries(tests)) {
        try {
            await run();
            console.log(`ok   ${name}`);
        } catch (error) {
            failed++;
            console.log(`FAIL ${name}\n${error?.stack ?? error}`);
        }
    }
    console.log(`${Object.keys(tests).length - failed} passed, ${failed} failed`);
    process.exit(failed === 0 ? 0 : 1);
}
