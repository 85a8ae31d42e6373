// The page on a desktop screen and on a phone: it never scrolls sideways, the
// result field does, and in «Формулы» each block on its own; screenshots of
// both are kept.
import assert from 'node:assert/strict';
import { PageDriver, dominantSystem } from './driver.mjs';

const Wide = Array.from({ length: 8 }, (_, i) => Array.from({ length: 9 }, (_, j) => ((i * 7 + j * 3) % 11) - 5).join(','))
    .join('\n');

async function check(env, viewport, name) {
    const page = await PageDriver.open(env, { viewport, locale: 'ru-RU', view: 'text' });
    try {
        await page.type(Wide);
        await page.run('gauss', 'button');
        await page.takeErrorBox();
        const sizes = await page.page.evaluate(() => {
            const result = document.getElementById('result');
            return {
                page: document.documentElement.scrollWidth,
                body: document.body.scrollWidth,
                resultScroll: result.scrollWidth,
                resultWidth: result.clientWidth,
                resultBottom: result.getBoundingClientRect().bottom,
            };
        });
        assert.ok(sizes.page <= viewport.width && sizes.body <= viewport.width, `the page scrolls sideways: ${JSON.stringify(sizes)}`);
        if (viewport.width < 400) assert.ok(sizes.resultScroll > sizes.resultWidth, 'the result field scrolls sideways');
        assert.ok(sizes.resultBottom <= viewport.height, 'the result field stays on the screen');
        await page.screenshot(`${name}-results`);
        await page.page.getByRole('menuitem', { name: 'Решить' }).click();
        const menu = await page.page.getByRole('menu', { name: 'Решить' }).boundingBox();
        assert.ok(menu.x >= 0 && menu.x + menu.width <= viewport.width, 'the open menu fits the screen');
        await page.screenshot(`${name}-menu`);
        await page.page.keyboard.press('Escape');
        await page.page.keyboard.press('F1');
        await page.screenshot(`${name}-help`);
    } finally {
        await page.close();
    }
}

// «Формулы»: the inverse of a 3 by 3 matrix in fractions, then Gauss on
// eight unknowns in number mode; every block within the view, scrolling
// sideways when it is wider, no line cut off.
async function checkFormulas(env, viewport, name) {
    const page = await PageDriver.open(env, { viewport, locale: 'ru-RU' });
    try {
        const runs = [
            ['inverse', 'fractions', '2,1,1\n1,3,2\n1,0,0', 'inverse'],
            ['gauss', 'numbers', dominantSystem(8), 'gauss'],
        ];
        for (const [command, mode, entry, shot] of runs) {
            await page.clear();
            await page.setMode(mode);
            await page.type(entry);
            await page.run(command, 'shortcut');
            assert.equal(await page.takeErrorBox(), null);
            const sizes = await page.page.evaluate(() => {
                const region = document.getElementById('typeset');
                const right = region.getBoundingClientRect().right;
                const blocks = [...region.querySelectorAll('.tv-block, .tv-answer, .tv-expansion')];
                return {
                    page: document.documentElement.scrollWidth,
                    blocks: blocks.length,
                    outside: blocks.filter((b) => b.getBoundingClientRect().right > right + 0.5).length,
                    wide: blocks.filter((b) => b.scrollWidth > b.clientWidth).length,
                    wideScroll: blocks.filter((b) => b.scrollWidth > b.clientWidth)
                        .every((b) => getComputedStyle(b).overflowX === 'auto'),
                    cut: [...region.querySelectorAll('p')].filter((p) => p.scrollWidth > p.clientWidth).length,
                    // The tool bar keeps its height above the entry, however long the results.
                    toolBar: Math.round(document.getElementById('toolbar').getBoundingClientRect().height),
                    toolBarCovered: document.getElementById('toolbar').getBoundingClientRect().bottom >
                        document.getElementById('entry').getBoundingClientRect().top + 0.5,
                    // The panel's controls stay whole above the results.
                    covered: [...document.querySelectorAll('.panel > *')]
                        .filter((c) => c.getBoundingClientRect().bottom > region.getBoundingClientRect().top + 0.5).length,
                };
            });
            assert.ok(sizes.page <= viewport.width, `the page scrolls sideways: ${JSON.stringify(sizes)}`);
            assert.ok(sizes.blocks > 1 && sizes.outside === 0 && sizes.cut === 0 && sizes.wideScroll && sizes.covered === 0,
                JSON.stringify(sizes));
            assert.ok(sizes.toolBar === 41 && !sizes.toolBarCovered, JSON.stringify(sizes));
            if (viewport.width < 400 && command === 'gauss') assert.ok(sizes.wide > 0, 'wide blocks scroll sideways');
            await page.screenshot(`typeset-${name}-${shot}`);
        }
    } finally {
        await page.close();
    }
}

export const tests = {
    'desktop 1280x800': (env) => check(env, { width: 1280, height: 800 }, 'desktop'),
    'phone 360x640': (env) => check(env, { width: 360, height: 640 }, 'phone'),
    'formulas at 1280x800': (env) => checkFormulas(env, { width: 1280, height: 800 }, 'desktop'),
    'formulas at 360x640': (env) => checkFormulas(env, { width: 360, height: 640 }, 'phone'),
};
