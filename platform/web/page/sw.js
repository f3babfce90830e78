// The service worker: the games start with no network. The page keeps every file it
// fetches in the cache "plumbrook" (page.js); this worker answers the page's requests from
// that cache when the network cannot. Files named by their content (app/, files/) never
// change, so the cache answers them first; the page itself, its list and the icons are
// fetched fresh and the cache's copy is kept for going offline. The page is matched
// whatever its query string (a link with ?utm=… still starts offline). It answers only
// GET requests for our own origin; anything else goes to the network untouched.
'use strict';

const CACHE = 'plumbrook';
let opened = null;  // the cache, once opened
const byContent = (path) => /\/(app|files)\/[0-9a-f]{24}(\.[a-z0-9]{1,8})?$/.test(path);

self.addEventListener('install', (event) => { event.waitUntil(self.skipWaiting()); });

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    // Caches of the builds before files were named by content.
    for (const name of await caches.keys()) if (name.startsWith('plumbrook-')) await caches.delete(name);
    await self.clients.claim();
  })());
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== self.location.origin) return;
  const page = request.mode === 'navigate';
  event.respondWith((async () => {
    opened = opened || caches.open(CACHE);
    const cache = await opened;
    if (byContent(url.pathname)) {
      const hit = await cache.match(request);
      if (hit) return hit;
      const response = await fetch(request);
      if (response.ok) cache.put(request, response.clone()).catch(() => {});
      return response;
    }
    try {
      const response = await fetch(request);
      if (response.ok) cache.put(page ? new URL('./', self.registration.scope).href : request, response.clone()).catch(() => {});
      return response;
    } catch (e) {
      const hit = page ? await cache.match(new URL('./', self.registration.scope).href, { ignoreSearch: true })
                       : await cache.match(request, { ignoreSearch: true });
      if (hit) return hit;
      throw e;
    }
  })());
});
