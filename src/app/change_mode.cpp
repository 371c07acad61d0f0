// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "app/change_mode.h"

#include "app/startup.h"
#include "screen/character_screen.h"
#include "screen/images.h"
#include "text/edit_screen.h"

#include "app/no_host.h"

void changeMode(Context& c) {
  bool wide = c.s.word(Field::videoMode) != 6;
  c.s.setWord(Field::videoMode, wide ? 6 : 4);
  // Setting a mode clears the screen: take the cursor block off first, so
  // that the layer never believes it is still drawn there.
  suppressCursor(c);
  restoreMode(c);
  setMode(c, wide ? 6 : 4);
  sizeTextWindow(c);
  uint16_t width = wide ? 78 : 38;
  c.s.savedDocument().setPageWidth(width);
  c.doc().setPageWidth(width);
  redisplay(c);
  // The bar was just drawn plain; the dispatcher highlights icon 0 once more
  // when the menu closes, which leaves it plain.
  highlightIcon(c, 0);
}
