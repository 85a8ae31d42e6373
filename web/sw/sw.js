// The service worker: keeps every file of the page after the first visit, so
// the page opens and computes without a network. The build writes the lists
// of files and a version made of their content in place of the names below.
const Files = self.__TAVRIX_FILES__;
// The whole core's files, which the page fetches only when a command of its
// second module is first run: kept when that fetch succeeds, so that the
// commands once run online also run offline, and a first visit loads only
// the small module.
const Later = new Set(self.__TAVRIX_LATER__.map((name) => new URL(name, self.location.href).href));
// Every cache of this page is named by this prefix and its version: other
// applications served from the same origin keep theirs.
const CachePrefix = 'tavrix-page-';
const Cache = `${CachePrefix}${self.__TAVRIX_VERSION__}`;

// The name the page's caches had before they carried the prefix: a version
// of 16 hex digits after "tavrix-".
const OldCache = /^tavrix-[0-9a-f]{16}$/;

self.addEventListener('install', (event) => {
    event.waitUntil(caches.open(Cache).then((cache) => cache.addAll(Files)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
    event.waitUntil(
        caches.keys()
            .then((names) => Promise.all(names
                .filter((name) => (name.startsWith(CachePrefix) || OldCache.test(name)) && name !== Cache)
                .map((name) => caches.delete(name))))
            .then(() => self.clients.claim()));
});

// The page's own files from the cache; a page address (any fragment, any
// query) is the one page. Whatever the cache lacks comes from the network.
self.addEventListener('fetch', (event) => {
    const request = event.request;
    if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
    const lookup = request.mode === 'navigate' ? caches.match('./', { ignoreSearch: true }) : caches.match(request);
    event.respondWith(lookup.then((cached) => cached ?? (Later.has(request.url) ? fetchAndKeep(request) : fetch(request))));
});

// A file of the whole core from the network, put into the cache once it came whole.
function fetchAndKeep(request) {
    return fetch(request).then((response) => {
        if (response.ok) {
            const copy = response.clone();
            caches.open(Cache).then((cache) => cache.put(request, copy)).catch(() => {
                // Without room in the cache the file is fetched again next time.
            });
        }
        return response;
    });
}
