// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
// The selection command with its menu, and selection mode: the key loop in
// which the arrows stretch the range between the anchor and the cursor.
#include "edit/selection.h"

#include <iterator>

#include "app/commands.h"
#include "screen/key_table.h"
#include "text/cursor.h"
#include "text/text_display.h"
#include "ui/key_wait.h"
#include "ui/menu_runner.h"
#include "ui/message_line.h"

#include "app/no_host.h"

namespace {

// The items of the selection menu, numbered as the commands that run them
// (SelectionCommand); 0 is its Esc.
enum Item { kLeave = 0, kSelect = 1, kCopy = 2, kCut = 3, kPaste = 4 };

void lowerSelection(Context& c) { c.s.setWord(Field::selectionActive, 0); }

constexpr MenuHandler kSelection[] = {
    lowerSelection,
    selectionMode,
    [](Context& c) { takeSelection(c, false); },
    [](Context& c) { takeSelection(c, true); },
    pasteWastebasket,
};

// Applies the rules of selection mode to an item: false, after a warning,
// when the item may not run now.
bool allowed(Context& c, int item) {
  bool active = c.s.flag(Field::selectionActive);
  if (item == kSelect || item == kPaste) {
    if (active)
      warn(c, Field::warnStillSelecting);
    else if (item == kSelect)
      c.s.setWord(Field::selectionActive, 1);
    return !active;
  }
  if (!active)
    warn(c, Field::warnSelectFirst);
  else
    lowerSelection(c);
  return active;
}

void setRange(Context& c, Pos start, Pos end) {
  c.s.setWord(Field::selectionStart, start);
  c.s.setWord(Field::selectionEnd, end);
}

// The range always runs from the nearer to the farther of anchor and cursor.
void extendSelection(Context& c) {
  Pos anchor = c.s.word(Field::selectionAnchor), cursor = c.doc().cursor();
  if (cursor < anchor)
    setRange(c, cursor, anchor);
  else
    setRange(c, anchor, cursor);
}

// Draws another line than the cursor's, when it is on the window and in
// the table.
void drawNearLine(Context& c, int line, int row) {
  if (line >= 0 && line <= 999 && row >= 0 && row < c.s.word(Field::textRows)) drawLine(c, line, row);
}

// Moves the cursor for an arrow key, extends the range and redraws the
// line that the move left, beside the cursor line drawn by the loop.
void moveAndExtend(Context& c, uint16_t k) {
  int line = c.s.word(Field::currentLine);
  switch (k) {
    case key::right: cursorRight(c); break;
    case key::left: cursorLeft(c); break;
    case key::up: cursorUp(c); break;
    default: cursorDown(c); break;
  }
  extendSelection(c);
  int now = c.s.word(Field::currentLine), row = c.s.word(Field::cursorRow);
  if (k == key::up)
    drawNearLine(c, now + 1, row + 1);
  else if (k == key::down || (k == key::right && now != line))
    drawNearLine(c, now - 1, row - 1);
}

}  // namespace

void selectionCommand(Context& c, SelectionCommand command) {
  bool menu = command == SelectionCommand::menu;
  for (;;) {
    int item = int(command);
    if (menu) {
      item = runMenu(c, c.s.pos(Field::menuSelection));
      if (item >= int(std::size(kSelection))) return;  // a count raised by a settings file
    }
    if (item == kLeave || allowed(c, item)) return kSelection[item](c);
    if (!menu) return;
  }
}

void selectionMode(Context& c) {
  redrawWindow(c);
  Pos cursor = c.doc().cursor();
  c.s.setWord(Field::selectionAnchor, cursor);
  setRange(c, cursor, cursor);
  for (;;) {
    drawLine(c, c.s.word(Field::currentLine), c.s.word(Field::cursorRow));
    updateStatusLine(c);
    placeScreenCursor(c);
    awaitKey(c, KeyWait::selecting);
    uint16_t k = readKey(c);
    switch (k) {
      case key::right:
      case key::left:
      case key::up:
      case key::down: moveAndExtend(c, k); continue;
      case key::ctrl('S'): selectionCommand(c, SelectionCommand::select); continue;
      case key::insert: selectionCommand(c, SelectionCommand::paste); continue;
      case key::ctrl('D'): selectionCommand(c, SelectionCommand::copy); break;
      case key::del:
        // A read-only view must not lose its bytes to a cut.
        if (c.s.flag(Field::browseOnly)) continue;
        selectionCommand(c, SelectionCommand::cut);
        break;
      case key::f3: selectionCommand(c, SelectionCommand::menu); break;
      case key::escape: lowerSelection(c); break;
      default: continue;
    }
    setRange(c, 0, 0);
    return;
  }
}
