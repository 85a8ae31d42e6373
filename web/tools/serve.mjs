// A static server for the built page on 127.0.0.1: `make run-web` and the
// browser tests use it. It serves only files under the page's folder, with
// the WebAssembly type that streaming compilation needs, gzip when the
// browser takes it, and the page's Content-Security-Policy as a header too.
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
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
        let body;
        try {
            body = await readFile(file);
        } catch {
            response.writeHead(404).end();
            return;
        }
        const headers = {
            'Content-Type': Types[extname(file)] ?? 'application/octet-stream',
            'Content-Security-Policy': Policy,
            'X-Content-Type-Options': 'nosniff',
            'Cache-Control': 'no-cache',
        };
        if (/\bgzip\b/.test(request.headers['accept-encoding'] ?? '')) {
            body = gzipSync(body, { level: 9 });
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
