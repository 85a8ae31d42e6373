// The page's build: the WebAssembly module from the CMake build, the window's
// icons from src/app/icons, and the service worker with the lists of files.
import { createHash } from 'node:crypto';
import { readFileSync, readdirSync } from 'node:fs';
import { resolve } from 'node:path';
import { defineConfig, type Plugin } from 'vite';

const iconsDir = resolve(__dirname, '../src/app/icons');
const iconNames = readdirSync(iconsDir).filter((file) => file.endsWith('.svg')).map((file) => file.slice(0, -4));
const moduleDir = resolve(__dirname, process.env.TAVRIX_MODULE_DIR ?? '../build/wasm/web');
// The files of the whole core, loaded on the first run of a command that the
// small module leaves to it: the service worker keeps them once they are fetched.
const isWholeCore = (name: string) => /(^|\/)tavrix-full[-.]/.test(name);

// The icons under fixed names (the manifest and the About box name them),
// then the service worker, which must know every file the page loads.
function pageFiles(): Plugin {
    return {
        name: 'tavrix-page-files',
        // The WebAssembly file is fetched as soon as the page is, not after the script that asks for it.
        transformIndexHtml(html, context) {
            const wasm = Object.keys(context.bundle ?? {}).find((name) => name.endsWith('.wasm') && !isWholeCore(name));
            if (wasm === undefined) return html;
            return [{ tag: 'link', attrs: { rel: 'preload', href: `./${wasm}`, as: 'fetch', crossorigin: 'anonymous' },
                injectTo: 'head' }];
        },
        generateBundle(_options, bundle) {
            for (const name of iconNames)
                this.emitFile({
                    type: 'asset', fileName: `icons/${name}.svg`, source: readFileSync(resolve(iconsDir, `${name}.svg`)),
                });
            const names = Object.keys(bundle).filter((name) => name !== 'index.html' && !name.endsWith('.map'));
            const files = ['./', ...names.filter((name) => !isWholeCore(name)).map((name) => `./${name}`)];
            const later = names.filter(isWholeCore).map((name) => `./${name}`);
            // The public folder's files are copied after the bundle is written.
            files.push('./manifest.webmanifest');
            const hash = createHash('sha256');
            for (const item of Object.values(bundle))
                hash.update(item.type === 'chunk' ? item.code : item.source);
            const worker = readFileSync(resolve(__dirname, 'sw/sw.js'), 'utf8')
                .replace('self.__TAVRIX_FILES__', JSON.stringify([...new Set(files)].sort()))
                .replace('self.__TAVRIX_LATER__', JSON.stringify(later.sort()))
                .replace('self.__TAVRIX_VERSION__', JSON.stringify(hash.digest('hex').slice(0, 16)));
            this.emitFile({ type: 'asset', fileName: 'sw.js', source: worker });
        },
    };
}

export default defineConfig({
    root: __dirname,
    base: './',
    resolve: { alias: { '@module': moduleDir } },
    plugins: [pageFiles()],
    define: { __TAVRIX_ICONS__: JSON.stringify(iconNames) },
    build: {
        outDir: resolve(__dirname, '../build/web'),
        emptyOutDir: true,
        target: 'es2022',
        assetsInlineLimit: 0,
        reportCompressedSize: false,
    },
});
