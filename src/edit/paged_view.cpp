// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "edit/paged_view.h"

#include <string_view>

#include "screen/character_screen.h"
#include "screen/key_table.h"
#include "text/line_layout.h"
#include "ui/frames.h"
#include "ui/message_line.h"

#include "app/no_host.h"

namespace {

constexpr uint16_t kLineWidth = 28;
constexpr int kLinesPerWindow = 9;

// Shows "-suite-" under the lines and waits: false when the key was Esc.
bool waitForMore(Context& c, const WindowRef& window) {
  moveInWindow(c, window, 18, kLinesPerWindow);
  suppressCursor(c);
  for (char ch : std::string_view("-suite-")) putChar(c, uint8_t(ch));
  releaseCursor(c);
  return readKey(c) != key::escape;
}

// Writes the line [from, to) at the row; the carriage return that ends it is
// not shown.
void putLine(Context& c, const WindowRef& window, Pos from, Pos to, int row) {
  moveInWindow(c, window, 0, row);
  suppressCursor(c);
  for (Pos p = from; p < to && c.d.byte(p) != 13; p = Pos(p + 1)) putChar(c, c.d.byte(p));
  releaseCursor(c);
}

void showPages(Context& c, const WindowRef& window, Pos text) {
  int row = 0;
  Pos end = nulEnded(c.d, text);
  for (Pos p = text; p < end;) {
    Pos next = breakLine(c.d, p, end, kLineWidth);
    putLine(c, window, p, next, row++);
    p = next;
    if (row < kLinesPerWindow) continue;
    if (!waitForMore(c, window)) return;
    clearWindow(c, window);
    row = 0;
  }
  waitForMore(c, window);
}

}  // namespace

// The lines are cut at their own width: the document keeps its page width,
// so that its line table stays true while a key is awaited here.
void showTextWindow(Context& c, Pos text) {
  WindowRef window = c.s.popupWindow();
  WindowRef textWindow = c.s.textWindow();
  window.set(int16_t(textWindow.column() + 1), int16_t(textWindow.row() + 1), 30, 12);
  drawFrame(c, window, Field::singleFrame);
  clearWindow(c, window);
  showPages(c, window, text);
}
