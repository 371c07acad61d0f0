// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "trees/body_editing.h"

#include "app/startup.h"
#include "screen/character_screen.h"
#include "trees/level_view.h"
#include "trees/tree_body.h"
#include "ui/menu_runner.h"

#include "app/no_host.h"

namespace {
// Lends the text editor to one tree entry: the body is opened as the text, the edit loop runs with
// shortened menus, and the changed settings are put back before the body is closed.
constexpr uint8_t kBodyPageLayoutItems = 5;
constexpr uint8_t kBodyPrintItems = 2;  // "Format" and "Imprimer (normal)"
}  // namespace

void editEntryBody(Context& c, const TreeImage& tree, Pos entry, const IconSlots& bar, void (*finish)(Context&)) {
  if (!tree.hasRoom(10)) return;
  openBody(tree, entry);
  enterLevelWindow(c);
  setCurrentColour(c, c.s.word(Field::textColour));
  // The count returned is the earlier one, kept for the restoring call below.
  uint8_t pageLayoutItems = setMenuCount(c, Field::menuPageLayout, kBodyPageLayoutItems);
  uint8_t printItems = setMenuCount(c, Field::menuPrint, kBodyPrintItems);
  Pos extension = c.s.word(Field::currentExtension);
  editLoop(c);
  // Runs before closeBody, while the edited body is still open.
  if (finish) finish(c);
  setMenuCount(c, Field::menuPageLayout, pageLayoutItems);
  setMenuCount(c, Field::menuPrint, printItems);
  c.s.setWord(Field::currentExtension, extension);
  setCurrentColour(c, c.s.word(Field::outlineColour));
  drawIconBar(c, bar);
  leaveLevelWindow(c);
  closeBody(tree);
}
