// The page on a desktop screen and on a phone: it never scrolls sideways, the
// result field does; screenshots of both are kept.
import assert from 'node:assert/strict';
import { PageDriver } from './driver.mjs';

const Wide = Array.from({ length: 8 }, (_, i) => Array.from({ length: 9 }, (_, j) => ((i * 7 + j * 3) % 11) - 5).join(','))
    .join('\n');

async function check(env, viewport, name) {
    const page = await PageDriver.open(env, { viewport, locale: 'ru-RU' });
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

export const tests = {
    'desktop 1280x800': (env) => check(env, { width: 1280, height: 800 }, 'desktop'),
    'phone 360x640': (env) => check(env, { width: 360, height: 640 }, 'phone'),
};
