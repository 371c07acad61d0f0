// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The browser edition in the system's chromium: the three programs start,
// typed keys give the same screen as the headless program given the same
// key script, a saved text survives a reload, uploads and the drive's zip,
// print jobs as PDFs.
//   DIST      the built page (web/build.sh)
//   PROGRAMS  the folder of the host's editeur, editeur101 and utilitaires
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import path from "node:path";
import { after, before, describe, test } from "node:test";

import { closeChromium, headlessRun, idle, launchChromium, openPage, pointAt, removeScratchFolders, scratchFolder,
  screenDifference, serveFolder, typeScript, wheelAt } from "./browser.mjs";

const DIST = path.resolve(process.env.DIST);
const PROGRAMS = path.resolve(process.env.PROGRAMS);
// Screenshots of the page, to look at (kept when SHOTS names a folder).
const SHOTS = process.env.SHOTS ? path.resolve(process.env.SHOTS) : scratchFolder("shots");
fs.mkdirSync(SHOTS, { recursive: true });
let browser, server;

before(async () => {
  browser = await launchChromium();
  server = await serveFolder(DIST);
});
after(async () => {
  await closeChromium(browser);
  server.close();
  removeScratchFolders();
});

function emptyFolder() { return scratchFolder("drive"); }
// Runs body in a browser context of its own (a fresh profile's storage),
// closed after it.
async function inFreshContext(body) {
  // After some sequences of tests (an upload test, then one that makes a
  // context), chromium refuses the request at once ("Session with given id
  // not found"); asked again, it makes the context.
  const context = await browser.createBrowserContext().catch(() => browser.createBrowserContext());
  try {
    return await body(context);
  } finally {
    await context.close();
  }
}
// The notices the page shows, in order.
function notices(page) { return page.evaluate(() => window.almadrin.notices()); }

// Each program in a fresh profile's page, its screen after the script
// compared with the headless program's after the same script.
function sameScreenAsHeadless(program, script) {
  return inFreshContext(async (context) => {
    const page = await openPage(context, `${server.url}?program=${program}`);
    await typeScript(page, script);
    const { shot } = headlessRun(PROGRAMS, program, script, emptyFolder());
    const difference = await screenDifference(page, shot);
    assert.deepEqual(page.errors, []);
    return difference;
  });
}

describe("the screen is the headless program's for the same keys", () => {
  const cases = [
    ["editeur", ""],
    ["editeur101", ""],
    ["utilitaires", ""],
    ["editeur", "Texte tapé à l'écran, été, ça, où{Enter}fenêtre, château{Enter}{Alt-130}{Alt-133}"],
    ["editeur", "Une ligne{Enter}{Up}{End}{F1}{Down}"],
    ["editeur", "a@b#c[d]{Enter}AltGr{scan:120}{scan:121}x{scan:131}"],
    ["editeur", "mot{^A}{Home}{Del}{F5}"],
    ["editeur101", "Première{Enter}{F6}{Down}"],
    // No program starts in the browser: its warning goes with the next key,
    // and the menu is the one the headless program shows after glyphor.
    ["utilitaires", "{Down}{Down}{Enter}{Down}"],
  ];
  for (const [program, script] of cases) {
    test(`${program}: ${script || "(start)"}`, async () => {
      const difference = await sameScreenAsHeadless(program, script);
      assert.equal(difference.differing, 0, JSON.stringify(difference));
    });
  }
});

// A click, a tap or a pen on the icon bar is its function key, and on a
// menu's third item the arrows to it and Enter; the wheel scrolls the text.
describe("the pointer gives the keys a user would press", () => {
  // editeur in a fresh profile's page; `run` gets the page and a check that
  // its screen is the headless program's after the keys.
  async function onEditeur(run, options = "") {
    const context = await browser.createBrowserContext();
    try {
      const page = await openPage(context, `${server.url}?program=editeur${options}`);
      await run(page, async (keys, what) => {
        const difference = await screenDifference(page, headlessRun(PROGRAMS, "editeur", keys, emptyFolder()).shot);
        assert.equal(difference.differing, 0, what + ": " + JSON.stringify(difference));
      });
      assert.deepEqual(page.errors, []);
    } finally {
      await context.close();
    }
  }

  for (const how of ["mouse", "touch", "pen"]) {
    test(`${how}: the F1 icon, then the menu's third item`, () => onEditeur(async (page, showsKeys) => {
      await typeScript(page, "Bonjour");
      await pointAt(page, how, 3, 22);
      await showsKeys("Bonjour{F1}", "the icon");
      await pointAt(page, how, 10, 5);
      await showsKeys("Bonjour{F1}{Down}{Down}{Enter}", "the item");
    }));
  }

  test("?pointer=off leaves the pointer out", () => onEditeur(async (page, showsKeys) => {
    await typeScript(page, "Bonjour");
    await pointAt(page, "mouse", 3, 22);
    await typeScript(page, "x");
    await showsKeys("Bonjourx", "the keys alone");
  }, "&pointer=off"));

  test("the wheel scrolls the text", () => onEditeur(async (page, showsKeys) => {
    let text = "";
    for (let i = 1; i <= 30; i++) text += `ligne ${i}{Enter}`;
    text += "{Esc}";
    await typeScript(page, text);
    await wheelAt(page, 40, 10, 100);
    await showsKeys(text + "{wheel:40,10,-1}", "the wheel");
  }));
});

test("the screen is shown at 4:3, crisp, and the start pause lasts", async () => {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport({ width: 1000, height: 900 });
  const started = Date.now();
  await page.goto(`${server.url}?program=editeur`);
  await idle(page);
  assert.ok(Date.now() - started >= 1400, "the start-up pause lasts about a second and a half");
  const shape = await page.evaluate(() => {
    const c = document.getElementById("screen");
    return { width: c.clientWidth, height: c.clientHeight, first: window.almadrin.firstScreenMs };
  });
  assert.ok(Math.abs(shape.width * 3 - shape.height * 4) <= 4, JSON.stringify(shape));
  await context.close();
});

test("once loaded, the page works offline", () => inFreshContext(async (context) => {
  const page = await openPage(context, server.url);
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.setOfflineMode(true);
  await page.goto(`${server.url}?program=utilitaires`);
  await idle(page);
  const { shot } = headlessRun(PROGRAMS, "utilitaires", "", emptyFolder());
  assert.equal((await screenDifference(page, shot)).differing, 0);
}));

test("the keys the programs read keep nothing of the browser's own use", () => inFreshContext(async (context) => {
  const page = await openPage(context, server.url);
  const kept = await page.evaluate(() => {
    const keys = [["F1"], ["F3"], ["F5"], ["F6"], ["F7"], ["F10"], ["F12"], ["Tab"], ["Backspace"],
                  ["Digit1", { altKey: true }], ["KeyS", { ctrlKey: true, key: "s" }], ["AltLeft", { key: "Alt" }]];
    const canvas = document.getElementById("screen");
    return keys.filter(([code, options = {}]) => {
      const e = new KeyboardEvent("keydown", { code, key: code, cancelable: true, bubbles: true, ...options });
      canvas.dispatchEvent(e);
      return !e.defaultPrevented;
    }).map(([code]) => code);
  });
  assert.deepEqual(kept, []);
}));

// The save command of editeur, then the same file loaded back.
const SAVE = "Lettre gardée{F6}{Down}{Down}{Down}{Enter}LETTRE{Enter}";
const LOAD = "{F6}{Down}{Down}{Enter}{Enter}";

test("a saved text survives a reload and loads again", () => inFreshContext(async (context) => {
  let page = await openPage(context, `${server.url}?program=editeur`);
  await typeScript(page, SAVE);
  assert.equal(await page.title(), "editeur - LETTRE");
  assert.deepEqual(await page.evaluate(() => FS.readdir("/drive_a").filter((n) => n[0] !== ".")), ["LETTRE.TXT"]);
  const saved = await page.evaluate(() => Array.from(FS.readFile("/drive_a/LETTRE.TXT")));
  const folder = emptyFolder();
  headlessRun(PROGRAMS, "editeur", SAVE, folder);
  assert.deepEqual(Buffer.from(saved), fs.readFileSync(path.join(folder, "LETTRE.TXT")));

  // The page goes away with the saved text still shown: LETTRE.TXT holds
  // it, so nothing more is kept.
  await page.reload();
  await idle(page);
  assert.deepEqual(await page.evaluate(() => FS.readdir("/drive_a").filter((n) => n[0] !== ".").sort()), ["LETTRE.TXT"]);
  await typeScript(page, LOAD);
  const { shot } = headlessRun(PROGRAMS, "editeur", LOAD, folder);
  const difference = await screenDifference(page, shot);
  assert.equal(difference.differing, 0, JSON.stringify(difference));
}));

// A tab reloaded or closed while the text is not saved: the next start has
// it in a new RECUP file on drive A, as a closed window keeps it.
test("a text not saved when the page goes away is kept on drive A", async () => {
  const context = await browser.createBrowserContext();
  const driveFiles = (p) => p.evaluate(() => FS.readdir("/drive_a").filter((n) => n[0] !== ".").sort());
  const readFile = (p, name) => p.evaluate((n) => Array.from(FS.readFile("/drive_a/" + n)), name);
  try {
    let page = await openPage(context, `${server.url}?program=editeur`);
    await typeScript(page, "Pas encore gardé{Enter}ni là");
    await page.reload();
    await idle(page);
    assert.deepEqual(await driveFiles(page), ["RECUP.TXT"]);
    // é and à in code page 437, the lines ended by carriage returns.
    const expected = Buffer.concat([Buffer.from("Pas encore gard"), Buffer.from([0x82, 13]), Buffer.from("ni l"), Buffer.from([0x85])]);
    assert.deepEqual(Buffer.from(await readFile(page, "RECUP.TXT")), expected);

    // A second text, the tab closed this time: a new name, the first kept.
    await typeScript(page, "Autre");
    await page.close();
    page = await openPage(context, server.url);
    assert.deepEqual(await driveFiles(page), ["RECUP.TXT", "RECUP1.TXT"]);
    assert.equal(Buffer.from(await readFile(page, "RECUP1.TXT")).toString(), "Autre");
    assert.match((await notices(page)).join("\n"), /RECUP1\.TXT/);

    // Nothing running, nothing kept.
    await page.reload();
    await idle(page);
    assert.deepEqual(await driveFiles(page), ["RECUP.TXT", "RECUP1.TXT"]);
    assert.deepEqual(page.errors, []);

    // A kept text loaded back and not changed: its file holds it, so the
    // next reload keeps nothing new.
    await page.close();
    page = await openPage(context, `${server.url}?program=editeur`);
    await typeScript(page, "{F6}{Down}{Down}{Enter}{Enter}");
    await page.reload();
    await idle(page);
    assert.deepEqual(await driveFiles(page), ["RECUP.TXT", "RECUP1.TXT"]);
    assert.deepEqual(page.errors, []);
  } finally {
    await context.close();
  }
});

test("uploads take the host mapping's names; the drive comes back as a zip", () => inFreshContext(async (context) => {
  const page = await openPage(context, server.url);
  const folder = emptyFolder();
  fs.writeFileSync(path.join(folder, "note.txt"), "Bonjour\r\n");
  fs.writeFileSync(path.join(folder, "beaucoup trop long.txt"), "x");
  const input = await page.$("#upload");
  await input.uploadFile(path.join(folder, "note.txt"), path.join(folder, "beaucoup trop long.txt"));
  await page.waitForFunction(() => window.almadrin.notices().some((n) => n.includes("refusés")));
  assert.deepEqual(await page.evaluate(() => FS.readdir("/drive_a").filter((n) => n[0] !== ".")), ["NOTE.TXT"]);
  // A text with line feeds is put in the programs' format, and the page says so.
  assert.match((await notices(page)).join("\n"), /NOTE\.TXT : lu comme UTF-8, converti au format des programmes/);

  const zip = Buffer.from(await page.evaluate(() => Array.from(window.almadrin.driveZip())));
  const zipPath = path.join(folder, "a.zip");
  fs.writeFileSync(zipPath, zip);
  const listing = execFileSync("python3", ["-c", `import zipfile, sys
z = zipfile.ZipFile(sys.argv[1])
assert z.testzip() is None
print(z.namelist(), z.read("NOTE.TXT"))`, zipPath]).toString();
  assert.equal(listing.trim(), "['NOTE.TXT'] b'Bonjour'");

  // Still there for the program after a reload.
  await page.goto(`${server.url}?program=editeur`);
  await idle(page);
  await typeScript(page, LOAD);
  const reference = emptyFolder();
  fs.writeFileSync(path.join(reference, "NOTE.TXT"), "Bonjour");
  const { shot } = headlessRun(PROGRAMS, "editeur", LOAD, reference);
  assert.equal((await screenDifference(page, shot)).differing, 0);
}));

test("a print job becomes a PDF of the printer's bytes", () => inFreshContext(async (context) => {
  const page = await openPage(context, `${server.url}?program=editeur`);
  const script = "ligne 1{Enter}ligne 2{F7}{Down}{Enter}";
  await typeScript(page, script);
  await page.waitForFunction(() => window.almadrin.printouts.length === 1);
  const job = await page.evaluate(() => {
    const p = window.almadrin.printouts[0];
    return { bytes: Array.from(p.bytes), pdf: Array.from(p.pdf), pages: p.pages };
  });
  const { printer } = headlessRun(PROGRAMS, "editeur", script, emptyFolder());
  assert.deepEqual(Buffer.from(job.bytes), fs.readFileSync(printer));
  const pdfPath = path.join(emptyFolder(), "job.pdf");
  fs.writeFileSync(pdfPath, Buffer.from(job.pdf));
  const info = execFileSync("pdfinfo", [pdfPath]).toString();
  assert.match(info, /Pages:\s+1\b/);
  assert.match(info, /Page size:\s+612 x 792 pts/);
  assert.equal(job.pages, 1);
  // Ink on the first lines, none on the lower half of the sheet.
  const pgm = execFileSync("pdftoppm", ["-gray", "-r", "72", "-singlefile", pdfPath]);
  const header = pgm.toString("latin1", 0, 20).match(/^P5\s+(\d+)\s+(\d+)\s+255\s/);
  const [width, height] = [Number(header[1]), Number(header[2])];
  const pixels = pgm.subarray(header[0].length);
  const inked = (from, to) => pixels.subarray(from * width, to * width).filter((v) => v < 160).length;
  assert.ok(inked(0, 72) > 50, "the two lines are printed in the top inch");
  assert.equal(inked(height / 2, height), 0);
}));

// ---- Files in both directions ------------------------------------------------
const driveBytes = (page, name) => page.evaluate((n) => Array.from(FS.readFile("/drive_a/" + n)), name).then(Buffer.from);

test("a UTF-8 text uploaded loads with its accents, said with what was transliterated; the original can be kept", () => inFreshContext(async (context) => {
  const page = await openPage(context, `${server.url}?program=editeur`);
  const folder = emptyFolder();
  const utf8 = "Café crème\nÀ bientôt, œuvre\n";
  fs.writeFileSync(path.join(folder, "cafe.txt"), utf8);
  await (await page.$("#upload")).uploadFile(path.join(folder, "cafe.txt"));
  await page.waitForFunction(() => window.almadrin.notices().some((n) => n.includes("CAFE.TXT")));
  // Code page 437: é 130, è 138, ô 147; À and œ have no byte of their own.
  const dos = Buffer.concat([Buffer.from("Caf\x82 cr\x8Ame\rA bient\x93t, oeuvre", "latin1")]);
  assert.deepEqual(await driveBytes(page, "CAFE.TXT"), dos);
  const said = (await notices(page)).join("\n");
  assert.match(said, /CAFE\.TXT : lu comme UTF-8/);
  assert.match(said, /ligne 2, colonne 1 : « À » : écrit « A »/);
  assert.match(said, /ligne 2, colonne 12 : « œ » : écrit « oe »/);

  // Loaded by the program, it shows as the headless program shows it.
  await typeScript(page, LOAD);
  const reference = emptyFolder();
  fs.writeFileSync(path.join(reference, "CAFE.TXT"), dos);
  const { shot } = headlessRun(PROGRAMS, "editeur", LOAD, reference);
  assert.equal((await screenDifference(page, shot)).differing, 0);

  // The notice offers the file as it came instead.
  await page.click("#notices li button");
  await page.waitForFunction(() => !window.almadrin.notices().some((n) => n.includes("lu comme")));
  assert.deepEqual(await driveBytes(page, "CAFE.TXT"), Buffer.from(utf8));

  // Another file of that name takes its place; the one replaced is kept as its backup.
  fs.writeFileSync(path.join(folder, "cafe.txt"), "Autre café\n");
  await (await page.$("#upload")).uploadFile(path.join(folder, "cafe.txt"));
  await page.waitForFunction(() => window.almadrin.notices().some((n) => n.includes("remplace")));
  assert.deepEqual(await driveBytes(page, "CAFE.TXT"), Buffer.from("Autre caf\x82", "latin1"));
  assert.deepEqual(await driveBytes(page, ".CAFE.TXT.bak"), Buffer.from(utf8));
  assert.deepEqual(page.errors, []);
}));

// What the page offers for download is caught in the page, by the name it
// is offered under, instead of going to the browser's downloads.
async function catchDownloads(page) {
  await page.evaluate(() => {
    window.downloads = {};
    const click = HTMLAnchorElement.prototype.click;
    HTMLAnchorElement.prototype.click = function () {
      if (!this.download) return click.call(this);
      const name = this.download;
      fetch(this.href).then((r) => r.arrayBuffer()).then((b) => { window.downloads[name] = Array.from(new Uint8Array(b)); });
    };
  });
}
async function downloaded(page, name) {
  await page.waitForFunction((n) => window.downloads[n], {}, name);
  return Buffer.from(await page.evaluate((n) => window.downloads[n], name));
}

test("a text downloads as UTF-8 or as it is; the UTF-8 one uploaded again gives the same bytes", () => inFreshContext(async (context) => {
  const page = await openPage(context, `${server.url}?program=editeur`);
  await catchDownloads(page);
  await typeScript(page, "Lettre à Noël{Enter}deuxième ligne{F6}{Down}{Down}{Down}{Enter}LETTRE{Enter}");
  const dos = await driveBytes(page, "LETTRE.TXT");
  const [utf8Button, asIsButton] = await page.$$("#drive li button");
  await utf8Button.click();
  const utf8 = await downloaded(page, "LETTRE.TXT");
  assert.equal(utf8.toString(), "Lettre à Noël\ndeuxième ligne\n");
  await page.evaluate(() => { window.downloads = {}; });
  await asIsButton.click();
  assert.deepEqual(await downloaded(page, "LETTRE.TXT"), dos);

  // Back from the computer: the same text, byte for byte.
  const folder = emptyFolder();
  fs.writeFileSync(path.join(folder, "autre.txt"), utf8);
  await (await page.$("#upload")).uploadFile(path.join(folder, "autre.txt"));
  await page.waitForFunction(() => FS.analyzePath("/drive_a/AUTRE.TXT").exists);
  assert.deepEqual(await driveBytes(page, "AUTRE.TXT"), dos);
}));

test("backups are listed apart from the drive's files and left out of the zip", () => inFreshContext(async (context) => {
  const page = await openPage(context, `${server.url}?program=editeur`);
  // Saved twice: the second save keeps the first as the hidden backup.
  await typeScript(page, SAVE);
  await typeScript(page, "{Enter}encore{F6}{Down}{Down}{Down}{Enter}{Enter}O");
  assert.ok(await page.evaluate(() => FS.analyzePath("/drive_a/.LETTRE.TXT.bak").exists));
  const listed = (selector) => page.$$eval(`${selector} li > span:first-child`, (s) => s.map((e) => e.textContent));
  assert.deepEqual(await listed("#drive"), ["LETTRE.TXT"]);
  assert.deepEqual(await listed("#backups"), [".LETTRE.TXT.bak"]);
  assert.equal(await page.$eval("#backups-section", (e) => e.hidden), false);
  const zip = Buffer.from(await page.evaluate(() => Array.from(window.almadrin.driveZip())));
  const zipPath = path.join(emptyFolder(), "a.zip");
  fs.writeFileSync(zipPath, zip);
  const names = execFileSync("python3", ["-c", "import zipfile, sys; print(zipfile.ZipFile(sys.argv[1]).namelist())", zipPath]);
  assert.equal(names.toString().trim(), "['LETTRE.TXT']");
}));

// ---- Every screen size -------------------------------------------------------
describe("on a phone the screen lies inside the viewport, 4:3 and crisp", () => {
  const cases = [
    // width, height, the side the screen fills
    [375, 667, "width"],
    [667, 375, "height"],
  ];
  for (const [width, height, fills] of cases) {
    test(`${width}x${height}: the screen fills the ${fills}`, () => inFreshContext(async (context) => {
      const page = await context.newPage();
      await page.setViewport({ width, height, hasTouch: true, isMobile: true, deviceScaleFactor: 2 });
      await page.goto(`${server.url}?program=editeur`);
      await idle(page);
      const shot = path.join(SHOTS, `phone-${width}x${height}.png`);
      await page.screenshot({ path: shot });
      const box = await page.evaluate(() => {
        const c = document.getElementById("screen");
        const r = c.getBoundingClientRect();
        return { x: r.x, y: r.y, width: r.width, height: r.height, pixels: [c.width, c.height] };
      });
      const near = (a, b) => Math.abs(a - b) <= 1;
      assert.ok(box.x >= 0 && box.y >= 0 && box.x + box.width <= width + 0.5 && box.y + box.height <= height + 0.5,
                JSON.stringify(box));
      assert.ok(fills === "width" ? near(box.width, width) : near(box.height, height), JSON.stringify(box));
      assert.ok(near(box.width * 3, box.height * 4), JSON.stringify(box));
      // Drawn at the display's own pixels.
      assert.deepEqual(box.pixels, [Math.round(box.width * 2), Math.round(box.height * 2)]);
      // The row of PC keys shows, inside the viewport.
      const keys = await page.$eval("#touch-keys", (e) => e.getBoundingClientRect().toJSON());
      assert.ok(keys.height > 0 && keys.bottom <= height && keys.right <= width, JSON.stringify(keys));
    }));
  }
});

// ---- Touch typing, paste and drop ---------------------------------------------
// The page on a touch screen, its screen tapped: the text field that raises
// a touch keyboard has the focus.
async function tappedPage(context, program) {
  const page = await context.newPage();
  page.errors = [];
  page.on("pageerror", (e) => page.errors.push(e.message));
  await page.setViewport({ width: 375, height: 667, hasTouch: true, isMobile: true });
  await page.goto(`${server.url}?program=${program}`);
  await idle(page);
  await page.tap("#screen");
  assert.equal(await page.evaluate(() => document.activeElement.id), "keys");
  // Key events seen by the page from here on.
  await page.evaluate(() => {
    window.keyEvents = 0;
    document.addEventListener("keydown", () => window.keyEvents++, true);
  });
  page.cdp = await page.createCDPSession();
  return page;
}

async function sameScreenAs(page, program, script, folder = emptyFolder()) {
  await idle(page);
  const { shot } = headlessRun(PROGRAMS, program, script, folder);
  const difference = await screenDifference(page, shot);
  if (difference.differing && process.env.SHOTS) {
    const png = await page.evaluate(() => window.almadrin.screen.toDataURL().split(",")[1]);
    fs.writeFileSync(path.join(SHOTS, "differing-page.png"), Buffer.from(png, "base64"));
    fs.copyFileSync(shot, path.join(SHOTS, "differing-headless.png"));
  }
  assert.equal(difference.differing, 0, JSON.stringify(difference));
}

test("a tap raises the touch keyboard; text without key events is typed as the window types it", () => inFreshContext(async (context) => {
  const page = await tappedPage(context, "editeur");
  await page.cdp.send("Input.insertText", { text: "Dicté à l’œil, ça" });
  // A word of an input method, composed, then committed.
  await page.cdp.send("Input.imeSetComposition", { text: "é", selectionStart: 1, selectionEnd: 1 });
  await page.cdp.send("Input.insertText", { text: "é" });
  await page.cdp.send("Input.insertText", { text: "\n€" });
  await sameScreenAs(page, "editeur", "Dicté à l'oeil, çaé{Enter}EUR");
  assert.equal(await page.evaluate(() => window.keyEvents), 0);
  assert.equal(await page.$eval("#keys", (e) => e.value), "");
  assert.deepEqual(page.errors, []);
}));

test("the row of PC keys types them and leaves the touch keyboard up", () => inFreshContext(async (context) => {
  const page = await tappedPage(context, "editeur");
  const key = (code) => page.tap(`#touch-keys button[data-code="${code}"]`);
  await page.cdp.send("Input.insertText", { text: "abc" });
  await key("ArrowLeft");
  await key("ArrowLeft");
  await key("Delete");
  await key("End");
  await page.cdp.send("Input.insertText", { text: "x" });
  await key("Tab");
  await key("F6");
  await key("ArrowDown");
  await sameScreenAs(page, "editeur", "abc{Left}{Left}{Del}{End}x{Tab}{F6}{Down}");
  await key("Escape");
  await sameScreenAs(page, "editeur", "abc{Left}{Left}{Del}{End}x{Tab}{F6}{Down}{Esc}");
  assert.equal(await page.evaluate(() => document.activeElement.id), "keys");
  const shot = path.join(SHOTS, "touch-keys.png");
  await page.screenshot({ path: shot });
}));

test("a paste, by Shift+Insert or by the browser, types the clipboard's text as the window does", () => inFreshContext(async (context) => {
  const page = await openPage(context, `${server.url}?program=editeur`);
  await context.overridePermissions(server.url, ["clipboard-read", "clipboard-write", "clipboard-sanitized-write"]);
  await page.focus("#screen");
  await page.evaluate(() => {
    document.addEventListener("paste", () => { window.pasted = true; });
    return navigator.clipboard.writeText("Collé ici, à côté\r\n“œuf”\tfin");
  });
  const cdp = await page.createCDPSession();
  const shiftInsert = { key: "Insert", code: "Insert", modifiers: 8, windowsVirtualKeyCode: 45 };
  await cdp.send("Input.dispatchKeyEvent", { type: "rawKeyDown", key: "Shift", code: "ShiftLeft", modifiers: 8, windowsVirtualKeyCode: 16 });
  await cdp.send("Input.dispatchKeyEvent", { type: "rawKeyDown", ...shiftInsert });
  await cdp.send("Input.dispatchKeyEvent", { type: "keyUp", ...shiftInsert });
  await cdp.send("Input.dispatchKeyEvent", { type: "keyUp", key: "Shift", code: "ShiftLeft", windowsVirtualKeyCode: 16 });
  await page.waitForFunction(() => window.pasted);
  // Typographic quotes as plain ones, the tab as a space.
  const pasted = 'Collé ici, à côté{Enter}"oeuf" fin';
  await sameScreenAs(page, "editeur", pasted);
  // The browser's own paste (its menu, a long press) comes as an event.
  await page.evaluate(() => {
    const data = new DataTransfer();
    data.setData("text/plain", "\nencore");
    document.getElementById("keys").dispatchEvent(new ClipboardEvent("paste", { clipboardData: data, bubbles: true, cancelable: true }));
  });
  await sameScreenAs(page, "editeur", pasted + "{Enter}encore");

  // "Copier" puts the selection on the clipboard, in UTF-8.
  await typeScript(page, "{Home}{^S}{Down}{Right}{Right}{Right}{^D}");
  await page.waitForFunction(async () => (await navigator.clipboard.readText()) === "Collé ici, à côté\n\"oe");
}));

// Drops host files on the page's screen as a desktop would.
async function dropOnScreen(page, files) {
  const cdp = await page.createCDPSession();
  const box = await (await page.$("#screen")).boundingBox();
  const at = { x: box.x + box.width / 2, y: box.y + box.height / 2 };
  const data = { items: [], files, dragOperationsMask: 1 };
  for (const type of ["dragEnter", "dragOver", "drop"]) await cdp.send("Input.dispatchDragEvent", { type, ...at, data });
  await cdp.detach();
}

test("a text dropped on the screen goes on drive A converted and loads as in the window", () => inFreshContext(async (context) => {
  const page = await openPage(context, `${server.url}?program=editeur`);
  const folder = emptyFolder();
  fs.writeFileSync(path.join(folder, "depot.txt"), "Déposé ici\nligne 2\n");
  await typeScript(page, "avant");
  await dropOnScreen(page, [path.join(folder, "depot.txt")]);
  await page.waitForFunction(() => FS.analyzePath("/drive_a/DEPOT.TXT").exists);
  const reference = emptyFolder();
  fs.writeFileSync(path.join(reference, "DEPOT.TXT"), Buffer.from("D\x82pos\x82 ici\rligne 2", "latin1"));
  // A text on the screen: the window's question first.
  await sameScreenAs(page, "editeur", `avant{drop:${path.join(reference, "DEPOT.TXT")}}`, reference);
  await typeScript(page, "O");
  await sameScreenAs(page, "editeur", `avant{drop:${path.join(reference, "DEPOT.TXT")}}O`, reference);
  assert.equal(await page.title(), "editeur - DEPOT");

  // utilitaires has no text: the file stays on drive A, and the page says so until put away.
  await page.goto(`${server.url}?program=utilitaires`);
  await idle(page);
  await dropOnScreen(page, [path.join(folder, "depot.txt")]);
  await page.waitForFunction(() => window.almadrin.notices().some((n) => n.includes("n'a pas de texte")));
  await typeScript(page, "{Down}");
  assert.ok((await notices(page)).some((n) => n.includes("utilitaires n'a pas de texte")));
  assert.deepEqual(page.errors, []);
}));

// ---- Notices and focus ---------------------------------------------------------
test("a program chosen while a text is on the screen: the notice of its RECUP file stays", () => inFreshContext(async (context) => {
  let page = await openPage(context, `${server.url}?program=editeur`);
  await typeScript(page, "Pas gardé");
  await Promise.all([page.waitForNavigation(), page.click('#programs button[data-program="editeur101"]')]);
  await idle(page);
  assert.equal(new URL(page.url()).search, "?program=editeur101");
  const said = () => notices(page).then((n) => n.join("\n"));
  assert.match(await said(), /Le texte de editeur n'était pas enregistré : il a été gardé sur le lecteur A dans RECUP\.TXT avant de lancer editeur101/);
  assert.equal(Buffer.from(await driveBytes(page, "RECUP.TXT")).toString("latin1"), "Pas gard\x82");
  // It stays while the program runs and keys are typed, until put away.
  await typeScript(page, "texte{Enter}");
  await new Promise((r) => setTimeout(r, 500));
  assert.match(await said(), /RECUP\.TXT/);
  assert.match(await page.$eval("#status", (e) => e.textContent), /^editeur101/);
  await page.screenshot({ path: path.join(SHOTS, "recovery-notice.png") });
  await page.click("#notices li button");
  assert.deepEqual(await notices(page), []);
  assert.equal(await page.evaluate(() => document.activeElement.id), "keys");
}));

test("after a click in the panel the keys go to the screen again", () => inFreshContext(async (context) => {
  const page = await openPage(context, `${server.url}?program=editeur`);
  await catchDownloads(page);
  await page.click("#download-all");
  await downloaded(page, "lecteur-a.zip");
  assert.equal(await page.evaluate(() => document.activeElement.id), "keys");
  const client = await page.createCDPSession();
  for (const type of ["keyDown", "keyUp"])
    await client.send("Input.dispatchKeyEvent", { type, key: "z", code: "KeyZ", text: type === "keyDown" ? "z" : "", windowsVirtualKeyCode: 90 });
  await sameScreenAs(page, "editeur", "z");
  // The status line says what runs, never the panel's last message.
  assert.match(await page.$eval("#status", (e) => e.textContent), /^editeur/);
}));

// ---- Installable ---------------------------------------------------------------
test("the page has a manifest with its icons, and says what each program is", () => inFreshContext(async (context) => {
  const page = await openPage(context, server.url);
  const manifest = await page.evaluate(async () => {
    const link = document.querySelector('link[rel="manifest"]');
    const m = await (await fetch(link.href)).json();
    const icons = await Promise.all(m.icons.map(async (icon) => {
      const image = new Image();
      image.src = new URL(icon.src, link.href).href;
      await image.decode();
      return [icon.sizes, `${image.width}x${image.height}`];
    }));
    return { name: m.name, display: m.display, start: m.start_url, icons };
  });
  assert.equal(manifest.name, "Almadrin");
  assert.equal(manifest.display, "standalone");
  for (const [sizes, drawn] of manifest.icons) assert.equal(drawn, sizes);
  assert.ok(manifest.icons.some(([s]) => s === "192x192") && manifest.icons.some(([s]) => s === "512x512"));
  const lines = await page.$$eval("#welcome dt", (d) => d.map((e) => [e.textContent, e.nextElementSibling.textContent]));
  assert.deepEqual(lines.map(([name]) => name), ["editeur", "editeur101", "utilitaires"]);
  for (const [, line] of lines) assert.ok(line.length > 10);
  assert.ok(await page.$eval("#welcome", (e) => e.getBoundingClientRect().height > 0));
  await page.screenshot({ path: path.join(SHOTS, "first-visit.png") });
  // Gone once a program runs.
  await page.click('#welcome button[data-program="editeur"]');
  await idle(page);
  assert.equal(await page.$eval("#welcome", (e) => e.getBoundingClientRect().height), 0);
}));

// ---- A folder of the disk as drive A ----------------------------------------------
// The headless browser has no folder picker: the page is given a folder of
// the browser's own private file system, a real folder handle, as if the
// user had picked it.
test("a folder opened is drive A: read, saved to, remembered; the browser's drive comes back", () => inFreshContext(async (context) => {
  const page = await context.newPage();
  page.errors = [];
  page.on("pageerror", (e) => page.errors.push(e.message));
  await page.evaluateOnNewDocument(() => {
    window.showDirectoryPicker = async () =>
      (await navigator.storage.getDirectory()).getDirectoryHandle("Mes textes", { create: true });
  });
  await page.goto(`${server.url}?program=editeur`);
  await idle(page);
  // A file of the folder before it is opened, and one on the browser's drive.
  await page.evaluate(async () => {
    const folder = await (await navigator.storage.getDirectory()).getDirectoryHandle("Mes textes", { create: true });
    const writable = await (await folder.getFileHandle("NOTE.TXT", { create: true })).createWritable();
    await writable.write(new TextEncoder().encode("Dans le dossier"));
    await writable.close();
  });
  await typeScript(page, SAVE);
  assert.equal(await page.$eval("#drive-place", (e) => e.textContent), "Dans le navigateur.");

  await Promise.all([page.waitForNavigation(), page.click("#open-folder")]);
  await idle(page);
  const folderFiles = () => page.evaluate(async () => {
    const folder = await (await navigator.storage.getDirectory()).getDirectoryHandle("Mes textes");
    const files = {};
    for await (const [name, entry] of folder.entries())
      files[name] = Array.from(new Uint8Array(await (await entry.getFile()).arrayBuffer()));
    return files;
  });
  assert.equal(await page.$eval("#drive-place", (e) => e.textContent), "Dans le dossier « Mes textes » du disque.");
  const driveFiles = () => page.evaluate(() => FS.readdir("/drive_a").filter((n) => n[0] !== ".").sort());
  assert.deepEqual(await driveFiles(), ["NOTE.TXT"]);
  assert.deepEqual(await page.$$eval("#drive li > span:first-child", (s) => s.map((e) => e.textContent)), ["NOTE.TXT"]);
  // The program reads the folder's file and saves into the folder.
  await typeScript(page, "{F6}{Down}{Down}{Enter}{Enter}Sauv\u00e9 {F6}{Down}{Down}{Down}{Enter}{Enter}O");
  const saved = await folderFiles();
  assert.equal(Buffer.from(saved["NOTE.TXT"]).toString("latin1"), "Sauv\x82 Dans le dossier");
  assert.equal(Buffer.from(saved[".NOTE.TXT.bak"]).toString(), "Dans le dossier");

  // Remembered at the next start.
  await page.reload();
  await idle(page);
  assert.match(await page.$eval("#drive-place", (e) => e.textContent), /Mes textes/);
  assert.deepEqual(await driveFiles(), ["NOTE.TXT"]);

  // Back to the browser's drive, as it was.
  await Promise.all([page.waitForNavigation(), page.click("#leave-folder")]);
  await idle(page);
  assert.equal(await page.$eval("#drive-place", (e) => e.textContent), "Dans le navigateur.");
  assert.deepEqual(await driveFiles(), ["LETTRE.TXT"]);
  assert.deepEqual(page.errors, []);
}));
