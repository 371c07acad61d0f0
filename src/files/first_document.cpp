// SPDX-License-Identifier: GPL-2.0-or-later
// SPDX-FileCopyrightText: 2026-2027 The Almadrin developers
#include "files/first_document.h"

#include <utility>

#include "files/file_access.h"
#include "files/file_names.h"

#include "app/no_host.h"

bool loadFirstDocument(Context& c) {
  // Taken once: a new document after "Nouveau texte" is empty.
  const std::string tail = std::move(c.m.dos.commandTail);
  c.m.dos.commandTail.clear();
  if (tail.empty()) return false;
  Pos name = placeHostName(c, tail);
  setCurrentExtension(c, FileKind::text);
  recordDocumentName(c, name);
  Pos path = c.s.pos(Field::pathBuffer);
  // A missing file is a new text of that name; one that cannot be read is
  // loaded all the same, so that its disk problem is said.
  DosResult probe = c.m.dos.open(path);
  if (!probe.ok && probe.value != dos_error::accessDenied) return false;
  if (probe.ok) c.m.dos.close(probe.value);
  c.s.setWord(Field::messageShown, 0);
  loadTextFile(c, path);
  return c.s.flag(Field::messageShown);
}
