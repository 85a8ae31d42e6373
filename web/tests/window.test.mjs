// The page behaves as the window: its controls by their accessible names, the
// result field kept across commands, the error box, About and help; nothing
// typed is ever read as markup.
import assert from 'node:assert/strict';
import { PageDriver, cli } from './driver.mjs';

const System = '2,1,-1,8\n-3,-1,2,-11\n-2,1,2,-3';

async function withPage(env, options, body) {
    const page = await PageDriver.open(env, options);
    try {
        await body(page);
    } finally {
        await page.close();
    }
}

export const tests = {
    'the start: "Результат" in the result field, Дроби and Формулы selected, the entry field focused': (env) =>
        withPage(env, {}, async (page) => {
            assert.equal(await page.entry().evaluate((e) => e === document.activeElement), true);
            assert.equal(await page.page.getByRole('radio', { name: 'Формулы' }).isChecked(), true);
            assert.equal(await page.typeset().textContent(), 'Результат');
            assert.equal(await page.results().count(), 0, 'the text is hidden');
            await page.setView('text');
            assert.equal(await page.results().textContent(), 'Результат');
            assert.equal(await page.typeset().count(), 0, 'the formulas are hidden');
            assert.equal(await page.page.getByRole('group', { name: 'Вид' }).isVisible(), true);
            await page.setView('formulas');
            assert.equal(await page.page.getByRole('radio', { name: 'Дроби' }).isChecked(), true);
            assert.equal(await page.page.getByRole('radio', { name: 'Числа' }).isChecked(), false);
            assert.equal(await page.page.getByRole('group', { name: 'Режим' }).isVisible(), true);
            assert.equal(await page.page.getByRole('status', { name: 'Строка состояния' }).isVisible(), true);
            const hints = await page.page.getByRole('toolbar', { name: 'Панель команд' }).getByRole('button')
                .evaluateAll((buttons) => buttons.map((b) => b.title));
            assert.deepEqual(hints, ['Метод Гаусса', 'Правило Крамера', 'Определитель', 'Вычислить выражение']);
            await page.screenshot('window-start');
        }),

    'the empty entry shows the example of the window in grey, gone at the first character typed': (env) =>
        withPage(env, {}, async (page) => {
            const shown = () => page.entry().evaluate((e) => ({
                Example: e.placeholder, Shown: e.matches(':placeholder-shown'),
                Grey: getComputedStyle(e, '::placeholder').color,
            }));
            assert.deepEqual(await shown(), {
                Example: '2,1,5 / 1,3,10 — строка на строку', Shown: true, Grey: 'rgb(128, 128, 128)',
            });
            await page.entry().pressSequentially('2');
            assert.equal((await shown()).Shown, false);
            await page.page.keyboard.press('Backspace');
            assert.equal((await shown()).Shown, true);
        }),

    '«Текст»: Ctrl+A in the field selects its lines alone, and copying them copies every line': (env) =>
        withPage(env, { view: 'text' }, async (page) => {
            await page.page.context().grantPermissions(['clipboard-read', 'clipboard-write'], { origin: env.url });
            // Two runs of more lines than the view lays out at once.
            await page.type(System);
            await page.run('gauss', 'button');
            await page.type(Array.from({ length: 1200 }, (_, i) => `${i + 1}`).join('\n'));
            await page.run('det', 'button');
            await page.takeErrorBox();
            const field = await page.resultText();
            await page.results().focus();
            await page.page.keyboard.press('Control+A');
            assert.equal(await page.page.evaluate(() => getSelection().getRangeAt(0).commonAncestorContainer.id), 'result');
            await page.page.keyboard.press('Control+C');
            assert.equal(await page.page.evaluate(() => navigator.clipboard.readText()), field.slice(0, -1));
        }),

    'menu item, shortcut and tool button give the same lines, appended after the ones before': (env) =>
        withPage(env, { view: 'text' }, async (page) => {
            const commands = await page.commands();
            // A task each command solves without an error box.
            const tasks = {
                expr: '2*3^2', matrix: 'A =\n1,2\n3,4\nA^2', check: '1,2\n3,4\n~\n1,2\n0,-2',
                'matrix-method': '2,1,3\n1,1,2', cramer: '1,2,5\n3,4,6',
                geometry: 'a = (1; 2; 3)\nb = (0; 1; 1)\n(a,b)',
            };
            for (const [command, { Button, Shortcut }] of Object.entries(commands)) {
                const entry = tasks[command] ?? (['gauss', 'solve', 'rank'].includes(command) ? System : '1,2\n3,4');
                const expected = cli(env, command, 'fractions', '.', entry);
                assert.equal(expected.Error, null, `${command} on its task`);
                await page.type(entry);
                await page.clear();
                let field = '';
                const vias = ['menu', ...(Shortcut ? ['shortcut'] : []), ...(Button ? ['button'] : [])];
                for (const via of vias) {
                    await page.run(command, via);
                    // The expression's answer replaces the field; the rest append.
                    field = command === 'expr' ? expected.Lines : field + expected.Lines;
                    assert.equal(await page.resultText(), field, `${command} through the ${via}`);
                }
            }
        }),

    'every shortcut of the menus is one a page may take: none of the keys the browser keeps for itself': (env) =>
        withPage(env, {}, async (page) => {
            // Chromium's and Firefox's own: a page never sees these keys.
            const kept = ['Control+N', 'Control+T', 'Control+W', 'Control+Shift+N', 'Control+Shift+T', 'Control+Shift+W',
                'Control+Tab', 'Control+Shift+Tab', 'Control+Shift+Q', 'Control+Shift+P', 'Control+Shift+Delete'];
            const shortcuts = await page.page.locator('[role="menu"] [aria-keyshortcuts]')
                .evaluateAll((items) => items.map((item) => item.getAttribute('aria-keyshortcuts')));
            assert.ok(shortcuts.includes('Control+Shift+L') && shortcuts.includes('Control+Shift+D'), shortcuts.join(' '));
            assert.deepEqual(shortcuts.filter((s) => kept.includes(s)), []);
            assert.equal(new Set(shortcuts).size, shortcuts.length, 'each shortcut names one item');
        }),

    'the mode is read at each run, and the clear button leaves no line at all': (env) =>
        withPage(env, { view: 'text' }, async (page) => {
            const entry = '3,1\n1,2';
            await page.type(entry);
            await page.run('det', 'button');
            await page.setMode('numbers');
            await page.run('det', 'button');
            assert.equal(await page.resultText(), 'Результат\n' + cli(env, 'det', 'fractions', '.', entry).Lines +
                cli(env, 'det', 'numbers', '.', entry).Lines);
            await page.clear();
            assert.equal(await page.results().textContent(), '');
            await page.type('');
            await page.run('gauss', 'shortcut');
            assert.equal(await page.results().textContent(), '', 'an empty entry appends nothing');
        }),

    'a failure: the lines before it stay, the error box is a modal dialog with the text, then the page goes on': (env) =>
        withPage(env, { view: 'text' }, async (page) => {
            const entry = '1,2,3\n4,5,x';
            await page.clear();
            await page.type(entry);
            await page.run('gauss', 'shortcut');
            const expected = cli(env, 'gauss', 'fractions', '.', entry);
            assert.notEqual(expected.Error, null);
            assert.equal(await page.errorBox().isVisible(), true);
            // Modal: the rest of the page is inert while the box is open.
            assert.equal(await page.page.evaluate(() => document.querySelector('dialog:modal')?.id), 'error-box');
            await page.screenshot('window-error-box');
            assert.equal(await page.takeErrorBox(), expected.Error);
            assert.equal(await page.resultText(), expected.Lines);
            await page.type('1,2\n3,4');
            await page.run('det', 'menu');
            assert.equal(await page.takeErrorBox(), null);
        }),

    'typed markup shows as typed in the entry, the result and the error box, and runs no script': (env) =>
        withPage(env, { view: 'text' }, async (page) => {
            const markup = '<img src=x onerror=alert(1)>';
            // The readers quote the entry in their errors.
            for (const [command, entry] of [['det', markup], ['gauss', `${markup},1,1\n2,3,4`], ['expr', markup]]) {
                await page.clear();
                await page.type(entry);
                await page.run(command, 'shortcut');
                const expected = cli(env, command, 'fractions', '.', entry);
                assert.equal(await page.takeErrorBox(), expected.Error);
                assert.equal(await page.resultText(), expected.Lines);
                if (command !== 'expr')
                    assert.ok(`${expected.Lines}${expected.Error}`.includes('<imgsrc=xonerror=alert(1)>'), command);
            }
            await page.type(markup);
            assert.equal(await page.entry().inputValue(), markup);
            assert.equal(await page.page.locator('img[src="x"], #error-text *').count(), 0);
        }),

    'About and help: modal boxes with the window\'s texts, help from the core': (env) =>
        withPage(env, {}, async (page) => {
            await page.page.getByRole('menuitem', { name: 'Помощь' }).click();
            await page.page.getByRole('menuitem', { name: 'О программе' }).click();
            const about = page.page.getByRole('dialog', { name: 'О программе Tavrix' });
            assert.match(await about.textContent(), /Tavrix версия \d+\.\d+/);
            await about.getByRole('button', { name: 'OK' }).click();
            await page.page.keyboard.press('F1');
            const help = page.page.getByRole('dialog', { name: 'Справка Tavrix' });
            assert.equal(await help.isVisible(), true);
            assert.ok((await help.getByRole('table').count()) >= 1, 'the help has its tables');
            assert.match(await help.textContent(), /ARCTG\(x\)арктангенс/);
            await page.screenshot('window-help');
            await page.page.keyboard.press('Escape');
            assert.equal(await help.isVisible(), false);
        }),
};
