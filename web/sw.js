// SPDX-License-Identifier: GPL-3.0-or-later
// The page's service worker: on install it stores every file of the page in a cache named for this
// build, and answers the page's own requests from it first, so that the page works offline after the
// first visit. A new build brings a new cache name; the old caches go when it takes over.

const CACHE = 'spulino-@VERSION@';
const FILES = @FILES@;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(
        names.filter((name) => name.startsWith('spulino-') && name !== CACHE).map((name) => caches.delete(name))))
      .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(caches.open(CACHE)
    .then((cache) => cache.match(request, {ignoreSearch: true}))
    .then((stored) => stored ?? fetch(request)));
});
