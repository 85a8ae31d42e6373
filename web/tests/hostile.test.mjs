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

export const tests = {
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
