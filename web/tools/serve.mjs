// A static server for the built page on 127.0.0.1: `make run-web` and the
// browser tests use it. It serves only files under the page's folder, with
// the WebAssembly type that streaming compilation needs, gzip when the
// browser takes it, tags that let a browser keep a copy it already has, and
// the page's Content-Security-Policy as a header too.
import { createHash } from 'node:crypto';
import { createServer } from 'node:http';
import { readFile, stat } from 'node:fs/promises';
import { extname, resolve, sep } from 'node:path';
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
const Policy = "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; style-src 'self'; img-src 'self'; " +
    "connect-src 'self'; manifest-src 'self'; worker-src 'self'; object-src 'none'; base-uri 'none'; " +
    "form-action 'none'; frame-ancestors 'none'";

export function servePage(folder, port = 0) {
    const root = resolve(folder);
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
        let prepared;
        try {
            prepared = await prepare(file);
        } catch {
            response.writeHead(404).end();
            return;
        }
        const headers = {
            'Content-Type': Types[extname(file)] ?? 'application/octet-stream',
            'Content-Security-Policy': Policy,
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
