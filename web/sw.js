// The offline copy: the build's files in a cache named after the build's
// version; the old caches go once a new build takes over. Requests are
// answered from the cache first. Installing keeps the files every edition
// shares and those of the editions open in a page; another edition's files
// are kept when a page first asks for them. Files with a gzip copy are fetched
// as that copy and kept unpacked. Every fetch goes through the HTTP cache, so
// what the page has just downloaded is not downloaded again while it is valid.
'use strict';
const VERSION = '@VERSION@';
const SHARED = @SHARED@;
const EDITION_FILES = @EDITION_FILES@;
const PACKED = @PACKED@;
const CACHE = 'quiz-app-' + VERSION;
const TYPES = { wasm: 'application/wasm', js: 'text/javascript' };
const DEFAULT_EDITION = Object.keys(EDITION_FILES)[0];

function nameOf(url) {
  const path = new URL(url).pathname;
  const base = new URL(self.registration.scope).pathname;
  return path.startsWith(base) ? path.slice(base.length) || './' : null;
}

function keep(cache, name) {
  if (!PACKED.includes(name) || typeof DecompressionStream !== 'function') return cache.add(name);
  return fetch(name + '.gz').then((response) => {
    if (!response.ok) throw new Error('cannot fetch ' + name + '.gz (' + response.status + ')');
    const type = TYPES[name.slice(name.lastIndexOf('.') + 1)] || 'application/octet-stream';
    // Read whole before it is stored, so that a broken copy stores nothing.
    return new Response(response.body.pipeThrough(new DecompressionStream('gzip'))).arrayBuffer()
      .then((bytes) => cache.put(name, new Response(bytes, { headers: { 'Content-Type': type } })));
  });
}

self.addEventListener('install', (event) => {
  event.waitUntil(self.clients.matchAll({ type: 'window', includeUncontrolled: true })
    .then((pages) => {
      const editions = new Set(pages.map((page) => new URL(page.url).searchParams.get('edition'))
                                    .filter((edition) => edition in EDITION_FILES));
      if (!editions.size) editions.add(DEFAULT_EDITION);
      const names = SHARED.concat(...[...editions].map((edition) => EDITION_FILES[edition]));
      return caches.open(CACHE).then((cache) => Promise.all(names.map((name) => keep(cache, name))));
    })
    .then(() => self.skipWaiting()));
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
    cache.match(event.request, { ignoreSearch: true }).then((hit) => {
      if (hit) return hit;
      const name = nameOf(event.request.url);
      const edition = Object.keys(EDITION_FILES).find((e) => EDITION_FILES[e].includes(name));
      if (!edition) return fetch(event.request);
      return keep(cache, name).then(() => cache.match(name), () => fetch(event.request));
    })));
});
