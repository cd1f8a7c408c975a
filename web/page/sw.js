// The service worker: keeps every file of one version of the game in a cache
// of its own, so that after one visit the game starts with no network. The
// build writes the version (a hash of every file) and the list below; a new
// version fills a new cache while the old one still serves, takes over when
// no page of the old one is open, and then deletes the old cache: a page
// never mixes one version's files with another's.
'use strict';
const kVersion = '@VERSION@';
const kFiles = @FILES@;
const kCache = 'zelpha-' + kVersion;

self.addEventListener('install', (e) => {
  // Revalidated, not fetched again: what the first visit just loaded comes
  // from the browser's own cache once the server says it is still current.
  e.waitUntil(caches.open(kCache).then((cache) =>
    cache.addAll(kFiles.map((f) => new Request(f, { cache: 'no-cache' })))));
});

self.addEventListener('activate', (e) => {
  e.waitUntil(caches.keys().then((keys) => Promise.all(keys
    .filter((k) => k.startsWith('zelpha-') && k !== kCache).map((k) => caches.delete(k)))));
});

self.addEventListener('fetch', (e) => {
  if (e.request.method !== 'GET') return;
  e.respondWith(caches.open(kCache)
    .then((cache) => cache.match(e.request, { ignoreSearch: true, ignoreVary: true }))
    .then((found) => found || fetch(e.request)));
});

// For the page's tests: the bytes this worker fetched.
self.addEventListener('message', (e) => {
  if (e.data !== 'fetched') return;
  const bytes = performance.getEntriesByType('resource').reduce((sum, r) => sum + r.transferSize, 0);
  e.source.postMessage({ fetched: bytes });
});
