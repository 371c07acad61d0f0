// The page around the engine: the program chooser, the screen on a canvas,
// the keyboard, the beep, drive A kept in the browser (IndexedDB) and the
// print jobs as PDFs. The engine (almadrin.js, almadrin.wasm) calls the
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
function status(text) { statusLine.textContent = text; }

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
  const width = Math.max(stage.clientWidth, 160), height = Math.max(stage.clientHeight, 120);
  const cssWidth = Math.floor(Math.min(width, height * 4 / 3));
  const cssHeight = Math.floor(cssWidth * 3 / 4);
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

const KEY_DOWN = 1, KEY_UP = 2, TEXT = 3;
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

canvas.addEventListener("keydown", (e) => {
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
canvas.addEventListener("keyup", (e) => {
  e.preventDefault();
  if (e.code === "F11") return;
  post(keyEvent(KEY_UP, e));
  if (e.code === "AltLeft") leftAlt = false;
});
canvas.addEventListener("blur", () => { leftAlt = false; });
canvas.addEventListener("mousedown", () => canvas.focus());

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
function syncDrive(populate) {
  return new Promise((resolve, reject) => FS.syncfs(populate, (err) => (err ? reject(err) : resolve())));
}

function driveFiles() {
  return FS.readdir(DRIVE).filter((n) => n !== "." && n !== ".." && FS.isFile(FS.stat(DRIVE + "/" + n).mode)).sort();
}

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

function showDrive() {
  const list = document.getElementById("drive");
  list.replaceChildren();
  for (const name of driveFiles()) {
    const item = document.createElement("li");
    const button = document.createElement("button");
    button.textContent = name;
    button.title = "Télécharger " + name;
    button.addEventListener("click", () => download(name, FS.readFile(DRIVE + "/" + name), "application/octet-stream"));
    const size = document.createElement("span");
    size.textContent = ` ${FS.stat(DRIVE + "/" + name).size} octets`;
    item.append(button, size);
    list.append(item);
  }
}

async function store(wake) {
  try {
    await syncDrive(false);
  } catch (err) {
    status("Le lecteur A n'a pas pu être enregistré dans le navigateur : " + err);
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

// An uploaded text in the programs' format, and the encoding it was read
// as ("?" after a guess); an empty one when it was kept as it was.
function importText(bytes) {
  const at = engine._malloc(bytes.length + 1), size = engine._malloc(4), encoding = engine._malloc(24);
  HEAPU8.set(bytes, at);
  const out = engine._almadrin_import_text(at, bytes.length, size, encoding);
  const text = { bytes: HEAPU8.slice(out, out + HEAP32[size >> 2]), encoding: UTF8ToString(encoding) };
  engine._free(at);
  engine._free(size);
  engine._free(encoding);
  return text;
}

async function upload(files) {
  const refused = [], converted = [];
  for (const file of files) {
    const name = driveName(file.name);
    if (!name) {
      refused.push(file.name);
      continue;
    }
    let bytes = new Uint8Array(await file.arrayBuffer());
    if (name.endsWith(".TXT")) {
      const text = importText(bytes);
      bytes = text.bytes;
      if (text.encoding) converted.push(`${name} (${text.encoding})`);
    }
    FS.writeFile(DRIVE + "/" + name, bytes);
  }
  await syncDrive(false);
  showDrive();
  const said = refused.length ? "Noms refusés (8 caractères, un point, 3 caractères) : " + refused.join(", ")
                              : `${files.length} fichier(s) ajouté(s) au lecteur A`;
  status(converted.length ? `${said} ; convertis au format des programmes : ${converted.join(", ")}` : said);
}

document.getElementById("upload").addEventListener("change", (e) => {
  upload([...e.target.files]);
  e.target.value = "";
});
page.driveZip = () => Zip.make(driveFiles().map((name) => ({
  name, data: FS.readFile(DRIVE + "/" + name), date: new Date(FS.stat(DRIVE + "/" + name).mtime),
})));
document.getElementById("download-all").addEventListener("click", () => {
  download("lecteur-a.zip", page.driveZip(), "application/zip");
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
  FS.mount(IDBFS, {}, DRIVE);
  FS.mkdir(DATA);
  await Promise.all([syncDrive(true), loadData()]);
  FS.chdir(DRIVE);
  const kept = await restoreKeptTexts();
  showDrive();
  page.state = "ready";
  status(kept.length ? `Le texte non enregistré est gardé sur le lecteur A : ${kept.join(", ")}. Choisissez un programme.`
                     : "Choisissez un programme.");
  const asked = new URLSearchParams(location.search).get("program");
  if (PROGRAMS.includes(asked)) run(asked);
}

async function run(name) {
  if (page.running) {
    // A running program cannot be stopped from outside: the page starts
    // anew with the other one (what it saved is on drive A).
    const params = new URLSearchParams(location.search);
    params.set("program", name);
    location.search = params;
    return;
  }
  page.running = name;
  page.state = "running";
  status(name + " — cliquez sur l'écran pour taper.");
  for (const b of document.querySelectorAll("#programs button")) b.classList.toggle("current", b.dataset.program === name);
  canvas.focus();
  const code = await engine.ccall("almadrin_run", "number", ["string"], [name], { async: true });
  page.running = null;
  page.state = "ended";
  page.exitCode = code;
  document.title = "Almadrin";
  status(`${name} est terminé. Choisissez un programme.`);
}

for (const button of document.querySelectorAll("#programs button"))
  button.addEventListener("click", () => { if (page.state !== "loading") run(button.dataset.program); });

fitCanvas();
if ("serviceWorker" in navigator && window.isSecureContext) navigator.serviceWorker.register("sw.js");
return engine;
})();
