// «Формулы», the page's default view: every block of the text a MathML table
// of its rows and columns, for every command; typed markup and TeX specials
// shown as typed and escaped in the downloaded LaTeX as tavrix-cli escapes
// them; phone and desktop layouts; the largest run built as it is scrolled to.
import assert from 'node:assert/strict';
import { PageDriver, cli, cliCommands, dominantSystem } from './driver.mjs';
import { TableCases, transcriptCases } from './identity.test.mjs';

// The blocks of the result field's text: runs of matrix rows, each row
// holding its entries followed by " , ".
function textBlocks(text) {
    const blocks = [];
    let rows = 0;
    for (const line of [...text.split('\n'), '']) {
        if (line.includes(' , ')) {
            ++rows;
        } else if (rows > 0) {
            blocks.push(rows);
            rows = 0;
        }
    }
    return blocks;
}

// What «Формулы» must show for the run: tavrix-cli's blocks, rows from its
// text and columns from its JSON.
function expectedShape(env, command, mode, entry) {
    const text = cli(env, command, mode, '.', entry).Lines;
    const json = JSON.parse(cli(env, command, mode, '.', entry, 'json').Lines);
    // A matrix of no rows (no unknowns left) has no rows in the text either.
    const blocks = json.items.filter((item) => item.type === 'block' && item.rows > 0);
    // Every matrix of the working, with those inside formulas (a column X₀,
    // the vectors' i, j, k determinant); the ones the text writes as blocks
    // (the determinants of formulas among them) are the text's blocks.
    const matrices = [];
    const written = [];
    for (const item of json.items) {
        if (item.type === 'block' && item.rows > 0) {
            matrices.push({ Rows: item.rows, Columns: item.columns });
            written.push(item.rows);
        } else if (item.type === 'formula') {
            const tables = [];
            tablesOf(item.layout, tables);
            matrices.push(...tables);
            if (item.text.includes(' , ')) written.push(...tables.map((t) => t.Rows));
        }
    }
    assert.deepEqual(written, textBlocks(text), `${command} ${mode}: the JSON's matrices are the text's blocks`);
    return { Blocks: blocks.map((b) => ({ Rows: b.rows, Columns: b.columns })), Matrices: matrices };
}

// The tables of a formula's layout, in the order they are written.
function tablesOf(node, into) {
    if (Array.isArray(node)) {
        for (const part of node) tablesOf(part, into);
    } else if (node !== null && typeof node === 'object') {
        if (node.type === 'table') into.push({ Rows: node.cells.length, Columns: node.columns });
        for (const part of Object.values(node)) tablesOf(part, into);
    }
}

async function runFormulas(page, command, mode, entry) {
    await page.page.evaluate(({ command, mode, entry }) => {
        document.getElementById('clear').click();
        document.getElementById('entry').value = entry;
        document.getElementById(mode).click();
        document.getElementById(`menu-${command}`).click();
    }, { command, mode, entry });
    await page.settled();
    await page.page.evaluate(() => document.getElementById('error-box').close());
}

// Markup and every character TeX treats specially, in a matrix, an
// expression and as a whole entry.
const Specials = ['<b>x</b>', '\\end{document}$%#&_^~{}', '1,2\n3,<i>4</i>', '2*\\x{}%'];

export const tests = {
    'every command, every transcript and table entry: a <math> table for each block of the text, rows and columns as tavrix-cli\'s, also in formulas':
    async (env) => {
        const page = await PageDriver.open(env);
        const commands = cliCommands(env);
        const differences = [];
        let blocks = 0;
        try {
            const cases = [...transcriptCases(commands), ...TableCases.map((t) => ({ ...t, Commands: commands }))];
            for (const c of cases)
                for (const command of c.Commands)
                    for (const mode of ['fractions', 'numbers']) {
                        await runFormulas(page, command, mode, c.Entry);
                        const shown = await page.typesetShape();
                        const expected = expectedShape(env, command, mode, c.Entry);
                        blocks += expected.Matrices.length;
                        if (shown.MathBlocks !== expected.Blocks.length || JSON.stringify(shown.Blocks) !== JSON.stringify(expected.Blocks) ||
                            JSON.stringify(shown.Matrices) !== JSON.stringify(expected.Matrices))
                            differences.push({ case: c.Name, command, mode, shown: { Blocks: shown.Blocks, Matrices: shown.Matrices }, expected });
                    }
        } finally {
            await page.close();
        }
        assert.deepEqual(differences.slice(0, 3), [], `${differences.length} runs differ`);
        assert.ok(blocks > 500, `${blocks} blocks compared`);
    },

    'a checked working: the wrong entries of a wrong step marked in colour and in words, and framed in the LaTeX':
    async (env) => {
        const page = await PageDriver.open(env);
        try {
            // Row 2 should be 0,-2,-4: row 2 minus 3 times row 1.
            await page.type('1,2,3\n3,4,5\n~\n1,2,3\n0,-2,-3');
            await page.clear();
            await page.run('check', 'shortcut');
            const marks = await page.page.evaluate(() =>
                [...document.querySelectorAll('#typeset mtd.tv-wrong')].map((td) => ({
                    at: [[...td.parentNode.parentNode.children].indexOf(td.parentNode) + 1,
                        [...td.parentNode.children].indexOf(td) + 1],
                    said: td.querySelector('.tv-said')?.textContent,
                    colour: getComputedStyle(td).color,
                })));
            assert.deepEqual(marks.map((mark) => mark.at), [[2, 3]]);
            assert.equal(marks[0].said, ' (неверно)');
            assert.equal(marks[0].colour, 'rgb(176, 0, 32)');
            const latex = await page.downloadLatex('shortcut');
            assert.ok(latex.includes('\\boxed{-3}'), 'the wrong entry framed in the LaTeX');
        } finally {
            await page.close();
        }
    },

    'the parts of a block: brackets, the bar, stacked fractions, «−», notes by their rows, «~» in a chain, the answer framed':
    async (env) => {
        const page = await PageDriver.open(env);
        try {
            await page.type('2,1,1\n1,3,2\n1,0,0');
            await page.clear();
            await page.run('inverse', 'shortcut');
            const parts = await page.page.evaluate(() => {
                const region = document.getElementById('typeset');
                // The text of an element less the invisible struts that keep rows level.
                const visible = (element) => {
                    const copy = element.cloneNode(true);
                    copy.querySelectorAll('mphantom').forEach((phantom) => phantom.remove());
                    return copy.textContent;
                };
                const first = region.querySelector('.tv-block');
                const rows = [...first.querySelectorAll('mtable.tv-matrix > mtr')];
                const notes = [...first.querySelectorAll('mtable.tv-notes > mtr')];
                const fences = [...first.querySelectorAll('math > mrow > mo')].map((o) => o.textContent);
                const bars = [...first.querySelectorAll('mtd.tv-bar')].map((td) => [...td.parentNode.children].indexOf(td) + 1);
                return {
                    fences,
                    bars,
                    // Each note's middle beside its row's middle.
                    offsets: notes.map((n, i) => {
                        const a = n.getBoundingClientRect();
                        const b = rows[i].getBoundingClientRect();
                        return Math.abs((a.top + a.bottom) / 2 - (b.top + b.bottom) / 2);
                    }),
                    noteTexts: notes.map(visible),
                    tildes: [...region.querySelectorAll('.tv-block')].map((b) => b.querySelector('math > mrow > mo')?.textContent === '~'),
                    fractions: region.querySelectorAll('mfrac').length,
                    // In the formulas; the heading «Проверка: A*A^-1 = E» is text.
                    minus: [...region.querySelectorAll('math')].some((m) => m.textContent.includes('−'))
                        && ![...region.querySelectorAll('math')].some((m) => m.textContent.includes('-')),
                    answer: region.querySelector('.tv-result .tv-block-heading')?.textContent,
                    answerFramed: getComputedStyle(region.querySelector('.tv-result')).borderTopStyle,
                    // How far each entry's right edge stands from the farthest right one of its column.
                    ragged: Math.max(...[...region.querySelectorAll('mtable.tv-matrix')].flatMap((matrix) => {
                        const rights = [...matrix.children].map((tr) => [...tr.children]
                            .map((td) => td.firstElementChild.getBoundingClientRect().right));
                        return rights[0].map((_, c) => {
                            const column = rights.map((row) => row[c]);
                            return Math.max(...column) - Math.min(...column);
                        });
                    })),
                    // The font size of every fraction's numerator in a matrix, against the text's.
                    fractionSizes: [...new Set([...region.querySelectorAll('mtable.tv-matrix mfrac:not(mphantom mfrac)')]
                        .map((f) => getComputedStyle(f.firstElementChild).fontSize))],
                    textSize: getComputedStyle(region.querySelector('.tv-block math')).fontSize,
                };
            });
            assert.ok(parts.ragged < 1, `every column right-aligned: ${parts.ragged} px apart`);
            assert.deepEqual(parts.fractionSizes, [parts.textSize], 'fractions in matrices as large as the text');
            assert.deepEqual(parts.fences, ['(', ')']);
            assert.deepEqual(parts.bars, [4, 4, 4]);
            assert.ok(parts.offsets.every((d) => d < 2), `notes beside their rows: ${parts.offsets}`);
            assert.deepEqual(parts.noteTexts, ['·12', '+стр.1·(−12)', '+стр.1·(−12)']);
            // Four steps of one elimination, the answer, then the check's unit block.
            assert.deepEqual(parts.tildes, [false, true, true, true, false, false]);
            assert.ok(parts.fractions > 10);
            assert.equal(parts.minus, true);
            assert.equal(parts.answer, 'Обратная матрица:');
            assert.equal(parts.answerFramed, 'solid');

            // A determinant between bars, its expansion as a formula with
            // negative factors after the first in brackets, the answer framed.
            await page.type('1,-2,3\n4,5,-6\n7,8,9');
            await page.clear();
            await page.run('det', 'shortcut');
            const det = await page.page.evaluate(() => {
                const region = document.getElementById('typeset');
                return {
                    fences: [...region.querySelectorAll('.tv-block math > mrow > mo')].map((o) => o.textContent),
                    expansion: region.querySelector('.tv-expansion')?.textContent,
                };
            });
            assert.deepEqual(det.fences, ['|', '|']);
            assert.match(det.expansion, /^Δ=1·5·9\+7·\(−2\)·\(−6\)\+/);
        } finally {
            await page.close();
        }
    },

    'each run under its heading and task; vectors under arrows; answers framed; a row exchange named; formula lines flush left':
    async (env) => {
        const page = await PageDriver.open(env);
        // The heading of every run in the view, its task parts: a matrix's rows of entries, or a line's text.
        const headings = () => page.page.evaluate(() => [...document.querySelectorAll('#typeset h3')].map((h) => {
            const parts = [];
            for (let next = h.nextElementSibling; next?.classList.contains('tv-task'); next = next.nextElementSibling) {
                const rows = [...next.querySelectorAll('mtable.tv-matrix > mtr')];
                parts.push(rows.length > 0 ? rows.map((tr) => [...tr.children].map((td) => td.textContent))
                    : next.textContent);
            }
            return { title: h.textContent, parts };
        }));
        try {
            await page.clear();
            await page.type('1,2\n3,-4');
            await page.run('det', 'menu');
            // Refused before its first line: its heading stays, as in the LaTeX, the short row as text.
            await page.type('1,2\n3');
            await page.run('det', 'menu');
            assert.notEqual(await page.takeErrorBox(), null);
            await page.type('2+3');
            await page.run('inverse', 'menu');
            await page.takeErrorBox();
            assert.deepEqual(await headings(), [
                { title: 'Задание 1. Определитель', parts: [[['1', '2'], ['3', '−4']]] },
                { title: 'Задание 2. Определитель', parts: [[['1', '2']], '3'] },
                { title: 'Задание 3. Обратная матрица', parts: ['2+3'] },
            ]);
            // Numbered again from 1 once the field is emptied, and kept when the view is laid out again.
            await page.clear();
            await page.type('2,1\n1,1');
            await page.run('inverse', 'menu');
            await page.setView('text');
            await page.setView('formulas');
            assert.deepEqual(await headings(), [{ title: 'Задание 1. Обратная матрица', parts: [[['2', '1'], ['1', '1']]] }]);

            // The triangle task: every vector the JSON marks drawn under an arrow, and the answers framed.
            const entry = 'A(1; 2)\nB(5; -1)\nC(3; 4)';
            const json = JSON.parse(cli(env, 'geometry', 'fractions', '.', entry, 'json').Lines);
            const arrowed = new Set();
            const walk = (node) => {
                if (Array.isArray(node)) node.forEach(walk);
                else if (node !== null && typeof node === 'object') {
                    if (node.type === 'id' && node.arrow) arrowed.add(node.text);
                    Object.values(node).forEach(walk);
                }
            };
            walk(json.items);
            await page.clear();
            await page.type(entry);
            await page.run('geometry', 'menu');
            const shown = await page.page.evaluate(() => {
                const region = document.getElementById('typeset');
                return {
                    vectors: [...new Set([...region.querySelectorAll('mover')].map((over) => over.firstElementChild.textContent))],
                    arrows: [...new Set([...region.querySelectorAll('mover')].map((over) => over.lastElementChild.textContent))],
                    framed: [...region.querySelectorAll('.tv-answer')].map((answer) => answer.textContent),
                };
            });
            assert.deepEqual(shown.vectors.sort(), [...arrowed].sort());
            assert.deepEqual(shown.arrows, ['→']);
            const answers = json.items.filter((item) => item.type === 'answer' || (item.type === 'formula' && item.result));
            assert.equal(shown.framed.length, answers.length);
            assert.ok(shown.framed.some((text) => text.startsWith('угол(AB→,AC→)=arccos')), shown.framed.join(' | '));

            // The eigen task's framed answers are its formulas marked as results.
            const eigen = '2,1\n1,2';
            const results = JSON.parse(cli(env, 'eigen', 'fractions', '.', eigen, 'json').Lines).items
                .filter((item) => item.type === 'formula' && item.result).length;
            await page.clear();
            await page.type(eigen);
            await page.run('eigen', 'menu');
            assert.ok(results > 0);
            assert.equal(await page.typeset().locator('.tv-answer math').count(), results);

            // A row exchange named as the other faces name it; the formula lines start at the left edge.
            await page.clear();
            await page.type('0,1,2\n1,1,3');
            await page.run('gauss', 'menu');
            assert.deepEqual(await page.typeset().locator('.tv-block-heading').allTextContents(), ['стр.\u00a01 ↔ стр.\u00a02']);
            await page.clear();
            await page.type('2,1,1\n1,3,2\n1,0,0');
            await page.run('inverse-adj', 'menu');
            const offsets = await page.page.evaluate(() => [...document.querySelectorAll('#typeset .tv-expansion')]
                .map((line) => line.querySelector('math').firstElementChild.getBoundingClientRect().left -
                    line.getBoundingClientRect().left));
            assert.ok(offsets.length > 10 && offsets.every((x) => x < 2), `formula lines indented by ${offsets}`);
        } finally {
            await page.close();
        }
    },

    'the pyramid and the triangle drawn: each labelled point where its coordinates put it, hidden edges and heights dashed':
    async (env) => {
        const page = await PageDriver.open(env);
        try {
            for (const entry of ['A(7; 2; 4)\nB(7; -1; -2)\nC(3; 3; 1)\nD(-4; 2; 1)', 'A(1; 2)\nB(5; -1)\nC(3; 4)']) {
                const figure = JSON.parse(cli(env, 'geometry', 'fractions', '.', entry, 'json').Lines).items
                    .find((item) => item.type === 'figure');
                await page.clear();
                await page.type(entry);
                await page.run('geometry', 'menu');
                const drawn = await page.page.evaluate(() => {
                    const picture = document.querySelector('#typeset .tv-figure svg');
                    const [, , width, height] = picture.getAttribute('viewBox').split(' ').map(Number);
                    const at = (element, x, y) => [Number(element.getAttribute(x)), Number(element.getAttribute(y))];
                    return {
                        width,
                        height,
                        dots: [...picture.querySelectorAll('circle')].map((c) => at(c, 'cx', 'cy')),
                        labels: [...picture.querySelectorAll('text')].map((t) => ({ text: t.textContent, at: at(t, 'x', 'y') })),
                        lines: [...picture.querySelectorAll('line')].map((l) => ({
                            from: at(l, 'x1', 'y1'), to: at(l, 'x2', 'y2'), dashed: l.hasAttribute('stroke-dasharray'),
                        })),
                    };
                });
                // The figure's coordinates (y up) as the picture's fractions of its width and height (y down).
                const [minX, minY, maxX, maxY] = figure.frame;
                const where = ([x, y]) => [(x - minX) / (maxX - minX), (maxY - y) / (maxY - minY)];
                const near = ([a, b], [c, d], by = 0.01) => Math.abs(a - c) < by && Math.abs(b - d) < by;
                const shown = ([x, y]) => [x / drawn.width, y / drawn.height];
                for (const point of figure.points) {
                    assert.ok(drawn.dots.some((dot) => near(shown(dot), where(point.at))), `${point.label} at ${point.at}`);
                    // Its label beside it, within a few letters.
                    assert.ok(drawn.labels.some((l) => l.text === point.label && near(shown(l.at), where(point.at), 0.12)),
                        `${point.label} labelled`);
                }
                for (const stroke of [...figure.segments, ...figure.lines]) {
                    const line = drawn.lines.find((l) => near(shown(l.from), where(stroke.from)) && near(shown(l.to), where(stroke.to)));
                    assert.ok(line, `a stroke from ${stroke.from} to ${stroke.to}`);
                    assert.equal(line.dashed, stroke.style === 'dashed', `${stroke.from} to ${stroke.to} ${stroke.style}`);
                }
                assert.ok([...figure.segments, ...figure.lines].some((s) => s.style === 'dashed'), 'a hidden edge or a height');
            }
        } finally {
            await page.close();
        }
    },

    'markup and TeX specials typed in the entry: shown as typed, and escaped in the LaTeX as tavrix-cli writes it':
    async (env) => {
        const page = await PageDriver.open(env);
        try {
            for (const command of cliCommands(env))
                for (const entry of Specials) {
                    await page.type(entry);
                    await page.clear();
                    await page.run(command, 'menu');
                    const expected = cli(env, command, 'fractions', '.', entry);
                    assert.equal(await page.takeErrorBox(), expected.Error, `${command} ${entry}`);
                    const shown = await page.typeset().textContent();
                    for (const word of expected.Lines.split(/\s+/).filter((w) => /[<\\$%#&^~{}]/.test(w)))
                        assert.ok(shown.includes(word), `${command} ${entry}: «${word}» shown as typed`);
                    assert.equal(await page.typeset().locator('b, i').count(), 0);
                    const latex = cli(env, command, 'fractions', '.', entry, 'latex').Lines;
                    assert.equal(await page.downloadLatex(command === 'det' ? 'shortcut' : 'menu'), latex,
                        `${command} ${entry}: the LaTeX`);
                }
        } finally {
            await page.close();
        }
    },

    'the LaTeX holds everything in the result field: runs appended, a replacing run alone, nothing after the clear button':
    async (env) => {
        const page = await PageDriver.open(env);
        const begin = '\\begin{document}\n';
        const body = (latex) => latex.slice(latex.indexOf(begin) + begin.length, latex.indexOf('\\end{document}'));
        try {
            const start = await page.downloadLatex('shortcut');
            assert.equal(body(start), '{Результат}\n\n');
            await page.clear();
            const runs = [['det', '1,2\n3,4'], ['inverse', '2,1\n1,1'], ['gauss', '1,1,2\n1,-1,0']];
            let expected = '';
            for (const [index, [command, entry]] of runs.entries()) {
                await page.type(entry);
                await page.run(command, 'menu');
                // Each run alone is «Задание 1»; in the field they are numbered in turn.
                expected += body(cli(env, command, 'fractions', '.', entry, 'latex').Lines).replace(
                    '\\section*{Задание 1.', `\\section*{Задание ${index + 1}.`);
            }
            const all = await page.downloadLatex('shortcut');
            assert.equal(body(all), expected);
            assert.equal(all.replace(body(all), ''), cli(env, 'det', 'fractions', '.', '', 'latex').Lines);
            await page.type('2+3');
            await page.run('expr', 'menu');
            assert.equal(await page.downloadLatex('menu'), cli(env, 'expr', 'fractions', '.', '2+3', 'latex').Lines);
            await page.clear();
            assert.equal(body(await page.downloadLatex('menu')), '');
        } finally {
            await page.close();
        }
    },

    'switching views keeps the field: «Текст» byte for byte, «Формулы» every block': async (env) => {
        const page = await PageDriver.open(env);
        try {
            const entry = '2,1,-1,8\n-3,-1,2,-11\n-2,1,2,-3';
            await page.type(entry);
            await page.clear();
            await page.run('gauss', 'shortcut');
            await page.run('rank', 'shortcut');
            await page.setView('text');
            const text = cli(env, 'gauss', 'fractions', '.', entry).Lines + cli(env, 'rank', 'fractions', '.', entry).Lines;
            assert.equal(await page.resultText(), text);
            await page.run('det-any', 'shortcut');
            assert.notEqual(await page.takeErrorBox(), null, 'three by four has no determinant');
            // A run made in «Текст» leaves its items with the module until «Формулы» asks for them.
            await page.run('rank', 'shortcut');
            await page.setView('formulas');
            const shape = await page.typesetShape();
            const all = text + cli(env, 'det-any', 'fractions', '.', entry).Lines + cli(env, 'rank', 'fractions', '.', entry).Lines;
            assert.equal(shape.MathBlocks, textBlocks(all).length);
        } finally {
            await page.close();
        }
    },

    '29 unknowns in number mode: every block placed and the last one shown at once; 15 unknowns: every block once scrolled to':
    async (env) => {
        const page = await PageDriver.open(env);
        try {
            await page.setMode('numbers');
            for (const unknowns of [29, 15]) {
                const entry = dominantSystem(unknowns);
                const expected = expectedShape(env, 'gauss', 'numbers', entry).Blocks;
                await page.type(entry);
                await page.clear();
                await page.run('gauss', 'shortcut');
                const atOnce = await page.page.evaluate(() => {
                    const region = document.getElementById('typeset');
                    const blocks = region.querySelectorAll('.tv-block');
                    const last = blocks[blocks.length - 1];
                    return {
                        placed: blocks.length,
                        lastBuilt: last.querySelector('math') !== null,
                        lastInView: last.getBoundingClientRect().top < region.getBoundingClientRect().bottom,
                        atEnd: region.scrollTop + region.clientHeight >= region.scrollHeight - 1,
                    };
                });
                assert.deepEqual(atOnce, { placed: expected.length, lastBuilt: true, lastInView: true, atEnd: true }, `${unknowns}`);
                if (unknowns === 29) continue;
                // Scrolled to from the end upwards, as a reader goes back through the working.
                await page.page.evaluate(async () => {
                    const region = document.getElementById('typeset');
                    const frame = () => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done)));
                    for (let pending; (pending = [...region.querySelectorAll('.tv-pending')].pop());) {
                        pending.scrollIntoView({ block: 'center' });
                        await frame();
                    }
                });
                const shown = await page.typesetShape();
                assert.equal(shown.MathBlocks, expected.length);
                assert.deepEqual(shown.Blocks, expected);
                // Each block fetched as it came near is its own: the blocks' shapes are all alike, their rows not.
                const firstRows = await page.page.evaluate(() => [...document.querySelectorAll('#typeset .tv-block')]
                    .map((block) => [...block.querySelector('mtable.tv-matrix > mtr').children].map((td) => td.textContent)));
                const json = JSON.parse(cli(env, 'gauss', 'numbers', '.', entry, 'json').Lines);
                // An entry's text as MathML shows it: digits, or [minus, digits, denominator] in parts.
                const text = (cell) => (typeof cell === 'string' ? cell : `${cell[0] === 1 ? '−' : ''}${cell[1]}${cell[2] ?? ''}`);
                assert.deepEqual(firstRows, json.items.filter((item) => item.type === 'block')
                    .map((block) => block.cells[0].map(text)));
            }
        } finally {
            await page.close();
        }
    },
};
