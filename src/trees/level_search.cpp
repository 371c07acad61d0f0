// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "trees/level_search.h"

#include "trees/title_folding.h"
#include "ui/frames.h"
#include "ui/input_fields.h"
#include "ui/message_line.h"

#include "app/no_host.h"

namespace {

// Linear searches over the level on screen: each walks the run's records from first to runEnd in
// steps of kNodeSize and passes the first match to LevelView::jumpTo. A record without text is not
// dereferenced, since both helpers read it as a NUL. Neither search redraws the list, so the
// view's words and the screen differ until the caller draws.
uint8_t firstCharacter(const Context& c, const LevelView& v, Pos entry) {
  Pos text = v.textOf(entry);
  return text ? c.d.byte(text) : 0;
}

bool beginsWith(const Context& c, Pos title, Pos word) {
  for (uint32_t i = 0; c.d.byte(word + i) != 0; ++i) {
    // A title shorter than the word fails here at its NUL, so the loop does not run on into the
    // body behind it.
    uint8_t ch = title ? c.d.byte(title + i) : 0;
    if (ch == 0 || asciiCapital(ch) != asciiCapital(c.d.byte(word + i))) return false;
  }
  return true;
}

}  // namespace

bool jumpToInitial(Context& c, LevelView& v, uint16_t key) {
  uint8_t wanted = foldInitial(uint8_t(key));
  for (Pos e = v.first(); e < v.runEnd(); e = Pos(e + kNodeSize)) {
    if (foldInitial(firstCharacter(c, v, e)) != wanted) continue;
    v.jumpTo(e);
    return true;
  }
  return false;
}

void searchLevel(Context& c, LevelView& v) {
  WindowRef window = c.s.popupWindow(), level = c.s.textWindow();
  window.set(int16_t(level.column() + 1), int16_t(level.row() + 1), 30, 8);
  drawFrame(c, window, Field::singleFrame);
  clearWindow(c, window);
  askWord(c, c.mem.workBuffer, c.s.pos(Field::promptSearch), 0);
  if (c.s.flag(Field::messageShown)) return;
  for (Pos e = v.first(); e < v.runEnd(); e = Pos(e + kNodeSize)) {
    if (!beginsWith(c, v.textOf(e), c.mem.workBuffer)) continue;
    v.jumpTo(e);
    return;
  }
  warn(c, Field::warnNoSuchWord);
}
