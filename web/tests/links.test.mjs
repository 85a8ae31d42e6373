// A link to a task opens with its entry, mode and command ready; the copy
// button makes such a link; bad and oversized links are refused with a
// message and change nothing.
import assert from 'node:assert/strict';
import { PageDriver, cli } from './driver.mjs';

const enc = encodeURIComponent;
const Markup = '<img src=x onerror=alert(1)>';

export const tests = {
    'a link opens ready to run, also one carrying markup, which stays text': async (env) => {
        for (const [command, mode, entry] of [['cramer', 'numbers', '2,1,5\n1,3,10'], ['det', 'fractions', Markup]]) {
            const page = await PageDriver.open(env, { fragment: `#command=${command}&mode=${mode}&entry=${enc(entry)}` });
            try {
                assert.equal(await page.entry().inputValue(), entry);
                assert.equal(await page.page.getByRole('radio', { name: mode === 'numbers' ? 'Числа' : 'Дроби' }).isChecked(), true);
                assert.match(await page.page.getByRole('status').textContent(), /Задача из ссылки/);
                // The command's tool button has the focus: Enter runs it.
                await page.page.keyboard.press('Enter');
                const expected = cli(env, command, mode, '.', entry);
                assert.equal(await page.takeErrorBox(), expected.Error);
                await page.setView('text');
                assert.equal(await page.resultText(), 'Результат\n' + expected.Lines);
                assert.equal(await page.page.locator('img[src="x"]').count(), 0);
            } finally {
                await page.close();
            }
        }
    },

    'a link to a command without a tool button solves on Enter in the entry, until the student types': async (env) => {
        const entry = '2,1\n1,3';
        const page = await PageDriver.open(env, { fragment: `#command=rank&mode=fractions&entry=${enc(entry)}` });
        try {
            assert.equal((await page.commands()).rank.Button, false);
            assert.equal(await page.entry().evaluate((e) => e === document.activeElement), true);
            await page.page.keyboard.press('Enter');
            assert.equal(await page.takeErrorBox(), null);
            assert.equal(await page.entry().inputValue(), entry, 'Enter typed nothing');
            // Once solved, Enter is a line break again.
            await page.page.keyboard.press('Enter');
            assert.equal(await page.entry().inputValue(), entry + '\n');
            const solved = 'Результат\n' + cli(env, 'rank', 'fractions', '.', entry).Lines;
            await page.setView('text');
            assert.equal(await page.resultText(), solved);
            // So it is once the student types.
            await page.page.evaluate((f) => { location.hash = f; }, `#command=det-any&mode=fractions&entry=${enc(entry)}`);
            await page.page.waitForFunction(() => document.activeElement?.id === 'entry');
            await page.page.keyboard.press('End');
            await page.page.keyboard.type(',');
            await page.page.keyboard.press('Enter');
            assert.equal(await page.entry().inputValue(), '2,1\n1,3,\n');
            assert.equal(await page.resultText(), solved);
        } finally {
            await page.close();
        }
    },

    'the copy button puts a link to the task on the clipboard, which opens the same task': async (env) => {
        const page = await PageDriver.open(env);
        let link;
        try {
            await page.page.context().grantPermissions(['clipboard-read', 'clipboard-write'], { origin: env.url });
            await page.type('1/2,1/3\n1/4,1/5 & #x=1%');
            await page.setMode('numbers');
            await page.run('det', 'button');
            await page.takeErrorBox();
            await page.page.getByRole('button', { name: 'Ссылка на задачу' }).click();
            link = await page.page.evaluate(() => navigator.clipboard.readText());
            assert.equal(await page.page.getByRole('status').textContent(), 'Ссылка на задачу скопирована.');
        } finally {
            await page.close();
        }
        const opened = await PageDriver.open(env, { fragment: new URL(link).hash });
        try {
            assert.equal(await opened.entry().inputValue(), '1/2,1/3\n1/4,1/5 & #x=1%');
            assert.equal(await opened.page.getByRole('radio', { name: 'Числа' }).isChecked(), true);
            assert.match(await opened.page.getByRole('status').textContent(), /«Определитель» \(Ctrl\+D\)/);
            // A task too long for a link gets none, and says so.
            await opened.type('1,'.repeat(40_000));
            await opened.page.getByRole('button', { name: 'Ссылка на задачу' }).click();
            assert.match(await opened.page.getByRole('status').textContent(), /слишком длинная для ссылки/);
            assert.equal(new URL(opened.page.url()).hash, new URL(link).hash);
        } finally {
            await opened.close();
        }
    },

    'bad and oversized links are refused with a message and change nothing': async (env) => {
        const bad = 'Ссылка на задачу повреждена. Задача из ссылки не загружена.';
        const long = 'Ссылка на задачу слишком длинная (больше 100 000 знаков). Задача из ссылки не загружена.';
        const cases = [
            ['broken escape', '#command=det&mode=fractions&entry=%E0%A4%A', bad],
            ['unknown command', '#command=rm&mode=fractions&entry=1', bad],
            ['unknown mode', '#command=det&mode=complex&entry=1', bad],
            ['unknown key', '#command=det&entry=1&script=alert(1)', bad],
            ['a key twice', '#command=det&command=gauss&entry=1', bad],
            ['no entry', '#command=det&mode=fractions', bad],
            ['markup for a command', `#command=${enc(Markup)}&entry=1`, bad],
            ['oversized', `#command=det&mode=fractions&entry=${'1%2C'.repeat(30_000)}`, long],
        ];
        const page = await PageDriver.open(env);
        try {
            await page.type('3,4\n5,6');
            await page.setMode('numbers');
            for (const [name, fragment, message] of cases) {
                await page.page.evaluate((f) => { location.hash = f; }, fragment);
                await page.errorBox().waitFor();
                assert.equal(await page.takeErrorBox(), message, name);
                assert.equal(await page.entry().inputValue(), '3,4\n5,6', name);
                assert.equal(await page.page.getByRole('radio', { name: 'Числа' }).isChecked(), true, name);
            }
        } finally {
            await page.close();
        }
        // Opened with a bad link: the page starts as it always does.
        const opened = await PageDriver.open(env, { fragment: cases[0][1] });
        try {
            assert.equal(await opened.takeErrorBox(), bad);
            assert.equal(await opened.entry().inputValue(), '');
            assert.equal(await opened.typeset().textContent(), 'Результат');
        } finally {
            await opened.close();
        }
    },
};
