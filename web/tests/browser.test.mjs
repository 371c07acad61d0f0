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

// Each program in a fresh profile's page, its screen after the script
// compared with the headless program's after the same script.
async function sameScreenAsHeadless(program, script) {
  const context = await browser.createBrowserContext();
  try {
    const page = await openPage(context, `${server.url}?program=${program}`);
    await typeScript(page, script);
    const { shot } = headlessRun(PROGRAMS, program, script, emptyFolder());
    const difference = await screenDifference(page, shot);
    assert.deepEqual(page.errors, []);
    return difference;
  } finally {
    await context.close();
  }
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

test("once loaded, the page works offline", async () => {
  const context = await browser.createBrowserContext();
  try {
    const page = await openPage(context, server.url);
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.setOfflineMode(true);
    await page.goto(`${server.url}?program=utilitaires`);
    await idle(page);
    const { shot } = headlessRun(PROGRAMS, "utilitaires", "", emptyFolder());
    assert.equal((await screenDifference(page, shot)).differing, 0);
  } finally {
    await context.close();
  }
});

test("the keys the programs read keep nothing of the browser's own use", async () => {
  const context = await browser.createBrowserContext();
  try {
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
  } finally {
    await context.close();
  }
});

// The save command of editeur, then the same file loaded back.
const SAVE = "Lettre gardée{F6}{Down}{Down}{Down}{Enter}LETTRE{Enter}";
const LOAD = "{F6}{Down}{Down}{Enter}{Enter}";

test("a saved text survives a reload and loads again", async () => {
  const context = await browser.createBrowserContext();
  try {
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
  } finally {
    await context.close();
  }
});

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
    assert.match(await page.$eval("#status", (e) => e.textContent), /RECUP1\.TXT/);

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

test("uploads take the host mapping's names; the drive comes back as a zip", async () => {
  const context = await browser.createBrowserContext();
  try {
    const page = await openPage(context, server.url);
    const folder = emptyFolder();
    fs.writeFileSync(path.join(folder, "note.txt"), "Bonjour\r\n");
    fs.writeFileSync(path.join(folder, "beaucoup trop long.txt"), "x");
    const input = await page.$("#upload");
    await input.uploadFile(path.join(folder, "note.txt"), path.join(folder, "beaucoup trop long.txt"));
    await page.waitForFunction(() => document.getElementById("status").textContent.includes("refusés"));
    assert.deepEqual(await page.evaluate(() => FS.readdir("/drive_a").filter((n) => n[0] !== ".")), ["NOTE.TXT"]);
    // A text with line feeds is put in the programs' format, and the page says so.
    assert.match(await page.evaluate(() => document.getElementById("status").textContent),
                 /convertis au format des programmes : NOTE\.TXT \(UTF-8\)/);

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
  } finally {
    await context.close();
  }
});

test("a print job becomes a PDF of the printer's bytes", async () => {
  const context = await browser.createBrowserContext();
  try {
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
  } finally {
    await context.close();
  }
});
