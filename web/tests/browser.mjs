// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// Helpers of the browser tests: the system's chromium driven by
// puppeteer-core, a static server for the built page, key scripts typed as
// a keyboard would send them, and the headless programs for reference.
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import http from "node:http";
import os from "node:os";
import path from "node:path";
import puppeteer from "puppeteer-core";

export const CHROMIUM = process.env.CHROMIUM || "/usr/bin/chromium";

// The system's chromium, headless, with a fresh profile and nothing that
// reaches out. The sandbox cannot run as root; it stays on otherwise.
export async function launchChromium() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "almadrin-chromium-"));
  const args = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
                "--disable-component-update", "--disable-sync", `--user-data-dir=${profile}`];
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  const browser = await puppeteer.launch({ executablePath: CHROMIUM, headless: true, args, timeout: 120000,
                                           protocolTimeout: 300000 });
  browser.profile = profile;
  return browser;
}

export async function closeChromium(browser) {
  await browser.close();
  fs.rmSync(browser.profile, { recursive: true, force: true });
}

const TYPES = { ".html": "text/html", ".js": "text/javascript", ".css": "text/css", ".wasm": "application/wasm",
                ".png": "image/png", ".webmanifest": "application/manifest+json" };

// Serves folder on a free port of the loopback address; gives its base URL.
export function serveFolder(folder) {
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, "http://x").pathname);
    const file = path.join(folder, name.endsWith("/") ? name + "index.html" : name);
    if (!file.startsWith(folder) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404);
      response.end();
      return;
    }
    response.writeHead(200, { "Content-Type": TYPES[path.extname(file)] || "application/octet-stream" });
    response.end(fs.readFileSync(file));
  });
  return new Promise((resolve) => server.listen(0, "127.0.0.1", () => {
    resolve({ url: `http://127.0.0.1:${server.address().port}/`, close: () => server.close() });
  }));
}

// Opens the page at url and waits until the program named in it waits for
// a key (or, without one, until the page is ready).
export async function openPage(browser, url) {
  const page = await browser.newPage();
  page.errors = [];
  page.on("pageerror", (e) => page.errors.push(e.message));
  await page.setViewport({ width: 1200, height: 800 });
  await page.goto(url);
  await idle(page);
  return page;
}

// Waits until the program has taken every key and waits for the next one.
export async function idle(page) {
  await page.waitForFunction(() => {
    const a = window.almadrin;
    return a && a.state !== "loading" && (a.waitingForKey || a.state !== "running");
  }, { timeout: 120000, polling: 50 });
}

// ---- Key scripts as a keyboard sends them --------------------------------
// Physical keys of a French AZERTY keyboard for the characters that a US
// one lacks; "dead" ones are typed with the circumflex dead key first,
// "altgr" ones with AltGr held.
const AZERTY = {
  "é": "Digit2", "è": "Digit7", "ç": "Digit9", "à": "Digit0", "ù": "Quote",
  "ê": "dead:KeyE", "â": "dead:KeyQ", "î": "dead:KeyI", "ô": "dead:KeyO", "û": "dead:KeyU",
  "@": "altgr:Digit0", "#": "altgr:Digit3", "[": "altgr:Digit5", "]": "altgr:Minus",
};
// Alt with the digit row: the BIOS's codes 120 to 131.
const DIGIT_ROW = ["Digit1", "Digit2", "Digit3", "Digit4", "Digit5", "Digit6", "Digit7", "Digit8", "Digit9",
                   "Digit0", "Minus", "Equal"];
const NAMED = {
  Enter: ["Enter", "Enter", 13], Esc: ["Escape", "Escape", 27], Bksp: ["Backspace", "Backspace", 8],
  Tab: ["Tab", "Tab", 9], Up: ["ArrowUp", "ArrowUp", 38], Down: ["ArrowDown", "ArrowDown", 40],
  Left: ["ArrowLeft", "ArrowLeft", 37], Right: ["ArrowRight", "ArrowRight", 39], Home: ["Home", "Home", 36],
  End: ["End", "End", 35], PgUp: ["PageUp", "PageUp", 33], PgDn: ["PageDown", "PageDown", 34],
  Ins: ["Insert", "Insert", 45], Del: ["Delete", "Delete", 46],
};
for (let i = 1; i <= 12; i++) NAMED["F" + i] = ["F" + i, "F" + i, 111 + i];

const ALT = 1, CTRL = 2, SHIFT = 8;

function codeOf(ch) {
  if (/^[a-z]$/i.test(ch)) return "Key" + ch.toUpperCase();
  if (/^[0-9]$/.test(ch)) return "Digit" + ch;
  return { " ": "Space", ".": "Period", ",": "Comma", "-": "Minus", ":": "Semicolon", "!": "Digit1" }[ch] || "";
}

async function send(client, type, key, code, { text = "", modifiers = 0, keyCode = 0 } = {}) {
  await client.send("Input.dispatchKeyEvent", {
    type, key, code, text, unmodifiedText: text, modifiers, windowsVirtualKeyCode: keyCode,
  });
}

async function press(client, key, code, options = {}) {
  await send(client, options.text ? "keyDown" : "rawKeyDown", key, code, options);
  await send(client, "keyUp", key, code, { modifiers: options.modifiers || 0, keyCode: options.keyCode });
}

async function typeCharacter(client, ch) {
  const azerty = AZERTY[ch];
  if (azerty && azerty.startsWith("dead:")) {
    await press(client, "Dead", "BracketLeft");
    await press(client, ch, azerty.slice(5), { text: ch });
  } else if (azerty && azerty.startsWith("altgr:")) {
    await send(client, "rawKeyDown", "AltGraph", "AltRight", { keyCode: 225 });
    await press(client, ch, azerty.slice(6), { text: ch });
    await send(client, "keyUp", "AltGraph", "AltRight", { keyCode: 225 });
  } else {
    const upper = ch !== ch.toLowerCase();
    await press(client, ch, azerty || codeOf(ch), { text: ch, modifiers: upper ? SHIFT : 0,
                                                    keyCode: ch.toUpperCase().charCodeAt(0) });
  }
}

async function typeName(client, name) {
  if (NAMED[name]) {
    const [key, code, keyCode] = NAMED[name];
    await press(client, key, code, { keyCode, text: key === "Enter" ? "\r" : "" });
  } else if (/^\^[A-Z]$/.test(name)) {
    const letter = name[1].toLowerCase();
    await send(client, "rawKeyDown", "Control", "ControlLeft", { modifiers: CTRL, keyCode: 17 });
    await press(client, letter, "Key" + name[1], { modifiers: CTRL, keyCode: name.charCodeAt(1) });
    await send(client, "keyUp", "Control", "ControlLeft", { keyCode: 17 });
  } else if (/^Alt-\d+$/.test(name)) {
    // Left Alt held while the number is typed on the numeric keypad.
    await send(client, "rawKeyDown", "Alt", "AltLeft", { modifiers: ALT, keyCode: 18 });
    for (const digit of name.slice(4))
      await press(client, digit, "Numpad" + digit, { modifiers: ALT, keyCode: 96 + Number(digit) });
    await send(client, "keyUp", "Alt", "AltLeft", { keyCode: 18 });
  } else if (/^scan:\d+$/.test(name) && DIGIT_ROW[Number(name.slice(5)) - 120]) {
    await send(client, "rawKeyDown", "Alt", "AltLeft", { modifiers: ALT, keyCode: 18 });
    await press(client, "x", DIGIT_ROW[Number(name.slice(5)) - 120], { modifiers: ALT });
    await send(client, "keyUp", "Alt", "AltLeft", { keyCode: 18 });
  } else {
    throw new Error(`no key for {${name}}`);
  }
}

// Types a key script (the headless programs' format, without captures) on
// the page's screen, key by key as the keyboard would send them.
export async function typeScript(page, script) {
  await page.focus("#screen");
  const client = await page.createCDPSession();
  const text = script.replace(/\n/g, "");
  for (let i = 0; i < text.length; i++) {
    if (text[i] === "{" && text[i + 1] === "{") {
      await typeCharacter(client, "{");
      i++;
    } else if (text[i] === "{") {
      const end = text.indexOf("}", i);
      await typeName(client, text.slice(i + 1, end));
      i = end;
    } else {
      await typeCharacter(client, text[i]);
    }
  }
  await client.detach();
  await idle(page);
}

// ---- The pointer ---------------------------------------------------------
// The page's point at the middle of a cell of the screen (80 or 40 columns,
// 25 rows).
async function cellPoint(page, column, row) {
  return page.evaluate((column, row) => {
    const r = document.getElementById("screen").getBoundingClientRect();
    const columns = window.almadrin.screen.width / 8;
    return { x: r.left + (column + 0.5) * r.width / columns, y: r.top + (row + 0.5) * r.height / 25 };
  }, column, row);
}

// A click with the mouse, a tap of a finger or a pen's touch on a cell,
// then the wait for the program to take its keys.
export async function pointAt(page, how, column, row) {
  const { x, y } = await cellPoint(page, column, row);
  const client = await page.createCDPSession();
  if (how === "touch") {
    await client.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ x, y }] });
    await client.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
  } else {
    for (const type of ["mousePressed", "mouseReleased"])
      await client.send("Input.dispatchMouseEvent", { type, x, y, button: "left", buttons: type === "mousePressed" ? 1 : 0,
                                                      clickCount: 1, pointerType: how });
  }
  await client.detach();
  await idle(page);
}

// The wheel turned over a cell: deltaY pixels, above 0 towards the user.
export async function wheelAt(page, column, row, deltaY) {
  const { x, y } = await cellPoint(page, column, row);
  await page.mouse.move(x, y);
  await page.mouse.wheel({ deltaY });
  await idle(page);
}

// ---- Screens ----------------------------------------------------------
// How many pixels of the page's screen (the framebuffer as drawn, before
// scaling) differ from the PNG file, and the sizes of both.
export async function screenDifference(page, pngPath) {
  const png = fs.readFileSync(pngPath).toString("base64");
  return page.evaluate(async (data) => {
    const image = new Image();
    image.src = "data:image/png;base64," + data;
    await image.decode();
    const reference = document.createElement("canvas");
    reference.width = image.width;
    reference.height = image.height;
    const r = reference.getContext("2d");
    r.drawImage(image, 0, 0);
    const screen = window.almadrin.screen;
    const result = { reference: [image.width, image.height], screen: [screen.width, screen.height], differing: -1 };
    if (image.width !== screen.width || image.height !== screen.height) return result;
    const a = r.getImageData(0, 0, image.width, image.height).data;
    const b = screen.getContext("2d").getImageData(0, 0, screen.width, screen.height).data;
    result.differing = 0;
    for (let i = 0; i < a.length; i += 4)
      if (a[i] !== b[i] || a[i + 1] !== b[i + 1] || a[i + 2] !== b[i + 2]) result.differing++;
    return result;
  }, png);
}

// ---- Scratch folders, all under one that the run removes at its end ---------
let scratchRoot;
export function scratchFolder(name) {
  scratchRoot ??= fs.mkdtempSync(path.join(os.tmpdir(), "almadrin-browser-"));
  return fs.mkdtempSync(path.join(scratchRoot, `${name}-`));
}
export function removeScratchFolders() {
  if (scratchRoot) fs.rmSync(scratchRoot, { recursive: true, force: true });
  scratchRoot = undefined;
}

// ---- The headless programs, for reference ----------------------------------
// Runs a program headless on a key script with drive A in folder; gives the
// paths of its screen image and printer bytes.
export function headlessRun(programs, program, script, folder) {
  const work = scratchFolder("headless");
  const keys = path.join(work, "keys"), shot = path.join(work, "shot.png"), printer = path.join(work, "printer.bin");
  fs.writeFileSync(keys, script);
  execFileSync(path.join(programs, program), ["--front=headless", `--keys=${keys}`, `--shot=${shot}`,
                                              `--printer=${printer}`], { cwd: folder });
  return { shot, printer };
}
