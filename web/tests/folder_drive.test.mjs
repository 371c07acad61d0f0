// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The drive layer over a folder of the disk (web/page/folder_drive.js),
// run on a folder handle of the test's own that behaves as the browser's
// File System Access handles do.
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { test } from "node:test";
import vm from "node:vm";

const source = fs.readFileSync(path.join(import.meta.dirname, "../page/folder_drive.js"), "utf8");
const context = vm.createContext({});
vm.runInContext(source + "\nthis.FolderDrive = FolderDrive;", context);
const { FolderDrive } = context;

// A folder in memory: name to bytes, subfolders as nested FakeFolders; it
// counts the files written and removed.
class FakeFolder {
  constructor(entries = {}) {
    this.kind = "directory";
    this.entries_ = new Map(Object.entries(entries));
    this.writes = [];
    this.removals = [];
  }
  async *entries() {
    for (const [name, value] of this.entries_)
      yield [name, value instanceof FakeFolder ? value : this.fileHandle(name)];
  }
  fileHandle(name) {
    return {
      kind: "file",
      getFile: async () => {
        const bytes = this.entries_.get(name);
        return { size: bytes.length, arrayBuffer: async () => bytes.buffer.slice(bytes.byteOffset, bytes.byteOffset + bytes.length) };
      },
      createWritable: async () => {
        const parts = [];
        return {
          write: async (bytes) => parts.push(Uint8Array.from(bytes)),
          close: async () => {
            this.entries_.set(name, Uint8Array.from(Buffer.concat(parts)));
            this.writes.push(name);
          },
        };
      },
    };
  }
  async getFileHandle(name, { create = false } = {}) {
    if (!this.entries_.has(name)) {
      if (!create) throw Object.assign(new Error(name), { name: "NotFoundError" });
      this.entries_.set(name, new Uint8Array());
    }
    return this.fileHandle(name);
  }
  async removeEntry(name) {
    if (!this.entries_.delete(name)) throw Object.assign(new Error(name), { name: "NotFoundError" });
    this.removals.push(name);
  }
  text(name) { return Buffer.from(this.entries_.get(name)).toString("latin1"); }
}

const bytes = (text) => Uint8Array.from(Buffer.from(text, "latin1"));

test("the folder's files are read, its subfolders and too large files left out", async () => {
  const folder = new FakeFolder({
    "LETTRE.TXT": bytes("Ch\x8Are Marie"), ".LETTRE.TXT.bak": bytes("avant"), sous: new FakeFolder({ "X.TXT": bytes("x") }),
    "FILM.MP4": new Uint8Array((4 << 20) + 1),
  });
  const { files, tooLarge } = await FolderDrive.read(folder);
  // (Arrays of the script's own realm, copied into this one's.)
  assert.deepEqual(Array.from(files, (f) => [f.name, Buffer.from(f.bytes).toString("latin1")]).sort(),
                   [[".LETTRE.TXT.bak", "avant"], ["LETTRE.TXT", "Ch\x8Are Marie"]]);
  assert.deepEqual([...tooLarge], ["FILM.MP4"]);
});

test("what the drive changed is written back; files the page never knew stay", async () => {
  const folder = new FakeFolder({ "LETTRE.TXT": bytes("un"), "NOTE.TXT": bytes("note"), "AUTRE.DOC": bytes("?") });
  const known = new Map([["LETTRE.TXT", bytes("un")], ["NOTE.TXT", bytes("note")]]);
  // LETTRE.TXT saved again (its backup beside it), NOTE.TXT gone, a new file.
  await FolderDrive.write(folder, [
    { name: "LETTRE.TXT", bytes: bytes("deux") }, { name: ".LETTRE.TXT.bak", bytes: bytes("un") },
    { name: "NEUF.TXT", bytes: bytes("neuf") },
  ], known);
  assert.deepEqual(folder.writes.sort(), [".LETTRE.TXT.bak", "LETTRE.TXT", "NEUF.TXT"]);
  assert.deepEqual(folder.removals, ["NOTE.TXT"]);
  assert.equal(folder.text("LETTRE.TXT"), "deux");
  assert.equal(folder.text("AUTRE.DOC"), "?");
  assert.deepEqual([...known.keys()].sort(), [".LETTRE.TXT.bak", "LETTRE.TXT", "NEUF.TXT"]);

  // Nothing changed: nothing written.
  folder.writes = [];
  await FolderDrive.write(folder, [
    { name: "LETTRE.TXT", bytes: bytes("deux") }, { name: ".LETTRE.TXT.bak", bytes: bytes("un") },
    { name: "NEUF.TXT", bytes: bytes("neuf") },
  ], known);
  assert.deepEqual(folder.writes, []);

  // A file removed from the folder meanwhile by someone else is no fault.
  await folder.removeEntry("NEUF.TXT");
  await FolderDrive.write(folder, [{ name: "LETTRE.TXT", bytes: bytes("deux") }], known);
  assert.deepEqual([...known.keys()], ["LETTRE.TXT"]);
});

test("the permission is asked for only when the page says so", async () => {
  const asked = [];
  const handle = (state) => ({
    queryPermission: async () => state,
    requestPermission: async (mode) => {
      asked.push(mode.mode);
      return "granted";
    },
  });
  assert.equal(await FolderDrive.permission(handle("granted"), true), "granted");
  assert.equal(await FolderDrive.permission(handle("prompt"), false), "prompt");
  assert.deepEqual(asked, []);
  assert.equal(await FolderDrive.permission(handle("prompt"), true), "granted");
  assert.equal(await FolderDrive.permission(handle("denied"), true), "denied");
  assert.deepEqual(asked, ["readwrite"]);
});
