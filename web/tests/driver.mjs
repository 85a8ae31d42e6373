// Driving the page as a user does, and tavrix-cli on the same entries.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { launchBrowser, sharedBrowser } from './browser.mjs';

// The commands of the command table, as tavrix-cli --help lists them, in menu order.
export function cliCommands(env) {
    const help = spawnSync(env.cli, ['--help'], { encoding: 'utf8' });
    const listed = help.stdout.split('Commands:\n')[1].split('\n').filter((line) => line.startsWith('  '));
    return listed.map((line) => line.trim().split(' ')[0]);
}

// The dominant system of bench/GaussSystem.h: 4n on the diagonal, small integers elsewhere.
export function dominantSystem(n) {
    const rows = [];
    for (let r = 1; r <= n; ++r) {
        const row = [];
        for (let c = 1; c <= n; ++c) row.push(r === c ? 4 * n : ((r * 7 + c * 3) % 11) - 5);
        rows.push(`${row.join(',')},${(r % 5) + 1}`);
    }
    return rows.join('\n');
}

// What tavrix-cli prints for the entry: the result lines (each followed by LF)
// and the error box's text, or null.
export function cli(env, command, mode, separator, entry, format = 'text') {
    const run = spawnSync(env.cli, [`--${mode}`, '--separator', separator, '--format', format, command], {
        input: Buffer.from(entry, 'utf8'),
        maxBuffer: 64 << 20,
    });
    assert.ok(run.status === 0 || run.status === 1, `tavrix-cli ended with ${run.status}: ${run.stderr}`);
    const error = run.status === 1 ? run.stderr.toString('utf8').replace(/\n$/, '') : null;
    return { Lines: run.stdout.toString('utf8'), Error: error };
}

export class PageDriver {
    // A new page in the browser shared by the tests with the same options
    // (locale, viewport), or in a browser of its own with a fresh profile;
    // `view` 'text' chooses «Текст» once the page is ready.
    static async open(env, options = {}) {
        const { fragment, ownBrowser, view, ...browserOptions } = options;
        const browser = ownBrowser ? await launchBrowser(browserOptions) : await sharedBrowser(browserOptions);
        const page = await browser.context.newPage();
        const driver = new PageDriver(env, ownBrowser ? browser : null, page);
        page.on('pageerror', (error) => driver.pageErrors.push(error.message));
        page.on('dialog', (dialog) => {
            driver.scriptDialogs.push(dialog.message());
            dialog.dismiss().catch(() => {});
        });
        await driver.goto(fragment ?? '');
        if (view === 'text') await driver.setView('text');
        return driver;
    }

    // The commands as the page's menu shows them: by tavrix-cli name, the
    // caption, the shortcut as the keyboard presses it, and whether a tool
    // button runs it.
    async commands() {
        this.commandRows ??= await this.page.evaluate(() =>
            Object.fromEntries([...document.querySelectorAll('[id^="menu-"]')]
                .filter((item) => item.closest('[role="menu"]')?.getAttribute('aria-label') === 'Решить')
                .map((item) => {
                    const name = item.id.slice('menu-'.length);
                    return [name, {
                        Caption: item.getAttribute('aria-label'),
                        Shortcut: item.getAttribute('aria-keyshortcuts') ?? '',
                        Button: document.getElementById(`tool-${name}`) !== null,
                    }];
                })));
        return this.commandRows;
    }

    constructor(env, ownBrowser, page) {
        this.env = env;
        this.ownBrowser = ownBrowser;
        this.page = page;
        this.pageErrors = [];
        this.scriptDialogs = []; // alert() and the like: a script that should never have run
    }

    async goto(fragment) {
        await this.page.goto(this.env.url + fragment);
        await this.page.waitForSelector('body[data-ready]');
    }

    async close() {
        await this.page.close();
        if (this.ownBrowser) await this.ownBrowser.close();
        assert.deepEqual(this.pageErrors, [], 'the page threw');
        assert.deepEqual(this.scriptDialogs, [], 'a script opened a dialog');
    }

    entry() {
        return this.page.getByRole('textbox', { name: 'Ввод задачи', exact: true });
    }

    // The result field in «Текст».
    results() {
        return this.page.getByRole('textbox', { name: 'Результаты', exact: true });
    }

    // The result field in «Формулы».
    typeset() {
        return this.page.getByRole('region', { name: 'Результаты', exact: true });
    }

    async setView(view) {
        await this.page.getByRole('radio', { name: view === 'text' ? 'Текст' : 'Формулы' }).check();
    }

    errorBox() {
        return this.page.getByRole('dialog', { name: 'Tavrix', exact: true });
    }

    // Puts the text in the entry field as a paste would, in one step (fill
    // types nothing key by key, so megabytes take no longer than a paste).
    async type(text) {
        await this.entry().fill(text);
    }

    async setMode(mode) {
        await this.page.getByRole('radio', { name: mode === 'fractions' ? 'Дроби' : 'Числа' }).check();
    }

    async clear() {
        await this.page.getByRole('button', { name: 'Очистить результаты' }).click();
    }

    // Runs a command through the menu, its shortcut or its tool button.
    async run(command, via = 'menu') {
        const { Caption, Shortcut } = (await this.commands())[command];
        if (via === 'menu') {
            await this.page.getByRole('menuitem', { name: 'Решить' }).click();
            await this.page.getByRole('menu', { name: 'Решить' }).getByRole('menuitem', { name: Caption, exact: true }).click();
        } else if (via === 'shortcut') {
            await this.entry().focus();
            await this.page.keyboard.press(Shortcut);
        } else {
            await this.page.getByRole('toolbar', { name: 'Панель команд' }).getByRole('button', { name: Caption, exact: true }).click();
        }
        await this.settled();
    }

    // Until the page has shown every run asked for: the first run of a command
    // of the page's second module waits for that module to load.
    async settled() {
        await this.page.waitForFunction(() => document.body.dataset.busy === undefined);
    }

    // One run in a single step: clears the result field, sets the entry and the
    // mode, and runs the command through the menu item, a shortcut key event or
    // the tool button (the menu item for a command without the key or the
    // button); gives the
    // lines of «Текст» and the error box's text (then closed).
    async runInPage(command, mode, via, entry) {
        const { Shortcut, Button } = (await this.commands())[command];
        const key = `Key${Shortcut.slice(-1)}`;
        const shift = Shortcut.includes('Shift+');
        return this.page.evaluate(async ({ command, mode, via, entry, key, shift }) => {
            document.getElementById('clear').click();
            const field = document.getElementById('entry');
            field.value = entry;
            document.getElementById(mode).click();
            if (via === 'button') document.getElementById(`tool-${command}`).click();
            else if (via === 'shortcut')
                field.dispatchEvent(new KeyboardEvent('keydown', { code: key, ctrlKey: true, shiftKey: shift, bubbles: true }));
            else document.getElementById(`menu-${command}`).click();
            while (document.body.dataset.busy !== undefined) await new Promise((done) => setTimeout(done, 5));
            const value = document.getElementById('result').textContent;
            const box = document.getElementById('error-box');
            const error = box.open ? document.getElementById('error-text').textContent : null;
            box.close();
            return { Lines: value === '' ? '' : value + '\n', Error: error };
        }, { command, mode, via: (via === 'button' && !Button) || (via === 'shortcut' && !Shortcut) ? 'menu' : via,
            entry, key, shift });
    }

    // What «Формулы» shows: for each block its rows and columns (the matrix's
    // table, without the notes), the number of the blocks' own <math> elements,
    // and the whole view's text.
    async typesetShape() {
        return this.page.evaluate(() => {
            const region = document.getElementById('typeset');
            const blocks = [...region.querySelectorAll('.tv-block')].map((block) => {
                const rows = [...block.querySelectorAll('mtable.tv-matrix > mtr')];
                return { Rows: rows.length, Columns: rows[0]?.children.length ?? 0 };
            });
            // Every matrix of the working, a block's or one inside a formula line, in order
            // (the task's under a run's heading left out).
            const matrices = [...region.querySelectorAll('mtable.tv-matrix')]
                .filter((table) => table.parentElement.closest('mtable.tv-matrix, .tv-task') === null)
                .map((table) => {
                    const rows = [...table.children].filter((row) => row.localName === 'mtr');
                    return { Rows: rows.length, Columns: rows[0]?.children.length ?? 0 };
                });
            return { Blocks: blocks, Matrices: matrices, MathBlocks: region.querySelectorAll('.tv-block > math').length,
                Text: region.textContent };
        });
    }

    // The LaTeX document «Сохранить в LaTeX» downloads, through the menu or its shortcut.
    async downloadLatex(via = 'menu') {
        const download = this.page.waitForEvent('download');
        if (via === 'menu') {
            await this.page.getByRole('menuitem', { name: 'Файл' }).click();
            await this.page.getByRole('menuitem', { name: 'Сохранить в LaTeX…' }).click();
        } else {
            await this.page.keyboard.press('Control+Shift+L');
        }
        const file = await download;
        assert.equal(file.suggestedFilename(), 'tavrix.tex');
        const chunks = [];
        for await (const chunk of await file.createReadStream()) chunks.push(chunk);
        return Buffer.concat(chunks).toString('utf8');
    }

    // The result field's lines as tavrix-cli prints them, each followed by LF.
    async resultText() {
        const value = await this.results().textContent();
        return value === '' ? '' : value + '\n';
    }

    // The error box's text, closing the box; null when no box is open.
    async takeErrorBox() {
        if (!(await this.errorBox().isVisible())) return null;
        const text = await this.page.locator('#error-text').textContent();
        await this.errorBox().getByRole('button', { name: 'OK' }).click();
        assert.equal(await this.errorBox().isVisible(), false);
        return text;
    }

    async screenshot(name) {
        await this.page.screenshot({ path: `${this.env.out}/${name}.png` });
    }
}
