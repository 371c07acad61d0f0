// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "screen/images.h"

#include "files/area_loader.h"
#include "screen/character_screen.h"

#include "app/no_host.h"

namespace {
// Only mode 6 counts as 80 cells wide; the bar is laid out for 40 cells in any other mode.
bool wideLayout(const Context& c) { return c.s.word(Field::videoMode) == 6; }
// The index is the slot and the value the image number: slot 0 shows image 2, slot 1 image 13.
constexpr IconSlots kEditor = {2, 13, 12, 11, 10, 9, 8, 7, 6, 5};
constexpr IconSlots kNone = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
}  // namespace

// Ten slots share the width. At 80 cells each gets 8, and the offset 2 centres the 4-cell icon:
// slot 3 covers columns 26 to 29. At 40 cells the icons touch, and slot 3 covers 12 to 15.
uint16_t slotColumn(const Context& c, int slot) { return uint16_t(wideLayout(c) ? 8 * slot + 2 : 4 * slot); }

void loadIcons(Context& c) {
  loadIntoArea(c, placeName(c, "icones.img"), c.mem.iconArea, Pos(c.mem.iconArea + kIconAreaSize));
}

// The text area serves as the picture's buffer, so a document held there is overwritten by the
// load.
void showStartPicture(Context& c, const char* fileName) {
  Pos area = c.mem.textArea;
  loadIntoArea(c, placeName(c, fileName), area, Pos(area + c.ed.pictureSize));
  // A cell takes 8 bytes, so 80 * 25 * 8 = 16000 means a wide picture; any other size is read as
  // 40 cells a row. At that width, row 2, column 3 starts at 8 * (40 * 2 + 3) = 664.
  uint16_t width = c.ed.pictureSize == 16000 ? 80 : 40;
  for (uint16_t r = 0; r < 25; ++r)
    for (uint16_t col = 0; col < width; ++col) paintPattern(c, Pos(area + 8 * (width * r + col)), col, r);
}

void clearIconBar(Context& c) {
  for (uint16_t row = 21; row <= 24; ++row) {
    moveTo(c, 0, row);
    repeatChar(c, ' ', wideLayout(c) ? 80 : 40);
  }
}

// An image is 16 cells of 8 bytes, 128 in all, stored row by row; image 2 starts at offset 256.
// The number is not checked, so callers must filter out -1 as drawIconBar does.
void drawIcon(Context& c, uint16_t column, int image) {
  Pos p = Pos(c.mem.iconArea + 128 * image);
  for (uint16_t i = 0; i < 4; ++i)
    for (uint16_t j = 0; j < 4; ++j, p = Pos(p + 8)) paintPattern(c, p, uint16_t(column + j), uint16_t(21 + i));
}

// Clearing the bar moves the current position, so it is saved first and put back before the cursor
// is released; otherwise output would continue in the bar.
void drawIconBar(Context& c, const IconSlots& slots) {
  uint16_t column = screenColumn(c), row = screenRow(c);
  suppressCursor(c);
  clearIconBar(c);
  for (int s = 0; s < 10; ++s)
    if (slots[s] >= 0) drawIcon(c, slotColumn(c, s), slots[s]);
  moveTo(c, column, row);
  releaseCursor(c);
}

// Drawing is by exclusive-or, so a second call for the same slot in the same video mode removes
// the highlight.
void highlightIcon(Context& c, int slot) {
  uint16_t x = slotColumn(c, slot);
  for (uint16_t i = 0; i < 4; ++i)
    for (uint16_t j = 0; j < 4; ++j) xorBlock(c, uint16_t(x + j), uint16_t(21 + i));
}

// The order decides: treeTextsOnly overrides both flags, and browseOnly hides the effect of
// outlineActive.
IconSlots editorIconSlots(const Context& c) {
  if (c.ed.treeTextsOnly) return utilitiesEditorIconSlots(c.s.flag(Field::outlineActive));
  IconSlots slots = kEditor;
  if (c.s.flag(Field::browseOnly)) {
    slots = kNone;
    slots[2] = 12;
    slots[3] = 11;
  } else if (c.s.flag(Field::outlineActive)) {
    slots[9] = -1;
  }
  return slots;
}

IconSlots outlineIconSlots() {
  IconSlots slots = kNone;
  slots[0] = 14, slots[5] = 9, slots[8] = 1, slots[9] = 4;
  return slots;
}

IconSlots treeViewIconSlots(bool firstLevel) {
  IconSlots slots = kNone;
  slots[0] = 14, slots[1] = 13, slots[8] = 1;
  if (firstLevel) slots[5] = 9, slots[9] = 3;
  return slots;
}

// Starts from the full editor bar and takes out slots 5, 7 and 8, that is images 9, 7 and 6.
IconSlots utilitiesEditorIconSlots(bool treeEdited) {
  IconSlots slots = kEditor;
  slots[5] = slots[7] = slots[8] = -1;
  if (treeEdited) slots[9] = -1;
  return slots;
}

// firstLevel matters only for a dictionary; a help tree gets the same three icons at every level.
IconSlots treeEditorIconSlots(bool dictionary, bool firstLevel) {
  IconSlots slots = kNone;
  slots[0] = 14, slots[1] = 13;
  if (!dictionary)
    slots[5] = 9;
  else if (firstLevel)
    slots[3] = 0, slots[5] = 9, slots[9] = 3, slots[6] = 8;
  else
    slots[3] = 0, slots[8] = 1, slots[2] = 12;
  return slots;
}
