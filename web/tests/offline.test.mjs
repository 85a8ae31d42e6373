// After one visit the page opens and computes without a network, and it
// offers what a phone needs to install it.
import assert from 'node:assert/strict';
import { launchBrowser } from './browser.mjs';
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

    'the whole core loads at the first run of geometry, keeps the field\'s runs in order, and is kept for offline use': async (env) => {
        const page = await PageDriver.open(env, { ownBrowser: true, serviceWorkers: 'allow' });
        const wholeCore = (url) => /\/tavrix-full[-.][^/]*$/.test(new URL(url).pathname);
        try {
            await page.page.evaluate(async () => {
                await navigator.serviceWorker.ready;
                if (!navigator.serviceWorker.controller)
                    await new Promise((done) => navigator.serviceWorker.addEventListener('controllerchange', done));
            });
            const kept = () => page.page.evaluate(async () => {
                const urls = [];
                for (const name of await caches.keys())
                    for (const request of await (await caches.open(name)).keys()) urls.push(request.url);
                return urls;
            });
            const keptBefore = await kept();
            assert.ok(keptBefore.some((url) => url.endsWith('.wasm')), keptBefore.join(' '));
            assert.deepEqual(keptBefore.filter(wholeCore), [], 'the offline copy of a first visit leaves the whole core out');

            // The whole core cannot load: the run waits for nothing, says so, and the field stays as it was.
            const blocked = (route) => route.abort();
            const whole = (url) => wholeCore(url.href);
            await page.page.context().route(whole, blocked);
            await page.setView('text');
            await page.type('1,2\n3,4');
            await page.run('det', 'menu');
            const vectors = 'a = (1; 2; 2)\n|a|';
            await page.type(vectors);
            await page.run('geometry', 'menu');
            assert.equal(await page.takeErrorBox(),
                'Не удалось загрузить вычислительный модуль этой команды. Проверьте подключение к сети и повторите команду.');
            const det = cli(env, 'det', 'fractions', '.', '1,2\n3,4');
            assert.equal(await page.resultText(), 'Результат\n' + det.Lines);

            // Loaded: the run after the small module's, and the LaTeX of both.
            await page.page.context().unroute(whole, blocked);
            await page.run('geometry', 'menu');
            const geometry = cli(env, 'geometry', 'fractions', '.', vectors);
            assert.equal(await page.resultText(), 'Результат\n' + det.Lines + geometry.Lines);
            const latex = await page.downloadLatex();
            const sections = [...latex.matchAll(/\\section\*\{Задание \d+\. ([^}]*)\}/g)].map((m) => m[1]);
            assert.deepEqual(sections, ['Определитель', 'Векторы и геометрия']);

            // Offline, on a new visit: both modules from the service worker's copy.
            await page.page.context().setOffline(true);
            await page.goto('');
            await page.setView('text');
            await page.type(vectors);
            await page.run('geometry', 'menu');
            assert.equal(await page.takeErrorBox(), null);
            assert.equal(await page.resultText(), 'Результат\n' + geometry.Lines);
        } finally {
            await page.page.context().setOffline(false);
            await page.close();
        }
    },

    'the service worker deletes only its own old caches, not those of another application of the origin': async (env) => {
        const browser = await launchBrowser({ serviceWorkers: 'allow' });
        const page = await browser.context.newPage();
        const driver = new PageDriver(env, browser, page);
        try {
            // Before the page's first visit: another application's caches, and two of this page's old versions.
            await page.goto(new URL('manifest.webmanifest', env.url).href);
            const names = ['notes-offline', 'tavrix-notes', 'tavrix-page-0000000000000000', 'tavrix-0123456789abcdef'];
            await page.evaluate(async (names) => {
                for (const name of names) await (await caches.open(name)).put('/x', new Response(name));
            }, names);
            await driver.goto('');
            const kept = await page.evaluate(async () => {
                await navigator.serviceWorker.ready;
                if (!navigator.serviceWorker.controller)
                    await new Promise((done) => navigator.serviceWorker.addEventListener('controllerchange', done));
                return (await caches.keys()).sort();
            });
            assert.deepEqual(kept.filter((name) => names.includes(name)), ['notes-offline', 'tavrix-notes']);
            assert.equal(kept.filter((name) => /^tavrix-page-[0-9a-f]{16}$/.test(name)).length, 1, kept.join(' '));
        } finally {
            await driver.close();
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
