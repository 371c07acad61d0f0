// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The icon bar and the start-up picture: the layouts of every view, icons
// read from the icon file, the highlight, and the picture painted cell by
// cell.
#include "screen/images.h"

#include <gtest/gtest.h>

#include "frontends/host/screen_text.h"
#include "platform/rom_font.h"
#include "support/test_machine.h"

namespace {

// Marks an empty slot in the expected layouts; 0 cannot serve, being an image number of its own.
constexpr int8_t _ = -1;

// Each layout is ten image numbers, slot 0 first. The order of the steps matters for the editor's
// bar, whose layout depends on settings that are changed along the way and not put back.
TEST(IconLayouts, EveryViewShowsItsImages) {
  EngineRig rig;
  Context& c = rig.c();
  EXPECT_EQ(editorIconSlots(c), (IconSlots{2, 13, 12, 11, 10, 9, 8, 7, 6, 5}));
  c.s.setWord(Field::outlineActive, 1);
  EXPECT_EQ(editorIconSlots(c), (IconSlots{2, 13, 12, 11, 10, 9, 8, 7, 6, _}));
  // outlineActive is still 1 here; browseOnly leaves just images 12 and 11, in their usual slots.
  c.s.setWord(Field::browseOnly, 1);
  EXPECT_EQ(editorIconSlots(c), (IconSlots{_, _, 12, 11, _, _, _, _, _, _}));
  EXPECT_EQ(outlineIconSlots(), (IconSlots{14, _, _, _, _, 9, _, _, 1, 4}));
  EXPECT_EQ(treeViewIconSlots(true), (IconSlots{14, 13, _, _, _, 9, _, _, 1, 3}));
  EXPECT_EQ(treeViewIconSlots(false), (IconSlots{14, 13, _, _, _, _, _, _, 1, _}));
  EXPECT_EQ(utilitiesEditorIconSlots(false), (IconSlots{2, 13, 12, 11, 10, _, 8, _, _, 5}));
  EXPECT_EQ(utilitiesEditorIconSlots(true), (IconSlots{2, 13, 12, 11, 10, _, 8, _, _, _}));
  EXPECT_EQ(treeEditorIconSlots(true, true), (IconSlots{14, 13, _, 0, _, 9, 8, _, _, 3}));
  EXPECT_EQ(treeEditorIconSlots(true, false), (IconSlots{14, 13, 12, 0, _, _, _, _, 1, _}));
  EXPECT_EQ(treeEditorIconSlots(false, true), (IconSlots{14, 13, _, _, _, 9, _, _, _, _}));
}

// An icon file of `images` images, each cell of image k holding the byte k + 1.
std::string iconFile(int images) {
  // An image is 4 by 4 cells of 8 bytes, hence 128. Counting the bytes from 1 keeps image 0
  // distinct from a blank cell, which reads 0.
  std::string bytes;
  for (int k = 0; k < images; ++k) bytes += std::string(128, char(k + 1));
  return bytes;
}

// The first byte of each slot's top-left cell: which image it shows + 1.
std::vector<int> slotMarks(EngineRig& rig, int slotWidth, int firstColumn) {
  // Row 21 is the bar's top row. The caller gives the slot spacing and first column, which change
  // with the video mode.
  std::vector<int> marks;
  for (int s = 0; s < 10; ++s) marks.push_back(rig.machine().display.cellBits(firstColumn + slotWidth * s, 21)[0]);
  return marks;
}

// The file holds images 0 to 9, so slots 1 to 4, which want images 13 to 10, stay blank. Slot 0
// wants image 2 and shows 3.
TEST(IconBar, AShortIconFileLeavesTheLastImagesBlank) {
  TempFolder drive;
  drive.write("ICONES.IMG", iconFile(10));
  EngineRig rig;
  rig.machine().dos.mapDrive('A', drive.path());
  loadIcons(rig.c());
  drawIconBar(rig.c(), editorIconSlots(rig.c()));
  EXPECT_EQ(slotMarks(rig, 8, 2), (std::vector<int>{3, 0, 0, 0, 0, 10, 9, 8, 7, 6}));
  EXPECT_EQ(rig.c().d.faults(), 0u);
}

// In video mode 4 the ten slots stand 4 columns apart from column 0 and fill the 40 columns; the
// other layout has them 8 apart from column 2.
TEST(IconBar, TheFortyColumnLayoutPacksTheSlots) {
  TempFolder drive;
  drive.write("ICONES.IMG", iconFile(15));
  EngineRig rig;
  Context& c = rig.c();
  rig.machine().dos.mapDrive('A', drive.path());
  loadIcons(c);
  c.s.setWord(Field::videoMode, 4);
  drawIconBar(c, outlineIconSlots());
  EXPECT_EQ(slotMarks(rig, 4, 0), (std::vector<int>{15, 0, 0, 0, 0, 10, 0, 0, 2, 5}));
}

// Highlighting inverts the dots in place, so a second call must give back the very same screen.
TEST(IconBar, HighlightingTwiceRestoresTheIcon) {
  TempFolder drive;
  drive.write("ICONES.IMG", iconFile(15));
  EngineRig rig;
  rig.machine().dos.mapDrive('A', drive.path());
  loadIcons(rig.c());
  drawIconBar(rig.c(), editorIconSlots(rig.c()));
  auto before = rig.machine().display.framebuffer();
  highlightIcon(rig.c(), 3);
  // Slot 3 starts at column 2 + 8 * 3 = 26, and its image 11 is filled with the byte 12. Row 24
  // and byte 7 are the bar's last, so the inversion must reach the bottom.
  EXPECT_EQ(rig.machine().display.cellBits(26, 24)[7], uint8_t(~12)) << "image 11 of slot 3, inverted";
  EXPECT_EQ(rig.machine().display.cellBits(25, 24)[7], 0) << "the cell left of the slot is untouched";
  highlightIcon(rig.c(), 3);
  EXPECT_EQ(rig.machine().display.framebuffer(), before);
}

// The file holds 80 * 25 cells of 8 bytes, 16000 in all, cell after cell and not line after line.
// Cell (79, 24) is number 24 * 80 + 79 = 1999, at byte 15992, the end of the file.
TEST(StartPicture, PaintsEveryCellOfTheFile) {
  TempFolder drive;
  std::string picture(16000, '\0');
  for (int i = 0; i < 8; ++i) picture[15992 + i] = char(0xFF);   // cell (79, 24)
  for (int i = 0; i < 8; ++i) picture[8 * 81 + i] = char(0x81);  // cell (1, 1)
  drive.write("ACCUEIL.IMG", picture);
  EngineRig rig;
  rig.machine().dos.mapDrive('A', drive.path());
  showStartPicture(rig.c(), "accueil.img");
  const Display& d = rig.machine().display;
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(d.cellBits(79, 24)[i], 0xFF);
    EXPECT_EQ(d.cellBits(1, 1)[i], 0x81);
    EXPECT_EQ(d.cellBits(0, 0)[i], 0);
  }
}

// The shipped picture stands on the screen during the start pause, and the
// shipped icons in the editor's bar afterwards.
TEST(StartPicture, ShippedPictureAndIconsAreShown) {
  // The picture is gone once the editor's screen is up, so its text is taken from inside the start
  // pause, while EditorRun is still being constructed.
  std::string atPause;
  RunOptions options;
  options.withData = true;
  Machine* machine = nullptr;
  options.setup = [&](Machine& m) {
    machine = &m;
    m.delay.onWait = [&](BusyLoop loop, uint32_t) {
      if (loop == BusyLoop::startPause) atPause = screenText(machine->display, kRomFont);
    };
  };
  EditorRun run("", options);
  size_t painted = 0;
  // Only the second half of the captured text is counted, about the lower half of the screen.
  for (char ch : atPause.substr(atPause.size() / 2)) painted += ch == 'P';
  EXPECT_GT(painted, 200u) << atPause;
  // Rows 21 to 24 are the four rows of the icon bar, and each must show part of an icon.
  for (int row = 21; row <= 24; ++row) EXPECT_NE(run.marks(row).find('P'), std::string::npos) << row;
}

}  // namespace
