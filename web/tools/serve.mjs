// A static server for the built page on 127.0.0.1: `make run-web` and the
// browser tests use it. It serves only files under the page's folder, with
// the WebAssembly type that streaming compilation needs, gzip when the
// browser takes it, tags that let a browser keep a copy it already has, and
// the page's Content-Security-Policy as a header too: the one of index.html's
// meta tag, so the page states it once.
import { createHash } from 'node:crypto';
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { extname, join, resolve, sep } from 'node:path';
import { gzipSync } from 'node:zlib';

const Types = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.mjs': 'text/javascript; charset=utf-8',
    '.css': 'text/css; charset=utf-8',
    '.svg': 'image/svg+xml',
    '.wasm': 'application/wasm',
    '.webmanifest': 'application/manifest+json',
    '.json': 'application/json',
};

// The policy of the page's meta tag, with what a meta tag cannot say: that no
// other site may show the page in a frame.
export function pagePolicy(html) {
    const meta = /<meta\s+http-equiv="Content-Security-Policy"\s+content="([^"]+)"/i.exec(html);
    if (meta === null) throw new Error('the page has no Content-Security-Policy meta tag');
    return `${meta[1]}; frame-ancestors 'none'`;
}

export async function servePage(folder, port = 0) {
    const root = resolve(folder);
    const index = join(root, 'index.html');
    // Each file's content, its gzip form and its tag, made again only when
    // the file changes (a new build of the page while the server runs).
    const files = new Map();
    const prepare = async (file) => {
        const { size, mtimeMs } = await stat(file);
        const version = `${size}-${mtimeMs}`;
        let entry = files.get(file);
        if (entry?.version !== version) {
            const body = await readFile(file);
            // Weak: the plain and the gzip form of one content share it.
            const tag = `W/"${createHash('sha256').update(body).digest('base64url').slice(0, 22)}"`;
            entry = { version, body, gzip: gzipSync(body, { level: 9 }), tag };
            files.set(file, entry);
        }
        return entry;
    };
    // The page's own policy, read again when a new build replaces it; a page
    // without one is refused before the server starts.
    const policy = async () => {
        const page = await prepare(index);
        page.policy ??= pagePolicy(page.body.toString('utf8'));
        return page.policy;
    };
    await policy();
    const server = createServer(async (request, response) => {
        let path;
        try {
            path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
        } catch {
            response.writeHead(400).end();
            return;
        }
        if (path.endsWith('/')) path += 'index.html';
        const file = resolve(root, '.' + path);
        if (!file.startsWith(root + sep) || (request.method !== 'GET' && request.method !== 'HEAD')) {
            response.writeHead(404).end();
            return;
        }
        let prepared, pagesPolicy;
        try {
            prepared = await prepare(file);
            pagesPolicy = await policy();
        } catch {
            response.writeHead(404).end();
            return;
        }
        const headers = {
            'Content-Type': Types[extname(file)] ?? 'application/octet-stream',
            'Content-Security-Policy': pagesPolicy,
            'X-Content-Type-Options': 'nosniff',
            'Cache-Control': 'no-cache',
            ETag: prepared.tag,
            Vary: 'Accept-Encoding',
        };
        // A copy the browser already holds is confirmed, not sent again: the
        // service worker's install asks for every file the page has just loaded.
        const known = request.headers['if-none-match'] ?? '';
        if (known.split(',').some((tag) => tag.trim() === prepared.tag)) {
            response.writeHead(304, headers).end();
            return;
        }
        let body = prepared.body;
        if (/\bgzip\b/.test(request.headers['accept-encoding'] ?? '')) {
            body = prepared.gzip;
            headers['Content-Encoding'] = 'gzip';
        }
        headers['Content-Length'] = body.length;
        response.writeHead(200, headers);
        response.end(request.method === 'HEAD' ? undefined : body);
    });
    return new Promise((done, fail) => {
        server.once('error', fail);
        server.listen(port, '127.0.0.1', () => done(server));
    });
}

if (import.meta.url === `file://${process.argv[1]}`) {
    const folder = process.argv[2] ?? 'build/web';
    const port = Number(process.argv[3] ?? 8017);
    const server = await servePage(folder, port);
    console.log(`Tavrix в браузере: http://127.0.0.1:${server.address().port}/`);
    console.log('Остановить: Ctrl+C');
}
