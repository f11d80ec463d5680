// Offline: every file of the page is kept in a cache when it is fetched, and the cache answers
// when the network does not. The network comes first, so that a newer build is used as soon as
// it can be fetched. The page's own files are fetched into the cache when the worker installs,
// so that the second visit works offline even if the first one was cut short.
const cacheName = 'cobweb-page';
const pageFiles = [
    './',
    'index.html',
    'manifest.webmanifest',
    'help.md',
    'css/page.css',
    'icons/cobweb.svg',
    'icons/128.png',
    'icons/256.png',
    'js/main.js',
    'js/core-access.js',
    'js/core.js',
    'js/core-pool.js',
    'js/core-worker.js',
    'core/cobweb-core.mjs',
    'core/cobweb-core.wasm',
    'js/state.js',
    'js/picture.js',
    'js/page-status.js',
    'js/downloads.js',
    'js/plot-view.js',
    'js/stepping.js',
    'js/settings-form.js',
    'js/orbit-view.js',
    'js/diagram-layers.js',
    'js/picture-gestures.js',
    'js/series-view.js',
    'js/cascade-view.js',
    'js/help-view.js',
    'js/tabs.js',
];

self.addEventListener('install', (event) => {
    event.waitUntil(
        caches.open(cacheName).then(
            (cache) =>
                // A file missing from a build is skipped rather than failing the whole install.
            Promise.all(pageFiles.map((file) => cache.add(file).catch(() => undefined))),
            ),
    );
    self.skipWaiting();
});

self.addEventListener('activate', (event) => {
    event.waitUntil(self.clients.claim());
});

self.addEventListener('fetch', (event) => {
    const request = event.request;
    if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) {
        return;
    }
    event.respondWith(
        fetch(request)
            .then((response) => {
                if (response.ok) {
                    const copy = response.clone();
                    caches.open(cacheName).then((cache) => cache.put(request, copy));
                }
                return response;
            })
            .catch(
                () => caches.match(request, {ignoreSearch: true})
                          .then((cached) => cached ?? Response.error())),
    );
});
