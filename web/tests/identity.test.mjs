// The page prints what tavrix-cli prints: every transcript's entry with its
// command, and a table of entries with every command of the command table, in
// both modes, with the point (an English browser) and the comma (a Russian
// one), through the menu, the shortcuts and the tool buttons in turn. The many
// runs are driven inside the page, through the same controls, in one step
// each; window.test.mjs drives the controls with the mouse and the keyboard.
import assert from 'node:assert/strict';
import { readFileSync, readdirSync } from 'node:fs';
import { PageDriver, cli, cliCommands, dominantSystem } from './driver.mjs';

const TranscriptDir = new URL('../../tests/transcripts/', import.meta.url);

// The entry and command of each transcript of every command (the folder
// named after the command).
export function transcriptCases(commands) {
    const cases = [];
    for (const command of commands) {
        const dir = new URL(`${command}/`, TranscriptDir);
        for (const file of readdirSync(dir).filter((name) => name.endsWith('.t'))) {
            const lines = readFileSync(new URL(file, dir), 'utf8').split('\n');
            const start = lines.indexOf('stdin:');
            const end = lines.indexOf('stdout:');
            cases.push({ Name: `${command}/${file}`, Commands: [command], Entry: lines.slice(start + 1, end).join('\n') });
        }
    }
    return cases;
}

export const TableCases = [
    { Name: 'decimal entries', Entry: '15E-1,2,3\n0.25,-1,0.5' },
    { Name: 'comma decimals', Entry: '1,5;2\n3,4' },
    { Name: 'spaces and a tab', Entry: ' 1 , 2 \t\n 3 , 4 ' },
    { Name: 'expression with comma', Entry: 'sqrt(2,25)+1.5' },
    { Name: 'markup as text', Entry: '<img src=x onerror=alert(1)>' },
    { Name: 'no-break space', Entry: '1,\u00a02\n3,4' },
    { Name: 'Cyrillic letters', Entry: 'абв,1\n2,3' },
    { Name: 'three by four', Entry: '2,1,-1,8\n-3,-1,2,-11\n-2,1,2,-3' },
    { Name: 'empty line inside', Entry: '1,2\n\n3,4' },
    // 80 KB of lines in number mode: the page decodes a run's text in slices.
    { Name: 'ten unknowns', Entry: dominantSystem(10) },
];

const Vias = ['menu', 'shortcut', 'button'];

async function compareAll(env, locale, separator, name) {
    const page = await PageDriver.open(env, { locale, view: 'text' });
    const differences = [];
    const commands = cliCommands(env);
    assert.deepEqual(Object.keys(await page.commands()), commands, 'the menu holds the command table');
    let turn = 0;
    try {
        for (const c of [...transcriptCases(commands), ...TableCases.map((t) => ({ ...t, Commands: commands }))])
            for (const command of c.Commands)
                for (const mode of ['fractions', 'numbers']) {
                    const via = Vias[turn++ % Vias.length];
                    const shown = await page.runInPage(command, mode, via, c.Entry);
                    const expected = cli(env, command, mode, separator, c.Entry);
                    if (shown.Lines !== expected.Lines || shown.Error !== expected.Error)
                        differences.push({ case: c.Name, command, mode, via, shown, expected });
                }
        await page.screenshot(name);
    } finally {
        await page.close();
    }
    assert.deepEqual(differences.slice(0, 3), [], `${differences.length} runs differ from tavrix-cli`);
    assert.ok(turn > 300, 'the transcripts of every command were found');
}

export const tests = {
    'every command and mode with the point, as tavrix-cli prints': (env) =>
        compareAll(env, 'en-US', '.', 'identity-point'),
    'every command and mode with the comma of a Russian browser, as tavrix-cli prints': (env) =>
        compareAll(env, 'ru-RU', ',', 'identity-comma'),
};
