// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// Measures the browser edition: the bytes the page loads (as served, and
// gzip-compressed as a static server would send them) and the time from
// navigation to the program's first screen in headless chromium.
// Usage: node web/tests/measure.mjs DIST_DIR [RUNS]
import fs from "node:fs";
import path from "node:path";
import zlib from "node:zlib";

import { closeChromium, launchChromium, serveFolder } from "./browser.mjs";

const dist = path.resolve(process.argv[2] || "web/dist");
const runs = Number(process.argv[3] || 5);
const server = await serveFolder(dist);
const browser = await launchChromium();

const loaded = new Map();
const times = [];
for (let run = 0; run < runs; run++) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  page.on("requestfinished", (request) => {
    const name = new URL(request.url()).pathname.slice(1) || "index.html";
    loaded.set(name, fs.statSync(path.join(dist, name)).size);
  });
  await page.goto(`${server.url}?program=editeur`);
  await page.waitForFunction(() => window.almadrin.firstScreenMs > 0, { polling: 10 });
  times.push(await page.evaluate(() => window.almadrin.firstScreenMs));
  await context.close();
}
await closeChromium(browser);
server.close();

let raw = 0, packed = 0;
for (const [name] of loaded) {
  const bytes = fs.readFileSync(path.join(dist, name));
  raw += bytes.length;
  packed += zlib.gzipSync(bytes, { level: 9 }).length;
}
times.sort((a, b) => a - b);
console.log(`files loaded: ${loaded.size}, ${raw} bytes, ${packed} bytes gzip-compressed`);
console.log(`first screen of editeur: median ${times[times.length >> 1].toFixed(0)} ms ` +
            `(min ${times[0].toFixed(0)}, max ${times[times.length - 1].toFixed(0)}) over ${runs} loads`);
