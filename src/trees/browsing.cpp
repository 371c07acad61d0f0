// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "trees/browsing.h"

#include "screen/character_screen.h"
#include "text/edit_screen.h"
#include "text/line_layout.h"
#include "trees/level_view.h"

#include "app/no_host.h"

// Brackets a browser's run by switching the row step and colour, and hands the caller the page
// width that endBrowsing needs.
Browsing beginBrowsing(Context& c) {
  Browsing b{c.doc().pageWidth()};
  LevelView v(c);
  v.setTitleColumn(0);
  v.setRowStep(1);
  setCurrentColour(c, c.s.word(Field::browserColour));
  return b;
}

void endBrowsing(Context& c, const Browsing& b) {
  setCurrentColour(c, c.s.word(Field::textColour));
  TextBufferRef doc = c.doc();
  doc.setPageWidth(b.pageWidth);
  // Read before redisplay and set again after it, so relocateCursor starts from the old position.
  Pos cursor = doc.cursor();
  redisplay(c);
  doc.setCursor(cursor);
  relocateCursor(c);
  LevelView(c).setRowStep(2);
}
