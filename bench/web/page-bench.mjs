// The browser page's four figures, in Debian's headless Chromium:
//  - the 29-unknown Gauss run in number mode in «Текст», from the key press to
//    the frame that shows the last line, against putting the same text,
//    prepared beforehand (the page's own output), into the same result field
//    and scrolling to its last line as the page does (goal <= 1.2);
//  - the same run in «Формулы», from the key press to the frame that shows
//    the last block, against the same run in «Текст» (goal <= 1.5);
//  - the compressed transfer size of everything a first visit loads, the
//    service worker's offline copy included (goal <= 250 KB);
//  - navigation to a page ready for input, against a page that loads the same
//    WebAssembly module (the page's first one, tavrix.wasm) and nothing else
//    (goal <= 1.3).
// Each ratio is of medians of alternating runs. Given the benchmarks' task
// program, it also reports the waits of the largest algebra and check tasks
// in both views, for information. Run by `make bench-web`:
//   node bench/web/page-bench.mjs PAGE-FOLDER MODULE-FOLDER [TASK-PROGRAM]
import { execFileSync } from 'node:child_process';
import { cpSync, existsSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { launchBrowser } from '../../web/tests/browser.mjs';
import { dominantSystem } from '../../web/tests/driver.mjs';
import { servePage } from '../../web/tools/serve.mjs';

const [pageDir = 'build/web', moduleDir = 'build/wasm/web', taskProgram = ''] = process.argv.slice(2);
const Rounds = Number(process.env.TAVRIX_BENCH_ROUNDS ?? 7);

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

function figure(name, value, goal, unit = '') {
    const ratio = unit === '' ? value.toFixed(2) : `${value.toFixed(1)} ${unit}`;
    const line = `figure ${name}: ${unit === '' ? 'ratio ' : ''}${ratio} (goal <= ${goal}${unit ? ' ' + unit : ''})`;
    console.log(value <= goal ? line : `${line} goal missed`);
}

// A folder with the page and, beside it, the floor page: the same module
// factory and WebAssembly file, fetched from the start as the page fetches
// it, instantiated, and nothing else.
const site = mkdtempSync(join(tmpdir(), 'tavrix-bench-'));
cpSync(resolve(pageDir), site, { recursive: true });
cpSync(resolve(moduleDir, 'tavrix.mjs'), join(site, 'floor-tavrix.mjs'));
cpSync(resolve(moduleDir, 'tavrix.wasm'), join(site, 'tavrix.wasm'));
writeFileSync(join(site, 'floor.html'),
    '<!doctype html><html lang="ru"><head><meta charset="utf-8"><title>floor</title>' +
    '<link rel="preload" href="tavrix.wasm" as="fetch" crossorigin="anonymous">' +
    '<script type="module" src="floor.js"></script></head><body></body></html>');
writeFileSync(join(site, 'floor.js'),
    "import createTavrix from './floor-tavrix.mjs';\n" +
    "await createTavrix({ locateFile: (path) => path });\n" +
    "performance.mark('tavrix-ready');\ndocument.body.dataset.ready = 'true';\n");

// A first visit in a browser of its own that keeps service workers, against
// a server of its own whose every connection's bytes are counted.
async function firstVisit(folder) {
    const counting = await servePage(folder);
    const sockets = new Set();
    counting.on('connection', (socket) => sockets.add(socket));
    let responses = 0;
    counting.on('request', (request, response) => response.on('finish', () => ++responses));
    const sent = () => [...sockets].reduce((sum, socket) => sum + socket.bytesWritten, 0);
    const browser = await launchBrowser({ serviceWorkers: 'allow' });
    try {
        const visit = await browser.context.newPage();
        await visit.goto(`http://127.0.0.1:${counting.address().port}/`);
        await visit.waitForSelector('body[data-ready]');
        await visit.waitForLoadState('networkidle');
        // Active only once its install has stored every file.
        await visit.evaluate(() => navigator.serviceWorker.ready);
        await visit.waitForLoadState('networkidle');
        const bytes = sent();
        // For information: what the first run of a command of the page's
        // second module (the whole core) fetches besides.
        await visit.getByRole('textbox', { name: 'Ввод задачи' }).fill('a = (1; 2; 2)\n|a|');
        await visit.keyboard.press('Control+Shift+X');
        await visit.waitForFunction(() => document.body.dataset.busy === undefined);
        await visit.waitForLoadState('networkidle');
        return { responses, bytes, later: sent() - bytes };
    } finally {
        await browser.close();
        counting.close();
    }
}

const server = await servePage(site);
const url = `http://127.0.0.1:${server.address().port}/`;
const { context, close } = await launchBrowser({ viewport: { width: 1280, height: 800 } });
const page = await context.newPage();

try {
    // Transfer size: every byte the server sends for a first visit, as it goes
    // over the wire, counted on its side so that the service worker's install
    // (which asks for every file once more when the page is ready) counts too.
    const first = await firstVisit(site);
    console.log(`first visit, the offline copy included: ${first.responses} responses, ` +
        `${(first.bytes / 1024).toFixed(1)} KB sent (gzip); the first vector run fetches ` +
        `${(first.later / 1024).toFixed(1)} KB more (the whole core)`);

    // Ready for input: the page against the floor page, alternating.
    const readyAt = async (address) => {
        await page.goto(address);
        await page.waitForSelector('body[data-ready]', { state: 'attached' });
        return page.evaluate(() => performance.getEntriesByName('tavrix-ready')[0].startTime);
    };
    const pageTimes = [];
    const floorTimes = [];
    // A navigation costs little: three times the rounds, for a steadier median.
    for (let i = 0; i < 3 * Rounds; ++i) {
        pageTimes.push(await readyAt(url));
        floorTimes.push(await readyAt(url + 'floor.html'));
    }

    // The Gauss run: the key press to the frame that shows the last line.
    await page.goto(url);
    await page.waitForSelector('body[data-ready]');
    await page.getByRole('radio', { name: 'Числа' }).check();
    await page.getByRole('textbox', { name: 'Ввод задачи' }).fill(dominantSystem(29));
    const shown = () => new Promise((done) => requestAnimationFrame(() => setTimeout(done, 0)));
    // The wait for the frame starts at the key press, before the page handles
    // it, as the floor's starts right after its work: otherwise the page would
    // also be charged for the harness's next round trip and the frame after it.
    await page.evaluate((shownSource) => {
        window.tavrixShown = eval(shownSource);
        document.addEventListener('keydown', () => {
            const pressed = performance.now();
            window.tavrixRun = window.tavrixShown().then(() => performance.now() - pressed);
        }, { capture: true });
    }, `(${shown})`);
    const runTimes = [];
    const floorRunTimes = [];
    const typesetTimes = [];
    let text = '';
    let blocks = 0;
    for (let i = 0; i < Rounds; ++i) {
        // «Формулы» first: its last block built and shown.
        await page.getByRole('radio', { name: 'Формулы' }).check();
        await page.getByRole('button', { name: 'Очистить результаты' }).click();
        await page.getByRole('textbox', { name: 'Ввод задачи' }).focus();
        await page.keyboard.press('Control+G');
        typesetTimes.push(await page.evaluate(() => window.tavrixRun));
        blocks = await page.evaluate(() => {
            const all = document.querySelectorAll('#typeset .tv-block');
            if (all[all.length - 1].querySelector('math') === null) throw new Error('the last block is not shown');
            return all.length;
        });
        await page.getByRole('radio', { name: 'Текст' }).check();
        await page.getByRole('button', { name: 'Очистить результаты' }).click();
        await page.getByRole('textbox', { name: 'Ввод задачи' }).focus();
        await page.keyboard.press('Control+G');
        runTimes.push(await page.evaluate(() => window.tavrixRun));
        text = await page.getByRole('textbox', { name: 'Результаты' }).textContent();
        await page.getByRole('button', { name: 'Очистить результаты' }).click();
        floorRunTimes.push(await page.evaluate(async (prepared) => {
            // The text laid out at once in the result field, as one block of lines.
            const area = document.getElementById('result');
            const started = performance.now();
            area.textContent = prepared;
            // Shown as the page shows a command's last line: from its start, scrolled to the end.
            area.scrollTop = area.scrollHeight;
            area.scrollLeft = 0;
            await window.tavrixShown();
            return performance.now() - started;
        }, text));
    }
    console.log(`29-unknown Gauss, number mode: ${(text.length / 1e6).toFixed(1)} MB of text, ${blocks} blocks; ` +
        `median ${median(runTimes).toFixed(0)} ms, the prepared text ${median(floorRunTimes).toFixed(0)} ms, ` +
        `as formulas ${median(typesetTimes).toFixed(0)} ms`);
    console.log(`ready for input: median ${median(pageTimes).toFixed(0)} ms, ` +
        `the module alone ${median(floorTimes).toFixed(0)} ms`);

    // The largest tasks of the matrix algebra and the check: what a student
    // waits for from the key press to the frame that shows the run, in each view.
    if (taskProgram !== '' && existsSync(taskProgram)) {
        const tasks = [
            ['product of two 29 by 29 matrices, fractions', 'product', 'Дроби', 'Control+Shift+E', 'Результат:'],
            ['A^2-3A+2E of a 29 by 29 matrix, numbers', 'polynomial', 'Числа', 'Control+Shift+E', 'Результат:'],
            ['check of a 30-matrix chain of 29 by 30, fractions', 'chain', 'Дроби', 'Control+Shift+H', 'Итог:'],
            ['the standard pyramid task, fractions', 'pyramid', 'Дроби', 'Control+Shift+X', 'h(D,ABC) ='],
            ['a geometry entry of 50 lines, fractions', 'geometry50', 'Дроби', 'Control+Shift+X', 'S(ABC) ='],
            // No shortcut: through its menu item.
            ['eigenvalues of order 4, four rational roots, fractions', 'eigen-rational', 'Дроби', 'menu-eigen', 'Ответ:'],
            ['eigenvalues of order 4, a quartic without rational roots, fractions', 'eigen-quartic', 'Дроби', 'menu-eigen',
                'Ответ:'],
        ];
        for (const [title, name, mode, key, answer] of tasks) {
            await page.getByRole('radio', { name: mode }).check();
            await page.getByRole('textbox', { name: 'Ввод задачи' }).fill(execFileSync(taskProgram, [name], { encoding: 'utf8' }));
            const waits = {};
            for (const view of ['Формулы', 'Текст']) {
                await page.getByRole('radio', { name: view }).check();
                const times = [];
                for (let i = 0; i < Math.max(3, Math.floor(Rounds / 2)); ++i) {
                    await page.getByRole('button', { name: 'Очистить результаты' }).click();
                    await page.getByRole('textbox', { name: 'Ввод задачи' }).focus();
                    if (key.startsWith('menu-')) await page.evaluate((id) => document.getElementById(id).click(), key);
                    else await page.keyboard.press(key);
                    times.push(await page.evaluate(() => window.tavrixRun));
                }
                // The answer's line as the text writes it; «Формулы» sets it as a formula, shown when it has content.
                const shown = view === 'Текст'
                    ? (await page.getByRole('textbox', { name: 'Результаты' }).textContent()).includes(answer)
                    : (await page.locator('#typeset').innerText()).trim() !== '';
                if (!shown) throw new Error(`${title}: no answer shown`);
                waits[view] = median(times);
            }
            console.log(`wait, ${title}: «Формулы» ${waits['Формулы'].toFixed(0)} ms, «Текст» ${waits['Текст'].toFixed(0)} ms`);
        }
    }
    console.log('');
    figure('web Gauss 29 number mode, key press to last line shown', median(runTimes) / median(floorRunTimes), 1.2);
    figure('web Gauss 29 number mode as formulas, key press to last block shown, against the text',
        median(typesetTimes) / median(runTimes), 1.5);
    figure('web first visit transfer', first.bytes / 1024, 250, 'KB');
    figure('web navigation to ready for input', median(pageTimes) / median(floorTimes), 1.3);
} finally {
    await close();
    server.close();
    rmSync(site, { recursive: true, force: true });
}
