// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "app/key_dispatch.h"

#include "app/commands.h"
#include "files/dropped_document.h"
#include "screen/images.h"
#include "screen/key_table.h"
#include "text/cursor.h"
#include "text/edit_screen.h"
#include "text/text_buffer.h"
#include "text/text_display.h"
#include "ui/key_wait.h"
#include "ui/message_line.h"

#include "app/no_host.h"

namespace {

// Runs a command with its icon inverted, and puts the icon back.
template <typename Command>
void withIcon(Context& c, int slot, Command command) {
  highlightIcon(c, slot);
  command();
  highlightIcon(c, slot);
}

// Keys that act even while a dictionary entry is open read-only. Returns
// false when the key is not one of them.
bool alwaysActive(Context& c, uint16_t k) {
  switch (k) {
    case key::right: cursorRight(c); break;
    case key::left: cursorLeft(c); break;
    case key::up: cursorUp(c); break;
    case key::down: cursorDown(c); break;
    case key::home: cursorHome(c); break;
    case key::end: cursorEnd(c); break;
    case key::ctrlRight: lineEnd(c); break;
    case key::ctrlLeft: lineStart(c); break;
    case key::f3:
      withIcon(c, 2, [&] {
        selectionCommand(c, SelectionCommand::menu);
        redrawWindow(c);
      });
      break;
    case key::f4: withIcon(c, 3, [&] { wastebasketMenu(c); }); break;
    default: return false;
  }
  return true;
}

// The keys of the files, browsers and outline, which the edition without
// them gives to the character insertion (which ignores them).
bool withoutCommand(const Context& c, uint16_t k) {
  return c.ed.treeTextsOnly && (k == key::f6 || k == key::f8 || k == key::f9 || k == key::f10);
}

void editingKey(Context& c, uint16_t k) {
  if (withoutCommand(c, k)) return typeChar(c, k);
  switch (k) {
    case key::ctrl('C'):
      searchAgain(c);
      redrawWindow(c);
      break;
    case key::ctrl('D'): selectionCommand(c, SelectionCommand::copy); break;
    case key::backspace:
      cursorLeft(c);  // the key reader has just cleared any earlier warning
      if (!c.s.flag(Field::messageShown)) deleteAtCursor(c);
      break;
    case key::tab: insertTab(c); break;
    case key::ctrl('S'):
      withIcon(c, 2, [&] {
        selectionCommand(c, SelectionCommand::select);
        redrawWindow(c);
      });
      break;
    case key::ctrl('V'): emptyWastebasketNow(c); break;
    case key::insert:
      withIcon(c, 2, [&] {
        selectionCommand(c, SelectionCommand::paste);
        redrawWindow(c);
      });
      break;
    case key::del: selectionCommand(c, SelectionCommand::cut); break;
    case key::f1: withIcon(c, 0, [&] { pageLayoutMenu(c); }); break;
    case key::f2: withIcon(c, 1, [&] { searchMenu(c); }); break;
    case key::f5: withIcon(c, 4, [&] { centreLine(c); }); break;
    case key::f6: withIcon(c, 5, [&] { filesMenu(c); }); break;
    case key::f7: withIcon(c, 6, [&] { printMenu(c); }); break;
    case key::f8:
      dictionaryBrowser(c);
      redrawWindow(c);
      break;
    case key::f9:
      highlightIcon(c, 8);
      helpBrowser(c);
      break;
    case key::f10:
      if (!c.s.flag(Field::outlineActive)) withIcon(c, 9, [&] { outlineMenu(c); });
      break;
    default: typeChar(c, k);
  }
}

}  // namespace

void dispatchKeys(Context& c) {
  redrawWindow(c);
  while (!c.s.flag(Field::restartRequested)) {
    updateStatusLine(c);
    placeScreenCursor(c);
    awaitKey(c, KeyWait::editing);
    std::optional<uint16_t> read = takesDroppedFile(c) ? readKeyOrDrop(c) : readKey(c);
    if (!read) {
      // As the files menu runs "Ramener un fichier": icon lit, text redrawn.
      withIcon(c, 5, [&] {
        loadDroppedDocument(c);
        redrawWindow(c);
      });
      continue;
    }
    uint16_t k = *read;
    c.s.setWord(Field::lastKey, k);
    if (k == key::escape) return;
    if (alwaysActive(c, k)) continue;
    if (!c.s.flag(Field::browseOnly)) editingKey(c, k);
  }
}
