// The browser tests: serves the built page, starts Debian's Chromium headless,
// runs every test file's cases and stops with status 1 when one failed.
//   node tests/run.mjs --cli PATH-TO-NATIVE-tavrix-cli --out OUTPUT-FOLDER [--page FOLDER] [NAME-FILTER]
import { mkdirSync } from 'node:fs';
import { resolve } from 'node:path';
import { parseArgs } from 'node:util';
import { servePage } from '../tools/serve.mjs';
import { closeSharedBrowsers } from './browser.mjs';

const { values, positionals } = parseArgs({
    options: {
        cli: { type: 'string', default: '../build/release/src/cli/tavrix-cli' },
        out: { type: 'string', default: '../build/web-test' },
        page: { type: 'string', default: '../build/web' },
    },
    allowPositionals: true,
});
mkdirSync(values.out, { recursive: true });
const server = await servePage(values.page);
const env = {
    url: `http://127.0.0.1:${server.address().port}/`,
    cli: resolve(values.cli),
    out: resolve(values.out),
};

const TestSeconds = 180;
const files = ['identity', 'typeset', 'faces', 'formula', 'window', 'hostile', 'links', 'layout', 'print', 'offline'];
let failed = 0;
const started = Date.now();
for (const file of files) {
    const { tests } = await import(`./${file}.test.mjs`);
    for (const [name, run] of Object.entries(tests)) {
        const full = `${file}: ${name}`;
        if (positionals.length > 0 && !positionals.some((p) => full.includes(p))) continue;
        const t0 = Date.now();
        let timer;
        try {
            // A hung page fails its test rather than the whole run.
            const limit = new Promise((_, fail) => {
                timer = setTimeout(() => fail(new Error(`no end after ${TestSeconds} s`)), TestSeconds * 1000);
            });
            await Promise.race([run(env), limit]);
            console.log(`ok   ${full} (${Date.now() - t0} ms)`);
        } catch (error) {
            failed++;
            console.log(`FAIL ${full} (${Date.now() - t0} ms)\n${error?.stack ?? error}`);
        } finally {
            clearTimeout(timer);
        }
    }
}
await closeSharedBrowsers();
server.close();
console.log(`${failed === 0 ? 'all passed' : `${failed} failed`} in ${((Date.now() - started) / 1000).toFixed(1)} s; ` +
    `screenshots and PDFs in ${env.out}`);
process.exit(failed === 0 ? 0 : 1);
