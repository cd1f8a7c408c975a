// The service worker: keeps every file of one version of the game in a cache
// of its own, so that after one visit the game starts with no network. The
// version's list is files.json (every file with its SHA-256s), the one the
// page reads too; the build writes the version below, the start of that
// list's SHA-256. A new version fills a new cache while the old one still
// serves, takes over when no page of the old one is open, and then deletes
// the old cache: a page never mixes one version's files with another's.
'use strict';
const kVersion = '@VERSION@';
const kLargest = @LARGEST@;  // bytes of the largest file, inflated
// Named by the scope too: two copies of the game under two paths of one
// host keep their caches apart.
const kPrefix = 'zelpha ' + self.registration.scope + ' ';
const kCache = kPrefix + kVersion;

// Taken from the browser's own cache, where the first visit just put them,
// with no request at all; any that differs from this version (an older
// copy kept there) is fetched from the server, and if that differs too the
// worker is not installed and the next visit tries again.
const hex = (digest) => Array.from(new Uint8Array(digest), (b) => b.toString(16).padStart(2, '0')).join('');
// Read as it arrives, and given up (null) past most bytes: no file of ours
// is larger than kLargest, nor its gzip than a little more.
async function upTo(body, most) {
  const reader = body.getReader(), parts = [];
  for (let size = 0; ;) {
    const { done, value } = await reader.read();
    if (done) return new Uint8Array(await new Blob(parts).arrayBuffer());
    if ((size += value.length) > most) {
      reader.cancel();
      return null;
    }
    parts.push(value);
  }
}
const sha256 = async (bytes) => hex(await crypto.subtle.digest('SHA-256', bytes));
// A file as it comes, taken only if its SHA-256 is one of `sums`: the file
// as stored, or a .gz a server inflated on the way. Nothing here inflates.
async function keep(cache, file, sums) {
  for (const mode of ['force-cache', 'reload']) {
    const response = await fetch(new Request(file, { cache: mode }));
    const body = response.ok && await upTo(response.clone().body, kLargest + (kLargest >> 8) + 1024);
    if (body && sums.includes(await sha256(body))) return cache.put(file, response);
    response.body && response.body.cancel();  // what upTo left unread
  }
  throw new Error(file + ' differs from version ' + kVersion);
}
// This version's files, from its files.json (kept too): the page's data by
// name, the rest by path.
async function listed(cache) {
  for (const mode of ['force-cache', 'reload']) {
    const response = await fetch(new Request('files.json', { cache: mode }));
    const body = response.ok && await upTo(response.clone().body, 1 << 20);
    if (body && (await sha256(body)).startsWith(kVersion)) {
      await cache.put('files.json', response);
      const { data, site } = JSON.parse(new TextDecoder().decode(body));
      return Object.entries(site).concat(Object.entries(data).map(([name, d]) => ['data/' + name + '.gz', [d.gz, d.sha256]]));
    }
    response.body && response.body.cancel();
  }
  throw new Error('files.json differs from version ' + kVersion);
}

self.addEventListener('install', (e) => {
  e.waitUntil(caches.open(kCache).then(async (cache) =>
    Promise.all((await listed(cache)).map(([file, sums]) => keep(cache, file, sums)))));
});

self.addEventListener('activate', (e) => {
  e.waitUntil(caches.keys().then((keys) => Promise.all(keys
    .filter((k) => (k.startsWith(kPrefix) && k !== kCache) || k.startsWith('zelpha-'))  // and the old naming's
    .map((k) => caches.delete(k)))));
});

// A site gone from its address (its server answers sw.js with anything but
// this game's worker: a 404, a 403, a 500, a redirect, another site's
// file) takes this worker and its cache with it, and the page loads what is
// there now. Asked at each visit before the page is served, for a second at
// most; offline nothing changes. Our worker is a few kilobytes: read no more
// than a megabyte of an answer.
async function siteGone() {
  let text = '';
  try {
    const response = await fetch('sw.js', { cache: 'no-store' });
    const bytes = response.ok ? await upTo(response.body, 1 << 20) : null;
    if (bytes) text = new TextDecoder().decode(bytes);
  } catch (e) {
    return false;
  }
  if (text.includes("const kPrefix = 'zelpha ' + self.registration.scope")) return false;
  await self.registration.unregister();
  await Promise.all((await caches.keys()).filter((k) => k.startsWith(kPrefix)).map((k) => caches.delete(k)));
  return true;
}

const cached = (request) => caches.match(request, { cacheName: kCache, ignoreSearch: true, ignoreVary: true })
  .then((found) => found || fetch(request));

self.addEventListener('fetch', (e) => {
  if (e.request.method !== 'GET') return;
  if (e.request.mode !== 'navigate') {
    e.respondWith(cached(e.request));
    return;
  }
  const gone = siteGone();
  e.waitUntil(gone);
  const waited = new Promise((resolve) => setTimeout(resolve, 1000, false));
  e.respondWith(Promise.race([gone, waited]).then((yes) => (yes ? fetch(e.request) : cached(e.request))));
});

// For the page's tests: the bytes this worker fetched.
self.addEventListener('message', (e) => {
  if (e.data !== 'fetched') return;
  const bytes = performance.getEntriesByType('resource').reduce((sum, r) => sum + r.transferSize, 0);
  e.source.postMessage({ fetched: bytes });
});
