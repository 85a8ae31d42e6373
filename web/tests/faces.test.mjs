// The page's «Формулы» against the LaTeX of tavrix-cli: for every transcript's
// task, the MathML (with the page's headings, lines and its error box) and
// the LaTeX document carry the same values, symbols, relations, signs and
// words, read by tests/renderings/faces.mjs, so that the page can drop no
// step. (check-faces.mjs holds the window's rich text against the same LaTeX.)
import assert from 'node:assert/strict';
import { readFileSync, readdirSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { atomsOfLeaves, firstDifference, latexLeaves, leafAtoms, pageLeaves, transcriptTasks } from
    '../../tests/renderings/faces.mjs';
import { PageDriver, cli } from './driver.mjs';

const TranscriptDir = fileURLToPath(new URL('../../tests/transcripts', import.meta.url));

// The page's face of one run: the leaves of the typeset view, and the error box's text.
async function pageFace(page, task) {
    return page.page.evaluate(async ({ task, reader }) => {
        // Made before the wait below: the page's policy lets only the harness's own call build a function.
        // eslint-disable-next-line no-new-func
        const read = new Function(`return (${reader})`)();
        document.getElementById('clear').click();
        document.getElementById('entry').value = task.entry;
        document.getElementById(task.mode).click();
        document.getElementById(`menu-${task.command}`).click();
        // The first run of a command of the page's second module waits for it to load.
        while (document.body.dataset.busy !== undefined) await new Promise((done) => setTimeout(done, 5));
        const box = document.getElementById('error-box');
        const error = box.open ? document.getElementById('error-text').textContent : null;
        box.close();
        const leaves = read(document.getElementById('typeset'));
        return { leaves, error };
    }, { task, reader: pageLeaves.toString() });
}

export const tests = {
    'every transcript\'s task: the page\'s MathML carries the LaTeX\'s values, symbols and relations':
    async (env) => {
        const pages = {};
        const differences = [];
        let atoms = 0;
        try {
            for (const task of transcriptTasks(TranscriptDir, readdirSync, readFileSync)) {
                // The separator is the browser's: the point in English, the comma in Russian.
                const locale = task.separator === ',' ? 'ru-RU' : 'en-US';
                if (task.separator !== ',' && task.separator !== '.') continue;
                pages[locale] ??= await PageDriver.open(env, { locale });
                const shown = await pageFace(pages[locale], task);
                const page = atomsOfLeaves(shown.leaves);
                // The page says its error in its box, the LaTeX after the working.
                if (shown.error !== null) leafAtoms(`Ошибка: ${shown.error}`, page);
                const tex = cli(env, task.command, task.mode, task.separator, task.entry, 'latex').Lines;
                // Each run's heading (its command and task) in both faces.
                const latex = atomsOfLeaves(latexLeaves(tex));
                atoms += latex.length;
                const difference = firstDifference(latex, page);
                if (difference !== null) differences.push(`${task.name} ${task.mode}: ${difference}`);
            }
        } finally {
            for (const page of Object.values(pages)) await page.close();
        }
        // The first differences in the assertion, some more after it.
        for (const difference of differences.slice(5, 25)) console.log(`     ${difference}`);
        assert.deepEqual(differences.slice(0, 5), [], `${differences.length} runs differ`);
        assert.ok(atoms > 30_000, `${atoms} atoms compared`);
    },
};
