// The page's service worker: keeps this build's files (the page, the loader, the wasm and the
// data package, which holds the fonts) in a cache named by the build, so the game starts
// without a network. The page is asked of the network first, so the launch after a new build
// is served runs that build; this worker's cache then gives way to the new one's.
'use strict';
const BUILD = "@build@";
const FILES = ["@files@"];
const CACHE = 'dawnrpg-' + BUILD;
// A network that answers nothing for this long counts as none: the kept page starts.
const PAGE_WAIT_MS = 4000;

self.addEventListener('install', event => {
  // `reload` past the browser's own cache for the page; the versioned files may come from it.
  event.waitUntil(caches.open(CACHE)
                      .then(cache => cache.addAll(FILES.map(f => new Request(f, { cache: f.includes('?v=') ? 'default' : 'reload' }))))
                      .then(() => self.skipWaiting()));
});

self.addEventListener('activate', event => {
  event.waitUntil(caches.keys()
                      .then(names => Promise.all(names.filter(n => n.startsWith('dawnrpg-') && n !== CACHE)
                                                      .map(n => caches.delete(n))))
                      .then(() => self.clients.claim()));
});

// The page from the network when it answers in time, else the kept one (whatever its query:
// the command line rides on it).
function page(request) {
  const kept = () => caches.match('index.html', { ignoreSearch: true, cacheName: CACHE })
                         .then(r => r || caches.match('index.html', { ignoreSearch: true }));
  const network = fetch(request);
  const late = new Promise(resolve => setTimeout(resolve, PAGE_WAIT_MS));
  return Promise.race([network.then(r => r, () => null), late]).then(r => {
    if (r && r.ok) return r;
    return kept().then(k => k || network);
  });
}

self.addEventListener('fetch', event => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  if (request.mode === 'navigate') return event.respondWith(page(request));
  event.respondWith(caches.match(request).then(r => r || fetch(request)));
});
