// Driving the page as a user does, and tavrix-cli on the same entries.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import { launchBrowser, sharedBrowser } from './browser.mjs';

// The commands as the menu names them, with their tool button and shortcut.
export const Commands = {
    gauss: { Caption: 'Метод Гаусса', Shortcut: 'Control+G' },
    cramer: { Caption: 'Правило Крамера', Shortcut: 'Control+K' },
    det: { Caption: 'Определитель', Shortcut: 'Control+D' },
    expr: { Caption: 'Вычислить выражение', Shortcut: 'Control+E' },
};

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
export function cli(env, command, mode, separator, entry) {
    const run = spawnSync(env.cli, [`--${mode}`, '--separator', separator, command], {
        input: Buffer.from(entry, 'utf8'),
        maxBuffer: 64 << 20,
    });
    assert.ok(run.status === 0 || run.status === 1, `tavrix-cli ended with ${run.status}: ${run.stderr}`);
    const error = run.status === 1 ? run.stderr.toString('utf8').replace(/\n$/, '') : null;
    return { Lines: run.stdout.toString('utf8'), Error: error };
}

export class PageDriver {
    // A new page in the browser shared by the tests with the same options
    // (locale, viewport), or in a browser of its own with a fresh profile.
    static async open(env, options = {}) {
        const { fragment, ownBrowser, ...browserOptions } = options;
        const browser = ownBrowser ? await launchBrowser(browserOptions) : await sharedBrowser(browserOptions);
        const page = await browser.context.newPage();
        const driver = new PageDriver(env, ownBrowser ? browser : null, page);
        page.on('pageerror', (error) => driver.pageErrors.push(error.message));
        page.on('dialog', (dialog) => {
            driver.scriptDialogs.push(dialog.message());
            dialog.dismiss().catch(() => {});
        });
        await driver.goto(fragment ?? '');
        return driver;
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

    results() {
        return this.page.getByRole('textbox', { name: 'Результаты', exact: true });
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
        const { Caption, Shortcut } = Commands[command];
        if (via === 'menu') {
            await this.page.getByRole('menuitem', { name: 'Решить' }).click();
            await this.page.getByRole('menu', { name: 'Решить' }).getByRole('menuitem', { name: Caption, exact: true }).click();
        } else if (via === 'shortcut') {
            await this.entry().focus();
            await this.page.keyboard.press(Shortcut);
        } else {
            await this.page.getByRole('toolbar', { name: 'Панель команд' }).getByRole('button', { name: Caption, exact: true }).click();
        }
    }

    // One run in a single step: clears the result field, sets the entry and the
    // mode, and runs the command through the menu item, a shortcut key event or
    // the tool button; gives the lines and the error box's text (then closed).
    async runInPage(command, mode, via, entry) {
        const key = `Key${Commands[command].Shortcut.slice(-1)}`;
        return this.page.evaluate(({ command, mode, via, entry, key }) => {
            document.getElementById('clear').click();
            const field = document.getElementById('entry');
            field.value = entry;
            document.getElementById(mode).click();
            if (via === 'menu') document.getElementById(`menu-${command}`).click();
            else if (via === 'button') document.getElementById(`tool-${command}`).click();
            else field.dispatchEvent(new KeyboardEvent('keydown', { code: key, ctrlKey: true, bubbles: true }));
            const value = document.getElementById('result').value;
            const box = document.getElementById('error-box');
            const error = box.open ? document.getElementById('error-text').textContent : null;
            box.close();
            return { Lines: value === '' ? '' : value + '\n', Error: error };
        }, { command, mode, via, entry, key });
    }

    // The result field's lines as tavrix-cli prints them, each followed by LF.
    async resultText() {
        const value = await this.results().inputValue();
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
