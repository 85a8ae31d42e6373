// The longest entries of the hostile-input table end in the page as on the
// desktop, with the same message, and the page stays usable after them.
import assert from 'node:assert/strict';
import { PageDriver, cli } from './driver.mjs';

const Cases = [
    // Rows of a pasted matrix: a text area takes far longer to lay out one
    // line of ten megabytes, or a million short ones, than the core to answer.
    { Name: 'a 10 MB entry', Entry: ('1,'.repeat(100) + '\n').repeat(50_000), Commands: ['gauss', 'det', 'cramer', 'expr'] },
    { Name: '10^6 nested brackets', Entry: '('.repeat(1_000_000) + '1' + ')'.repeat(1_000_000), Commands: ['expr', 'gauss'] },
];

// A 29 by 29 matrix to the tenth power: 7888 lines of up to 809 characters.
function matrixPower() {
    const rows = Array.from({ length: 29 }, (_, r) =>
        Array.from({ length: 29 }, (_, c) => ((r * 7 + c * 3) % 11) - 5 + (r === c ? 116 : 0)).join(','));
    return `A =\n${rows.join('\n')}\nA^10`;
}

export const tests = {
    '«Текст» lays out only the lines near the view: a million lines, and run after run of thousands': async (env) => {
        const page = await PageDriver.open(env, { view: 'text' });
        try {
            // The entry's own layout of a million lines is the browser's, done when it is pasted.
            const lines = '\n'.repeat(1_000_000);
            await page.entry().evaluate((field, text) => { field.value = text; }, lines);
            await page.page.evaluate(() => new Promise((done) => requestAnimationFrame(() => setTimeout(done, 0))));
            const shown = (command) => page.page.evaluate((command) => {
                const started = performance.now();
                document.getElementById(`menu-${command}`).click();
                return new Promise((done) => requestAnimationFrame(() => setTimeout(() => done({
                    Seconds: (performance.now() - started) / 1000,
                    Laid: document.querySelectorAll('#result .text-piece > :not(.text-far)').length,
                }), 0)));
            }, command);
            await page.entry().focus();
            const det = await shown('det');
            assert.ok(det.Seconds < 2.5, `det of a million empty lines took ${det.Seconds} s`);
            assert.deepEqual({ Lines: await page.resultText(), Error: await page.takeErrorBox() },
                (({ Lines, Error }) => ({ Lines: 'Результат\n' + Lines, Error }))(cli(env, 'det', 'fractions', '.', lines)));

            await page.clear();
            await page.type(matrixPower());
            const times = [];
            for (let run = 0; run < 6; ++run) {
                const { Seconds, Laid } = await shown('matrix');
                times.push(Seconds);
                assert.ok(Laid <= 6, `${Laid} pieces of lines laid out`);
            }
            // The sixth run costs what the first did, not six times as much.
            assert.ok(times[5] < Math.max(4 * times[0], 0.5), `runs took ${times.map((t) => t.toFixed(2)).join(', ')} s`);
            assert.equal(await page.resultText(), cli(env, 'matrix', 'fractions', '.', matrixPower()).Lines.repeat(6));
        } finally {
            await page.close();
        }
    },


    'a 10 MB entry and 10^6 nested brackets: the desktop\'s message, then the next task runs': async (env) => {
        const page = await PageDriver.open(env, { view: 'text' });
        try {
            for (const c of Cases) {
                // Pasted in one piece: typing ten million characters is no test of the page.
                await page.entry().evaluate((field, text) => { field.value = text; }, c.Entry);
                for (const command of c.Commands) {
                    await page.clear();
                    const started = Date.now();
                    if (process.env.TAVRIX_TRACE) console.log(c.Name, command);
                    await page.run(command, 'shortcut');
                    const shown = { Lines: await page.resultText(), Error: await page.takeErrorBox() };
                    const seconds = (Date.now() - started) / 1000;
                    assert.deepEqual(shown, cli(env, command, 'fractions', '.', c.Entry), `${c.Name}, ${command}`);
                    assert.ok(seconds < 30, `${c.Name}, ${command} took ${seconds} s`);
                }
            }
            await page.type('1,2\n3,4');
            await page.clear();
            await page.run('det', 'button');
            assert.equal(await page.resultText(), cli(env, 'det', 'fractions', '.', '1,2\n3,4').Lines);
        } finally {
            await page.close();
        }
    },
};
