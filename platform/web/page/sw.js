// The service worker: on install it keeps the page, the program and every asset in a cache
// named after the build, so the games start with no network; a new build (whose worker
// differs by its version line) fills its own cache and removes the old one once it takes
// over. It answers only GET requests for our own files (same origin, in the cache);
// anything else goes to the network untouched.
'use strict';

const VERSION = '@VERSION@';  // written by the build
const CACHE = 'plumbrook-' + VERSION;
let opened = null;  // the cache, once opened
const PAGE = ['./', 'index.html', 'page.js', 'plumbrook.js', 'plumbrook.wasm', 'manifest.webmanifest', 'assets.json'];

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const list = await (await fetch('assets.json', { cache: 'no-store' })).json();
    if (String(list.version) !== VERSION) throw new Error('the asset list belongs to another build');
    const urls = PAGE.concat(list.files.map((f) => 'assets/' + f.path.split('/').map(encodeURIComponent).join('/')));
    const cache = await caches.open(CACHE);
    // A few at a time: one addAll of a thousand files stalls some browsers.
    for (let i = 0; i < urls.length; i += 32) await cache.addAll(urls.slice(i, i + 32));
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys())
      if (name.startsWith('plumbrook-') && name !== CACHE) await caches.delete(name);
    await self.clients.claim();
  })());
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith((async () => {
    opened = opened || caches.open(CACHE);
    // The page itself is the page whatever its query says (a link may carry one): an
    // offline start from such a link finds it too. Other files match exactly.
    const page = request.mode === 'navigate';
    const hit = await (await opened).match(request, { ignoreSearch: page });
    return hit || fetch(request);
  })());
});
