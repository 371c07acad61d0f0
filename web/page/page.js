// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The page around the engine: the program chooser, the screen on a canvas,
// the keyboard (a touch keyboard and input methods too), paste and drop,
// the beep, drive A kept in the browser (IndexedDB) and the print jobs as
// PDFs. The engine (almadrin.js, almadrin.wasm) calls the
// functions of Module.web. Everything here stays inside one function, away
// from the engine's own top-level names; only Module is global.
var Module = (() => {
"use strict";

const DRIVE = "/drive_a";
const DATA = "/data";
const PROGRAMS = ["editeur", "editeur101", "utilitaires"];

const page = {
  state: "loading",  // loading, ready, running, ended, failed
  running: null,     // the program's name while it runs
  waitingForKey: false,
  printouts: [],     // {name, pages, pdf, bytes: the printer's}
  firstScreenMs: 0,  // from the page's start to the program's first screen
};
window.almadrin = page;

const statusLine = document.getElementById("status");
const canvas = document.getElementById("screen");
const stage = document.getElementById("stage");
const keys = document.getElementById("keys");
// The status line says what runs; what the page has to tell the user goes
// in a notice, which stays until the user puts it away.
function status(text) { statusLine.textContent = text; }

// The keys go to the screen again (after a click in the panel, say).
function focusScreen() { keys.focus({ preventScroll: true }); }

// A notice with its "OK" and any other actions ([label, function]);
// `refusal` marks what was refused.
function notify(text, { refusal = false, actions = [] } = {}) {
  const item = document.createElement("li");
  item.classList.toggle("refusal", refusal);
  const line = document.createElement("span");
  line.textContent = text;
  item.append(line);
  for (const [label, act] of [...actions, ["OK", () => {}]]) {
    const button = document.createElement("button");
    button.textContent = label;
    button.addEventListener("click", () => {
      item.remove();
      act();
    });
    item.append(button);
  }
  document.getElementById("notices").append(item);
  return item;
}
page.notices = () => [...document.querySelectorAll("#notices li > span")].map((e) => e.textContent);

// Every button of the page gives the keys back to the screen once done.
document.addEventListener("click", (e) => {
  if (e.target.closest("button, label")) focusScreen();
});

// ---- The screen ----------------------------------------------------------
// The framebuffer (640 or 320 x 200) is drawn on `screen`, at its own size;
// the visible canvas shows it at 4:3, scaled by whole factors without
// smoothing and then smoothly to the final size (sharp bilinear), so that
// pixels stay crisp at any size.
const screen = document.createElement("canvas");
screen.width = 640;
screen.height = 200;
const sharp = document.createElement("canvas");
page.screen = screen;

function fitCanvas() {
  const room = stage.getBoundingClientRect();
  const width = Math.max(room.width, 160), height = Math.max(room.height, 120);
  const cssWidth = Math.floor(Math.min(width, height * 4 / 3) + 0.01);
  const cssHeight = cssWidth * 3 / 4;
  canvas.style.width = cssWidth + "px";
  canvas.style.height = cssHeight + "px";
  const ratio = window.devicePixelRatio || 1;
  canvas.width = Math.round(cssWidth * ratio);
  canvas.height = Math.round(cssHeight * ratio);
  draw();
}

function draw() {
  const sx = Math.max(1, Math.floor(canvas.width / screen.width));
  const sy = Math.max(1, Math.floor(canvas.height / screen.height));
  if (sharp.width !== screen.width * sx || sharp.height !== screen.height * sy) {
    sharp.width = screen.width * sx;
    sharp.height = screen.height * sy;
  }
  const s = sharp.getContext("2d");
  s.imageSmoothingEnabled = false;
  s.drawImage(screen, 0, 0, sharp.width, sharp.height);
  const c = canvas.getContext("2d");
  c.imageSmoothingEnabled = true;
  c.imageSmoothingQuality = "low";  // bilinear
  c.drawImage(sharp, 0, 0, canvas.width, canvas.height);
}

new ResizeObserver(fitCanvas).observe(stage);

// ---- The keyboard --------------------------------------------------------
// Physical keys by KeyboardEvent.code, as USB usage numbers (SDL's scan
// codes), which the window's key mapping takes.
const USAGE = {
  Enter: 40, Escape: 41, Backspace: 42, Tab: 43, Space: 44, Minus: 45, Equal: 46, BracketLeft: 47,
  BracketRight: 48, Backslash: 49, IntlHash: 50, Semicolon: 51, Quote: 52, Backquote: 53, Comma: 54,
  Period: 55, Slash: 56, CapsLock: 57, PrintScreen: 70, ScrollLock: 71, Pause: 72, Insert: 73, Home: 74,
  PageUp: 75, Delete: 76, End: 77, PageDown: 78, ArrowRight: 79, ArrowLeft: 80, ArrowDown: 81,
  ArrowUp: 82, NumLock: 83, NumpadDivide: 84, NumpadMultiply: 85, NumpadSubtract: 86, NumpadAdd: 87,
  NumpadEnter: 88, Numpad0: 98, NumpadDecimal: 99, IntlBackslash: 100, ControlLeft: 224,
  ShiftLeft: 225, AltLeft: 226, MetaLeft: 227, ControlRight: 228, ShiftRight: 229, AltRight: 230,
  MetaRight: 231,
};
for (let i = 0; i < 26; i++) USAGE["Key" + String.fromCharCode(65 + i)] = 4 + i;
for (let i = 1; i <= 9; i++) USAGE["Digit" + i] = 29 + i;
USAGE.Digit0 = 39;
for (let i = 1; i <= 12; i++) USAGE["F" + i] = 57 + i;
for (let i = 1; i <= 9; i++) USAGE["Numpad" + i] = 88 + i;

const KEY_DOWN = 1, KEY_UP = 2, TEXT = 3, PASTE = 7, DROP = 8;  // 4 to 6: the pointer's
const SHIFT = 1, CTRL = 2, LEFT_ALT = 4, NUM_LOCK = 8;
const events = [];
let wakeEngine = null;
let leftAlt = false;

function modifiers(e) {
  // AltGr comes as Ctrl + Alt on some systems: it is the layout's, not Ctrl.
  const altGr = e.getModifierState && e.getModifierState("AltGraph");
  return (e.shiftKey ? SHIFT : 0) | (e.ctrlKey && !altGr ? CTRL : 0) | (leftAlt ? LEFT_ALT : 0) |
         (e.getModifierState && e.getModifierState("NumLock") ? NUM_LOCK : 0);
}

function post(event) {
  events.push(event);
  if (wakeEngine) {
    const wake = wakeEngine;
    wakeEngine = null;
    page.waitingForKey = false;
    wake();
  }
}

function keyEvent(kind, e) {
  const scancode = USAGE[e.code] || 0;
  // The layout's letter, for the Ctrl letters.
  const sym = /^[a-z]$/i.test(e.key) ? e.key.toLowerCase().charCodeAt(0) : 0;
  return { kind, scancode, sym, mods: modifiers(e), repeat: e.repeat, text: "" };
}

// The paste keys of the window: Shift+Insert and Ctrl+Shift+V (Ctrl+V is
// the program's). The browser then pastes into the text field.
function isPasteKey(e) {
  if (e.code === "Insert") return e.shiftKey && !e.ctrlKey && !e.altKey;
  return e.code === "KeyV" && e.shiftKey && e.ctrlKey && !e.altKey;
}

// A key of an input method or a touch keyboard, whose text comes as input
// events, without a key of its own.
function isComposing(e) { return e.isComposing || e.keyCode === 229 || e.key === "Unidentified" || e.key === "Process"; }

// Keys reach the page in the text field, and in the canvas (focused by a
// script, say): both are inside the stage.
stage.addEventListener("keydown", (e) => {
  if (isComposing(e) || isPasteKey(e)) return;
  e.preventDefault();  // function keys, Tab, Alt and the rest belong to the program
  startAudio();
  if (e.code === "F11") {  // the host's, as in the window: full screen
    if (!e.repeat) document.fullscreenElement ? document.exitFullscreen() : stage.requestFullscreen();
    return;
  }
  if (e.code === "AltLeft") leftAlt = true;
  post(keyEvent(KEY_DOWN, e));
  // A key's character, once the layout (dead keys, AltGr) made it.
  if ([...e.key].length === 1) post({ kind: TEXT, scancode: 0, sym: 0, mods: 0, repeat: false, text: e.key });
});
stage.addEventListener("keyup", (e) => {
  if (isComposing(e) || isPasteKey(e)) return;
  e.preventDefault();
  if (e.code === "F11") return;
  post(keyEvent(KEY_UP, e));
  if (e.code === "AltLeft") leftAlt = false;
});
keys.addEventListener("blur", () => { leftAlt = false; });
canvas.addEventListener("focus", focusScreen);
// A tap or a click on the screen: the text field takes the keys, which
// raises a touch keyboard.
canvas.addEventListener("mousedown", (e) => {
  e.preventDefault();
  focusScreen();
});
canvas.addEventListener("touchend", (e) => {
  e.preventDefault();  // no mouse events after it, no zoom
  focusScreen();
});

// A key pressed and released at once, without a keyboard's event.
function pressKey(code) {
  const e = { code, key: "", repeat: false };
  post(keyEvent(KEY_DOWN, e));
  post(keyEvent(KEY_UP, e));
}

// Text that comes without key events (an input method, a touch keyboard,
// dictation) is typed as the window types its text input: each character
// in code page 437 or its transliteration, a line end as Enter.
function typeText(text) {
  for (const line of text.split(/\r\n|\r|\n/).map((l, i) => [i, l])) {
    if (line[0] > 0) pressKey("Enter");
    for (const ch of line[1]) post({ kind: TEXT, scancode: 0, sym: 0, mods: 0, repeat: false, text: ch });
  }
}

keys.addEventListener("beforeinput", (e) => {
  if (e.isComposing) return;  // the word comes whole at the composition's end
  const typed = { insertText: () => typeText(e.data || ""), insertReplacementText: () => typeText(e.data || ""),
                  insertLineBreak: () => pressKey("Enter"), insertParagraph: () => pressKey("Enter"),
                  deleteContentBackward: () => pressKey("Backspace"), deleteContentForward: () => pressKey("Delete") };
  if (!typed[e.inputType]) return;
  e.preventDefault();
  startAudio();
  typed[e.inputType]();
});
keys.addEventListener("compositionend", (e) => {
  typeText(e.data || "");
  keys.value = "";
});
// Whatever still reaches the field (input that could not be cancelled) is
// typed, and the field is emptied.
keys.addEventListener("input", (e) => {
  if (e.isComposing || !keys.value) return;
  typeText(keys.value);
  keys.value = "";
});

// A paste types the clipboard's text as the window does.
function paste(text) { if (text) post({ kind: PASTE, scancode: 0, sym: 0, mods: 0, repeat: false, text }); }
keys.addEventListener("paste", (e) => {
  e.preventDefault();
  paste(e.clipboardData.getData("text/plain"));
});

// The row of the keys a touch keyboard lacks. Pressed, it leaves the focus
// (and the touch keyboard) where they are.
for (const button of document.querySelectorAll("#touch-keys button")) {
  button.addEventListener("pointerdown", (e) => e.preventDefault());
  button.addEventListener("mousedown", (e) => e.preventDefault());
  button.addEventListener("click", () => {
    startAudio();
    pressKey(button.dataset.code);
  });
}

// ---- The pointer ---------------------------------------------------------
// Mouse, pen and touch alike: the screen's cell under a press of the main
// button (or a tap), under a move with it held, or under the wheel. The
// engine's pointer layer turns it into the keys a user would press.
// "?pointer=off" in the address leaves it out, as --pointer=off does.
const POINTER = new URLSearchParams(location.search).get("pointer") !== "off";
const PRESS = 4, DRAG = 5, WHEEL = 6;
const WHEEL_NOTCH_PX = 100;  // what most browsers scroll for a wheel's notch
let pressedCell = null;
let wheelPx = 0;

function cellUnder(e) {
  const r = canvas.getBoundingClientRect();
  const columns = screen.width / 8;
  const column = Math.floor((e.clientX - r.left) / r.width * columns);
  const row = Math.floor((e.clientY - r.top) / r.height * 25);
  return column >= 0 && row >= 0 && column < columns && row < 25 ? { column, row } : null;
}

function postPointer(kind, cell, notches) {
  if (POINTER) post({ kind, scancode: cell.column, sym: cell.row, mods: notches, repeat: false, text: "" });
}

canvas.addEventListener("pointerdown", (e) => {
  if (!e.isPrimary || e.button !== 0) return;
  canvas.focus();
  startAudio();
  canvas.setPointerCapture(e.pointerId);  // a drag goes on beyond the screen's edge
  pressedCell = cellUnder(e);
  if (pressedCell) postPointer(PRESS, pressedCell, 0);
});
canvas.addEventListener("pointermove", (e) => {
  if (!e.isPrimary || !(e.buttons & 1)) return;
  const cell = cellUnder(e);
  if (!cell || (pressedCell && cell.column === pressedCell.column && cell.row === pressedCell.row)) return;
  pressedCell = cell;
  postPointer(DRAG, cell, 0);
});
canvas.addEventListener("wheel", (e) => {
  e.preventDefault();  // the page does not scroll under the screen
  const cell = cellUnder(e);
  if (!cell) return;
  wheelPx += e.deltaMode === 1 ? e.deltaY * 40 : e.deltaMode === 2 ? e.deltaY * 800 : e.deltaY;
  const notches = Math.trunc(wheelPx / WHEEL_NOTCH_PX);
  if (!notches) return;
  wheelPx -= notches * WHEEL_NOTCH_PX;
  postPointer(WHEEL, cell, -notches);  // deltaY above 0 scrolls down, towards the user
}, { passive: false });

// ---- The beep ------------------------------------------------------------
let audio = null;
let beepEnd = 0;
function startAudio() {
  if (!audio && window.AudioContext) audio = new AudioContext();
  if (audio && audio.state === "suspended") audio.resume();
}
function beep() {
  if (!audio) return;
  const now = audio.currentTime;
  if (now < beepEnd) return;  // a run of warnings merges into the beep still playing
  const tone = audio.createOscillator();
  const level = audio.createGain();
  tone.type = "square";
  tone.frequency.value = 1280;
  level.gain.value = 0.08;
  tone.connect(level).connect(audio.destination);
  tone.start(now);
  tone.stop(now + 0.1);
  beepEnd = now + 0.1;
}

// ---- Drive A ---------------------------------------------------------------
// Kept in the browser's storage (IndexedDB), or in a folder of the user's
// disk where the browser offers one (folder_drive.js).
let folder = null;       // the folder's handle while drive A is one
const known = new Map();  // what the folder holds, as far as the page knows

// Drive A's files read from their store (populate) or written to it.
async function syncDrive(populate) {
  if (!folder) return new Promise((resolve, reject) => FS.syncfs(populate, (err) => (err ? reject(err) : resolve())));
  if (!populate)
    return FolderDrive.write(folder, driveEntries().map((name) => ({ name, bytes: FS.readFile(DRIVE + "/" + name) })), known);
  const { files, tooLarge } = await FolderDrive.read(folder);
  for (const { name, bytes } of files) {
    FS.writeFile(DRIVE + "/" + name, bytes);
    known.set(name, bytes);
  }
  if (tooLarge.length) notify(`Trop grands pour le lecteur A, laissés dans le dossier : ${tooLarge.join(", ")}`);
}

// The folder chosen before, when the browser still grants it; else drive A
// is the browser's, and a notice offers the folder again.
async function chosenFolder() {
  if (!FolderDrive.offered) return null;
  const chosen = await FolderDrive.remembered().catch(() => null);
  if (!chosen) return null;
  if ((await FolderDrive.permission(chosen, false).catch(() => "denied")) === "granted") return chosen;
  notify(`Le dossier « ${chosen.name} » n'est pas ouvert : le lecteur A est celui du navigateur.`, { actions: [
    [`Rouvrir « ${chosen.name} »`, async () => {
      if ((await FolderDrive.permission(chosen, true)) === "granted") location.reload();
    }],
    ["Oublier ce dossier", () => FolderDrive.forget()],
  ] });
  return null;
}

// A folder of the disk becomes drive A, from the page's next start on
// (now, the text on the screen kept as a closed tab keeps it).
async function openFolder() {
  let chosen;
  try {
    chosen = await showDirectoryPicker({ id: "almadrin", mode: "readwrite" });
  } catch (err) {
    if (err.name !== "AbortError") notify("Le dossier n'a pas pu être ouvert : " + err.message, { refusal: true });
    return;
  }
  if ((await FolderDrive.permission(chosen, true)) !== "granted") {
    notify(`Le navigateur ne laisse pas écrire dans « ${chosen.name} ».`, { refusal: true });
    return;
  }
  await FolderDrive.remember(chosen);
  location.reload();
}

async function leaveFolder() {
  await FolderDrive.forget();
  location.reload();
}

function showDriveStore() {
  document.getElementById("drive-place").textContent =
    folder ? `Dans le dossier « ${folder.name} » du disque.` : "Dans le navigateur.";
  document.getElementById("open-folder").hidden = !FolderDrive.offered || folder !== null;
  document.getElementById("leave-folder").hidden = folder === null;
}
document.getElementById("open-folder").addEventListener("click", openFolder);
document.getElementById("leave-folder").addEventListener("click", leaveFolder);

// The files of drive A, backups apart: a name that starts with a dot is
// hidden from the programs (".LETTRE.TXT.bak", the version before the
// last save).
function driveEntries() {
  return FS.readdir(DRIVE).filter((n) => n !== "." && n !== ".." && FS.isFile(FS.stat(DRIVE + "/" + n).mode)).sort();
}
function driveFiles() { return driveEntries().filter((n) => !n.startsWith(".")); }
function backupFiles() { return driveEntries().filter((n) => /^\..+\.bak$/.test(n)); }

function download(name, bytes, type) {
  const url = URL.createObjectURL(new Blob([bytes], { type }));
  const a = document.createElement("a");
  a.href = url;
  a.download = name;
  document.body.appendChild(a);
  a.click();
  a.remove();
  setTimeout(() => URL.revokeObjectURL(url), 10000);
}

// Bytes handed to the engine and back: `call` gets their place and count
// and gives the place of its result, whose count it wrote at `size`.
function throughEngine(bytes, call) {
  const at = engine._malloc(bytes.length + 1), size = engine._malloc(4);
  HEAPU8.set(bytes, at);
  const out = call(at, bytes.length, size);
  const result = HEAPU8.slice(out, out + HEAP32[size >> 2]);
  engine._free(at);
  engine._free(size);
  return result;
}

// A text of the programs as the computer's UTF-8 text file.
page.exportText = (bytes) => throughEngine(bytes, (at, count, size) => engine._almadrin_export_text(at, count, size));

function fileItem(name, downloads) {
  const item = document.createElement("li");
  const label = document.createElement("span");
  label.textContent = name;
  const size = document.createElement("span");
  size.className = "size";
  size.textContent = ` ${FS.stat(DRIVE + "/" + name).size} octets `;
  item.append(label, size);
  for (const [text, title, bytes] of downloads) {
    const button = document.createElement("button");
    button.textContent = text;
    button.title = title;
    button.addEventListener("click", () => download(name.replace(/^\./, ""), bytes(), "application/octet-stream"));
    item.append(" ", button);
  }
  return item;
}

// Each file of drive A to download as it is; a text also as UTF-8, the
// computer's format. Backups in their own list.
function showDrive() {
  const asIs = (name) => ["tel quel", `Télécharger ${name} tel qu'il est sur le lecteur A`,
                          () => FS.readFile(DRIVE + "/" + name)];
  const utf8 = (name) => ["UTF-8", `Télécharger ${name} en texte UTF-8`,
                          () => page.exportText(FS.readFile(DRIVE + "/" + name))];
  const isText = (name) => /\.TXT$/i.test(name);
  document.getElementById("drive").replaceChildren(...driveFiles().map(
    (name) => fileItem(name, isText(name) ? [utf8(name), asIs(name)] : [asIs(name)])));
  const backups = backupFiles();
  document.getElementById("backups").replaceChildren(...backups.map(
    (name) => fileItem(name, /\.TXT\./i.test(name) ? [utf8(name), asIs(name)] : [asIs(name)])));
  document.getElementById("backups-section").hidden = backups.length === 0;
}

async function store(wake) {
  try {
    await syncDrive(false);
  } catch (err) {
    notify(`Le lecteur A n'a pas pu être enregistré ${folder ? "dans le dossier" : "dans le navigateur"} : ${err}`,
           { refusal: true });
  }
  showDrive();
  wake();
}

// The name a host file takes on drive A, as the host maps names; null when
// it has none.
function driveName(hostName) {
  const out = engine._malloc(13);
  engine.ccall("almadrin_drive_name", null, ["string", "number"], [hostName, out]);
  const name = UTF8ToString(out);
  engine._free(out);
  return name || null;
}

// An uploaded text in the programs' format, the encoding it was read as
// ("?" after a guess; empty when it was kept as it was) and what the
// conversion changed, a line for each change.
function importText(bytes) {
  const said = engine._malloc(8);
  const converted = throughEngine(bytes, (at, count, size) => engine._almadrin_import_text(at, count, size, said, said + 4));
  const text = { bytes: converted, encoding: UTF8ToString(HEAP32[said >> 2]), report: UTF8ToString(HEAP32[(said >> 2) + 1]) };
  engine._free(said);
  return text;
}

// Files from the computer put on drive A, texts in the programs' format;
// gives the names they took. Each conversion is said, with what it changed,
// and the original can be kept instead.
async function addFiles(files) {
  const refused = [], added = [], asTheyCame = [];
  for (const file of files) {
    const name = driveName(file.name);
    if (!name) {
      refused.push(file.name);
      continue;
    }
    const original = new Uint8Array(await file.arrayBuffer());
    const text = name.endsWith(".TXT") ? importText(original) : { bytes: original, encoding: "" };
    if (keepReplaced(name, text.bytes))
      notify(`${name} remplace celui du lecteur A, gardé dans les copies de sécurité (.${name}.bak).`);
    FS.writeFile(DRIVE + "/" + name, text.bytes);
    added.push(name);
    if (!text.encoding) {
      asTheyCame.push(name);
      continue;
    }
    const guess = text.encoding.endsWith("?");
    const changes = text.report ? `\nCaractères changés :\n${text.report.trimEnd()}` : "";
    notify(`${name} : lu comme ${text.encoding.replace(/\?$/, "")}${guess ? " (une supposition)" : ""}, converti au format des programmes (page de code 437, un retour chariot à chaque fin de paragraphe).${changes}`,
           { actions: [["Garder l'original", () => keepOriginal(name, original)]] });
  }
  await syncDrive(false);
  showDrive();
  if (asTheyCame.length) notify(`Ajouté(s) au lecteur A tel(s) quel(s) : ${asTheyCame.join(", ")}`);
  if (refused.length)
    notify("Noms refusés (8 caractères, un point, 3 caractères) : " + refused.join(", "), { refusal: true });
  return added;
}

// A file of drive A about to be replaced by other bytes is kept as its
// backup, as a save keeps the version before it; true when it was.
function keepReplaced(name, bytes) {
  const path = DRIVE + "/" + name;
  if (!FS.analyzePath(path).exists) return false;
  const old = FS.readFile(path);
  if (old.length === bytes.length && old.every((b, i) => b === bytes[i])) return false;
  FS.writeFile(DRIVE + "/." + name + ".bak", old);
  return true;
}

async function keepOriginal(name, bytes) {
  FS.writeFile(DRIVE + "/" + name, bytes);
  await syncDrive(false);
  showDrive();
}

document.getElementById("upload").addEventListener("change", async (e) => {
  const files = [...e.target.files];
  e.target.value = "";
  await addFiles(files);
  focusScreen();
});
page.driveZip = () => Zip.make(driveFiles().map((name) => ({
  name, data: FS.readFile(DRIVE + "/" + name), date: new Date(FS.stat(DRIVE + "/" + name).mtime),
})));
document.getElementById("download-all").addEventListener("click", () => {
  download("lecteur-a.zip", page.driveZip(), "application/zip");
});

// A file dropped on the screen goes on drive A, converted as an upload is;
// a text then loads in the program as a file dropped on the window does.
stage.addEventListener("dragover", (e) => {
  e.preventDefault();
  e.dataTransfer.dropEffect = "copy";
});
stage.addEventListener("drop", async (e) => {
  e.preventDefault();
  const added = await addFiles([...e.dataTransfer.files]);
  for (const name of added) {
    if (!page.running)
      notify(`${name} est sur le lecteur A ; choisissez un programme pour le charger.`);
    else if (!name.endsWith(".TXT"))
      notify(`${name} est sur le lecteur A, mais n'est pas chargé : seuls les textes NOM.TXT se chargent.`, { refusal: true });
    else
      post({ kind: DROP, scancode: 0, sym: 0, mods: 0, repeat: false, text: name });
  }
  focusScreen();
});

// ---- Leaving the page ------------------------------------------------------
// A tab closed or reloaded while a program runs keeps the program's text, as
// a closed window does. The page may be gone before the drive reaches the
// browser's storage, so the text waits in localStorage, written at once,
// and the next start puts it on drive A in a new RECUP file.
const KEPT = "almadrin.kept";

function keptTexts() {
  try { return JSON.parse(localStorage.getItem(KEPT)) || []; } catch (err) { return []; }
}

function bytesToLatin1(bytes) {
  let text = "";
  for (let i = 0; i < bytes.length; i += 8192) text += String.fromCharCode(...bytes.subarray(i, i + 8192));
  return text;
}

function keepText() {
  if (!page.running) return;
  const size = engine._malloc(4);
  // Called directly: ccall, seeing the program asleep, would wait for it.
  const at = engine._almadrin_main_text(size);
  const bytes = HEAPU8.slice(at, at + HEAP32[size >> 2]);
  engine._free(size);
  if (!at) return;
  try {
    localStorage.setItem(KEPT, JSON.stringify([...keptTexts(), btoa(bytesToLatin1(bytes))]));
  } catch (err) {
    console.error("the text could not be kept: " + err);
  }
}
window.addEventListener("pagehide", keepText);

// The texts kept when the page last went away, each in a new RECUP file on
// drive A; gives their names.
async function restoreKeptTexts() {
  const names = [];
  for (const text of keptTexts()) {
    const bytes = Uint8Array.from(atob(text), (ch) => ch.charCodeAt(0));
    const at = engine._malloc(bytes.length + 1), out = engine._malloc(13);
    HEAPU8.set(bytes, at);
    // Asynchronous: the file's sync waits for the browser's storage.
    await engine.ccall("almadrin_keep_text", null, ["number", "number", "number"], [at, bytes.length, out], { async: true });
    const name = UTF8ToString(out);
    engine._free(at);
    engine._free(out);
    if (!name) throw new Error("un texte gardé n'a pas pu être écrit sur le lecteur A");
    names.push(name);
  }
  localStorage.removeItem(KEPT);
  return names;
}

// ---- The printer -----------------------------------------------------------
function print(bytes, pdf, pages) {
  const number = page.printouts.length + 1;
  const printout = { name: `impression-${number}.pdf`, pages, pdf, bytes };
  page.printouts.push(printout);
  const item = document.createElement("li");
  const link = document.createElement("a");
  link.href = URL.createObjectURL(new Blob([pdf], { type: "application/pdf" }));
  link.target = "_blank";
  link.textContent = `Impression ${number} (${pages} page${pages > 1 ? "s" : ""})`;
  const save = document.createElement("button");
  save.textContent = "Télécharger";
  save.addEventListener("click", () => download(printout.name, pdf, "application/pdf"));
  item.append(link, " ", save);
  document.getElementById("printouts").append(item);
}

// ---- The engine's side -----------------------------------------------------
const engine = {
  web: {
    present(rgba, width) {
      if (screen.width !== width) screen.width = width;
      screen.getContext("2d").putImageData(new ImageData(new Uint8ClampedArray(rgba.buffer), width, 200), 0, 0);
      draw();
      if (!page.firstScreenMs) page.firstScreenMs = performance.now();
    },
    waitInput(wake) {
      if (events.length) return wake();
      page.waitingForKey = true;
      wakeEngine = wake;
    },
    nextEvent() { return events.shift(); },
    title(text) { document.title = text; },
    // The host's lines (the drive's backups) name drive A's files by their paths.
    notice(line) { notify(line.replaceAll(DRIVE + "/", "")); },
    clipboard(text) { if (navigator.clipboard) navigator.clipboard.writeText(text).catch(() => {}); },
    beep,
    store,
    print,
  },
  print: (text) => console.log(text),
  printErr: (text) => console.warn(text),
  onRuntimeInitialized() { prepare().catch((err) => fail(err)); },
  onAbort(what) { fail(what); },
};

function fail(err) {
  page.state = "failed";
  status("Erreur : " + err);
  console.error(err);
}

async function loadData() {
  const list = await (await fetch("data/files.txt")).text();
  for (const path of list.split("\n").filter(Boolean)) {
    const bytes = new Uint8Array(await (await fetch("data/" + path)).arrayBuffer());
    const parts = path.split("/");
    let folder = DATA;
    for (const part of parts.slice(0, -1)) {
      folder += "/" + part;
      if (!FS.analyzePath(folder).exists) FS.mkdir(folder);
    }
    FS.writeFile(DATA + "/" + path, bytes);
  }
}

async function prepare() {
  FS.mkdir(DRIVE);
  folder = await chosenFolder();
  if (!folder) FS.mount(IDBFS, {}, DRIVE);
  FS.mkdir(DATA);
  await Promise.all([syncDrive(true), loadData()]);
  FS.chdir(DRIVE);
  const kept = await restoreKeptTexts();
  if (kept.length) await syncDrive(false);
  showDriveStore();
  showDrive();
  page.state = "ready";
  status("Choisissez un programme.");
  const asked = new URLSearchParams(location.search).get("program");
  const left = sessionStorage.getItem(SWITCHED);
  sessionStorage.removeItem(SWITCHED);
  if (kept.length) {
    const files = kept.join(", ");
    notify(left ? `Le texte de ${left} n'était pas enregistré : il a été gardé sur le lecteur A dans ${files} avant de lancer ${asked}.`
                : `Le texte qui était à l'écran quand la page s'est fermée n'était pas enregistré : il est gardé sur le lecteur A dans ${files}.`);
  }
  if (PROGRAMS.includes(asked)) run(asked);
}

// Set while the page starts anew for another program: the program that
// ran, so that the next start can say where its text went.
const SWITCHED = "almadrin.switched";

async function run(name) {
  if (page.running) {
    // A running program cannot be stopped from outside: the page starts
    // anew with the other one (what it saved is on drive A, the text on
    // its screen is kept as a closed tab keeps it).
    sessionStorage.setItem(SWITCHED, page.running);
    const params = new URLSearchParams(location.search);
    params.set("program", name);
    location.search = params;
    return;
  }
  page.running = name;
  page.state = "running";
  document.body.classList.add("running");
  status(name + " — touchez ou cliquez l'écran pour taper.");
  for (const b of document.querySelectorAll("#programs button")) b.classList.toggle("current", b.dataset.program === name);
  focusScreen();
  const code = await engine.ccall("almadrin_run", "number", ["string"], [name], { async: true });
  page.running = null;
  page.state = "ended";
  page.exitCode = code;
  document.title = "Almadrin";
  document.body.classList.remove("running");
  status(`${name} est terminé. Choisissez un programme.`);
}

for (const button of document.querySelectorAll("button[data-program]"))
  button.addEventListener("click", () => { if (page.state !== "loading") run(button.dataset.program); });

fitCanvas();
if ("serviceWorker" in navigator && window.isSecureContext) navigator.serviceWorker.register("sw.js");
return engine;
})();
