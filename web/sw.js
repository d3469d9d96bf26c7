// The game's service worker: keeps the whole build for playing offline. Each build has its own cache,
// named after the build's version; a new build is fetched whole (each file checked against its
// hash) before it takes over, and the old cache goes at once, so a page never mixes two builds.
const VERSION = "@BUILD_VERSION@";
const CACHE = "driftwood-" + VERSION;
const FILES = [
@BUILD_FILES@];

async function sha256(buffer) {
  const d = await crypto.subtle.digest("SHA-256", buffer);
  return Array.from(new Uint8Array(d), (b) => b.toString(16).padStart(2, "0")).join("");
}

// One file of the build, fetched past the HTTP cache and refused unless its hash matches.
async function fetchChecked(name, hash) {
  for (let attempt = 0; attempt < 2; ++attempt) {
    const r = await fetch(new Request(name, { cache: "reload" }));
    if (!r.ok) throw new Error(name + ": HTTP " + r.status);
    const body = await r.clone().arrayBuffer();
    if ((await sha256(body)) === hash) return r;
  }
  throw new Error(name + " does not match this build");
}

self.addEventListener("install", (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    for (const [name, hash] of FILES) await cache.put(name, await fetchChecked(name, hash));
    await cache.put("./", await cache.match("index.html"));
    await self.skipWaiting();
  })());
});

self.addEventListener("activate", (event) => {
  event.waitUntil((async () => {
    for (const k of await caches.keys()) if (k.startsWith("driftwood-") && k !== CACHE) await caches.delete(k);
    await self.clients.claim();
  })());
});

self.addEventListener("fetch", (event) => {
  const req = event.request;
  if (req.method !== "GET" || new URL(req.url).origin !== location.origin) return;
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    const hit = await cache.match(req, { ignoreSearch: true });
    if (hit) return hit;
    return fetch(req);
  })());
});
