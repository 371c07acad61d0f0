#include "files/first_document.h"

#include <utility>

#include "files/file_access.h"
#include "files/file_names.h"
#include "app/no_host.h"

void loadFirstDocument(Context& c) {
  // Taken once: a new document after "Nouveau texte" is empty.
  const std::string tail = std::move(c.m.dos.commandTail);
  c.m.dos.commandTail.clear();
  if (tail.empty()) return;
  Pos name = placeHostName(c, tail);
  setCurrentExtension(c, FileKind::text);
  recordDocumentName(c, name);
  Pos path = c.s.pos(Field::pathBuffer);
  DosResult probe = c.m.dos.open(path);
  if (!probe.ok) return;
  c.m.dos.close(probe.value);
  loadTextFile(c, path);
}
