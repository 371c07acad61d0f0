#include "files/first_document.h"

#include <algorithm>
#include <utility>

#include "files/file_access.h"
#include "files/file_names.h"
#include "app/no_host.h"

void loadFirstDocument(Context& c) {
  // Taken once: a new document after "Nouveau texte" is empty.
  const std::string tail = std::move(c.m.dos.commandTail);
  c.m.dos.commandTail.clear();
  if (tail.empty()) return;
  // "X:" and a base name of 8 characters at most.
  Pos name = c.mem.workBuffer;
  uint32_t length = uint32_t(std::min<size_t>(tail.size(), 10));
  for (uint32_t i = 0; i < length; ++i) c.d.setByte(name + i, uint8_t(tail[i]));
  c.d.setByte(name + length, 0);
  setCurrentExtension(c, FileKind::text);
  recordDocumentName(c, name);
  Pos path = c.s.pos(Field::pathBuffer);
  DosResult probe = c.m.dos.open(path);
  if (!probe.ok) return;
  c.m.dos.close(probe.value);
  loadTextFile(c, path);
}
