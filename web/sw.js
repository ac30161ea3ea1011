// The game's files for offline play (docs/phones.md). tools/web/offline.py writes VERSION (a hash
// of every file of the site) and FILES (every file of the site) into the copy in the site.
//
// First visit: every file is fetched and stored in the cache "cupcake-VERSION"; the version
// becomes active only once all of them are stored, and then it serves every request of the game
// from that cache. A new version (a changed file gives a new hash) is stored whole beside the old
// one and takes over only when no page of the old one is open any more, so a page never mixes
// files of two versions; the old cache is then deleted. Requests that are not the game's files
// (the launch request, a POST) go to the network as they are and simply fail offline.
'use strict';
const VERSION = '@VERSION@';
const FILES = @FILES@;
const CACHE = 'cupcake-' + VERSION;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) =>
    // "reload": from the server itself, never from the browser's HTTP cache (an older version).
    cache.addAll(FILES.map((f) => new Request(f, {cache: 'reload'})))));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n.startsWith('cupcake-') && n !== CACHE)
                                      .map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET') return;
  const url = new URL(request.url);
  if (url.origin !== self.location.origin) return;
  // The page itself, whatever its query (?script=..., ?log=...), is the stored index.html.
  const key = request.mode === 'navigate' ? new URL('index.html', self.registration.scope).href : url.href.split('?')[0];
  event.respondWith(stored().then((cache) => cache.match(key)).then((hit) => hit || fetch(request)));
});

// The version's cache, opened once for all the requests of a start (each of which would open it
// again otherwise).
let opened = null;
function stored() {
  if (!opened) opened = caches.open(CACHE).catch((e) => { opened = null; throw e; });
  return opened;
}
