// After one visit the page opens and computes without a network, and it
// offers what a phone needs to install it.
import assert from 'node:assert/strict';
import { PageDriver, cli } from './driver.mjs';

export const tests = {
    'after the first visit, a reload without network opens the page and it computes': async (env) => {
        const page = await PageDriver.open(env, { ownBrowser: true, serviceWorkers: 'allow' });
        try {
            await page.page.evaluate(async () => {
                await navigator.serviceWorker.ready;
                if (!navigator.serviceWorker.controller)
                    await new Promise((done) => navigator.serviceWorker.addEventListener('controllerchange', done));
            });
            await page.page.context().setOffline(true);
            await page.goto('#command=det&mode=fractions&entry=1%2C2%0A3%2C4');
            await page.run('det', 'shortcut');
            await page.setView('text');
            assert.equal(await page.resultText(), 'Результат\n' + cli(env, 'det', 'fractions', '.', '1,2\n3,4').Lines);
            await page.page.getByRole('menuitem', { name: 'Помощь' }).click();
            await page.page.getByRole('menuitem', { name: 'Справка' }).click();
            assert.equal(await page.page.locator('#help-body table').first().isVisible(), true);
        } finally {
            await page.page.context().setOffline(false);
            await page.close();
        }
    },

    'the manifest names the page, its start, a standalone display and an icon': async (env) => {
        const page = await PageDriver.open(env);
        try {
            const href = await page.page.locator('link[rel="manifest"]').getAttribute('href');
            const manifest = await (await fetch(new URL(href, env.url))).json();
            assert.equal(manifest.name, 'Tavrix');
            assert.equal(manifest.display, 'standalone');
            assert.equal(manifest.start_url, './');
            for (const icon of manifest.icons) assert.equal((await fetch(new URL(icon.src, env.url))).status, 200);
            assert.equal(await page.page.locator('meta[name="viewport"]').count(), 1);
        } finally {
            await page.close();
        }
    },
};
