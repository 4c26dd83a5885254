// The page's service worker: the folder kept in one cache of this build's version, so
// the game starts and plays with no network once it has been visited. The page's own
// files come from the cache, all of one build: a new build is a new worker with a new
// cache, taken up once no page of the old one is open, so a page never mixes the files
// of two builds. The sounds belong beside the page, where a player may replace them:
// they come from the folder while it answers, and from the cache when it does not.
// im.res is no file of the build: it is always asked of the folder.
const kCache = 'kavix-' + kVersion;
const kScope = new URL('./', self.registration.scope).pathname;

function isSound(name) { return name.startsWith('Sound/'); }

// The file's name in the folder, '' for anything that is none of the build's.
function fileOf(url) {
  const at = new URL(url);
  if (at.origin !== self.location.origin || !at.pathname.startsWith(kScope)) return '';
  const name = decodeURIComponent(at.pathname.slice(kScope.length)) || 'index.html';
  return name in kFiles ? name : '';
}

function hex(buffer) {
  return Array.from(new Uint8Array(buffer), (b) => b.toString(16).padStart(2, '0')).join('');
}

// Fetches name into the cache unless it is there. A file of the page that is not the one
// this build made (the folder changed meanwhile) is refused, and the worker waits for the
// build that matches; a replaced sound is the player's and is kept as it is.
async function keep(cache, name) {
  if (await cache.match(name)) return;
  const response = await fetch(name, {cache: 'no-cache'});
  if (!response.ok || response.redirected) throw new Error(`${name}: ${response.status}`);
  const body = await response.clone().arrayBuffer();
  if (!isSound(name) && hex(await crypto.subtle.digest('SHA-256', body)) !== kFiles[name]) {
    throw new Error(`${name} is not this build's`);
  }
  await cache.put(name, response);
}

async function keepAll(names) {
  const cache = await caches.open(kCache);
  await Promise.all(names.map((name) => keep(cache, name)));
}

// The page's own files before the worker counts as installed. The browser has just
// loaded them, so they mostly come from its HTTP cache.
self.addEventListener('install', (event) => {
  event.waitUntil(keepAll(Object.keys(kFiles).filter((name) => !kLater.includes(name))));
});

// The caches of other builds go once this one takes over; the first visit's page is
// taken over at once, so its sounds are kept as they are fetched.
self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith('kavix-') && name !== kCache) await caches.delete(name);
    }
    await self.clients.claim();
  })());
});

// The page's word that a player is there: the rest of the folder is fetched now.
self.addEventListener('message', (event) => {
  if (event.data === 'later') event.waitUntil(keepAll(kLater).catch(() => {}));
});

async function fromCache(name) {
  const cache = await caches.open(kCache);
  return cache.match(name);
}

async function soundFrom(request, name) {
  try {
    const response = await fetch(request);
    if (response.ok && !response.redirected) {
      const cache = await caches.open(kCache);
      await cache.put(name, response.clone());
    }
    return response;
  } catch (offline) {
    const kept = await fromCache(name);
    if (kept) return kept;
    throw offline;
  }
}

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  const name = fileOf(event.request.url);
  if (!name) return;
  if (isSound(name)) {
    event.respondWith(soundFrom(event.request, name));
    return;
  }
  event.respondWith(fromCache(name).then((kept) => kept || fetch(event.request)));
});
