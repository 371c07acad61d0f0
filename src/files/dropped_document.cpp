// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "files/dropped_document.h"

#include "files/file_commands.h"
#include "files/file_names.h"

#include "app/no_host.h"

// Tests three states, any of which holds a dropped file back, and turns a pending drop into a
// document load under a name placed in the data space.
bool takesDroppedFile(const Context& c) {
  return !c.ed.treeTextsOnly && !c.s.flag(Field::outlineActive) && !c.s.flag(Field::browseOnly);
}

void loadDroppedDocument(Context& c) {
  if (!c.m.droppedFile.pending()) return;
  Pos name = placeHostName(c, c.m.droppedFile.take());
  setCurrentExtension(c, FileKind::text);
  loadChosenDocument(c, name);
}
