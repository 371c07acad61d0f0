// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// Exits 0 when the system's chromium starts headless here, 1 (saying why)
// when it cannot.
import { closeChromium, launchChromium, CHROMIUM } from "./browser.mjs";

try {
  const browser = await launchChromium();
  await closeChromium(browser);
} catch (e) {
  console.error(`${CHROMIUM} does not start: ${e.message.split("\n")[0]}`);
  process.exit(1);
}
