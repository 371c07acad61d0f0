// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// Keeps the page usable offline: every file it loads is kept in a cache as
// it is fetched (the network first, so a rebuilt page is taken at once),
// and served from there when the network is gone.
"use strict";

const CACHE = "almadrin";

self.addEventListener("install", (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    const files = ["./", "index.html", "almadrin.css", "zip.js", "folder_drive.js", "page.js", "almadrin.js", "almadrin.wasm",
                   "manifest.webmanifest", "data/files.txt",
                   ...[32, 48, 192, 256, 512].map((size) => `icons/${size}x${size}/almadrin.png`)];
    const list = await (await fetch("data/files.txt")).text();
    await cache.addAll(files.concat(list.split("\n").filter(Boolean).map((f) => "data/" + f)));
    await self.skipWaiting();
  })());
});

self.addEventListener("activate", (event) => event.waitUntil(self.clients.claim()));

self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") return;
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    try {
      const response = await fetch(event.request);
      if (response.ok) await cache.put(event.request, response.clone());
      return response;
    } catch (err) {
      const kept = await cache.match(event.request, { ignoreSearch: true });
      if (kept) return kept;
      throw err;
    }
  })());
});
