// The service worker: keeps every file of the page after the first visit, so
// the page opens and computes without a network. The build writes the list
// of files and a version made of their content in place of the two names below.
const Files = self.__TAVRIX_FILES__;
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
    event.respondWith(lookup.then((cached) => cached ?? fetch(request)));
});
