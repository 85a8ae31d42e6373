// The printout, as Chromium prints it to PDF and pdftotext reads it back: the
// heading with the date and time, "Страница N из M" on every page, every line
// whole, and no block of lines split across pages when it fits on one.
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { PageDriver } from './driver.mjs';

// Twelve unknowns in number mode: many blocks of long rows, several pages.
const System = Array.from({ length: 12 }, (_, i) =>
    Array.from({ length: 13 }, (_, j) => (i === j ? 7 : ((i * 5 + j * 3) % 9) - 4) * (j === 12 ? 11 : 1)).join(','))
    .join('\n');

const squeeze = (text) => text.replace(/[\s»]/g, '');

export const tests = {
    'printed to PDF: heading, page numbers, whole lines, blocks kept together': async (env) => {
        const page = await PageDriver.open(env, { view: 'text' });
        try {
            await page.clear();
            await page.type(System);
            await page.setMode('numbers');
            await page.run('gauss', 'shortcut');
            assert.equal(await page.takeErrorBox(), null);
            // A long formula wider than the page even in the smallest type: a
            // single entry, a number of the mode, answered as typed.
            await page.type('1' + '0'.repeat(300) + '.' + '0'.repeat(100));
            await page.run('det', 'button');
            const lines = (await page.resultText()).slice(0, -1).split('\n');
            // What the browser's print dialog does first; page.pdf itself does not.
            await page.page.evaluate(() => window.dispatchEvent(new Event('beforeprint')));
            const pdf = `${env.out}/printout.pdf`;
            await page.page.pdf({ path: pdf, preferCSSPageSize: true, printBackground: false });
            const pages = execFileSync('pdftotext', ['-enc', 'UTF-8', pdf, '-'], { encoding: 'utf8' })
                .split('\f').filter((text) => text.trim() !== '');
            assert.ok(pages.length >= 3, `${pages.length} pages`);
            assert.match(pages[0], /Tavrix/);
            assert.match(pages[0], /\d\d\.\d\d\.\d{4} \d\d:\d\d/);
            pages.forEach((text, i) => assert.match(text, new RegExp(`Страница ${i + 1} из ${pages.length}`)));
            assert.match(pages.join(''), /^» /m, 'the long formula wraps behind the mark');

            // Each block (lines between empty lines) whole on one page.
            const blocks = [];
            let block = [];
            for (const line of [...lines, '']) {
                if (line !== '') block.push(line);
                else if (block.length > 0) blocks.push(block.splice(0));
            }
            const squeezed = pages.map(squeeze);
            for (const b of blocks) {
                const on = squeezed.filter((text) => text.includes(squeeze(b.join('')))).length;
                assert.ok(on >= 1, `a block is split or cut: ${b[0]}`);
            }
        } finally {
            await page.close();
        }
    },

    'printed in «Формулы»: the formulas shown, every block built, none split, wide ones set smaller': async (env) => {
        const page = await PageDriver.open(env);
        try {
            await page.clear();
            await page.type('2,1,1\n1,3,2\n1,0,0');
            await page.run('inverse', 'shortcut');
            await page.type(System);
            await page.setMode('numbers');
            await page.run('gauss', 'shortcut');
            assert.equal(await page.takeErrorBox(), null);
            await page.page.evaluate(() => window.dispatchEvent(new Event('beforeprint')));
            await page.page.emulateMedia({ media: 'print' });
            const printed = await page.page.evaluate(() => {
                const blocks = [...document.querySelectorAll('#printout .tv-block')];
                return {
                    shown: document.querySelectorAll('#typeset .tv-block math').length,
                    printed: document.querySelectorAll('#printout .tv-block math').length,
                    whole: blocks.every((b) => getComputedStyle(b).breakInside === 'avoid'),
                    smaller: blocks.filter((b) => b.style.fontSize !== '').length,
                    answer: document.querySelector('#printout .tv-result')?.textContent.startsWith('Обратная матрица:'),
                };
            });
            await page.page.emulateMedia({ media: null });
            assert.deepEqual(printed, { shown: printed.printed, printed: printed.printed, whole: true,
                smaller: printed.smaller, answer: true });
            assert.ok(printed.printed > 10 && printed.smaller > 0, JSON.stringify(printed));
            const pdf = `${env.out}/printout-formulas.pdf`;
            await page.page.pdf({ path: pdf, preferCSSPageSize: true, printBackground: false });
            const pages = execFileSync('pdftotext', ['-enc', 'UTF-8', pdf, '-'], { encoding: 'utf8' })
                .split('\f').filter((text) => text.trim() !== '');
            assert.ok(pages.length >= 2, `${pages.length} pages`);
            assert.match(pages[0], /Tavrix/);
            assert.match(pages.join(''), /Обратная матрица:/);
        } finally {
            await page.close();
        }
    },
};
