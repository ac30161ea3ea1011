// The game's files for offline play (docs/phones.md). tools/web/offline.py writes VERSION (a hash
// of every file of the site) and FILES (every file of the site with the SHA-256 of its bytes) into
// the copy in the site.
//
// First visit: every file is fetched and checked against its hash, and only when all of them are
// this version's are they stored in the cache "cupcake-VERSION"; the version becomes active only
// then, and it serves every request of the game from that cache. A file of another build (the site
// replaced while this version was being stored) fails the install: nothing of it is kept, and the
// next visit's worker, the new build's, stores its own files. A new version (a changed file gives a
// new hash) is stored whole beside the old one and takes over only when no page of the old one is
// open any more, so a page never mixes files of two versions; the old cache is then deleted.
// Requests that are not the game's files (the launch request, a POST) go to the network as they
// are and simply fail offline.
'use strict';
const VERSION = '@VERSION@';
const FILES = @FILES@;
const CACHE = 'cupcake-' + VERSION;

function hex(buffer) {
  return Array.from(new Uint8Array(buffer), (b) => b.toString(16).padStart(2, '0')).join('');
}

async function storeAll() {
  try {
    const checked = await Promise.all(FILES.map(async ([file, hash]) => {
      // "reload": from the server itself, never from the browser's HTTP cache (an older version).
      const request = new Request(file, {cache: 'reload'});
      const response = await fetch(request);
      if (!response.ok) throw new Error(`${file}: ${response.status}`);
      const bytes = await response.clone().arrayBuffer();
      if (hex(await crypto.subtle.digest('SHA-256', bytes)) !== hash) throw new Error(`${file} is not of version ${VERSION}`);
      return [request, response];
    }));
    const cache = await caches.open(CACHE);
    await Promise.all(checked.map(([request, response]) => cache.put(request, response)));
  } catch (e) {
    await caches.delete(CACHE);
    throw e;
  }
}

self.addEventListener('install', (event) => event.waitUntil(storeAll()));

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
