// The offline copy: every file of the build in a cache named after the
// build's version, filled on install; the old caches go once a new build
// takes over. Requests are answered from the cache first.
'use strict';
const VERSION = '@VERSION@';
const FILES = @FILES@;
const CACHE = 'quiz-app-' + VERSION;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys().then((names) => Promise.all(
    names.filter((name) => name.startsWith('quiz-app-') && name !== CACHE)
         .map((name) => caches.delete(name)))).then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  // The page's own address carries the edition; the cache holds it bare.
  event.respondWith(caches.open(CACHE).then((cache) =>
    cache.match(event.request, { ignoreSearch: true }).then((hit) => hit || fetch(event.request))));
});
