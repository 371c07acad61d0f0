// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "ui/menu_runner.h"

#include "screen/character_screen.h"
#include "screen/key_table.h"
#include "text/text_display.h"
#include "ui/frames.h"
#include "ui/key_wait.h"
#include "ui/message_line.h"

#include "app/no_host.h"

namespace {

// Runs a menu in the pop-up window from a text made of a count byte, then items separated by byte
// 10 and closed by a NUL. runMenu draws the items and moves a marker until Enter or Esc, and
// openMenu passes its result to a handler. A text in the work buffer is run as a list that
// scrolls; elsewhere the marker wraps round.
constexpr uint16_t kItemCells = 25;

// The position of item `item` (from 1) of a menu text, or of its NUL when
// the text has fewer items.
Pos itemText(const Context& c, Pos menu, int item) {
  Pos p = Pos(menu + 1);
  for (int i = 1; i < item && c.d.byte(p); ++i) {
    while (c.d.byte(p) && c.d.byte(p) != 10) p = Pos(p + 1);
    if (c.d.byte(p) == 10) p = Pos(p + 1);
  }
  return p;
}

// Draws `rows` items from `first` in the window, each padded to 25 cells.
void drawItems(Context& c, Pos menu, int first, int rows) {
  WindowRef window = c.s.popupWindow();
  suppressCursor(c);
  for (int k = 0; k < rows; ++k) {
    moveInWindow(c, window, 3, k);
    Pos p = itemText(c, menu, first + k);
    uint16_t n = 0;
    for (; n < kItemCells && c.d.byte(p) && c.d.byte(p) != 10; ++n, p = Pos(p + 1)) putChar(c, c.d.byte(p));
    // The padding wipes a longer item drawn before. From inner column 3, 25 cells end exactly at
    // the right edge of runMenu's 30-column window.
    repeatChar(c, ' ', uint16_t(kItemCells - n));
  }
  releaseCursor(c);
}

}  // namespace

uint16_t runMenu(Context& c, Pos menu) {
  int n = c.d.byte(menu);
  // The address alone selects list mode, and the list must stay in the buffer throughout, because
  // each scroll reads it again.
  bool listMode = menu == c.mem.workBuffer;
  WindowRef window = c.s.popupWindow();
  WindowRef text = c.s.textWindow();
  // 7 items give 7 rows and 8 or more give 8. Outside list mode a menu must not exceed 8, since
  // the marker's row can reach n - 1.
  int height = n <= 7 ? n + 2 : 10;
  window.set(int16_t(text.column() + 1), int16_t(text.row() + 1), 30, int16_t(height));
  int rows = height - 2;
  drawFrame(c, window, Field::singleFrame);
  clearWindow(c, window);
  int first = 1;
  drawItems(c, menu, first, rows);
  // item stays equal to first + sel: sel is the marker's row from 0, item the number from 1.
  int sel = 0, item = 1;
  for (;;) {
    suppressCursor(c);
    moveInWindow(c, window, 1, sel);
    putChar(c, 16);
    awaitKey(c, listMode ? KeyWait::list : KeyWait::menu, uint16_t(sel));
    uint16_t k = readKey(c);
    moveInWindow(c, window, 1, sel);
    putChar(c, ' ');
    switch (k) {
      case key::enter: releaseCursor(c); return uint16_t(listMode ? item : sel + 1);
      case key::escape: releaseCursor(c); return 0;
      case key::up:
        if (sel > 0) {
          --sel, --item;
        } else if (listMode) {
          if (item > 1) --item, --first, drawItems(c, menu, first, rows);
        } else {
          sel = n - 1;
          item = n;
        }
        break;
      case key::down:
        if (sel < rows - 1) {
          ++sel, ++item;
        } else if (listMode) {
          // The marker stays on the bottom row while the items move: with 12 items, going down
          // from item 8 gives item 9 and first 2.
          if (item < n) ++item, ++first, drawItems(c, menu, first, rows);
        } else {
          sel = 0;
          item = 1;
        }
        break;
      default: break;
    }
  }
}

void openMenu(Context& c, Pos menu, MenuHandlers handlers) {
  uint16_t choice = runMenu(c, menu);
  // Esc gives 0, so handlers[0] runs for it and item 1 is handlers[1]. A choice beyond the
  // handlers does nothing.
  if (choice < handlers.size()) handlers[choice](c);
  // Read after the handler, which can therefore prevent the redraw by setting the flag.
  if (!c.s.flag(Field::formatMenuOpen)) redrawWindow(c);
}

// Returns the old count so that the caller can restore it, as showWordText does after its edit
// loop.
uint8_t setMenuCount(Context& c, Field menu, uint8_t count) {
  uint8_t previous = c.s.byte(menu);
  c.s.setByte(menu, count);
  return previous;
}
