// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The disk-error handler of editeur: the box and its message, the screen
// put back exactly, and the retry that lets a save finish once the drive's
// folder exists (or the printer has paper).
#include "screen/disk_error_handler.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>

#include "frontends/host/screen_text.h"
#include "platform/rom_font.h"
#include "screen/character_screen.h"
#include "support/test_machine.h"

namespace fs = std::filesystem;

namespace {

const std::string kSave = "{F6}{Down}{Down}{Down}{Enter}";
const std::string kDiskText = "Problème lors de l'accès disque";
const std::string kPrinterText = "Veuillez vérifier l'imprimante";
const std::string kRetryText = "Je vais retenter l'opération";

std::string rowOf(const std::string& screen, int r) {
  std::istringstream in(screen);
  std::string line;
  for (int i = 0; i <= r; ++i) std::getline(in, line);
  return line;
}

// The screens seen during each pause of the handler.
struct Pauses {
  std::vector<std::string> screens;
  std::function<void()> during;
  void hook(Machine& m) {
    m.delay.onWait = [this, &m](BusyLoop loop, uint32_t count) {
      if (loop != BusyLoop::diskErrorPause) return;
      EXPECT_EQ(count, 40u * 65535u);
      screens.push_back(screenText(m.display, kRomFont));
      if (during) during();
    };
  }
};

TEST(DiskErrorHandler, ShowsTheMessageOfTheDeviceAndPutsTheScreenBack) {
  struct Case {
    uint8_t errorClass;
    uint16_t attribute;
    const std::string& message;
  };
  const Case cases[] = {
      {0x18, 0x0000, kDiskText},     // disk read or write error
      {0x80, 0x0000, kDiskText},     // damaged allocation table on a block device
      {0x98, 0x8000, kPrinterText},  // character device
      {0x18, 0x8000, kDiskText},     // bit 7 clear: a disk error whatever the device
  };
  for (const Case& k : cases) {
    // The block cursor stands inside the box, on row 12.
    std::string keys;
    for (int i = 0; i < 10; ++i) keys += "{Enter}";
    EditorRun run(keys + std::string(20, 'x'));
    Context& c = run.c();
    ASSERT_TRUE(cursorDrawn(c));
    ASSERT_EQ(c.m.display.cursorRow(), 12);
    Pauses pauses;
    pauses.hook(run.machine());
    auto framebuffer = c.m.display.framebuffer();
    uint8_t biosColumn = c.m.display.cursorColumn(), biosRow = c.m.display.cursorRow();
    uint16_t column = screenColumn(c), row = screenRow(c), colour = currentColour(c);
    bool drawn = cursorDrawn(c), suppressed = cursorSuppressed(c);

    EXPECT_EQ(diskErrorHandler(c, {k.errorClass, 1, 2, k.attribute}), CriticalAnswer::retry);

    ASSERT_EQ(pauses.screens.size(), 1u);
    const std::string& box = pauses.screens[0];
    std::string edge;
    for (int i = 0; i < 58; ++i) edge += "═";
    EXPECT_EQ(rowOf(box, 10), "║" + std::string(9, ' ') + "╔" + edge + "╗" + std::string(9, ' ') + "║");
    EXPECT_NE(rowOf(box, 13).find("║     " + k.message), std::string::npos) << rowOf(box, 13);
    EXPECT_NE(rowOf(box, 17).find("╚═══════════════" + kRetryText + "═"), std::string::npos) << rowOf(box, 17);
    EXPECT_TRUE(c.m.display.framebuffer() == framebuffer) << "the screen is put back exactly";
    EXPECT_EQ(c.m.display.cursorColumn(), biosColumn);
    EXPECT_EQ(c.m.display.cursorRow(), biosRow);
    EXPECT_EQ(screenColumn(c), column);
    EXPECT_EQ(screenRow(c), row);
    EXPECT_EQ(currentColour(c), colour);
    EXPECT_EQ(cursorDrawn(c), drawn);
    EXPECT_EQ(cursorSuppressed(c), suppressed);
  }
}

// Saves "abc" as B:NOTES with drive B a folder that is missing until the
// first pause; returns the final screen.
std::string saveOnMissingDrive(const fs::path& b, Pauses& pauses, const Edition* edition = nullptr) {
  RunOptions options;
  options.edition = edition;
  options.setup = [&](Machine& m) {
    m.dos.mapDrive('B', b);
    pauses.hook(m);
  };
  pauses.during = [&] { fs::create_directory(b); };
  EditorRun run("abc" + kSave + "B:NOTES{Enter}", options);
  return run.screen();
}

TEST(DiskErrorHandler, ASaveOnAMissingDriveRetriesUntilTheFolderExists) {
  TempFolder root;
  Pauses pauses;
  std::string after = saveOnMissingDrive(root.path() / "B", pauses);
  ASSERT_EQ(pauses.screens.size(), 1u);
  EXPECT_NE(rowOf(pauses.screens[0], 13).find(kDiskText), std::string::npos);
  EXPECT_NE(rowOf(pauses.screens[0], 17).find(kRetryText), std::string::npos);
  std::ifstream in(root.path() / "B" / "NOTES.TXT", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "abc");

  // The same save on a drive that was there all along ends on the same screen.
  TempFolder other;
  fs::create_directory(other.path() / "B");
  Pauses none;
  EXPECT_EQ(saveOnMissingDrive(other.path() / "B", none), after);
  EXPECT_TRUE(none.screens.empty());
}

TEST(DiskErrorHandler, APrinterReachedThroughDosShowsThePrinterMessage) {
  Pauses pauses;
  RunOptions options;
  PrinterPort* printer = nullptr;
  options.setup = [&](Machine& m) {
    printer = &m.printer;
    m.printer.forcedStatus = 0x20;  // out of paper
    pauses.hook(m);
  };
  pauses.during = [&] { printer->forcedStatus.reset(); };
  // PRN opens like an existing file, so the question comes first.
  EditorRun run("abc" + kSave + "PRN{Enter}O", options);
  ASSERT_EQ(pauses.screens.size(), 1u);
  EXPECT_NE(rowOf(pauses.screens[0], 13).find(kPrinterText), std::string::npos);
  EXPECT_EQ(std::string(run.machine().printer.bytes.begin(), run.machine().printer.bytes.end()), "abc");
}

TEST(DiskErrorHandler, WithoutAHandlerTheSaveFailsPlainly) {
  TempFolder root;
  Pauses pauses;
  std::string after = saveOnMissingDrive(root.path() / "B", pauses, &edition101());
  EXPECT_TRUE(pauses.screens.empty());
  EXPECT_NE(rowOf(after, 0).find("PROBLEME DE DISQUE"), std::string::npos);
  EXPECT_FALSE(fs::exists(root.path() / "B"));
}

}  // namespace
