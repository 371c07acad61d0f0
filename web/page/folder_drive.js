// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// Drive A in a folder of the user's disk, through the browser's File System
// Access API: the folder's files are read into the engine's drive when the
// page starts, and each change the engine makes is written back. The folder
// is remembered (its handle kept in IndexedDB) and asked for again only
// when the browser no longer grants it.
"use strict";

const FolderDrive = (() => {
  // A file larger than this is left out of the drive (and never touched):
  // the programs' texts are far smaller.
  const LARGEST = 4 << 20;

  // The folder's files (not its subfolders) as [{name, bytes}], and the
  // names of those too large to take.
  async function read(folder) {
    const files = [], tooLarge = [];
    for await (const [name, entry] of folder.entries()) {
      if (entry.kind !== "file") continue;
      const file = await entry.getFile();
      if (file.size > LARGEST) tooLarge.push(name);
      else files.push({ name, bytes: new Uint8Array(await file.arrayBuffer()) });
    }
    return { files, tooLarge };
  }

  function same(a, b) {
    if (!a || a.length !== b.length) return false;
    for (let i = 0; i < a.length; i++) if (a[i] !== b[i]) return false;
    return true;
  }

  // Writes to the folder each of `files` that differs from what it last
  // held (`known`: name to bytes, read or written before), and removes
  // those of `known` that are no longer among `files`; files of the folder
  // it never knew are left alone. Updates `known`.
  async function write(folder, files, known) {
    const names = new Set();
    for (const { name, bytes } of files) {
      names.add(name);
      if (same(known.get(name), bytes)) continue;
      const writable = await (await folder.getFileHandle(name, { create: true })).createWritable();
      await writable.write(bytes);
      await writable.close();
      known.set(name, bytes);
    }
    for (const name of [...known.keys()]) {
      if (names.has(name)) continue;
      await folder.removeEntry(name).catch((err) => { if (err.name !== "NotFoundError") throw err; });
      known.delete(name);
    }
  }

  // ---- The folder remembered ----
  function database() {
    return new Promise((resolve, reject) => {
      const open = indexedDB.open("almadrin-folder", 1);
      open.onupgradeneeded = () => open.result.createObjectStore("handles");
      open.onsuccess = () => resolve(open.result);
      open.onerror = () => reject(open.error);
    });
  }
  async function request(mode, act) {
    const db = await database();
    return new Promise((resolve, reject) => {
      const r = act(db.transaction("handles", mode).objectStore("handles"));
      r.onsuccess = () => resolve(r.result);
      r.onerror = () => reject(r.error);
    }).finally(() => db.close());
  }
  const remembered = () => request("readonly", (s) => s.get("driveA"));
  const remember = (folder) => request("readwrite", (s) => s.put(folder, "driveA"));
  const forget = () => request("readwrite", (s) => s.delete("driveA"));

  // Whether the browser lets the page read and write the folder now
  // ("granted"), would ask the user ("prompt") or refuses ("denied").
  async function permission(folder, ask) {
    const mode = { mode: "readwrite" };
    const now = await folder.queryPermission(mode);
    return now === "prompt" && ask ? folder.requestPermission(mode) : now;
  }

  return { read, write, remembered, remember, forget, permission, offered: typeof showDirectoryPicker === "function" };
})();
